#pragma once
// A square check box with its label on a light panel to the right. Only the square takes
// clicks: it turns the checked state over, then runs the button's click (gate, tutorial,
// sound, action). Owners set BChecked to show an option's value and read it back.

#include "BaseSprite.h"
#include "GUI_ButtonBase.h"
#include "GUI_WindowBackground.h"

#include <string>

class GUI_CheckButton : public GUI_ButtonBase
{
  public:
    // The label is the key's translation.
    GUI_CheckButton(const char* labelKey, void (*callback)(unsigned long), unsigned long userData);

    // Inside the square as last drawn: flips, clicks and takes the click.
    bool CheckClick(float x, float y) override;
    // The square, the tick when checked, then the label over its panel.
    void Draw() override;
    void Process() override;

    // The label as given, without translation.
    void SetRawText(const char* text);

    std::string Label;
    BaseSprite BoxSprite;
    BaseSprite TickSprite;
    bool BChecked = false;
    RECT LabelRect{0, 0, 0, 0};
    GUI_WindowBackground LabelPanel;

    static constexpr size_t MAX_LABEL = 63;
    static constexpr float BOX_SIZE = 34;
    static constexpr const char* BOX_TEXTURE = "gui_square.dds";
    static constexpr const char* TICK_TEXTURE = "gui_checkbox_fill.dds";
    // The square's centre and the label's panel and text, from the button's rectangle.
    static constexpr int BOX_X = 37, BOX_Y = 21;
    static constexpr int LABEL_LEFT = 64, LABEL_HALF_HEIGHT = 16, LABEL_RIGHT_INSET = 10, LABEL_TEXT_Y = 6,
                         LABEL_PAD = 4;
    static constexpr float LABEL_BORDER = 8;
};
