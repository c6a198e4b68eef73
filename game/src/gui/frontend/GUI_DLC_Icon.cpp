/*
 * The tooltip's text is made once, from the icon's own copy of the package, while the cursor and
 * the click look at that copy's installed flag each time. Initialise adds the frame's texture, and
 * Resize fits both sprites to the window's rectangle.
 */
#include "GUI_DLC_Icon.h"

#include "GUI_DesktopOpener.h"
#include "GUI_TextOwner.h"
#include "GUI_Tooltip.h"

GUI_DLC_Icon::GUI_DLC_Icon(const SIM_DLCPackage& package) : Package(package)
{
    const std::string text = Package.Name + (Package.BInstalled ? INSTALLED_SUFFIX : ON_SALE_SUFFIX);
    PTooltip = new GUI_Tooltip(text.c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    Picture.SetTexture(Package.Icon.c_str());
}

GUI_DLC_Icon::~GUI_DLC_Icon()
{
    delete PTooltip;
}

void GUI_DLC_Icon::Initialise()
{
    Frame.SetTexture(FRAME_TEXTURE);
}

void GUI_DLC_Icon::Resize()
{
    // Frame and picture share this centre; in a cell of 120 the frame is 120 wide and the picture
    // 90, which leaves a rim of 15 on each side.
    const float cx = float(Rect.left + Rect.right) / 2, cy = float(Rect.top + Rect.bottom) / 2;
    Frame.width = float(Width);
    Frame.height = float(Height);
    Frame.PlaceLocal(cx, cy);
    Picture.width = float(Width) * PICTURE_SHARE;
    Picture.height = float(Height) * PICTURE_SHARE;
    Picture.PlaceLocal(cx, cy);
    GUI_WindowBase::Resize();
}

void GUI_DLC_Icon::ProcessInput()
{
    if (MouseInside())
    {
        PTooltip->Ping(false);
        if (!Package.BInstalled)
            SetCursorClickable();
    }
    GUI_WindowBase::ProcessInput();
}

void GUI_DLC_Icon::Draw()
{
    GUI_TextOwner owner(this);
    // Drawn from back to front: the picture covers the frame, and the tooltip comes last.
    Frame.Draw();
    Picture.Draw();
    PTooltip->Draw();
}

// The point passed in is ignored. MouseInside decides here as in ProcessInput, so the clickable
// cursor and the click that opens the page go by the same test.
bool GUI_DLC_Icon::CheckClick(float, float)
{
    // The platform layer opens web addresses only, and logs an empty one.
    if (MouseInside() && !Package.BInstalled)
        GUI_DesktopOpener::OpenWebPage(Package.WebPage, "OPEN_PAGE_FAILED");
    return false;
}
