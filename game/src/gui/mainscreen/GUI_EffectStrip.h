#pragma once
// One cause-and-effect row: the neuron at the other end of a link, an optional icon for the
// kind of cause, a bar for the link's effect now and the effect it is heading for, and the
// link's inertia. A clickable strip opens the details of the neuron it names, closing the
// details window it sits in first.

#include "BaseSprite.h"
#include "CTexturedSprite.h"
#include "GCachedString.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"
#include "SmartTexture.h"

#include <string>
#include <vector>

class GUI_Inertia;
class GUI_Tooltip;
class SIM_NeuralEffect;
class SIM_Neuron;

class GUI_EffectStrip : public GUI_WindowBase
{
  public:
    enum SPRITES
    {
        BG_LEFT = 0,
        BG_MIDDLE = 1,
        BG_RIGHT = 2,
        CURRENT_START = 3,
        CURRENT_BODY = 4,
        CURRENT_END = 5,
        FINAL_START = 6,
        FINAL_BODY = 7,
        FINAL_END = 8,
        SHADE_LEFT = 9,
        SHADE_MIDDLE = 10,
        SHADE_RIGHT = 11,
        SPRITE_COUNT = 12,
    };
    enum DISPLAYMODE
    {
        MODE_SIGNED = 0,   // from the bar's centre, coloured by what the change means for its target
        MODE_MULTIPLY = 1, // from the bar's left edge, grey
    };

    // showHost: the strip names the link's host (an input list) instead of its target.
    GUI_EffectStrip(SIM_NeuralEffect* link, bool showHost, bool invert);
    ~GUI_EffectStrip() override;

    // Lays out label, bar, inertia, icon and tooltip areas for the current rectangle.
    void Initialise();
    // The room from the strip's left edge to the bar that shows the whole name: the label's
    // width in the label font and the gaps around it.
    int LabelNeed() const;
    // The label column for strips of a width that stand one above the other, so that their
    // bars line up: the widest need, no narrower than the usual column and leaving the bar
    // its least width.
    static int SharedLabelColumn(const std::vector<GUI_EffectStrip*>& strips, int width,
                                 int leastBar = MIN_BAR_WIDTH);
    // The column a strip of that width takes for a wanted one (0 for the usual), leaving the bar
    // at least leastBar.
    static int ColumnFor(int width, int wanted, int leastBar = MIN_BAR_WIDTH);
    void SetValues(float current, float final, bool force);
    // For a policy cause: the effect the slider's setting is heading for.
    void UpdateEffect();
    void CalculateClickable();
    void UpdateTooltips();
    void UpdateSprites();
    void PrepareSpriteBar(float value, int start, int body, int end);
    void PositionMultiply(float value, int start, int body, int end);
    void MaybeDrawSprite(int index);
    void DrawHighlight();

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void ProcessInput() override;

    // A value as the value tooltip writes it.
    static std::string ValueText(float value, int mode);

    SIM_NeuralEffect* PEffect; // not owned
    std::string Label;
    GCachedString LabelCache;
    float CurrentValue = 0;
    float FinalValue = 0;
    RECT BarRect{0, 0, 0, 0};
    SmartTexture HighlightTexture;
    SmartTexture BarTexture;
    SmartTexture BackgroundTexture;
    BaseSprite Sprites[SPRITE_COUNT];
    GUI_Inertia* PInertia = nullptr; // a child
    RECT NameRect{0, 0, 0, 0};
    RECT ValueRect{0, 0, 0, 0};
    GUI_Tooltip* PTooltips[2] = {nullptr, nullptr}; // owned: the full name, the values
    SIM_Neuron* PTargetNeuron = nullptr;             // the neuron named
    bool BClickable = false;
    bool BShowHost = false;
    bool BInvert = false;
    std::string CurrentText;
    std::string FinalText;
    int DisplayMode = MODE_SIGNED;
    LibColor CurrentTop, CurrentBottom, FinalTop, FinalBottom;
    CTexturedSprite Icon;
    bool BHasIcon = false;
    bool BHighlight = false;
    // The label column its owner chose (SharedLabelColumn); 0 leaves the usual one.
    int LabelColumn = 0;
    // The least bar its owner chose with the column.
    int LeastBar = MIN_BAR_WIDTH;

    static constexpr const char* BAR_TEXTURE = "ui_effect_bar.dds";
    static constexpr const char* BACKGROUND_TEXTURE = "ui_effect_bar_bg.dds";
    static constexpr const char* ICON_INCOME = "effect_icon_income.dds";
    static constexpr const char* ICON_MEMBERSHIP = "effect_icon_membership.dds";
    static constexpr const char* ICON_MINISTER = "effect_icon_minister.dds";
    static constexpr const char* ICON_DILEMMA = "effect_icon_dilemma.dds";
    static constexpr const char* ICON_EVENT = "effect_icon_event.dds";
    static constexpr const char* NAME_PREFIX = "EFFECTSTRIP_";
    static constexpr const char* PLEDGE_MARK = "manifesto_pledge";
    static constexpr const char* YEAR_NEURON = "_year";

    // Layout, in pixels.
    // The usual label column: the bar starts at most this far in.
    static constexpr int MAX_LABEL_WIDTH = 250;
    // A wider column for a long name still leaves the bar this much (its caps and a readable
    // length either side of its centre).
    static constexpr int MIN_BAR_WIDTH = 160;
    static constexpr int BAR_INSET_Y = 6, BAR_RIGHT = 55;
    static constexpr float CAP_WIDTH = 32, BACKGROUND_HEIGHT = 26, BAR_HEIGHT = 21;
    static constexpr int INERTIA_LEFT = 50, INERTIA_INSET = 4;
    static constexpr float ICON_X = 21, ICON_Y = 14, ICON_SIZE = 22;
    static constexpr int LABEL_GAP_ICON = 52, LABEL_GAP = 20;
    static constexpr float LABEL_X = 10, LABEL_X_ICON = 42, LABEL_Y = 3;
    // The signed bar: a start piece once the bar is long enough, then the body, then the cap.
    static constexpr int START_PIECE = 4, START_PIECE_FROM = 20, END_CAP = 16;
    // The multiplier bar: a turned cap, the body and a cap, each 16 wide.
    static constexpr int MULTIPLY_CAP = 16;
    static constexpr int TOOLTIP_DELAY = 20;
    static constexpr unsigned SHADE_COLOUR = 0x20000000;
    static constexpr unsigned ICON_TINT = 0xff000000;

    // Bar colours (top, bottom of the gradient).
    static inline const LibColor MULTIPLY_CURRENT_TOP{118, 118, 118, 255}, MULTIPLY_CURRENT_BOTTOM{92, 92, 92, 255};
    static inline const LibColor NEGATIVE_CURRENT_TOP{234, 39, 39, 255}, NEGATIVE_CURRENT_BOTTOM{157, 32, 32, 255};
    static inline const LibColor POSITIVE_CURRENT_TOP{118, 218, 63, 255}, POSITIVE_CURRENT_BOTTOM{92, 157, 32, 255};
    static inline const LibColor MULTIPLY_FINAL_TOP{168, 168, 168, 255}, MULTIPLY_FINAL_BOTTOM{142, 142, 142, 255};
    static inline const LibColor NEGATIVE_FINAL_TOP{255, 89, 89, 255}, NEGATIVE_FINAL_BOTTOM{207, 82, 82, 255};
    static inline const LibColor POSITIVE_FINAL_TOP{168, 255, 113, 255}, POSITIVE_FINAL_BOTTOM{142, 207, 82, 255};
};
