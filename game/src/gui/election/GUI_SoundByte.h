#pragma once
// One soundbyte as a card: the pleased group's head-shot and green arrows on the left, the
// offended group's head-shot and red arrows on the right, a picture between them. In the
// speeches tab's list a click toggles the card's selection (at most four selected); above the
// playback's chart the cards only show what was said.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

struct SIM_Soundbyte;
class GUI_SoundByteVoter;

class GUI_SoundByte : public GUI_WindowBase
{
  public:
    enum STYLE
    {
        STYLE_CHART = 0, // always drawn selected; clicks change nothing
        STYLE_LIST = 1,  // toggles its selection
    };
    // A strength shows as that many arrows, 3 at the most.
    static constexpr int MAX_ARROWS = 3;

    GUI_SoundByte(SIM_Soundbyte* soundbyte, STYLE style);
    ~GUI_SoundByte() override;

    // True when the pointer is over the card.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    // Called each time the card is placed.
    void Initialise();

    SIM_Soundbyte* PSoundbyte = nullptr; // not owned
    GUI_WindowBackground Background;
    RECT ClientRect{0, 0, 0, 0};
    GUI_SoundByteVoter* PGroupVoter = nullptr;    // a child, or null
    GUI_SoundByteVoter* POppositeVoter = nullptr; // a child, or null
    CTexturedSprite GroupArrows[MAX_ARROWS];
    CTexturedSprite OppositeArrows[MAX_ARROWS];
    int GroupArrowCount = 0;
    int OppositeArrowCount = 0;
    CTexturedSprite Picture;
    bool BSelected = false;
    STYLE Style;

    static constexpr int MAX_SELECTED = 4;
    static constexpr int RIGHT_GAP = 10, EDGE = 10, HEAD_MARGIN = 12, ARROW = 16, PICTURE_DROP = 4;
    static constexpr int PICTURE_W = 200, PICTURE_H = 50;
    static constexpr float ARROW_ANGLE = 270.0f;
    // The arrows of the group a soundbyte pleases and of the one it offends.
    static inline const LibColor GAIN_ARROW{6, 192, 6, 255};
    static inline const LibColor LOSS_ARROW{192, 6, 6, 255};
    static constexpr float BORDER = 21.0f;
    static constexpr const char* BACKGROUND = "window_background.dds";
    static constexpr const char* ARROW_PICTURE = "gui_arrow.dds";
    static constexpr const char* PICTURE = "soundbyte.dds";
    static constexpr const char* SHADER = "unselected_soundbite.fx";
};
