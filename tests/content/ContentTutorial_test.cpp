// The tutorial's pages as the game ships them: read by the game's own reader, every script
// within the commands the tutorial knows, every element it names one that a screen names,
// and every step that narrows what the player may do undoing it when it closes, which the
// advisor window's Quit button runs too.

#include "CSV.h"
#include "ContentSupport.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ControlPanel.h"
#include "GUI_ElectFundraisingTab.h"
#include "GUI_FundraisingChart.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_ElectSpeechesTab.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Finance.h"
#include "GUI_FinanceChart.h"
#include "GUI_FinanceSummary.h"
#include "GUI_Intel.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_NextTurn.h"
#include "GUI_Party.h"
#include "GUI_PieTab.h"
#include "GUI_PoliticalCapital.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyEffects.h"
#include "GUI_PolicyIcon.h"
#include "GUI_PolicyListTab.h"
#include "GUI_PolicySlider.h"
#include "GUI_Polls.h"
#include "GUI_PollsVoterTypes.h"
#include "GUI_PollsBar.h"
#include "GUI_SimValueIcon.h"
#include "GUI_SituationGraph.h"
#include "GUI_SituationIcon.h"
#include "GUI_SpeechProgress.h"
#include "GUI_Tutorial.h"
#include "GUI_VotingIntentions.h"
#include "IniLoader.h"
#include "SIM_Script.h"

#include <gtest/gtest.h>

#include <set>

using content::ContentTest;

namespace
{
// One instruction of a tutorial script, cut down to its function and first argument. Further
// arguments are dropped, because the checks below compare only the first.
struct Call
{
    std::string Function, Argument;
};

// Splits the script at its semicolons and parses the pieces in order. One parser serves them all,
// so the function and argument are copied out before the next piece is parsed over them.
std::vector<Call> Calls(const std::string& script)
{
    std::vector<Call> calls;
    SIM_Script parser;
    CSV pieces;
    pieces.Initialise(script, ';');
    while (!pieces.Finished())
    {
        parser.ParseInstruction(pieces.GetNextString());
        calls.push_back({parser.Function, parser.Arguments[0]});
    }
    return calls;
}

// An empty argument here means "whatever the argument is", so this cannot be used to ask for a
// call made with an empty argument.
bool Has(const std::vector<Call>& calls, const std::string& function, const std::string& argument = "")
{
    for (const Call& call : calls)
        if (call.Function == function && (argument.empty() || call.Argument == argument))
            return true;
    return false;
}

// The names the screens give their elements (prefixed names end in '_').
std::set<std::string> ScreenNames()
{
    // Names taken from the screens' own constants follow a rename there by themselves; those
    // written out as text, such as "STARTDIALOG", have to be kept in step by hand.
    std::set<std::string> names = {
        GUI_Tutorial::NEXT_NAME, "STARTDIALOG", "STARTDIALOG_CLOSE", GUI_PolicyIcon::NAME, GUI_SimValueIcon::NAME,
        GUI_SituationIcon::NAME, GUI_SituationGraph::NAME, GUI_PoliticalCapital::ELEMENT_NAME,
        GUI_NewPolicyStrip::ELEMENT_NAME, GUI_NewPolicyDetails::BUTTON_NAME, GUI_PolicySlider::ELEMENT_NAME,
        GUI_PolicyDetails::APPLY_NAME, GUI_PolicyDetails::CLOSE_NAME, GUI_PolicyDetails::REVERT_NAME, GUI_PolicyDetails::DESCRIPTION_NAME,
        GUI_PolicyDetails::MINISTER_NAME,
        GUI_PolicyEffects::ELEMENT_NAME, GUI_PolicyListTab::ELEMENT_NAME, GUI_FinanceSummary::ELEMENT_NAME,
        GUI_Finance::CLOSE_NAME, GUI_Cabinet::CLOSE_NAME, GUI_PollsBar::NAME,
        // What the pages keep clear of.
        "STARTDIALOG_INDICATORS", GUI_NewPolicies::CLOSE_NAME, GUI_NextTurn::CONTINUE_NAME, GUI_NextTurn::QUOTE_NAME,
        GUI_NextTurn::INDICATORS_NAME, GUI_NextTurn::CARD_NAME, GUI_NewPolicyDetails::ELEMENT_NAME,
        GUI_VotingIntentions::DESCRIPTION_NAME, GUI_Cabinet::POSTS_NAME, GUI_Cabinet::SELECTED_NAME,
        GUI_Cabinet::SHOW_AVAILABLE_NAME, GUI_Cabinet::CAPITAL_NAME, "CABINET_FIRE", GUI_PieTab::PIE_NAME, GUI_PieTab::KEY_NAME, GUI_FinanceChart::GRAPH_NAME,
        GUI_PollsVoterTypes::GRAPH_NAME, GUI_PollsVoterTypes::ROW_NAME, GUI_Polls::CLOSE_NAME,
        GUI_VotingIntentions::CHART_NAME, GUI_VotingIntentions::POLLS_NAME, GUI_VotingIntentions::CLOSE_NAME,
        GUI_Intel::GROUPS_NAME, GUI_Intel::GAUGES_NAME, GUI_Intel::CLOSE_NAME, GUI_Campaigncraft::TAB_NAME,
        GUI_Party::MEMBERS_NAME, GUI_Party::ACTIVISTS_NAME, GUI_ElectSpeechesTab::SOUNDBYTES_NAME, GUI_ElectSpeechesTab::DESCRIPTION_NAME,
        GUI_SpeechProgress::WORM_NAME, GUI_SpeechProgress::EFFECTS_NAME, GUI_SpeechProgress::CONTINUE_NAME,
        GUI_ElectFundraisingTab::CHART_NAME, GUI_FundraisingChart::PIE_NAME, GUI_ElectFundraisingTab::DONORS_NAME, GUI_ElectPerceptionsTab::ROW_NAME,
        GUI_Elect_ManifestoTab::PLEDGE_NAME, GUI_Elect_ManifestoTab::EMPTY_NAME};
    for (const char* tab : GUI_Finance::TAB_NAMES)
        names.insert(tab);
    // An entry of this table may be null, and a std::string must not be built from a null pointer.
    for (const char* tab : GUI_Polls::TAB_NAMES)
        if (tab)
            names.insert(tab);
    // A button without a name is left out: its empty string in the set would let a Highlight or a
    // WaitFor with no argument pass as naming an element.
    for (const GUI_ControlPanel::ButtonInfo& button : GUI_ControlPanel::BUTTONS)
        if (button.Name[0])
            names.insert(button.Name);
    return names;
}
} // namespace

// Splits each page's two scripts into calls, checks every call by itself, then sets what the
// trigger restricts against what the finish undoes. The checks in the loop are EXPECTs that start
// with the page's number and name, so one run reports every faulty page.
TEST_F(ContentTest, TutorialPagesReadWholeAndUndoWhatTheyRestrict)
{
    GUI_Tutorial tutorial;
    tutorial.Initialise();
    // With no events the loop below would pass without having checked anything, so the test stops
    // here.
    ASSERT_FALSE(tutorial.Events.empty());
    for (const char* thread : {"Welcome", "Report"})
        EXPECT_NE(tutorial.GetEventFromName(thread), nullptr) << thread;

    // A command the tutorial learns has to be added here before a page may use it.
    const std::set<std::string> commands = {"Highlight",        "ClearHighlights", "WaitFor",
                                            "WaitForButton",    "QuitTutorial",    "DisableFeature",
                                            "EnableFeature",    "AddAllowedButton", "ClearAllowedButtons"};
    // The commands whose argument has to be an element's name. AddAllowedButton is handled apart,
    // because its argument may be empty.
    const std::set<std::string> naming = {"Highlight", "WaitFor", "WaitForButton"};
    const std::set<std::string> screens = ScreenNames();
    // Collected over all the pages: insert reports false in its second member when the value is
    // already there, which shows a number or name used twice.
    std::set<int> ids;
    std::set<std::string> names;
    for (const GUI_TutorialEvent* event : tutorial.Events)
    {
        const std::string where = std::to_string(event->ID) + " " + event->Name + ": ";
        EXPECT_TRUE(ids.insert(event->ID).second) << where << "number used twice";
        EXPECT_TRUE(names.insert(event->Name).second) << where << "name used twice";
        // The limit itself fails: a width of 300 is refused, 301 passes.
        EXPECT_GT(event->Width, 300) << where;
        EXPECT_FALSE(event->Title.empty()) << where;
        // Strictly shorter: a text of exactly MAX_TEXT characters fails too.
        EXPECT_LT(event->Text.size(), GUI_Tutorial::MAX_TEXT) << where;
        for (const std::string& name : event->KeepClear)
            EXPECT_TRUE(screens.count(name)) << where << "no screen names " << name << ", which it keeps clear of";
        // Split once here; every check below works on these two lists. They are compared by what
        // they hold, not by the order or number of the calls.
        const std::vector<Call> trigger = Calls(event->OnTrigger), finish = Calls(event->OnFinish);
        for (const std::vector<Call>* script : {&trigger, &finish})
            for (const Call& call : *script)
            {
                EXPECT_TRUE(commands.count(call.Function)) << where << "unknown command " << call.Function;
                if (naming.count(call.Function) || (call.Function == "AddAllowedButton" && !call.Argument.empty()))
                {
                    EXPECT_TRUE(screens.count(call.Argument)) << where << "no screen names " << call.Argument;
                }
                // A step that waits shows no Next button, as checked below, so a wait for Next
                // would be for a button the player does not have.
                if (call.Function == "WaitFor" || call.Function == "WaitForButton")
                {
                    EXPECT_NE(call.Argument, GUI_Tutorial::NEXT_NAME) << where;
                }
            }
        // A step that waits has no Next button: pressing it would leave the wait behind for
        // the next step.
        if (Has(trigger, "WaitFor") || Has(trigger, "WaitForButton"))
            EXPECT_FALSE(event->BShowNext) << where;
        else
            EXPECT_TRUE(event->BShowNext) << where << "neither Next nor a wait ends it";
        // One clearing call is enough however many buttons the trigger allowed, since it names
        // none of them.
        if (Has(trigger, "AddAllowedButton"))
        {
            EXPECT_TRUE(Has(finish, "ClearAllowedButtons")) << where;
            // The Quit button has no name: without the empty name it could not be pressed.
            bool quitAllowed = false;
            // Has takes an empty argument for any argument, so the call that allows the nameless
            // button is looked for by hand.
            for (const Call& call : trigger)
                quitAllowed = quitAllowed || (call.Function == "AddAllowedButton" && call.Argument.empty());
            EXPECT_TRUE(quitAllowed) << where;
        }
        // Each feature needs its own call: a trigger that disables two features and a finish that
        // enables only one of them fails for the other, and the message ends with that feature's
        // name.
        for (const Call& call : trigger)
        {
            if (call.Function == "DisableFeature")
            {
                EXPECT_TRUE(Has(finish, "EnableFeature", call.Argument)) << where << call.Argument;
            }
        }
        // As with the allowed buttons, a single ClearHighlights answers for any number of
        // highlights.
        if (Has(trigger, "Highlight"))
        {
            EXPECT_TRUE(Has(finish, "ClearHighlights")) << where;
        }
    }

    IniLoader strings;
    // Without the section every lookup below would fail for the same reason, so this one stops the
    // test.
    ASSERT_TRUE(strings.LoadSection("strings", "data/strings.ini"));
    for (const char* key : {"TUTORIAL_NEXT", "TUTORIAL_QUIT", "OPTIONS_RESET_TUTORIAL"})
        EXPECT_TRUE(strings.HasValue(key)) << key;
}
