/*
 * Lays out and draws the window for choosing a new policy. The chosen department is kept in
 * PCurrentGroup and passed to the list's Refresh, which also brings the first listed policy into
 * the details. Resize derives everything from WindowRect, the centred panel, while the window
 * itself covers the whole screen. The number of tab rows is settled before the list and the
 * details, as it decides where they start.
 */
#include "GUI_NewPolicies.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_PolicyList.h"
#include "GUI_PolicyListTab.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"

#include <algorithm>

GUI_NewPolicies::GUI_NewPolicies()
{
    PTheWindow = this;
    BFullscreen = true;
    SetModal(true);
    AddToGUI();
    Title = GTranslation::GetString("NEWPOLICIES_TITLE");

    PCloseButton = GUI_CloseIcon::Add(*this, Close, CLOSE_NAME); // a tutorial page keeps clear of it

    const std::vector<SIM_PolicyGroup*>& groups = SIM_GetPolicyGroupManager().Groups;
    for (SIM_PolicyGroup* group : groups)
    {
        auto* tab = new GUI_PolicyListTab(group);
        AddChild(tab);
        Tabs.push_back(tab);
    }

    PPolicyList = new GUI_PolicyList;
    PPolicyList->Initialise();
    AddChild(PPolicyList);
    PDetails = new GUI_NewPolicyDetails;
    PDetails->Initialise();
    AddChild(PDetails);

    PCurrentGroup = groups.empty() ? nullptr : groups.front();
    // Comes after the details exist, since filling the list also picks a policy for them. With no
    // departments the group is null.
    PPolicyList->Refresh(PCurrentGroup);

    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    Resize();
}

GUI_NewPolicies::~GUI_NewPolicies()
{
    LeaveTheWindow();
    GUI_GetTransition().InitiateTransition();
    // The tabs, the list and the details are children and go with the window base.
    Tabs.clear();
}

void GUI_NewPolicies::Create()
{
    ReplaceWithTransition();
}

// Calling it with the current group again rebuilds the list, for instance after the capital has
// changed.
void GUI_NewPolicies::SetCurrentGroup(SIM_PolicyGroup* group)
{
    PCurrentGroup = group;
    PPolicyList->Refresh(group);
}

int GUI_NewPolicies::PanelHeight(int screenHeight)
{
    const int room = screenHeight - SCREEN_MARGIN;
    // Both comparisons are strict. A screen of 895 leaves room for 795, which is not more than
    // 795, so the panel stays at 740; 900 gives 795. At 1080 the room is 980 and three steps lead
    // to 960, as 1015 would not fit. The short panel is the minimum, even where the margin can't
    // be kept.
    int h = room > TALL_HEIGHT ? TALL_HEIGHT : SHORT_HEIGHT;
    for (int i = 0; i < HEIGHT_STEPS; ++i)
        if (h + HEIGHT_STEP < room)
            h += HEIGHT_STEP;
    return h;
}

int GUI_NewPolicies::TabRows() const
{
    const int count = int(Tabs.size());
    // Set before measuring, because string lengths depend on the current font; it stays set
    // afterwards.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    int widest = 0;
    for (const GUI_PolicyListTab* tab : Tabs)
        if (tab->PGroup)
            widest = std::max(widest, GetTextEngine().GetStringLength(tab->PGroup->GUIName));
    for (int rows = 1; rows < count; ++rows)
    {
        // Rounded up, so the last row may be shorter. Seven tabs in one row get 920 / 7 - 4 = 127
        // pixels, in two rows of four and three 920 / 4 - 4 = 226.
        const int perRow = (count + rows - 1) / rows;
        const int tab = (2 * HALF_WIDTH - TABS_ROOM) / perRow - 2 * TAB_GAP;
        if (widest + GUI_PolicyListTab::CAPTION_ROOM < tab)
            return rows;
    }
    // One tab per row is the last resort, taken without measuring. With no tabs the result is
    // still 1, so Resize never works with a row count of zero.
    return std::max(count, 1);
}

void GUI_NewPolicies::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    const int h = PanelHeight(screen.Height);
    const int cx = screen.Width / 2, cy = screen.Height / 2;
    WindowRect =
        RECT{cx - HALF_WIDTH, int(float(cy) - float(h) / 2), cx + HALF_WIDTH, int(float(cy) + float(h) / 2)};
    const RECT& r = WindowRect;

    GUI_CloseButton::PlaceAtCorner(*PCloseButton, r);

    const int rows = TabRows();
    if (!Tabs.empty())
    {
        const size_t perRow = (Tabs.size() + size_t(rows) - 1) / size_t(rows);
        const float w = float(r.right - TABS_ROOM - r.left) / float(perRow);
        for (size_t i = 0; i < Tabs.size(); ++i)
        {
            // With seven tabs in two rows w is 230: tab 3 ends at 20 + 690 + 230 - 2 = 938 from
            // the panel's left, clear of the close button, and tab 4 starts the second row, 32
            // pixels lower.
            const float x = float(r.left + TABS_LEFT) + float(i % perRow) * w;
            const int y = r.top + int(i / perRow) * TAB_PITCH;
            Tabs[i]->SetPosition(x + TAB_GAP, float(y + TABS_TOP), x + w - TAB_GAP, float(y + TABS_BOTTOM));
        }
    }

    const int listTop = r.top + LIST_TOP + (rows - 1) * TAB_PITCH;
    PPolicyList->SetPosition(float(r.left + LIST_LEFT), float(listTop),
                             float(r.left + LIST_LEFT + LIST_WIDTH), float(r.bottom - BOTTOM_MARGIN));
    // Reads the list's rectangle, so the list must be placed first. The details stop growing at
    // 740 below the panel's top: a 740 panel ends them at 720, a 795 one at 740, while the list
    // goes on to 775.
    PDetails->SetPosition(float(PPolicyList->Rect.right + DETAILS_GAP), float(listTop),
                          float(r.right - DETAILS_RIGHT),
                          float(std::min(r.top + DETAILS_MAX_BOTTOM, r.bottom - BOTTOM_MARGIN)));
    Background.SetPosition(WindowRect, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_NewPolicies::Draw()
{
    // The list's and the details' panels stand still with the frame.
    GUI_GetGameBackground().Draw({&Background},
                                 {PPolicyList->BVisible ? &PPolicyList->Background : nullptr,
                                  PDetails->BVisible ? &PDetails->Background : nullptr});
    APP_Game& game = GetGame();
    GUI_TitleBar::DrawCentredTitle(Title, WindowRect, TITLE_TOP, game.ColorDarkGrey);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawButtons();
    DrawChildren();
}

void GUI_NewPolicies::MouseWheelUp()
{
    PPolicyList->PScrollBar->ScrollUp();
}

void GUI_NewPolicies::MouseWheelDown()
{
    PPolicyList->PScrollBar->ScrollDown();
}
