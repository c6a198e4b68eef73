/*
 * Fills a scrolling list with one row per path in the mod registry and keeps a details panel
 * beside it. Populate creates the rows, and ArrangeIcons decides which of them are children, so
 * DrawChildren reaches just those. Scrolling is indirect: the wheel moves the scroll bar, and the
 * next Draw sees the change and arranges the rows again. Initialise must come before Populate,
 * Refresh, ShowDetails or Draw, which use the scroll bar or the details panel without a null
 * check.
 */
#include "GUI_ModsBrowser.h"

#include <algorithm>

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_DesktopOpener.h"
#include "GUI_InputManager.h"
#include "GUI_Mod.h"
#include "GUI_ModDetails.h"
#include "GUI_ScrollingWindow.h"
#include "LibTextEngine.h"
#include "PlatformUtils.h"

#include <cstdlib>

GUI_ModsBrowser::GUI_ModsBrowser()
{
    PTheWindow = this;
}

GUI_ModsBrowser::~GUI_ModsBrowser()
{
    LeaveTheWindow();
    // Each row leaves the children as it goes.
    GDeleteAll(Rows);
}

void GUI_ModsBrowser::Initialise()
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    PDetails = new GUI_ModDetails;
    PDetails->Initialise();
    AddChild(PDetails);
    PWebsiteButton = AddNewButton<GUI_ButtonText>("MODS_WEBSITE", VisitWebsite, 0);
    PFolderButton = AddNewButton<GUI_ButtonText>("OPEN_GAME_FOLDER", OpenGameFolder, 0);
    // ArrangeIcons places rows by ListRect, so the rectangles must be set before Populate; an
    // all-zero list would attach no row.
    Resize();
    Populate();
}

void GUI_ModsBrowser::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    ListRect = RECT{l + LIST_LEFT, t + LIST_TOP, l + LIST_RIGHT, b - LIST_BOTTOM};
    // Reaches to the right edge because Draw clips the details panel with the same rectangle as
    // the rows.
    ClipRect = RECT{l + LIST_LEFT, t + LIST_TOP, r, b - LIST_BOTTOM};
    if (PScrollBar)
        PScrollBar->SetPosition(float(ListRect.right - BAR_RIGHT), float(ListRect.top + BAR_INSET),
                                float(ListRect.right - BAR_RIGHT + BAR_WIDTH),
                                float(ListRect.bottom - BAR_INSET));
    if (PDetails)
        PDetails->SetPosition(float(ListRect.right + DETAILS_GAP), float(ListRect.top),
                              float(r - DETAILS_RIGHT), float(b - DETAILS_BOTTOM));
    // Each button as wide as its label needs, so that it reads at the font's size in any
    // language; the row runs under the details, which end above it.
    int x = l + WEBSITE_LEFT;
    for (GUI_ButtonText* button : {PWebsiteButton, PFolderButton})
        if (button)
        {
            // A label needing 260 widens the first button to 260, and the second then starts at l
            // + 280.
            const int width = std::max(BUTTON_WIDTH, button->WidthForLabel());
            button->SetPosition(float(x), float(b - BUTTON_TOP), float(x + width), float(b - BUTTON_BOTTOM));
            x += width + BUTTON_GAP;
        }
    // The scroll bar's own resize marks it changed: the next drawing places the rows anew.
    GUI_WindowBase::Resize();
}

void GUI_ModsBrowser::Populate()
{
    // With no mods the early return skips the later SetMod, so this call alone replaces the path
    // shown before.
    PDetails->SetMod("");
    std::string first;
    for (const std::string& path : APP_GetModSupport().ModConfigFiles)
    {
        Rows.push_back(new GUI_Mod(path));
        if (first.empty())
            first = path;
    }
    // Runs for an empty list too, so that the scroll bar's range drops to zero.
    ArrangeIcons();
    if (Rows.empty())
    {
        PDetails->BVisible = false;
        return;
    }
    PDetails->SetMod(first);
    PDetails->BVisible = true;
}

void GUI_ModsBrowser::ArrangeIcons()
{
    for (GUI_Mod* row : Rows)
        if (row->PParent == this)
            RemoveChild(row);
    // The position counts rows, not pixels.
    const int first = PScrollBar->GetScrollPos();
    int y = ListRect.top + ROW_FIRST;
    FullyVisible = 0;
    for (int i = 0; i < int(Rows.size()); ++i)
    {
        // y advances only for attached rows, so the first one shown sits at the top whatever the
        // position.
        if (i < first || y >= ListRect.bottom)
            continue;
        GUI_Mod* row = Rows[size_t(i)];
        row->SetPosition(float(ListRect.left + ROW_INSET), float(y + ROW_INSET),
                         float(ListRect.right - ROW_RIGHT), float(y + ROW_INSET + ROW_HEIGHT));
        row->Resize();
        // The part of a row cut off by the list's edge takes no click.
        row->SetClipRect(ClipRect);
        AddChild(row);
        // In a list 494 high, rows start at 5, 94, 183, 272, 361 and 450: six are attached, but
        // the sixth would end its step at 539, so five count as whole. With seven rows the last
        // position is 7 - 5 = 2.
        if (y + ROW_STEP <= ListRect.bottom)
            ++FullyVisible;
        y += ROW_STEP;
    }
    const int total = int(Rows.size());
    PScrollBar->Setup(float(total), float(FullyVisible));
    PScrollBar->SetMaxScrollPos(total - FullyVisible);
}

void GUI_ModsBrowser::Refresh()
{
    GDeleteAll(Rows);
    Populate();
    // Fewer rows than before may leave the position past the new end, where no row shows.
    if (PScrollBar->GetScrollPos() > PScrollBar->GetMaxScrollPos())
    {
        PScrollBar->SetScrollPos(PScrollBar->GetMaxScrollPos());
        ArrangeIcons();
    }
}

void GUI_ModsBrowser::RefreshStatus()
{
    // Goes through Rows, not the children, so a row scrolled out of view is up to date when it
    // returns.
    for (GUI_Mod* row : Rows)
        row->RefreshStatus();
}

void GUI_ModsBrowser::ShowDetails(const std::string& path)
{
    PDetails->SetMod(path);
}

void GUI_ModsBrowser::Draw()
{
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    GEngine* engine = GEngine::GetEngine();
    engine->FillRect(&ListRect, LIST_FILL);
    engine->ClipViewport(ClipRect);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    // Queued text must be drawn while the clip holds, or the text of a cut-off row could spill
    // over the buttons.
    GetTextEngine().ProcessTextQueue(-1);
    engine->RestoreViewport();
    // The buttons lie below ClipRect, so they are drawn after the viewport is restored.
    DrawButtons();
}

void GUI_ModsBrowser::MouseWheelUp()
{
    POINT point{int(GUI_GetInput().MouseX), int(GUI_GetInput().MouseY)};
    if (PtInRect(&ListRect, point))
        PScrollBar->ScrollUp();
}

void GUI_ModsBrowser::MouseWheelDown()
{
    POINT point{int(GUI_GetInput().MouseX), int(GUI_GetInput().MouseY)};
    if (PtInRect(&ListRect, point))
        PScrollBar->ScrollDown();
}

void GUI_ModsBrowser::VisitWebsite(unsigned long)
{
    // Read at each click; getenv gives null for an unset variable.
    const char* value = getenv(WEBSITE_SETTING);
    // The platform layer logs an empty address and refuses any but a web address.
    GUI_DesktopOpener::OpenWebPage(value ? value : "", "OPEN_PAGE_FAILED");
}

void GUI_ModsBrowser::OpenGameFolder(unsigned long)
{
    GUI_DesktopOpener::OpenFile(PlatformUtils::GetResourceDirectory(), "OPEN_FOLDER_FAILED");
}
