#pragma once
// A window with a frame and shadow, an optional close button, a title and a client area. It
// registers itself with the window manager and counts as a dialog there. No dialog is dragged.

#include "GUI_CloseButton.h"
#include "GUI_TitleBar.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Dialog : public GUI_WindowBase
{
  public:
    explicit GUI_Dialog(bool withCloseButton);

    // Frame, title and own buttons; subclasses draw their children after it.
    void Draw() override;
    // The frame and what DrawStill draws, drawn into the picture under the dialogs that is kept
    // between frames, where this is the lowest dialog and keeps them there (BKeptBeneath).
    void DrawBeneath();
    // Where the frame DrawBeneath draws now puts opaque colour over all beneath it; false where
    // it would not.
    bool CoverBeneath(RECT& rect);
    void PlaceCentral() override { GUI_BaseElement::PlaceCentral(); }
    bool IsDialog() override { return true; }
    // The rectangle less the borders.
    virtual void UpdateClientArea();

    // Translated; cropped to the dialog's width at the time of the call, so dialogs size
    // themselves first.
    void SetTitle(const std::string& key);
    void SetTitle(const char* key) { SetTitle(std::string(key ? key : "")); }
    void SetRawTitle(const std::string& text);
    // The body text of a box, wrapped to the client area less the margin on both sides.
    void DrawClientText(const std::string& text, int marginLeft, int marginTop);
    // Where body text may start below the client area's top: the margin asked for, or lower
    // where the close button reaches further down, so that no line runs under the button.
    int BodyMargin(int margin) const;
    // The width at which the title shows whole at its full size, beside the close button.
    int WidthForTitle(const std::string& text) const;

    GUI_CloseButton* PCloseButton = nullptr; // one of the own buttons
    std::string Title;
    RECT ClientArea{0, 0, 0, 0};
    float BorderSide = 16;
    float BorderTop = 56;
    float BorderBottom = 16;
    GUI_TitleBar TitleBar;
    GUI_WindowBackground Background;
    // Set by a dialog that draws nothing before its frame and whose DrawStill parts lie under
    // nothing else it draws: then its frame and those parts are kept with the screen beneath.
    bool BKeptBeneath = false;

  protected:
    // Parts that stand still while the dialog is open, drawn right after its frame; each
    // leaves its own next drawing out (GUI_WindowBackground::DrawBeneath).
    virtual void DrawStill() {}

  public:

    // The close button's cell in the top-right corner, the frame's border and the title's band.
    static constexpr int CLOSE_INSET = GUI_CloseButton::INSET, CLOSE_SIZE = GUI_CloseButton::SIZE;
    static constexpr float FRAME_BORDER = 32;
    static constexpr int TITLE_TOP = 10, TITLE_BOTTOM = 40, TITLE_GAP = 8;
};
