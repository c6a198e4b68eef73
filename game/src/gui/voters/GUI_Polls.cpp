/*
 * Runs the polls window: it builds the five tab panels and their buttons, sizes them to the screen
 * and shows one panel at a time. The constructor publishes itself in PTheWindow first, then
 * creates the panels, places them and only then initialises them. ClickTab works through that same
 * pointer and switches tabs by changing visibility alone, so the panels live as long as the
 * window. Resize derives the positions from the current video mode and can run before the tab
 * buttons exist.
 */
#include "GUI_Polls.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_CompassProgress.h"
#include "GUI_GameBackground.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_IconButton.h"
#include "GUI_PollsChanges.h"
#include "GUI_PollsFocusGroup.h"
#include "GUI_PollsPolicies.h"
#include "GUI_PollsVoterTypes.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "LibTextEngine.h"

namespace Style = GUI_GovernmentStyle;

GUI_Polls::GUI_Polls()
{
    PTheWindow = this;
    BFullscreen = true;
    BWide = false;
    AddToGUI();
    PCloseButton = Style::MakeCloseButton(Close);
    PCloseButton->SetName(CLOSE_NAME);
    AddButton(PCloseButton);

    // The tabs read the wide flag and the screen's size through PTheWindow while they are built.
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    BWide = IsWide(screen.Width);

    PVoterTypes = AddNewChild<GUI_PollsVoterTypes>();
    PPolicies = AddNewChild<GUI_PollsPolicies>();
    PFocusGroup = AddNewChild<GUI_PollsFocusGroup>();
    PChanges = AddNewChild<GUI_PollsChanges>();
    PCompass = AddNewChild<GUI_CompassProgress>();
    // Placed before they lay themselves out.
    Resize();
    PVoterTypes->Initialise();
    PPolicies->Initialise();
    PPolicies->BVisible = false;
    PFocusGroup->BVisible = false;
    PChanges->Initialise();
    PChanges->BVisible = false;
    PCompass->Initialise();
    PCompass->BVisible = false;
    // CurrentTab, the one visible panel and the one selected button must agree; ClickTab keeps the
    // three in step afterwards.
    CurrentTab = TAB_VOTERTYPES;

    for (int tab = TAB_COMPASS; tab >= TAB_VOTERTYPES; --tab)
    {
        PTabButtons[tab] = new GUI_ButtonText(TAB_KEYS[tab], ClickTab, static_cast<unsigned long>(tab));
        if (TAB_NAMES[tab])
            PTabButtons[tab]->SetName(TAB_NAMES[tab]);
        PTabButtons[tab]->BTab = true;
        AddButton(PTabButtons[tab]);
    }
    PTabButtons[TAB_VOTERTYPES]->BSelected = true;

    Background.AddShadow();
    Background.SetTexture(Style::BACKGROUND);
    // The earlier call found no tab buttons and skipped them; this one places them and crops their
    // labels.
    Resize();
    GUI_GetTutorial().StartTutorial(TUTORIAL_PAGE);
}

GUI_Polls::~GUI_Polls()
{
    GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
}

void GUI_Polls::Create()
{
    ReplaceWithTransition();
}

void GUI_Polls::ClickTab(unsigned long tab)
{
    GUI_Polls* window = PTheWindow;
    // The index is unsigned, so this one comparison also stops a negative number converted to it
    // before it reaches the arrays.
    if (!window || tab >= TAB_COUNT)
        return;
    window->CurrentTab = int(tab);
    // Listed in the order of the TAB values, since the tab number is the index; the constructor
    // creates the panels in a different order.
    GUI_WindowBase* panels[TAB_COUNT] = {window->PVoterTypes, window->PFocusGroup, window->PPolicies,
                                         window->PChanges, window->PCompass};
    for (int k = 0; k < TAB_COUNT; ++k)
    {
        panels[k]->BVisible = false;
        window->PTabButtons[k]->BSelected = false;
    }
    panels[tab]->BVisible = true;
    window->PTabButtons[tab]->BSelected = true;
}

void GUI_Polls::RefreshPolicies()
{
    // PTheWindow is set before the panels are created, so the panel is tested as well as the
    // window.
    if (PTheWindow && PTheWindow->PPolicies)
        PTheWindow->PPolicies->Refresh();
}

int GUI_Polls::WindowWidth(int screenWidth)
{
    if (screenWidth >= WIDER_SCREEN)
        return WIDER_WIDTH;
    return screenWidth >= WIDE_SCREEN ? WIDE_WIDTH : WIDTH;
}

int GUI_Polls::HalfHeight(int screenHeight)
{
    if (screenHeight >= TALLER_SCREEN)
        return TALLER_HALF_HEIGHT;
    return screenHeight >= TALL_SCREEN ? TALL_HALF_HEIGHT : HALF_HEIGHT;
}

int GUI_Polls::TabWidth(int screenWidth)
{
    // Five full tabs take 850 pixels, so they fit from a width of 984 up. Below that the tabs
    // share what is left: at 800, (800 - 134) / 5 = 133 each.
    return screenWidth - TABS_SPARE >= TABS_ROOM ? TAB_WIDTH : (screenWidth - TABS_ROOM) / TAB_COUNT;
}

void GUI_Polls::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int W = screen.Width, H = screen.Height;
    SetSize(float(W), float(H));
    PlaceCentral();
    BWide = IsWide(W);
    const int width = WindowWidth(W), halfHeight = HalfHeight(H);
    // Centred on the screen: at 1280 x 800 the width is 1240 and the half height 370, which gives
    // 20, 30, 1260, 770.
    WindowRect = RECT{W / 2 - width / 2, H / 2 - halfHeight, W / 2 + width / 2, H / 2 + halfHeight};
    const RECT& r = WindowRect;
    Style::PlaceCloseButton(PCloseButton, r);
    for (GUI_WindowBase* panel :
         std::initializer_list<GUI_WindowBase*>{PCompass, PVoterTypes, PPolicies, PFocusGroup, PChanges})
        if (panel)
            panel->SetPosition(float(r.left), float(r.top + PANEL_TOP), float(r.right),
                               float(r.bottom - PANEL_BOTTOM));
    const int tabWidth = TabWidth(Width);
    for (int tab = 0; tab < TAB_COUNT; ++tab)
    {
        GUI_ButtonText* button = PTabButtons[tab];
        if (!button)
            continue;
        // Counted from the right, so the last tab stays next to the close button whatever the tab
        // width. With the window's right edge at 1260 and tabs of 170, the compass tab ends at
        // 1176 and the first at 1176 - 4 * 170 = 496.
        const int right = r.right - TABS_RIGHT - (TAB_COMPASS - tab) * tabWidth;
        button->SetPosition(float(right - tabWidth), float(r.top + TAB_TOP), float(right),
                            float(r.top + TAB_BOTTOM));
        button->CropTextToDots();
    }
    Background.SetPosition(r, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_Polls::Draw()
{
    // The voter groups' tab stands still until the pointer moves over its rows: its chart and
    // rows are kept with the backdrop.
    GUI_GetGameBackground().DrawKeeping({&Background}, PVoterTypes && PVoterTypes->BVisible ? PVoterTypes : nullptr);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    DrawButtons();
    GetTextEngine().ProcessTextQueue(-1);
}
