/*
 * Builds the campaign dialog, switches its tabs, lays it out and brings it back after a detour.
 * One tab index ties everything together: it picks the button, the caption in TAB_KEYS, the panel
 * returned by Panel and the value kept in CurrentTab. The constructor creates buttons and panels
 * before its closing Resize, which places both. SetTab and Recover are static and reach the open
 * dialog through PTheWindow.
 */
#include "GUI_Campaigncraft.h"

#include "APP_Game.h"
#include "GUI_ButtonText.h"
#include "GUI_ElectFundraisingTab.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_ElectSpeechesTab.h"
#include "GUI_Elect_PartysTab.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

namespace
{
// Built, initialised, then adopted, as every panel of the dialog expects.
template <class Panel> Panel* AddPanel(GUI_Campaigncraft* dialog)
{
    auto* panel = new Panel;
    panel->Initialise();
    dialog->AddChild(panel);
    return panel;
}
} // namespace

GUI_Campaigncraft::GUI_Campaigncraft() : GUI_Dialog(true)
{
    // Set before the panels are built, so code run from their Initialise can already find the
    // dialog.
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    for (unsigned long tab = 0; tab < TAB_COUNT; ++tab)
    {
        // The index travels with the button as the argument for SetTab, so one callback serves all
        // tabs.
        PTabButtons[tab] = new GUI_ButtonText(TAB_KEYS[tab], SetTab, tab);
        PTabButtons[tab]->BSelected = tab == TAB_PARTIES;
        AddButton(PTabButtons[tab]);
        PTabButtons[tab]->SetName(TAB_NAME);
        PTabButtons[tab]->BTab = true;
    }
    // The panels lay themselves out once the first Resize places them.
    PPartysTab = AddPanel<GUI_Elect_PartysTab>(this);
    PManifestoTab = AddPanel<GUI_Elect_ManifestoTab>(this);
    PSpeechesTab = AddPanel<GUI_ElectSpeechesTab>(this);
    PFundraisingTab = AddPanel<GUI_ElectFundraisingTab>(this);
    PPerceptionsTab = AddPanel<GUI_ElectPerceptionsTab>(this);
    for (unsigned long tab = 0; tab < TAB_COUNT; ++tab)
        Panel(tab)->BVisible = tab == TAB_PARTIES;
    CurrentTab = TAB_PARTIES;
    SetName(NAME);
    GUI_GetTutorial().StartTutorial(TUTORIAL_PAGE);
    SetModal(true);
    // Must come last: Resize uses each entry of PTabButtons without a null check.
    Resize();
}

GUI_Campaigncraft::~GUI_Campaigncraft()
{
    LeaveTheWindow();
}

void GUI_Campaigncraft::OpenTutorialOnce(bool& firstDraw, const char* page)
{
    if (!firstDraw)
        return;
    // Lowered before the tutorial starts, so a nested draw could not start it twice.
    firstDraw = false;
    GUI_GetTutorial().StartTutorial(page);
}

GUI_WindowBase* GUI_Campaigncraft::Panel(unsigned long tab) const
{
    switch (tab)
    {
    case TAB_PARTIES:
        return PPartysTab;
    case TAB_MANIFESTO:
        return PManifestoTab;
    case TAB_SPEECHES:
        return PSpeechesTab;
    case TAB_FUNDRAISING:
        return PFundraisingTab;
    case TAB_PERCEPTIONS:
        return PPerceptionsTab;
    default:
        return nullptr;
    }
}

void GUI_Campaigncraft::Create()
{
    Replace();
}

void GUI_Campaigncraft::SetTab(unsigned long tab)
{
    GUI_Campaigncraft* dialog = PTheWindow;
    if (!dialog || tab >= TAB_COUNT)
        return;
    CurrentTab = tab;
    // Clearing every tab first means the previous one need not be known, and choosing the current
    // tab again still leaves it shown.
    for (unsigned long k = 0; k < TAB_COUNT; ++k)
    {
        dialog->PTabButtons[k]->BSelected = false;
        if (GUI_WindowBase* panel = dialog->Panel(k))
            panel->BVisible = false;
    }
    if (GUI_WindowBase* panel = dialog->Panel(tab))
        panel->BVisible = true;
    dialog->PTabButtons[tab]->BSelected = true;
}

void GUI_Campaigncraft::Recover()
{
    if (BRecover)
    {
        GUI_WindowManager& windows = GUI_GetWindowManager();
        // The perception inputs wait as well: they belong on top of the dialog.
        if (windows.DialogActive() || windows.HasFullscreen())
            return;
        // Saved first because the constructor run by Create resets CurrentTab to TAB_PARTIES. With
        // tab 3 remembered, SetTab would otherwise get 0.
        const unsigned long tab = CurrentTab;
        Create();
        SetTab(tab);
        BRecover = false;
    }
    GUI_PerceptionInputs::Recover();
}

void GUI_Campaigncraft::Resize()
{
    // Above a tutorial page's band, when one stands below: as tall as the room leaves it.
    SetSize(float(WIDTH), float(HEIGHT));
    PlaceCentral();
    GUI_GetWindowManager().KeepAbovePageBand(*this);
    // The client area must follow the final size and place, since the buttons and panels below are
    // measured from it.
    UpdateClientArea();
    const RECT& c = ClientArea;
    // Whole pixels: a client width of 968 gives (968 - 114) / 5 = 170, and tab 3 starts 20 + 3 *
    // 170 = 530 pixels in.
    const int tabWidth = (c.right - c.left - TABS_SPARE) / int(TAB_COUNT);
    for (unsigned long tab = 0; tab < TAB_COUNT; ++tab)
    {
        const int left = c.left + TABS_LEFT + int(tab) * tabWidth;
        PTabButtons[tab]->SetPosition(float(left), float(c.top + TAB_TOP), float(left + tabWidth),
                                      float(c.top + TAB_BOTTOM));
        PTabButtons[tab]->CropTextToDots();
        if (GUI_WindowBase* panel = Panel(tab))
            panel->SetPosition(float(c.left), float(c.top + PANEL_TOP), float(c.right), float(c.bottom));
    }
    SetTitle(TITLE);
    GUI_WindowBase::Resize();
}

void GUI_Campaigncraft::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
