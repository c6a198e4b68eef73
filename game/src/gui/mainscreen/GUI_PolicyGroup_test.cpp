// The sectors of the main screen and the placement of their icons: where each icon may go and
// goes on screens of three sizes with crowded and sparse sectors, each disc on the screen, sectors through
// the top of the circle, the sector under the pointer, the repeatability of a layout, the places kept across
// a turn, a new policy, windows, a load and a size come back to, and a sector too narrow for its icons.
#include "APP_Game.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GRandom.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_IconsList.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_NextTurn.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyList.h"
#include "GUI_PolicyGroup.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_TopStrip.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeStrip.h"
#include "MainScreenSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SaveGame.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace uitest;

namespace
{
std::vector<GUI_PolicyGroup*>& Sectors()
{
    return GUI_PolicyGroupManager::PTheWindow->Groups;
}

// Every icon's centre by its neuron's name.
std::map<std::string, std::pair<float, float>> Layout()
{
    std::map<std::string, std::pair<float, float>> centres;
    for (GUI_PolicyGroup* sector : Sectors())
        for (GUI_IconBase* icon : sector->Icons)
            centres[icon->PNeuron->Name] = {icon->CentreX(), icon->CentreY()};
    return centres;
}

// Opens the program in a window of the screen's size. The window the program chooses for a
// screen of 1920 x 1080 is smaller, so it starts windowed and is resized.
void OpenAt(UIHarness& ui, int width, int height)
{
    ui.WritePrefs(width, height, 0, true);
    ASSERT_TRUE(ui.Start());
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    if (mode.Width != width || mode.Height != height)
    {
        SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), width, height);
        ASSERT_TRUE(ui.RunUntil([&] { return mode.Width == width && mode.Height == height; }, 60));
    }
}

struct SectorLayoutCase
{
    int Width, Height;
    bool Crowded; // every policy of the country in force
};

// A made-up sector from `start` to `end` degrees holding the first `count` values that
// belong to a group of the game.
void MakeUpSector(SIM_PolicyGroup* sector, const char* name, float start, float end, size_t count)
{
    sector->Name = name;
    sector->StartAngle = start;
    sector->EndAngle = end;
    for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
        if (value->PGroup && sector->SimValues.size() < count)
            sector->SimValues.push_back(value);
}

void PrintTo(const SectorLayoutCase& c, std::ostream* out)
{
    *out << c.Width << " x " << c.Height << (c.Crowded ? ", crowded" : ", as dealt");
}

class SectorLayout : public ::testing::TestWithParam<SectorLayoutCase>
{
};
} // namespace

TEST_P(SectorLayout, EveryIconSitsInItsSectorWithoutCrowdingAfterAtMostThirtyOneSteps)
{
    const SectorLayoutCase& c = GetParam();
    UIHarness ui(c.Width, c.Height);
    OpenAt(ui, c.Width, c.Height);
    ASSERT_TRUE(ui.StartNewGame());
    if (c.Crowded)
    {
        RenderLocked lock;
        for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
            if (!policy->BActive && policy->IsAllowed())
                policy->Implement();
        SIM_GetGameplay().RebuildGUI();
    }
    ui.MoveMouse(5, 5);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("layout");

    // The sectors lay out in their order, each keeping its icons clear of the strips, of its
    // own icons and of those already placed; a later sector may then come closer to an earlier
    // one's icons than that one's own spacing, never than its own.
    std::vector<const GUI_IconBase*> placed;
    for (GUI_VoterTypeStrip* strip : GUI_VoterTypeCluster::PTheWindow->Strips)
        placed.push_back(strip);
    size_t most = 0;
    float smallest = GUI_PolicyGroup::DEFAULT_ICON_SIZE;
    for (GUI_PolicyGroup* sector : Sectors())
    {
        const std::string& name = sector->PGroup->Name;
        const float s = sector->IconSpacing;
        const int steps = static_cast<int>((GUI_PolicyGroup::DEFAULT_ICON_SIZE - s) / 2);
        EXPECT_FLOAT_EQ(s, GUI_PolicyGroup::DEFAULT_ICON_SIZE - 2.0f * float(steps)) << name;
        EXPECT_GE(s, 0.0f) << name;
        EXPECT_LE(steps, 30) << name;
        placed.insert(placed.end(), sector->Icons.begin(), sector->Icons.end());
        const float crowding = GUI_IconsList::CROWDING * s;
        for (const GUI_IconBase* icon : sector->Icons)
            for (const GUI_IconBase* other : placed)
            {
                if (other != icon)
                {
                    EXPECT_GE(GetDist(icon->CentreX(), icon->CentreY(), other->CentreX(), other->CentreY()),
                              crowding)
                        << name << " " << icon->PNeuron->Name << " and " << other->PNeuron->Name;
                }
            }
        most = std::max(most, sector->Icons.size());
        smallest = std::min(smallest, s);
        // Valid within the pixel or so that the icon's whole-pixel square moves its centre by.
        GUI_IconsList& list = *sector->PIconsList;
        list.Spacing = s - 2;
        for (GUI_IconBase* icon : sector->Icons)
        {
            const float x = icon->CentreX(), y = icon->CentreY();
            EXPECT_TRUE(list.PosValid(x, y)) << name << " " << icon->PNeuron->Name << " at " << x << "," << y;
            EXPECT_TRUE(list.AngleValid(x, y)) << name << " " << icon->PNeuron->Name << " at " << x << "," << y;
            EXPECT_TRUE(sector->ContainsAngle(AngleToObject(ScreenCentre().x, ScreenCentre().y, x, y))) << name;
            EXPECT_NEAR(icon->Width, 2 * s, 1) << name;
            // The disc, wider than the icon's square, lies wholly on the screen, below the strip.
            const float r = float(icon->Width) / 2 * GUI_IconBase::BASE_SCALE;
            EXPECT_TRUE(x - r >= -1 && x + r <= float(c.Width + 1) &&
                        y - r >= float(GUI_TopStrip::TOPSTRIPHEIGHT - 1) && y + r <= float(c.Height + 1))
                << name << " " << icon->PNeuron->Name << "'s disc of radius " << r << " at " << x << "," << y;
        }
        list.Spacing = s;
    }
    if (c.Crowded)
    {
        EXPECT_GE(most, 12u);
        EXPECT_LT(smallest, GUI_PolicyGroup::DEFAULT_ICON_SIZE) << "no sector was crowded";
    }
    EXPECT_FALSE(ui.LogHas("Randomization of Position got stuck in loop"));
}

INSTANTIATE_TEST_SUITE_P(Screens, SectorLayout,
                         ::testing::Values(SectorLayoutCase{1024, 768, false}, SectorLayoutCase{1024, 768, true},
                                           SectorLayoutCase{1280, 800, false}, SectorLayoutCase{1280, 800, true},
                                           SectorLayoutCase{1920, 1080, false}, SectorLayoutCase{1920, 1080, true}),
                         [](const ::testing::TestParamInfo<SectorLayoutCase>& info)
                         {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height) +
                                    (info.param.Crowded ? "_crowded" : "_as_dealt");
                         });

TEST(Sectors, ASectorThroughTheTopHoldsThePointerAndItsIconsAcrossIt)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SIM_PolicyGroup top;
    MakeUpSector(&top, "Top", 330, 20, 6);
    {
        RenderLocked lock;
        auto* sector = new GUI_PolicyGroup(&top);
        Sectors().insert(Sectors().begin(), sector);
        sector->PIconsList->SetAdjacent(sector->PIconsList, sector->PIconsList);
    }
    GUI_PolicyGroup* sector = Sectors().front();
    GUI_PolicyGroup* economy = Sectors()[1];
    ASSERT_EQ(economy->PGroup->Name, "Economy");

    // The pointer: both edges belong to the sector; past its end the next sector that holds
    // the angle takes it.
    for (const auto& [angle, expected] : std::vector<std::pair<float, GUI_PolicyGroup*>>{
             {340, sector}, {0, sector}, {15, sector}, {25, economy}})
    {
        const POINT p = ScreenPointAt(angle, 250);
        ui.MoveMouse(p.x, p.y);
        EXPECT_EQ(GUI_PolicyGroupManager::PTheWindow->GetGroupUnderMouse(), expected) << angle;
    }
    // An angle on the border of two sectors belongs to the first of them.
    Sectors().erase(Sectors().begin());
    EXPECT_EQ(GUI_PolicyGroupManager::PTheWindow->GetGroupAtAngle(0), economy);
    EXPECT_EQ(GUI_PolicyGroupManager::PTheWindow->GetGroupAtAngle(economy->EndAngle), economy);
    EXPECT_EQ(GUI_PolicyGroupManager::PTheWindow->GetGroupAtAngle(Sectors()[2]->StartAngle), Sectors()[1]);

    // Centres keep the spacing from both edges, on both sides of the top.
    GUI_IconsList& list = *sector->PIconsList;
    list.Spacing = 60;
    for (const auto& [angle, valid] :
         std::vector<std::pair<float, bool>>{{335, false}, {340, true}, {0, true}, {10, true}, {15, false}, {25, false}})
    {
        const POINT p = ScreenPointAt(angle, 400);
        EXPECT_EQ(list.AngleValid(float(p.x), float(p.y)), valid) << angle;
    }
    // A sector that ends at the top (360 taken as 0) does not run on past it.
    GUI_PolicyGroup* last = Sectors().back();
    ASSERT_FLOAT_EQ(last->EndAngle, 0);
    const float spacing = last->PIconsList->Spacing;
    last->PIconsList->Spacing = 60;
    for (const auto& [angle, valid] : std::vector<std::pair<float, bool>>{{330, true}, {355, false}, {5, false}, {90, false}})
    {
        const POINT p = ScreenPointAt(angle, 400);
        EXPECT_EQ(last->PIconsList->AngleValid(float(p.x), float(p.y)), valid) << angle;
    }
    last->PIconsList->Spacing = spacing;

    RenderLocked lock;
    sector->Jiggle();
    for (GUI_IconBase* icon : sector->Icons)
        EXPECT_TRUE(sector->ContainsAngle(AngleToObject(ScreenCentre().x, ScreenCentre().y, icon->CentreX(),
                                                        icon->CentreY())))
            << icon->PNeuron->Name;
    delete sector;
}

TEST(Sectors, TheSameScreensSeedGivesTheSameLayoutAndJLaysOutAgainFromTheScreensStream)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame("varnholm", 1));
    ui.StepFrames(1);
    // The same icons laid out afresh from the same point of the screens' stream land alike,
    // and the game's own streams are not drawn.
    const GRandom::Position streams = GRandom::GetPosition();
    const auto layOutAfresh = [&]
    {
        {
            RenderLocked lock;
            GUI_PolicyGroupManager::ForgetPlaces();
            GInterfaceRandom::Srand(31);
            SIM_GetGameplay().RebuildGUI();
        }
        ui.StepFrames(1);
        return Layout();
    };
    const auto first = layOutAfresh();
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(layOutAfresh(), first);
    EXPECT_EQ(GRandom::GetPosition().Simulation, streams.Simulation);
    EXPECT_EQ(GRandom::GetPosition().Generator.Index, streams.Generator.Index);

    // 'j' also while a text field holds the keyboard, which gets the letter too.
    struct TextField : GUI_WindowBase
    {
        void HandleCharacter(char c) override { Typed += c; }
        std::string Typed;
    } field;
    GetGame().SetKeyboardHandler(&field);
    const int screensBefore = GInterfaceRandom::GetState().Index;
    ui.TypeText("j");
    EXPECT_EQ(field.Typed, "j");
    EXPECT_NE(GInterfaceRandom::GetState().Index, screensBefore);
    EXPECT_EQ(GRandom::GetPosition().Simulation, streams.Simulation);
    EXPECT_EQ(GRandom::GetPosition().Generator.Index, streams.Generator.Index);
    EXPECT_TRUE(GUI_GetIconManager().BCacheValid);
    GetGame().FreeKeyboardHandler(&field);
    // The new layout is the one a rebuild of the same game keeps.
    const auto jiggled = Layout();
    EXPECT_NE(jiggled, first);
    {
        RenderLocked lock;
        SIM_GetGameplay().RebuildGUI();
    }
    ui.StepFrames(1);
    EXPECT_EQ(Layout(), jiggled);
}

namespace
{
using Centres = std::map<std::string, std::pair<float, float>>;

// Every icon of before still shown stands where it stood; how many there are.
size_t ExpectKept(const Centres& before, const Centres& after, const std::string& step)
{
    size_t kept = 0;
    for (const auto& [name, centre] : after)
    {
        const auto found = before.find(name);
        if (found == before.end())
            continue;
        ++kept;
        EXPECT_FLOAT_EQ(centre.first, found->second.first) << step << ": " << name;
        EXPECT_FLOAT_EQ(centre.second, found->second.second) << step << ": " << name;
    }
    return kept;
}

// The new icon sits in its department's sector, clear of every other icon by the layout's own
// margin.
void ExpectRoomFor(const std::string& neuron, const std::string& group)
{
    const GUI_IconBase* icon = UIHarness::IconOf(neuron);
    ASSERT_NE(icon, nullptr) << neuron;
    const GUI_PolicyGroup* sector = SectorOf(icon);
    ASSERT_NE(sector, nullptr) << neuron;
    EXPECT_EQ(sector->PGroup->Name, group) << neuron;
    for (GUI_PolicyGroup* other : Sectors())
        for (const GUI_IconBase* neighbour : other->Icons)
            if (neighbour != icon)
            {
                const float apart =
                    GetDist(icon->CentreX(), icon->CentreY(), neighbour->CentreX(), neighbour->CentreY());
                EXPECT_GE(apart, float(icon->Width + neighbour->Width) / 2) << neuron << " and " << neighbour->PNeuron->Name;
                EXPECT_GE(apart, GUI_IconsList::CROWDING * sector->IconSpacing) << neuron << " and " << neighbour->PNeuron->Name;
            }
}

void WaitForWipe(UIHarness& ui)
{
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
}
} // namespace

TEST(Sectors, EveryIconKeepsItsPlaceThroughATurnANewPolicyWindowsALoadAndASizeLeftAndComeBackTo)
{
    UIHarness ui(1280, 800);
    // Windowed, so that the window can be resized later.
    ASSERT_NO_FATAL_FAILURE(OpenAt(ui, 1280, 800));
    ASSERT_TRUE(APP_GetOptions().GetBool("OPTIONS_AUTOSAVE"));
    ASSERT_TRUE(ui.StartNewGame());
    ui.StepFrames(1);
    const auto before = Layout();
    // A policy introduced before the turn shows its icon from the rebuild after it.
    SIM_Policy* introduced = nullptr;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (!introduced && !policy->BActive && policy->IsAllowed() && policy->PGroup &&
            !before.count(policy->Name))
            introduced = policy;
    ASSERT_NE(introduced, nullptr);
    // The turn's reload of its autosave builds the model anew: names outlive it, objects not.
    const std::string introducedName = introduced->Name, groupName = introduced->PGroup->Name;
    {
        RenderLocked lock;
        introduced->Implement();
    }
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_TRUE(ui.LogHas("Debug::Autoload complete"));
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("after_turn");
    const auto afterTurn = Layout();
    EXPECT_GT(ExpectKept(before, afterTurn, "turn"), 20u);
    ASSERT_NO_FATAL_FAILURE(ExpectRoomFor(introducedName, groupName));

    // A policy of the economy introduced through a right click on its sector and the
    // new-policies window: its icon finds room, and no other icon of any sector moves.
    SIM_GetPoliticalCapital().CurrentPoints = 200;
    const GUI_PolicyGroup* economy = nullptr;
    for (GUI_PolicyGroup* sector : Sectors())
        if (sector->PGroup->Name == "Economy")
            economy = sector;
    ASSERT_NE(economy, nullptr);
    const float middle = (economy->StartAngle + economy->EndAngle + (economy->StartAngle > economy->EndAngle ? 360 : 0)) / 2;
    const POINT inEconomy = ScreenPointAt(middle > 360 ? middle - 360 : middle, 330);
    ui.Click(inEconomy.x, inEconomy.y, SDL_BUTTON_RIGHT);
    ASSERT_NE(GUI_NewPolicies::PTheWindow, nullptr);
    ASSERT_EQ(GUI_NewPolicies::PTheWindow->PCurrentGroup, economy->PGroup);
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ASSERT_FALSE(GUI_NewPolicies::PTheWindow->PPolicyList->VisibleStrips.empty());
    const GUI_NewPolicyStrip* strip = GUI_NewPolicies::PTheWindow->PPolicyList->VisibleStrips.front();
    const std::string economyPolicy = strip->PPolicy->Name;
    ClickCentre(ui, strip->Rect);
    ui.ClickByName("IMPLEMENTPOLICY");
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ui.ClickTextButton("POLICY_APPLY_BUTTON");
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ASSERT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    const auto afterPolicy = Layout();
    EXPECT_EQ(ExpectKept(afterTurn, afterPolicy, "new policy"), afterTurn.size());
    ASSERT_NO_FATAL_FAILURE(ExpectRoomFor(economyPolicy, "Economy"));

    // Windows opened and closed with clicks: a voter group's, the report's.
    ClickCentre(ui, GUI_VoterTypeCluster::PTheWindow->Strips.front()->Rect);
    ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ui.ClickByName(GUI_VoterDetails::CLOSE_NAME);
    ASSERT_EQ(GUI_VoterDetails::PTheWindow, nullptr);
    GUI_ControlPanelButton* report = GUI_TopStrip::PTheWindow->PControlPanel->Buttons[GUI_ControlPanel::REPORT];
    ClickCentre(ui, report->Rect);
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    EXPECT_EQ(ExpectKept(afterPolicy, Layout(), "windows"), afterPolicy.size());

    // Saved, then loaded back by the player: the web as it was left.
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("kept"));
    ui.MoveMouse(2, 2);
    SIM_GetLoadGame().LoadGame("kept");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    ASSERT_TRUE(SIM_GetLoadGame().BLastLoadSucceeded);
    if (GUI_NextTurn::PTheWindow)
        ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForWipe(ui));
    ui.StepFrames(1);
    const auto afterLoad = Layout();
    EXPECT_EQ(ExpectKept(afterPolicy, afterLoad, "load"), afterPolicy.size());
    EXPECT_EQ(afterLoad.size(), afterPolicy.size());

    // Another screen size lays the web out for itself; back at the first, the web is as it was.
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1024, 768);
    ASSERT_TRUE(ui.RunUntil([] { return GEngine::GetEngine()->CurrentMode.Width == 1024; }, 60));
    ui.StepFrames(1);
    const auto resized = Layout();
    size_t moved = 0;
    for (const auto& [name, centre] : resized)
        moved += afterLoad.count(name) && afterLoad.at(name) != centre;
    EXPECT_GT(moved, resized.size() / 2);
    for (GUI_PolicyGroup* each : Sectors())
        for (const GUI_IconBase* shown : each->Icons)
            EXPECT_TRUE(each->ContainsAngle(
                AngleToObject(ScreenCentre().x, ScreenCentre().y, shown->CentreX(), shown->CentreY())))
                << shown->PNeuron->Name;
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1280, 800);
    ASSERT_TRUE(ui.RunUntil([] { return GEngine::GetEngine()->CurrentMode.Width == 1280; }, 60));
    ui.StepFrames(1);
    EXPECT_EQ(Layout(), afterLoad);
}

TEST(Sectors, ASectorWithNoRoomLogsItsRandomPlacesAndPutsItsIconsAtTheCorner)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SIM_PolicyGroup narrow;
    MakeUpSector(&narrow, "Narrow", 100, 100.5f, 2);
    RenderLocked lock;
    GUI_PolicyGroup sector(&narrow);
    sector.PIconsList->SetAdjacent(sector.PIconsList, sector.PIconsList);
    EXPECT_TRUE(ui.LogHas("Randomization of Position got stuck in loop"));
    // Nowhere on screen is clear: the sweep finds no point at all.
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    sector.PIconsList->SetPeoplesRect(RECT{0, 0, mode.Width, mode.Height});
    sector.Jiggle();
    EXPECT_FLOAT_EQ(sector.IconSpacing, 0);
    for (GUI_IconBase* icon : sector.Icons)
    {
        EXPECT_FLOAT_EQ(icon->CentreX(), 0);
        EXPECT_FLOAT_EQ(icon->CentreY(), 0);
    }
}
