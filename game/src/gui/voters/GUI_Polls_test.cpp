// The polls window on a new game of the game's own content: its size, tabs and grid columns on
// screens of many sizes with every tab through the layout check, the changes since the game
// began, the popularity tiles and the way a cancelled policy leaves them, and the voter-groups
// tab with its toggles kept in a real "config.txt" (read back by Python), its lines and the faces
// marking ministers who left office, and its chart and rows kept with the backdrop.
#include "APP_Options.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CompassProgress.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_GameBackground.h"
#include "GUI_PolicyDetails.h"
#include "GUI_Polls.h"
#include "GUI_PollsChangeStrip.h"
#include "GUI_PollsChanges.h"
#include "GUI_PollsFocusGroup.h"
#include "GUI_PollsPolicies.h"
#include "GUI_PollsPopularity.h"
#include "GUI_PollsVoterType.h"
#include "GUI_PollsVoterTypes.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SimValueDetails.h"
#include "GUI_TimelineCollection.h"
#include "GUI_TimelinePopup.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_VoterDetails.h"
#include "SIM_Gameplay.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_RenderHooks.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "KeptPictureSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// The control panel's button that opens the polls.
constexpr unsigned long POLLS_BUTTON = 1;


void PastTheWipe(UIHarness& ui)
{
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120));
}

GUI_Polls* OpenPolls(UIHarness& ui, bool wait = true)
{
    {
        RenderLocked lock;
        GUI_Polls::Create();
    }
    if (wait)
        PastTheWipe(ui);
    else
        ui.StepFrames(1);
    return GUI_Polls::PTheWindow;
}

// The next frame read back and kept as a picture.
void PollsPicture(UIHarness& ui, const std::string& name)
{
    ui.BCaptureFrames = true;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.BCaptureFrames = false;
    ui.SaveShot(name);
}

void ClosePolls()
{
    RenderLocked lock;
    GUI_SimValueDetails::Close(0);
    GUI_Polls::Close(0);
}

std::string Describe(Colour c)
{
    return std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B);
}

// The options file as Python's configparser reads it: each key (lower case, as configparser
// keeps them) with its number.
std::map<std::string, float> ReadConfig(const std::string& path)
{
    const std::string command = "python3 -c \"import configparser,sys; c = configparser.ConfigParser(); "
                                "c.read_file(open(sys.argv[1])); "
                                "[print(k, c.getfloat('config', k)) for k in c['config']]\" '" +
                                path + "'";
    std::map<std::string, float> values;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return values;
    char key[256];
    float value = 0;
    while (std::fscanf(pipe, "%255s %f", key, &value) == 2)
        values[key] = value;
    EXPECT_EQ(pclose(pipe), 0) << "configparser could not read " << path;
    return values;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

ino_t Inode(const std::string& path)
{
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

TEST(PollsWindow, SizeTabsAndColumnsFollowTheScreenEveryTabPassesTheLayoutCheckAndEachOpenStartsOnTheFirstTab)
{
    UIHarness ui(1920, 1200);
    ui.WritePrefs(1280, 800, 0, true);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.BCaptureFrames = false; // only the layout's strings are looked at, and the pictures kept
    struct Case
    {
        int ScreenWidth, ScreenHeight;
        int Width, Height;
        bool Wide;
        int ChangeColumns, PolicyColumns, TabWidth;
        bool LayoutCheck;
    };
    const Case cases[] = {
        {1024, 768, 1024, 740, false, 3, 2, 170, true},   {1100, 800, 1024, 740, false, 3, 2, 170, false},
        {1279, 999, 1024, 740, false, 3, 2, 170, false},  {1280, 1000, 1240, 840, true, 4, 3, 170, false},
        {1600, 1200, 1500, 1040, true, 5, 4, 170, false}, {1280, 800, 1240, 740, true, 4, 3, 170, true},
        {1920, 1080, 1500, 840, true, 5, 4, 170, true},
    };
    const std::string heading = GTranslation::GetString("GUI_POLLS_KEY");
    // The heading names the rows' last two numbers as the groups' figures are named everywhere
    // else: their cynicism and complacency, not a share of people, and not the customisation's
    // apathy (how ready a voter is to vote), which a player compares with the turnout.
    for (const char* key : {"VOTERGROUP_CYNICISM", "COMPLACENCY"})
        EXPECT_NE(Lower(heading).find(Lower(GTranslation::GetString(key))), std::string::npos) << key;
    for (const Case& c : cases)
    {
        const std::string size = std::to_string(c.ScreenWidth) + "x" + std::to_string(c.ScreenHeight);
        SCOPED_TRACE(size);
        ui.ResizeTo(c.ScreenWidth, c.ScreenHeight);
        ui.RecordLayout(c.LayoutCheck);
        GUI_Polls* window = OpenPolls(ui, c.LayoutCheck);
        ASSERT_NE(window, nullptr);
        const RECT& r = window->WindowRect;
        EXPECT_EQ(r.right - r.left, c.Width);
        EXPECT_EQ(r.bottom - r.top, c.Height);
        EXPECT_EQ(r.left, c.ScreenWidth / 2 - c.Width / 2);
        EXPECT_EQ(r.top, c.ScreenHeight / 2 - c.Height / 2);
        EXPECT_EQ(window->BWide, c.Wide);
        EXPECT_EQ(window->Width, c.ScreenWidth);
        EXPECT_EQ(GUI_PollsChanges::Columns(window->PChanges->Width), c.ChangeColumns);
        EXPECT_EQ(GUI_PollsPolicies::Columns(window->Width, window->BWide), c.PolicyColumns);
        // Side by side from the voter groups on the left to the compass, whose right edge is 84 in.
        for (int tab = 0; tab < GUI_Polls::TAB_COUNT; ++tab)
        {
            const RECT& button = window->PTabButtons[tab]->Rect;
            EXPECT_EQ(button.right, r.right - 84 - (GUI_Polls::TAB_COMPASS - tab) * c.TabWidth) << tab;
            EXPECT_EQ(button.right - button.left, c.TabWidth) << tab;
            EXPECT_EQ(button.top, r.top + 15);
        }
        for (GUI_WindowBase* panel :
             std::vector<GUI_WindowBase*>{window->PVoterTypes, window->PFocusGroup, window->PPolicies,
                                          window->PChanges, window->PCompass})
            EXPECT_EQ(panel->Rect.bottom - panel->Rect.top, c.Height - 63);
        // The rows' numbers and their heading at every size, beside a graph that leaves them room.
        for (GUI_PollsVoterType* row : window->PVoterTypes->Rows)
            EXPECT_TRUE(row->BNumbersShown);
        bool headingDrawn = false;
        ui.RecordLayout(true);
        ui.StepFrames(1);
        for (const UIHarness::DrawnText& text : ui.LastStrings())
            headingDrawn = headingDrawn || text.Text == heading;
        EXPECT_TRUE(headingDrawn);
        ui.RecordLayout(c.LayoutCheck);

        if (c.LayoutCheck)
        {
            // Every tab through its button, checked and kept as a picture.
            const char* keys[] = {"POLLS_BUT_VOTERTYPES", "POLLS_BUT_FOCUSGROUP", "POLLS_BUT_POLICIES",
                                  "POLLS_BUT_CHANGES", "MAINMENU_COMPASS"};
            for (int tab = 0; tab < GUI_Polls::TAB_COUNT; ++tab)
            {
                ui.ClickTextButton(keys[tab]);
                ui.MoveMouse(2, 2);
                EXPECT_EQ(window->CurrentTab, tab);
                GUI_WindowBase* panels[] = {window->PVoterTypes, window->PFocusGroup, window->PPolicies,
                                            window->PChanges, window->PCompass};
                for (int k = 0; k < GUI_Polls::TAB_COUNT; ++k)
                {
                    EXPECT_EQ(panels[k]->BVisible, k == tab) << tab << " " << k;
                    EXPECT_EQ(window->PTabButtons[k]->BSelected, k == tab) << tab << " " << k;
                }
                ui.CheckLayout(size + " tab " + keys[tab]);
                // The tiles' grids show whole rows only: a row the panel would cut is scrolled to.
                if (tab == GUI_Polls::TAB_POLICIES)
                    for (const GUI_PollsPopularity* tile : window->PPolicies->VisibleTiles)
                        EXPECT_LE(tile->Rect.bottom, window->PPolicies->Rect.bottom) << size;
                if (tab == GUI_Polls::TAB_CHANGES)
                    for (const GUI_PollsChangeStrip* strip : window->PChanges->VisibleStrips)
                        EXPECT_LE(strip->Rect.bottom, window->PChanges->Rect.bottom) << size;
                // A change tile's name stands short of the tile's inner edge.
                if (tab == GUI_Polls::TAB_CHANGES)
                {
                    for (const GUI_PollsChangeStrip* strip : window->PChanges->VisibleStrips)
                        for (const UIHarness::DrawnText& text : ui.LastStrings())
                        {
                            const RECT& ink = text.Ink;
                            if (ink.left < strip->InnerRect.left || ink.right > strip->Rect.right + 1 ||
                                ink.top < strip->Rect.top || ink.bottom > strip->Rect.bottom ||
                                text.Text == strip->ChangeText)
                                continue;
                            EXPECT_LE(ink.right, strip->InnerRect.right - GUI_PollsChangeStrip::NAME_END_GAP + 1)
                                << size << ": \"" << text.Text << "\"";
                        }
                }
                PollsPicture(ui, "polls_" + size + "_" + std::to_string(tab));
            }
            // Opening again replaces the window and starts on the voter groups.
            GUI_Polls* again = OpenPolls(ui, false);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->CurrentTab, GUI_Polls::TAB_VOTERTYPES);
            EXPECT_TRUE(again->PVoterTypes->BVisible);
            EXPECT_FALSE(again->PChanges->BVisible || again->PCompass->BVisible ||
                         again->PPolicies->BVisible || again->PFocusGroup->BVisible);
            EXPECT_TRUE(again->PTabButtons[0]->BSelected);
            EXPECT_FALSE(again->PTabButtons[4]->BSelected);
        }
        ClosePolls();
        ui.StepFrames(1);
    }
    // The tutorial's names for two tabs; the close button closes, and the statics do nothing after.
    GUI_Polls* window = OpenPolls(ui);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GUI_BaseElement::GetByName("POLL_FOCUSGROUP"), window->PTabButtons[GUI_Polls::TAB_FOCUSGROUP]);
    EXPECT_EQ(GUI_BaseElement::GetByName("POLL_POPULARITY"), window->PTabButtons[GUI_Polls::TAB_POLICIES]);
    ui.ClickByName(GUI_Polls::CLOSE_NAME);
    EXPECT_EQ(GUI_Polls::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_Polls::ClickTab(2);
        GUI_Polls::Close(0);
    }
    EXPECT_EQ(GUI_Polls::PTheWindow, nullptr);
}

TEST(PollsWindow, ChangesSinceTheStartPopularityTilesAndACancelledPolicyLeavingTheList)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.MoveMouse(2, 2);
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    ASSERT_FALSE(gameplay.InheritedValues.empty());

    // A change of a hundredth or less shows the double arrow and no text; more shows the signed
    // percentage with the arrow up or turned down, coloured by whether the value is good news.
    std::map<int, SIM_SimValue*> byDirection;
    for (const SIM_Gameplay::InheritedValue& entry : gameplay.InheritedValues)
    {
        SIM_SimValue* value = SIM_GetSimValueManager().GetSimValue(entry.Name);
        ASSERT_NE(value, nullptr) << entry.Name;
        byDirection.emplace(value->Direction, value);
    }
    const int green[3] = {15, 170, 15}, red[3] = {170, 15, 15}, grey[3] = {24, 24, 24}, black[3] = {0, 0, 0};
    struct Case
    {
        int Direction;
        float Change;
        const char* Text;
        const char* Arrow;
        float Angle;
        const int* Colour;
    };
    const Case cases[] = {
        {SIM_SimValue::HIGH_GOOD, 0.0101f, "+1.01%", "arrow_white.dds", 0, green},
        {SIM_SimValue::HIGH_GOOD, -0.0101f, "-1.01%", "arrow_white.dds", 180, red},
        {SIM_SimValue::HIGH_BAD, 0.0101f, "+1.01%", "arrow_white.dds", 0, red},
        {SIM_SimValue::HIGH_BAD, -0.0101f, "-1.01%", "arrow_white.dds", 180, green},
        {SIM_SimValue::NEUTRAL, 0.0101f, "+1.01%", "arrow_white.dds", 0, grey},
        {SIM_SimValue::NEUTRAL, -0.0101f, "-1.01%", "arrow_white.dds", 180, grey},
        {SIM_SimValue::HIGH_GOOD, 0.01f, "", "arrow_both.dds", 0, black},
        {SIM_SimValue::HIGH_BAD, -0.01f, "", "arrow_both.dds", 0, black},
    };
    for (const Case& c : cases)
    {
        auto found = byDirection.find(c.Direction);
        if (found == byDirection.end())
            continue; // the content has no value of that sense
        SIM_SimValue* value = found->second;
        SCOPED_TRACE(value->Name + " " + std::to_string(c.Change));
        const float kept = value->Value;
        const float start = gameplay.GetInheritedValue(value->Name);
        value->Value = start + c.Change;
        RenderLocked lock;
        GUI_PollsChangeStrip strip(value, 0);
        value->Value = kept;
        EXPECT_EQ(strip.ChangeText, c.Text);
        EXPECT_EQ(strip.Arrow.Texture.GetTextureName(), c.Arrow);
        EXPECT_FLOAT_EQ(strip.Arrow.angle, c.Angle);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(strip.ChangeColour[k], c.Colour[k]) << k;
    }
    EXPECT_EQ(byDirection.count(SIM_SimValue::HIGH_GOOD) + byDirection.count(SIM_SimValue::HIGH_BAD), 2u);

    // The control panel's polls button opens the window; the changes tab scrolls by whole rows:
    // one notch hides the first row.
    const RECT button = GUI_TopStrip::PTheWindow->PControlPanel->Buttons[POLLS_BUTTON]->Rect;
    ui.Click((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    PastTheWipe(ui);
    GUI_Polls* window = GUI_Polls::PTheWindow;
    ASSERT_NE(window, nullptr);
    ui.ClickTextButton("POLLS_BUT_CHANGES");
    GUI_PollsChanges* changes = window->PChanges;
    ASSERT_EQ(changes->Strips.size(), gameplay.InheritedValues.size());
    ASSERT_GT(changes->PScrollBar->GetMaxScrollPos(), 0) << "the content fills more than a page";
    const RECT panel = changes->Rect;
    using Changes = GUI_PollsChanges;
    EXPECT_EQ(changes->VisibleStrips.front()->Rect.top, panel.top + Changes::GRID_TOP);
    EXPECT_EQ(changes->VisibleStrips.front()->Rect.left, panel.left + Changes::GRID_LEFT);
    EXPECT_EQ(changes->VisibleStrips[1]->Rect.left,
              panel.left + Changes::GRID_LEFT + (1240 - Changes::GRID_SIDES) / 4);
    ui.MoveMouse(panel.left + 100, panel.top + 200);
    ui.Wheel(-1);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(changes->PScrollBar->GetScrollPos(), 1);
    ASSERT_FALSE(changes->VisibleStrips.empty());
    EXPECT_EQ(changes->VisibleStrips.front(), changes->Strips[4]);
    EXPECT_EQ(changes->VisibleStrips.front()->Rect.top, panel.top + Changes::GRID_TOP);
    ui.SaveShot("polls_changes_scrolled");
    // A strip opens its value's details.
    GUI_PollsChangeStrip* strip = changes->VisibleStrips.front();
    ui.Click((strip->Rect.left + strip->Rect.right) / 2, (strip->Rect.top + strip->Rect.bottom) / 2);
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow->PValue, strip->PSimValue);
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
    PastTheWipe(ui);

    // A panel of its own, as the election results make one, filled before it is placed: it lays
    // itself out in the rectangle it is given.
    {
        RenderLocked lock;
        GUI_PollsChanges own;
        own.Initialise();
        own.SetPosition(100, 100, 900, 600);
        own.Draw();
        ASSERT_FALSE(own.VisibleStrips.empty());
        EXPECT_EQ(own.VisibleStrips.front()->Rect.left, 100 + Changes::GRID_LEFT);
        EXPECT_EQ(own.VisibleStrips.front()->Rect.top, 100 + Changes::GRID_TOP);
        EXPECT_EQ(own.VisibleStrips[1]->Rect.left,
                  100 + Changes::GRID_LEFT + (800 - Changes::GRID_SIDES) / 3);
        for (GUI_PollsChangeStrip* shown : own.VisibleStrips)
            EXPECT_LE(shown->Rect.top, 600);
    }
    // With nothing recorded it has no strips and nothing to scroll.
    {
        const std::vector<SIM_Gameplay::InheritedValue> kept = gameplay.InheritedValues;
        gameplay.InheritedValues.clear();
        RenderLocked lock;
        GUI_PollsChanges own;
        own.SetPosition(100, 100, 900, 600);
        own.Initialise();
        EXPECT_TRUE(own.Strips.empty());
        EXPECT_EQ(own.PScrollBar->GetMaxScrollPos(), 0);
        gameplay.InheritedValues = kept;
    }

    // Popularity tiles: the circle's size and colour and the number, from four popularities.
    ui.ClickByName("POLL_POPULARITY");
    GUI_PollsPolicies* policies = window->PPolicies;
    ASSERT_GE(policies->Tiles.size(), 4u);
    struct Tile
    {
        float Popularity;
        float Diameter;
        Colour Circle;
        const char* Number;
    };
    // The circle grows from 48 at a half to the tile's inner box (91 high) less 3 each side.
    const Tile tiles[] = {
        {0.999f, 84.926f, {32, 128, 32}, "99%"},
        {0.66f, 59.84f, {32, 128, 32}, "66%"},
        {0.5f, 48.0f, {128, 128, 128}, "50%"},
        {0.33f, 60.58f, {128, 32, 32}, "33%"},
    };
    std::vector<SIM_Policy*> chosen;
    for (size_t i = 0; i < 4; ++i)
    {
        SIM_Policy* policy = policies->Tiles[i]->PPolicy;
        chosen.push_back(policy);
    }
    // Every other policy in force below them, so that they take the first row in this order.
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (policy->BActive)
        {
            policy->Popularity = 0.2f;
            policy->BPopularityCached = true;
        }
    for (size_t i = 0; i < 4; ++i)
        chosen[i]->Popularity = tiles[i].Popularity;
    {
        RenderLocked lock;
        GUI_Polls::RefreshPolicies();
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("polls_popularity");
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(tiles[i].Popularity);
        GUI_PollsPopularity* tile = policies->Tiles[i];
        ASSERT_EQ(tile->PPolicy, chosen[i]);
        ASSERT_EQ(policies->VisibleTiles[i], tile);
        EXPECT_EQ(tile->PopularityText, GTranslation::GetString("POLLSPOPULARITY") + ": " + tiles[i].Number);
        EXPECT_NEAR(tile->Circle.width, tiles[i].Diameter, 0.01f);
        // Each circle stands inside its tile, clear of the next row.
        EXPECT_LE(tile->Circle.height, float(tile->InnerRect.bottom - tile->InnerRect.top));
        const int cx = tile->Rect.left + GUI_PollsPopularity::CENTRE_LEFT,
                  cy = (tile->Rect.top + tile->Rect.bottom) / 2;
        const int radius = int(tiles[i].Diameter / 2);
        // Inside the circle's rim (outside the icon) the circle; just past it the tile's fill.
        const Colour fill = ui.PixelAt(tile->Rect.left + 6, cy);
        const Colour rim = ui.PixelAt(cx + radius - 4, cy);
        const Colour past = ui.PixelAt(cx + radius + 3, cy);
        EXPECT_TRUE(Near(past, fill, 6)) << Describe(past) << " vs " << Describe(fill);
        EXPECT_TRUE(Near(rim, tiles[i].Circle, 12)) << Describe(rim);
    }
    // No policy in force: no tile and nothing to scroll.
    {
        std::vector<SIM_Policy*> active;
        for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
            if (policy->BActive)
            {
                active.push_back(policy);
                policy->BActive = false;
            }
        RenderLocked lock;
        GUI_Polls::RefreshPolicies();
        EXPECT_TRUE(policies->Tiles.empty());
        EXPECT_TRUE(policies->VisibleTiles.empty());
        EXPECT_EQ(policies->PScrollBar->GetMaxScrollPos(), 0);
        for (SIM_Policy* policy : active)
            policy->BActive = true;
        GUI_Polls::RefreshPolicies();
    }
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        policy->BPopularityCached = false;
    {
        RenderLocked lock;
        GUI_Polls::RefreshPolicies();
    }
    ui.StepFrames(1);

    // A tile opens its policy's window; cancelling the policy there takes its tile away.
    GUI_PollsPopularity* cancellable = nullptr;
    for (GUI_PollsPopularity* tile : policies->VisibleTiles)
        if (tile->PPolicy->CanBeCancelled() && tile->Rect.bottom <= policies->Rect.bottom)
        {
            cancellable = tile;
            break;
        }
    ASSERT_NE(cancellable, nullptr);
    SIM_Policy* cancelled = cancellable->PPolicy;
    ui.Click((cancellable->Rect.left + cancellable->Rect.right) / 2,
             (cancellable->Rect.top + cancellable->Rect.bottom) / 2);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow->PPolicy, cancelled);
    ui.ClickTextButton("POLICY_CANCEL_BUTTON");
    ui.ClickTextButton("CONFIRM_OK");
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    ASSERT_FALSE(cancelled->BActive);
    ASSERT_EQ(GUI_Polls::PTheWindow, window);
    for (GUI_PollsPopularity* tile : policies->Tiles)
        EXPECT_NE(tile->PPolicy, cancelled);
    ui.StepFrames(2);
    ClosePolls();
}

TEST(PollsWindow, VoterGroupTogglesLiveInTheOptionsFileAndLinesShowTheTurnsPlayed)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.MoveMouse(2, 2);
    const std::string config = APP_GetOptions().GetFilePath();
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    ASSERT_FALSE(groups.empty());

    // A file without toggles: every group on, the file written once with every key.
    std::map<std::string, float> read = ReadConfig(config);
    ASSERT_FALSE(read.empty());
    for (SIM_VoterType* group : groups)
        ASSERT_EQ(read.count(Lower(GUI_PollsVoterTypes::OptionName(group))), 0u);
    const ino_t before = Inode(config);
    GUI_Polls* window = OpenPolls(ui);
    ASSERT_NE(window, nullptr);
    GUI_PollsVoterTypes* tab = window->PVoterTypes;
    const ino_t written = Inode(config);
    EXPECT_NE(written, before) << "the new keys are saved at once";
    read = ReadConfig(config);
    for (SIM_VoterType* group : groups)
    {
        EXPECT_FLOAT_EQ(read[Lower(GUI_PollsVoterTypes::OptionName(group))], 1.0f) << group->Name;
        EXPECT_TRUE(tab->GetToggle(group));
    }
    ASSERT_EQ(tab->Rows.size(), groups.size());
    for (size_t i = 1; i < tab->Rows.size(); ++i)
        EXPECT_GE(tab->Rows[i - 1]->PVoterType->Value, tab->Rows[i]->PVoterType->Value);
    // The narrow layout too shows each group's numbers beside its whole name.
    for (GUI_PollsVoterType* row : tab->Rows)
    {
        EXPECT_TRUE(row->BNumbersShown);
        EXPECT_EQ(row->DisplayName, row->PVoterType->GUIName);
    }
    // Opening again finds every key: nothing is written.
    window = OpenPolls(ui);
    tab = window->PVoterTypes;
    EXPECT_EQ(Inode(config), written);

    // A swatch click switches the group off and writes its key as 0 at once.
    GUI_PollsVoterType* row = tab->Rows.front();
    SIM_VoterType* off = row->PVoterType;
    ui.Click(row->Rect.left + 24, (row->Rect.top + row->Rect.bottom) / 2);
    EXPECT_FALSE(row->BOn);
    EXPECT_FALSE(tab->GetToggle(off));
    EXPECT_NE(Inode(config), written);
    read = ReadConfig(config);
    EXPECT_FLOAT_EQ(read[Lower(GUI_PollsVoterTypes::OptionName(off))], 0.0f);
    EXPECT_FLOAT_EQ(read[Lower(GUI_PollsVoterTypes::OptionName(tab->Rows.back()->PVoterType))], 1.0f);
    // Elsewhere on the row: the group's details.
    GUI_PollsVoterType* other = tab->Rows[1];
    ui.Click(other->Rect.right - 20, (other->Rect.top + other->Rect.bottom) / 2);
    EXPECT_NE(GUI_VoterDetails::PTheWindow, nullptr);
    EXPECT_TRUE(tab->GetToggle(other->PVoterType));
    {
        RenderLocked lock;
        GUI_VoterDetails::Close(0);
    }
    // A new window reads the toggle back from the options.
    window = OpenPolls(ui);
    tab = window->PVoterTypes;
    EXPECT_FALSE(tab->GetToggle(off));

    // One group's line alone, flat at 0.5: faint across the graph with a solid part as long as
    // the turns played, solid throughout from turn 9 on.
    SIM_VoterType* shown = nullptr;
    for (SIM_VoterType* group : groups)
        if (group->Colour.r + group->Colour.g + group->Colour.b < 500 &&
            std::abs(group->Colour.r - group->Colour.g) + std::abs(group->Colour.g - group->Colour.b) > 120)
        {
            shown = group;
            break;
        }
    ASSERT_NE(shown, nullptr) << "a group of a strong colour";
    for (GUI_PollsVoterTypes::GUI_PollToggle& toggle : tab->Toggles)
        toggle.BOn = toggle.PType == shown;
    float history[SIM_Neuron::HISTORY_SIZE];
    std::copy(std::begin(shown->History), std::end(shown->History), history);
    std::fill(std::begin(shown->History), std::end(shown->History), 0.5f);
    const int kept = SIM_GetGameplay().CurrentTurn;
    const RECT graph = tab->GraphRect;
    const int y = int(std::lround(graph.bottom - (graph.bottom - graph.top) * 0.75));
    const float chunk = float(graph.right - graph.left) / 9.0f;
    const Colour full{shown->Colour.r, shown->Colour.g, shown->Colour.b};
    struct LineCase
    {
        int Turn;
        bool RecentSolid, OlderSolid; // the first step left of the newest point, and one half-way
    };
    for (const LineCase& c : {LineCase{0, false, false}, LineCase{9, true, true}, LineCase{33, true, true},
                              LineCase{1, true, false}})
    {
        SCOPED_TRACE(c.Turn);
        SIM_GetGameplay().CurrentTurn = c.Turn;
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        const Colour recent = ui.PixelAt(int(float(graph.right) - chunk * 0.5f), y);
        const Colour older = ui.PixelAt(int(float(graph.right) - chunk * 4.5f), y);
        EXPECT_EQ(Near(recent, full, 20), c.RecentSolid) << Describe(recent);
        EXPECT_EQ(Near(older, full, 20), c.OlderSolid) << Describe(older);
        // The faint line still shows against the grid.
        EXPECT_FALSE(Near(older, Colour{243, 243, 243}, 2)) << Describe(older);
    }
    ui.SaveShot("polls_one_line");
    SIM_GetGameplay().CurrentTurn = kept;
    std::copy(std::begin(history), std::end(history), std::begin(shown->History));
    ClosePolls();

    // A minister who left office marks the chart with their face, though their portrait was
    // never composed: the pre-cache after a load composes only the pool's ministers.
    std::vector<SIM_Minister*> leaving;
    for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
        if (minister->GetCurrentJob() && leaving.size() < 2)
            leaving.push_back(minister);
    ASSERT_EQ(leaving.size(), 2u);
    {
        RenderLocked lock;
        leaving[0]->Fire();
        leaving[1]->Resign();
        for (SIM_Minister* minister : leaving)
        {
            SIM_GetRenderHooks().ReleaseTexture(minister->Portrait.CachedFilename);
            minister->Portrait.BCached = false;
        }
    }
    window = OpenPolls(ui);
    ASSERT_NE(window, nullptr);
    GUI_TimelineCollection* newest = window->PVoterTypes->Markers[0];
    ASSERT_EQ(newest->Markers.size(), leaving.size());
    // Spread out under the pointer, so that each face shows whole.
    ui.MoveMouse(newest->Rect.left + 4, newest->Rect.bottom - 4);
    ui.StepFrames(1);
    newest->AnimationTimer.TotalTime = GUI_TimelineCollection::ANIMATION_MS;
    ui.StepFrames(1);
    ASSERT_EQ(newest->State, GUI_TimelineCollection::STATE_OPEN);
    PollsPicture(ui, "polls_ministers_left");
    for (size_t k = 0; k < leaving.size(); ++k)
    {
        SCOPED_TRACE(leaving[k]->FullName);
        const GUI_TimelinePopup* marker = newest->Markers[k];
        EXPECT_EQ(marker->IconSprite.Texture.GetTextureName(), leaving[k]->Portrait.CachedFilename);
        EXPECT_NE(marker->IconSprite.Texture.GetTexture(), nullptr);
        // The face in the middle of the marker, not a blank disc.
        const Colour middle = ui.PixelAt(marker->Rect.left + marker->Width / 2, marker->Rect.top + marker->Height / 2);
        EXPECT_FALSE(Near(middle, Colour{255, 255, 255}, 40)) << Describe(middle);
    }
    ClosePolls();

    // A player who has not read the polls' tutorial page gets it with the window.
    GUI_Tutorial& tutorial = GUI_GetTutorial();
    GUI_TutorialEvent* page = tutorial.GetEventFromName(GUI_Polls::TUTORIAL_PAGE);
    ASSERT_NE(page, nullptr);
    std::erase(tutorial.SeenEvents, page);
    ASSERT_NE(OpenPolls(ui), nullptr);
    EXPECT_TRUE(tutorial.BTutorialActive);
    EXPECT_EQ(tutorial.CurrentEventID, page->ID);
    {
        RenderLocked lock;
        tutorial.CancelTutorial();
    }
    ClosePolls();
}

// The voter groups' chart and rows are kept with the backdrop and copied while they stand still:
// a change to them reaches the first frame after it, and each frame, drawn or copied, shows what
// the tab draws itself: with the pointer away, on a row (its line thicker, the row lit) and after
// a swatch switched the row's line off.
TEST(PollsWindow, TheVoterGroupsChartKeptWithTheBackdropShowsWhatTheTabDrew)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.MoveMouse(2, 2);
    GUI_Polls* window = OpenPolls(ui);
    ASSERT_NE(window, nullptr);
    GUI_PollsVoterTypes* tab = window->PVoterTypes;
    ASSERT_GT(tab->Rows.size(), 2u);
    GUI_PollsVoterType* row = tab->Rows[2];
    const int middle = (row->Rect.top + row->Rect.bottom) / 2;
    struct Case
    {
        const char* What;
        std::function<void()> Change;
    };
    const std::vector<Case> cases = {
        {"pointer_away", [] {}},
        {"pointer_on_a_row", [&] { ui.MoveMouse(row->Rect.right - 20, middle); }},
        {"line_switched_off", [&] { ui.Click(row->Rect.left + GUI_PollsVoterType::SWATCH_CENTRE, middle); }},
    };
    std::vector<uint8_t> before;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        SettledKeptFrame(ui, "tab");
        c.Change();
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        const std::vector<uint8_t> first = ui.Frame();
        const std::vector<uint8_t> copied = SettledKeptFrame(ui, "tab");
        const std::vector<uint8_t> own = OwnDrawnFrame(ui);
        EXPECT_TRUE(first == own) << "the first frame after the change differs from the tab's own drawing";
        EXPECT_TRUE(copied == own) << "the kept chart and rows differ from the tab's own drawing";
        if (!before.empty())
            EXPECT_FALSE(own == before) << "the change does not show";
        before = own;
        ui.SaveShot(std::string("kept_chart_") + c.What);
    }
    EXPECT_EQ(tab->PHovered, row);
    EXPECT_FALSE(row->BOn);
    ClosePolls();
}
