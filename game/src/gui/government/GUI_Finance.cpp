/*
 * Builds the full-screen budget window and switches, lays out and draws its three tabs. The
 * constructor creates and fills the tabs up front, so SetTab merely changes visibility and the
 * selected button, and activates a pie it shows. Resize derives the places of the tabs, buttons
 * and background from one central area. Draw puts the backdrop down first, then the tabs, the
 * buttons and the queued text.
 */
#include "GUI_Finance.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_ExpensesTab.h"
#include "GUI_FinanceChart.h"
#include "GUI_GameBackground.h"
#include "GUI_GovernmentStyle.h"
#include "GUI_IconButton.h"
#include "GUI_IncomeTab.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

#include <algorithm>

namespace Style = GUI_GovernmentStyle;

GUI_Finance::GUI_Finance()
{
    PTheWindow = this;
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    BFullscreen = true;
    AddToGUI();
    PCloseButton = Style::MakeCloseButton(Close);
    PCloseButton->SetName(CLOSE_NAME);
    AddButton(PCloseButton);
    CurrentTab = 0;

    PExpensesTab = new GUI_ExpensesTab;
    PExpensesTab->Initialise();
    PExpensesTab->Populate();
    AddChild(PExpensesTab);
    PIncomeTab = new GUI_IncomeTab;
    PIncomeTab->Initialise();
    PIncomeTab->Populate();
    AddChild(PIncomeTab);
    PIncomeTab->BVisible = false;
    PChartTab = new GUI_FinanceChart;
    PChartTab->Initialise();
    PChartTab->Populate();
    AddChild(PChartTab);
    PChartTab->BVisible = false;

    for (int k = 0; k < TAB_COUNT; ++k)
    {
        PTabButtons[k] = new GUI_ButtonText(TAB_KEYS[k], SetTab, static_cast<unsigned long>(k));
        PTabButtons[k]->SetName(TAB_NAMES[k]);
        PTabButtons[k]->BTab = true;
        AddButton(PTabButtons[k]);
    }
    PTabButtons[0]->BSelected = true;
    Background.AddShadow();
    Background.SetTexture(Style::BACKGROUND);
    // Comes last because Resize uses the close button, the tabs and the tab buttons without a null
    // check.
    Resize();
}

GUI_Finance::~GUI_Finance()
{
    LeaveTheWindow();
    GUI_GetTransition().InitiateTransition();
}

void GUI_Finance::Create()
{
    ReplaceWithTransition();
}

void GUI_Finance::SetTab(unsigned long tab)
{
    GUI_Finance* window = PTheWindow;
    // The index reaches PTabButtons directly, so anything above 2 is turned away before the window
    // changes. Being unsigned, it cannot be below 0.
    if (!window || tab > 2)
        return;
    window->CurrentTab = int(tab);
    for (GUI_ButtonText* button : window->PTabButtons)
        button->BSelected = false;
    window->PExpensesTab->BVisible = tab == 0;
    window->PIncomeTab->BVisible = tab == 1;
    window->PChartTab->BVisible = tab == 2;
    // Choosing a pie calls its Activate even when it was already showing; the chart tab gets no
    // such call.
    if (tab == 0)
        window->PExpensesTab->Activate();
    else if (tab == 1)
        window->PIncomeTab->Activate();
    window->PTabButtons[tab]->BSelected = true;
}

void GUI_Finance::Refresh()
{
    // Hidden tabs are refreshed too, since SetTab does not call Refresh when it shows them.
    PExpensesTab->Refresh();
    PIncomeTab->Refresh();
    PChartTab->Refresh();
}

void GUI_Finance::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int W = screen.Width, H = screen.Height;
    SetSize(float(W), float(H));
    PlaceCentral();
    BWide = float(W) >= float(WIDE_SCREEN);
    const int half = BWide ? WIDE_HALF_WIDTH : HALF_WIDTH;
    // Above a tutorial page's band, when one stands below.
    const RECT area{W / 2 - half, H / 2 - HALF_HEIGHT, W / 2 + half,
                    std::min(H / 2 + HALF_HEIGHT, GUI_GetWindowManager().RoomBottom())};
    Style::PlaceCloseButton(PCloseButton, area);
    for (GUI_WindowBase* tab : std::initializer_list<GUI_WindowBase*>{PExpensesTab, PIncomeTab, PChartTab})
        tab->SetPosition(float(area.left), float(area.top + TAB_TOP), float(area.right), float(area.bottom));
    // TABS_ROOM leaves space beside the buttons: an area 1024 wide gives (1024 - 114) / 3 = 303
    // apiece, running from 20 to 929, and a wide one of 1500 gives 462.
    const int m = (area.right - area.left - TABS_ROOM) / TAB_COUNT;
    for (int k = 0; k < TAB_COUNT; ++k)
        PTabButtons[k]->SetPosition(float(area.left + TAB_LEFT + k * m), float(area.top + TAB_BUTTON_TOP),
                                    float(area.left + TAB_LEFT + (k + 1) * m), float(area.top + TAB_BUTTON_BOTTOM));
    Background.SetPosition(area, Style::BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_Finance::Draw()
{
    // The legend's strips stand still while the pie grows and the texts type: they are kept
    // with the backdrop.
    GUI_PieTab* pie = PExpensesTab && PExpensesTab->BVisible ? static_cast<GUI_PieTab*>(PExpensesTab)
                      : PIncomeTab && PIncomeTab->BVisible   ? static_cast<GUI_PieTab*>(PIncomeTab)
                                                             : nullptr;
    // With the chart tab showing, pie is null and the background alone is passed.
    GUI_GetGameBackground().DrawKeeping({&Background}, pie);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    DrawButtons();
    // Text the tabs and buttons left in the queue goes out here, after their shapes.
    GetTextEngine().ProcessTextQueue(-1);
}
