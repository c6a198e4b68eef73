/*
 * Runs the full-screen election results window, from waiting for the start, through the count, to
 * the outcome and the way out. The constructor builds a count page and two result pages in the
 * same area, with only the count visible and only the start button shown. The static button
 * handlers reach the open window through PTheWindow; StartCount sets the count page going, and
 * FinishCount then reveals the tabs and whichever exit the model's result allows. Resize places
 * everything and depends on the whole set of pages and buttons having been built.
 */
#include "GUI_ElectionResults.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_ButtonText.h"
#include "GUI_Fireworks.h"
#include "GUI_Flag.h"
#include "GUI_GameBackground.h"
#include "GUI_MusicManager.h"
#include "GUI_NewElectionScreen.h"
#include "GUI_NextTurn.h"
#include "GUI_Percent.h"
#include "GUI_PollsChanges.h"
#include "GUI_ResultsByType.h"
#include "GUI_ResultsProgress.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_MissionOptions.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_VoterManager.h"

#include <algorithm>
#include <iterator>

namespace
{
std::string PercentLine(const char* key, float share)
{
    return GTranslation::GetString(key) + ": " + GUI_Percent(share);
}

// Hands the new button to the window hidden and disabled, so each button needs a later Show before
// it can be used. The returned pointer is kept for that purpose.
GUI_ButtonText* MakeButton(GUI_ElectionResults* window, const char* key, void (*action)(unsigned long),
                           unsigned long argument, SOUNDID sound)
{
    auto* button = new GUI_ButtonText(key, action, argument);
    button->ClickSound = sound;
    button->BVisible = false;
    button->BEnabled = false;
    window->AddButton(button);
    return button;
}

// Sets both flags together, so that a button is never left visible but disabled, or enabled while
// hidden.
void Show(GUI_ButtonText* button, bool shown)
{
    button->BVisible = shown;
    button->BEnabled = shown;
}
} // namespace

// Either of the two pack names is enough. The constructor asks once and keeps the answer in
// BCampaign, which Resize and Draw then read, so the layout stays matched to the count panel that
// was built.
bool GUI_ElectionResults::CampaignContent()
{
    const APP_ModSupport& mods = APP_GetModSupport();
    return mods.IsEnabled("campaigncraft_osx") || mods.IsEnabled("campaigncraft");
}

GUI_ElectionResults::GUI_ElectionResults()
{
    PTheWindow = this;
    SetModal(true);
    BFullscreen = true;
    AddToGUI();
    Title = GTranslation::GetString(TITLE_KEY);

    BCampaign = CampaignContent();
    if (BCampaign)
        PCountPanel = new GUI_NewElectionScreen;
    else
        PCountPanel = new GUI_ResultsProgress;
    AddChild(PCountPanel);
    // Initialising the count page also resets the model's count, so opening this window discards
    // any tallies from an earlier one.
    PCountPanel->Initialise();

    PBreakdown = new GUI_ResultsByType;
    AddChild(PBreakdown);
    PBreakdown->BVisible = false;
    PBreakdown->Initialise();

    PChanges = new GUI_PollsChanges;
    AddChild(PChanges);
    PChanges->BVisible = false;
    PChanges->Initialise();

    PCountTab = MakeButton(this, COUNT_KEY, SetCurrentTab, TAB_COUNT, SOUND_CLICK);
    PBreakdownTab = MakeButton(this, BREAKDOWN_KEY, SetCurrentTab, TAB_BREAKDOWN, SOUND_CLICK);
    PChangesTab = MakeButton(this, CHANGES_KEY, SetCurrentTab, TAB_CHANGES, SOUND_CLICK);
    // The tab whose page is shown stands out, as in the other tabbed windows.
    PCountTab->BSelected = CurrentTab == TAB_COUNT;
    PContinue = MakeButton(this, CONTINUE_KEY, Continue, 0, SOUND_HEAVYCLICK);
    PMainMenu = MakeButton(this, MAINMENU_KEY, MainMenu, 0, SOUND_HEAVYCLICK);
    PStart = MakeButton(this, START_KEY, StartCount, 0, SOUND_HEAVYCLICK);
    Show(PStart, true);

    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);

    if (!BCampaign)
    {
        const SIM_PartyManager& parties = SIM_GetPartyManager();
        // Without a party the strength is taken as 0, so the line still reads as a percentage.
        // These two lines are formatted once here, while Draw asks for the turnout figures anew
        // each time.
        const float player = parties.PlayerParty ? parties.PlayerParty->ActivistStrength : 0;
        const float opposition = parties.OppositionParty ? parties.OppositionParty->ActivistStrength : 0;
        PlayerActivists = PercentLine("RESULTS_PLAYER_ACTIVIST", player);
        OppositionActivists = PercentLine("RESULTS_OPP_ACTIVIST", opposition);
    }
    // Has to come last: Resize dereferences the three pages, the three tabs and the three lower
    // buttons without checking them.
    Resize();
}

// Closing in the middle of a count skips FinishCount, so the counting sound is stopped here too. A
// CountSound of -1 means that none is playing.
GUI_ElectionResults::~GUI_ElectionResults()
{
    LeaveTheWindow();
    GUI_GetFireworks().ForceEnd();
    if (CountSound != -1)
        GUI_GetSounds().StopSound(CountSound);
}

void GUI_ElectionResults::Create()
{
    Replace();
}

// Switching only changes visibility and the selected mark; the pages stay alive, so coming back to
// the count does not initialise or restart it. Choosing the current tab again, or having no
// window, does nothing.
void GUI_ElectionResults::SetCurrentTab(unsigned long tab)
{
    GUI_ElectionResults* window = PTheWindow;
    if (!window || window->CurrentTab == int(tab))
        return;
    window->CurrentTab = int(tab);
    window->PCountPanel->BVisible = tab == TAB_COUNT;
    window->PBreakdown->BVisible = tab == TAB_BREAKDOWN;
    window->PChanges->BVisible = tab == TAB_CHANGES;
    window->PCountTab->BSelected = tab == TAB_COUNT;
    window->PBreakdownTab->BSelected = tab == TAB_BREAKDOWN;
    window->PChangesTab->BSelected = tab == TAB_CHANGES;
}

void GUI_ElectionResults::StartCount(unsigned long)
{
    GUI_ElectionResults* window = PTheWindow;
    if (!window)
        return;
    Show(window->PStart, false);
    window->PCountPanel->StartCount();
    // The handle is kept because FinishCount or the destructor needs it to stop this sound.
    window->CountSound = GUI_GetSounds().Play2DSound(COUNT_SOUND, 1, true, true);
}

// The tabs appear whatever the result is, but an exit button appears only for a loss or a win. A
// loss offers the main menu; a win offers Continue if the game goes on, otherwise the main menu
// under its last-term label.
void GUI_ElectionResults::FinishCount()
{
    Show(PCountTab, true);
    Show(PBreakdownTab, true);
    Show(PChangesTab, true);
    if (CountSound != -1)
    {
        GUI_GetSounds().StopSound(CountSound);
        // Cleared so that the destructor does not stop the same handle again.
        CountSound = -1;
    }
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    if (results.Result == SIM_ElectionResults::RESULT_LOST)
    {
        GUI_GetSounds().Play2DSound(LOST_SOUND, 1);
        Show(PMainMenu, true);
        GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_FAILURE);
    }
    else if (results.Result == SIM_ElectionResults::RESULT_WON)
    {
        GetDebug().DebugOut("OUTCOME_REELECTED detected");
        GUI_GetSounds().Play2DSound(WON_SOUND, 1);
        GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_ELECTION_WIN);
        if (results.GameContinues())
            Show(PContinue, true);
        else
        {
            PMainMenu->SetText(LAST_TERM_KEY);
            Resize(); // its button grows to the longer label
            Show(PMainMenu, true);
        }
        // An empty electorate cannot win, but the share below still divides by it.
        const int32_t voters = SIM_GetVoterManager().VoterCount;
        // The votes are converted before dividing, since whole-number division would give 0 for
        // anything short of every vote. With 1000 player votes of 2000 voters the share is 0.5,
        // and the fireworks get half of FIREWORKS_PER_SHARE on top of the base.
        const float share = voters > 0 ? float(results.PlayerVotes) / float(voters) : 0;
        BFireworksOn = true;
        GUI_GetFireworks().Start(share * FIREWORKS_PER_SHARE + FIREWORKS_BASE);
    }
}

// As a static handler it uses no member of the window after Close.
void GUI_ElectionResults::Continue(unsigned long)
{
    Close();
    GUI_NextTurn::Create();
    SIM_GetElectionResults().CheckElectionAchievements();
}

void GUI_ElectionResults::MainMenu(unsigned long)
{
    Close();
    SIM_GetElectionResults().CheckElectionAchievements();
    // The achievement check just above may have opened windows. In that case the quit is left to
    // the flag, and neither the mode change nor the release of the game happens here.
    if (!GUI_AchievementUnlocked::ActiveWindows.empty())
    {
        GUI_AchievementUnlocked::BQuitToMain = true;
        return;
    }
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    SIM_GetGameplay().Release();
}

void GUI_ElectionResults::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int w = screen.Width, h = screen.Height;
    SetSize(float(w), float(h));
    PlaceCentral();
    // The window covers the screen, but the panel keeps a fixed size around its centre. With half
    // sizes of 512 and 370, a 1280 x 800 screen puts it at 128 to 1152 across and 30 to 770 down.
    SetRect(&Panel, w / 2 - PANEL_HALF_WIDTH, h / 2 - PANEL_HALF_HEIGHT, w / 2 + PANEL_HALF_WIDTH,
            h / 2 + PANEL_HALF_HEIGHT);
    const float pl = float(Panel.left), pt = float(Panel.top), pr = float(Panel.right),
                pb = float(Panel.bottom);
    PCountPanel->SetPosition(pl, pt + CONTENT_TOP, pr,
                             pb - (BCampaign ? CAMPAIGN_COUNT_BOTTOM : CONTENT_BOTTOM));
    PBreakdown->SetPosition(pl, pt + CONTENT_TOP, pr, pb - CONTENT_BOTTOM);
    PChanges->SetPosition(pl, pt + CONTENT_TOP, pr, pb - CONTENT_BOTTOM);

    // The tabs share the panel's width in their order on screen.
    GUI_ButtonText* const tabs[] = {PCountTab, PBreakdownTab, PChangesTab};
    // Whole-number division can leave up to two pixels unused at the right. Neighbouring tabs
    // share an edge, so no gap opens between them.
    const int tab = (Panel.right - Panel.left - 2 * TABS_SIDE) / int(std::size(tabs));
    const int x0 = Panel.left + TABS_SIDE;
    for (int k = 0; k < int(std::size(tabs)); ++k)
        tabs[k]->SetPosition(float(x0 + k * tab), pt + TABS_TOP, float(x0 + (k + 1) * tab), pt + TABS_BOTTOM);

    const int cx = (Rect.left + Rect.right) / 2;
    // A button as wide as its whole label needs, so that the last term's long one is not
    // drawn smaller than the rest.
    for (GUI_ButtonText* button : {PStart, PContinue, PMainMenu})
    {
        // Half the label's width is rounded up so the button is never narrower than its label: 301
        // pixels give a half of 151 and a button of 302, unless BUTTON_HALF_WIDTH is larger.
        const int half = std::max(BUTTON_HALF_WIDTH, (button->WidthForLabel() + 1) / 2);
        button->SetPosition(float(cx - half), pb - BUTTON_TOP, float(cx + half), pb - BUTTON_BOTTOM);
    }
    Background.SetPosition(Panel, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_ElectionResults::Draw()
{
    if (BFireworksOn)
    {
        // The fireworks burst over the flag around the panel: over its paper a fading spark
        // reads as a stray mark beside the figures. Only the flag can be kept under them.
        GUI_GetGameBackground().Draw(GUI_GetFlag(), {});
        GUI_GetFireworks().Draw();
        Background.Draw();
    }
    else
    {
        // The flag and the panel are kept in a picture and copied while they stay as they are.
        GUI_GetGameBackground().Draw(GUI_GetFlag(), {&Background});
    }
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, Panel, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    if (!BCampaign && !SIM_GetMissionOptions().IsOptionActive("COMPULSORY_VOTING"))
    {
        const SIM_ElectionResults& results = SIM_GetElectionResults();
        const float left = float(Panel.left + LINES_LEFT);
        const float second = float((Rect.left + Rect.right) / 2 + LINES_SECOND_COLUMN);
        // Works out as the distance from the left margin to the window's centre, so the first
        // column's text stops LINES_SECOND_COLUMN short of the second.
        const float column = second - left - LINES_SECOND_COLUMN;
        const float activists = float(Panel.bottom - ACTIVISTS_UP),
                    turnout = float(Panel.bottom - TURNOUT_UP);
        text.AddQueueString(PlayerActivists, left, activists, game.ColorBlack, column,
                            LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(OppositionActivists, second, activists, game.ColorBlack, column,
                            LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(PercentLine("RESULTS_PLAYER_TURNOUT", results.GetPlayerTurnout()), left, turnout,
                            game.ColorBlack, column, LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(PercentLine("RESULTS_OPPOSITION_TURNOUT", results.GetOppositionTurnout()), second,
                            turnout, game.ColorBlack, column, LibTextEngine::ALIGN_LEFT);
        // Flushes the queued lines before the children are drawn, which keeps this text beneath
        // them.
        text.ProcessTextQueue(-1);
    }
    DrawChildren();
    GUI_WindowBase::Draw();
    text.ProcessTextQueue(-1);
}
