/*
 * Builds the mission cards, lays them out along a scrolling shelf and passes the chosen mission to
 * the details panel. Populate loads and sorts the cards once per window, while ArrangeIcons runs
 * again whenever the scroll bar reports a change. The two share Cards, Shown and the scroll
 * position, and Draw paints just what the last arrangement put in Shown.
 */
#include "GUI_MissionBrowser.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_Mission.h"
#include "GUI_MissionDetails.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TextOwner.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <algorithm>

// Strictly less-than, as std::stable_sort requires: equal values must not each come before the
// other.
bool SortMission(const GUI_Mission* a, const GUI_Mission* b)
{
    return a->PMission->GUID < b->PMission->GUID;
}

GUI_MissionBrowser::GUI_MissionBrowser()
{
    PTheWindow = this;
    // Both children must exist before Populate and Resize, which use them.
    PDetails = AddNewChild<GUI_MissionDetails>();
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_HORIZONTAL);
    AddToGUI();
    // Shelf is still all zeros here, so this first arrangement is provisional until Resize has set
    // the rectangles and the next Draw repeats it.
    Populate();
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    Resize();
}

GUI_MissionBrowser::~GUI_MissionBrowser()
{
    LeaveTheWindow();
    // Each card leaves the children as it goes.
    GDeleteAll(Cards);
    Shown.clear();
}

void GUI_MissionBrowser::Create()
{
    Replace();
}

void GUI_MissionBrowser::SelectMission(SIM_Mission* mission)
{
    PDetails->SetMission(mission);
}

void GUI_MissionBrowser::Populate()
{
    SIM_MissionManager& missions = SIM_GetMissions();
    missions.LoadMissions();
    for (const auto& mission : missions.Missions)
        Cards.push_back(new GUI_Mission(mission.get()));
    // Stable, so that missions of one "GUID" keep the listing's order.
    std::stable_sort(Cards.begin(), Cards.end(), SortMission);
    ArrangeIcons();
    if (Cards.empty())
    {
        // Nothing to select: the details stay empty and Play is never offered.
        static bool logged = false;
        // The flag is static, so a later browser does not repeat the message.
        if (!logged)
            GetDebug().DebugOut("No missions found: the mission choice stays empty");
        logged = true;
        return;
    }
    SelectMission(Cards.front()->PMission);
}

void GUI_MissionBrowser::ArrangeIcons()
{
    // Cards left of the scroll position have no parent, hence the check before removal.
    for (GUI_Mission* card : Cards)
        if (card->PParent == this)
            RemoveChild(card);
    Shown.clear();
    CardClip = RECT{Shelf.left + CARD_INSET, Shelf.top, Shelf.right - CARD_INSET, Shelf.bottom};
    const float step = float(Shelf.bottom - Shelf.top - STEP_LESS);
    float x = float(Shelf.left + CARD_INSET);
    int fitting = 0;
    const int first = PScrollBar->GetScrollPos();
    for (int i = 0; i < int(Cards.size()); ++i)
    {
        if (i < first)
            continue;
        GUI_Mission* card = Cards[size_t(i)];
        // Counts the cards that fit whole. The shelf is 974 wide and a step 160, so x may start
        // below 794 from its left edge: 20, 180, 340, 500 and 660 pass, 820 does not. Five fit,
        // and eight cards give a maximum scroll position of 3.
        if (float(Shelf.right - CARD_INSET) - step > x)
            ++fitting;
        card->SetPosition(x + float(CARD_INSET), float(Shelf.top + CARD_INSET), x + step,
                          float(Shelf.bottom - CARD_BOTTOM));
        // Cards past the right edge are added too; CardClip cuts them off when drawn.
        AddChild(card);
        Shown.push_back(card);
        x += step;
    }
    const int total = int(Cards.size());
    PScrollBar->Setup(float(total), float(fitting));
    PScrollBar->SetMaxScrollPos(total - fitting);
    PScrollBar->SetPosition(float(Shelf.left + CARD_INSET), float(Shelf.bottom - BAR_TOP),
                            float(Shelf.right - CARD_INSET), float(Shelf.bottom - BAR_BOTTOM));
}

void GUI_MissionBrowser::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int w = screen.Width, h = screen.Height;
    Panel = RECT{w / 2 - PANEL_HALF_WIDTH, h / 2 - PANEL_HALF_HEIGHT, w / 2 + PANEL_HALF_WIDTH, h / 2 + PANEL_HALF_HEIGHT};
    // On a 1280 by 800 screen Panel spans 128 to 1152 and 30 to 770, which puts Shelf at 153 to
    // 1127 and 560 to 745.
    Shelf = RECT{Panel.left + MARGIN, Panel.bottom - MARGIN - SHELF_HEIGHT, Panel.right - MARGIN, Panel.bottom - MARGIN};
    PDetails->SetPosition(float(Panel.left + MARGIN), float(Panel.top + MARGIN), float(Panel.right - MARGIN),
                          float(Shelf.top - MARGIN));
    Background.SetPosition(Shelf, GUI_WindowBackground::PANEL_BORDER, true);
    SetPosition(0, 0, float(w), float(h));
    // The scroll bar's own resize marks it changed: the next drawing lays the cards out anew.
    GUI_WindowBase::Resize();
}

void GUI_MissionBrowser::Draw()
{
    // Comes first, so that Shown and CardClip are current before they are used below.
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    Background.Draw();
    {
        GUI_TextOwner owner(PDetails);
        PDetails->Draw();
    }
    PScrollBar->Draw();
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(CardClip);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    for (GUI_Mission* card : Shown)
        card->Draw();
    DrawButtons();
    // Processed before the viewport is restored, so that queued text is clipped like the cards.
    GetTextEngine().ProcessTextQueue(-1);
    engine->RestoreViewport();
}
