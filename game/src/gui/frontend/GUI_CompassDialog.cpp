/*
 * Builds the compass window and keeps its chart filled. The constructor makes the four buttons and
 * ends in Resize, which places the chart and calls Populate to make the entries anew, since an
 * entry works out its place from the chart only once. The local and friends buttons flip
 * BShowFriends and call Populate too. In the friends view Populate leaves the list empty, and Draw
 * fills it when the friends manager raises BChanged. The button actions are static and find the
 * window through PTheWindow.
 */
#include "GUI_CompassDialog.h"

#include "APP_Game.h"
#include "APP_SteamFriendManager.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_CompassEntry.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_IconButton.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_CompassManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <algorithm>

namespace
{
// The installed mission of that name, or null; unlike the manager's lookup it reports
// nothing, as a past game may name a mission since removed.
const SIM_Mission* InstalledMission(const std::string& name)
{
    // The match is exact and the first one wins. The pointer is borrowed from the manager's list,
    // so callers use it at once and don't keep it.
    SIM_MissionManager& missions = SIM_GetMissions();
    missions.LoadMissions();
    for (const auto& mission : missions.Missions)
        if (mission->Name == name)
            return mission.get();
    return nullptr;
}
} // namespace

GUI_CompassDialog::GUI_CompassDialog(ORIGIN origin) : Origin(origin)
{
    PTheWindow = this;
    AddToGUI();
    Title = GTranslation::GetString("COMPASS_TITLE");
    Description = GTranslation::GetString("COMPASS_DESCRIPTION");
    FriendsDescription = GTranslation::GetString("COMPASS_DESCRIPTION_STEAM");

    PCloseButton = GUI_CloseIcon::Add(*this, Quit);
    PCloseButton->ClickSound = SOUND_HEAVYCLICK;

    // Each button's tooltip is its label's key with "_TT".
    const auto addButton = [this](const std::string& key, void (*action)(unsigned long))
    {
        auto* button = new GUI_ButtonText(key, action, 0);
        button->SetTooltip((key + "_TT").c_str(), TOOLTIP_DELAY);
        AddButton(button);
        return button;
    };
    PClearButton = addButton("COMPASS_CLEAR_BUTTON", Clear);
    PLocalButton = addButton("COMPASS_LOCAL_BUTTON", ShowLocal);
    PFriendsButton = addButton("COMPASS_STEAM_BUTTON", ShowSteam);
    // Hidden before Resize runs, because Resize reads BVisible to decide how wide the local button
    // becomes.
    PFriendsButton->BVisible = false;
    PFriendsButton->BEnabled = false;

    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    // Comes last: Resize dereferences all four buttons.
    Resize();
}

GUI_CompassDialog::~GUI_CompassDialog()
{
    LeaveTheWindow();
}

void GUI_CompassDialog::Create(ORIGIN origin)
{
    Replace(origin);
}

void GUI_CompassDialog::Quit(unsigned long)
{
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}

void GUI_CompassDialog::Clear(unsigned long)
{
    GUI_ConfirmDialog::Create(GTranslation::GetString("COMPASS_CLEAR_TEXT"), "COMPASS_CLEAR_TITLE",
                              ReallyClear, nullptr);
}

void GUI_CompassDialog::ReallyClear(unsigned long)
{
    SIM_CompassManager& compass = SIM_GetCompass();
    compass.Clear();
    // A failed write is logged by the manager; the chart is emptied all the same.
    compass.Save();
    // Copied before Create, which replaces the window that holds it. With no window open the new
    // one counts as opened from the front end.
    const ORIGIN origin = PTheWindow ? PTheWindow->Origin : ORIGIN_FRONTEND;
    Create(origin);
}

void GUI_CompassDialog::ShowLocal(unsigned long)
{
    if (!PTheWindow)
        return;
    PTheWindow->BShowFriends = false;
    PTheWindow->Populate();
}

void GUI_CompassDialog::ShowSteam(unsigned long)
{
    if (!PTheWindow)
        return;
    PTheWindow->BShowFriends = true;
    PTheWindow->Populate();
}

void GUI_CompassDialog::DeleteEntries()
{
    GDeleteAll(Entries);
}

// Rebuilds the list instead of moving its entries, because GUI_CompassEntry::SetValues refuses to
// place an entry twice. With four records of which one names a mission that isn't installed, three
// entries result, in the records' order.
void GUI_CompassDialog::Populate()
{
    SIM_CompassManager& compass = SIM_GetCompass();
    compass.Load();
    DeleteEntries();
    if (BShowFriends)
        return;
    for (const auto& past : compass.Entries)
    {
        const SIM_Mission* mission = InstalledMission(past->Mission);
        if (!mission)
        {
            GetDebug().Debug(
                "Compass: the past game of mission [%s] on %s is left out; the mission is not installed",
                past->Mission.c_str(), past->Date.c_str());
            continue;
        }
        // The window passes itself as the chart. The entry keeps that reference, so it must not
        // outlive the window; the mission is only read during construction.
        auto* entry = new GUI_CompassEntry(*past, *mission, *this);
        AddChild(entry);
        Entries.push_back(entry);
    }
}

// On a 1280 x 800 screen H is 750 and W is min(1200, 1280) = 1200. At 1024 x 768 H is 718, and W
// is cut from 1168 to the screen's 1024.
void GUI_CompassDialog::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int H = screen.Height - SCREEN_MARGIN;
    const int W = std::min(H + EXTRA_WIDTH, screen.Width);
    SetSize(float(W), float(H));
    PlaceCentral();
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);

    // The integer division rounds the side down to a multiple of 10: 718 - 140 = 578 gives 570.
    // The side is therefore even, and the two halves taken from cy add up to exactly its length.
    const int side = (H - CHART_ROOM) / CHART_STEP * CHART_STEP;
    const int cy = (t + b) / 2 + CHART_DOWN;
    PlaceChart(RECT{l + CHART_LEFT, cy - side / 2, l + CHART_LEFT + side, cy + side / 2});
    // Must follow PlaceChart, as the new entries read the chart's rectangle for both their place
    // and their icon size.
    Populate();

    GUI_CloseButton::PlaceAtCorner(*PCloseButton, Rect);
    const RECT& chart = ChartRect;
    // Halfway across the column right of the chart. At 1280 x 800 the chart ends at 774 and the
    // window at 1240, so this is 1007; with the friends' button hidden, the local button runs from
    // 794 to 1220.
    const int middle = (chart.right + r) / 2;
    PClearButton->SetPosition(float(chart.right + BUTTON_GAP), float(chart.bottom - BUTTON_HEIGHT),
                              float(r - BUTTON_GAP), float(chart.bottom));
    // Without the friends' button beside it, the player's own takes the whole row and its
    // label its full size.
    const int localRight = PFriendsButton->BVisible ? middle : r - BUTTON_GAP;
    PLocalButton->SetPosition(float(chart.right + BUTTON_GAP), float(chart.bottom - 2 * BUTTON_HEIGHT),
                              float(localRight), float(chart.bottom - BUTTON_HEIGHT));
    PFriendsButton->SetPosition(float(middle), float(chart.bottom - 2 * BUTTON_HEIGHT), float(r - BUTTON_GAP),
                                float(chart.bottom - BUTTON_HEIGHT));
    GUI_WindowBase::Resize();
}

void GUI_CompassDialog::Draw()
{
    if (BShowFriends)
    {
        APP_SteamFriendManager& friends = APP_GetSteamFriends();
        // Rebuilt only when the manager reports a change, and the flag is reset below so that one
        // change costs one rebuild. The entries hold pointers to the elements of Friends, so old
        // ones must go when that list changes.
        if (friends.BChanged)
        {
            DeleteEntries();
            for (const APP_SteamFriend& pal : friends.Friends)
            {
                auto* entry = new GUI_CompassEntry(pal, *this);
                AddChild(entry);
                Entries.push_back(entry);
            }
            friends.BChanged = false;
        }
    }
    PFriendsButton->BSelected = BShowFriends;
    PLocalButton->BSelected = !BShowFriends;

    Background.Draw();
    DrawButtons();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, *this, TITLE_TOP, game.ColorBlack);
    QueueLabels(Rect.left);
    text.AddWrappedString(BShowFriends ? FriendsDescription : Description,
                          float(ChartRect.right + DESCRIPTION_GAP), float(ChartRect.top),
                          float(Rect.right - ChartRect.right - 2 * DESCRIPTION_GAP), DESCRIPTION_COLOUR, -1);
    // Puts out the title, labels and description before the chart is drawn, so the chart and its
    // entries lie over them. The second flush below is for text queued while the children draw.
    text.ProcessTextQueue(-1);
    DrawChart();
    DrawChildren();
    text.ProcessTextQueue(-1);
}
