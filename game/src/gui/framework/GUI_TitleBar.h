#pragma once
// A dialog's title, cropped to the dialog's width. It never claims the mouse.

#include "GUI_WindowBase.h"
#include "LibTextEngine.h"

#include <string>

class GUI_TitleBar : public GUI_WindowBase
{
  public:
    GUI_TitleBar() { BCaptureMouse = false; }

    void Draw() override;
    // Crops to Width at the time of the call, ending in "..." when it does not fit.
    void SetTitle(const std::string& text);

    std::string Title;

    static constexpr int TEXT_LEFT = 20, TEXT_TOP = 10;
    // Room kept free right of the title (a dialog's close button stands there); a longer title
    // is drawn smaller.
    int RightMargin = TEXT_LEFT;
};
