/*
 * Checks the issue list against real dilemmas, situations, events and ministers built by small
 * helpers in the fixture. The cases cover pictures and save names, answering dilemmas, both kinds
 * of minister pruning, and restoring saved issues with and without their objects. The issue
 * manager is one shared instance, so tests refer to it through the fixture's Issues member, and
 * its list of the same name gives expressions such as Issues.Issues.
 */
#include "SIM_IssueManager.h"

#include "RulesTestSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <gtest/gtest.h>

using testsupport::ModelTest;
using testsupport::RecordingHooks;

namespace
{
// The managers own what the test makes; releasing the model deletes it.
class IssueTest : public ModelTest
{
  protected:
    SIM_Dilemma* AddDilemma(const std::string& name)
    {
        auto* dilemma = new SIM_Dilemma();
        dilemma->Name = name;
        SIM_GetDilemmaManager().Dilemmas.push_back(dilemma);
        return dilemma;
    }
    SIM_Situation* AddSituation(const std::string& name, const std::string& icon)
    {
        auto* situation = new SIM_Situation();
        situation->Name = name;
        situation->IconFile = icon;
        SIM_GetSituationsManager().Situations.push_back(situation);
        return situation;
    }
    SIM_Event* AddEvent(const std::string& name, const std::string& guiName)
    {
        auto* event = new SIM_Event();
        event->Name = name;
        event->GUIName = guiName;
        SIM_GetEventManager().Events.push_back(event);
        return event;
    }
    // In office unless told otherwise.
    SIM_Minister* AddMinister(const std::string& fullName, float loyalty, bool inOffice = true)
    {
        // The minister is not pushed onto a list here as the other objects are, although the
        // loading test looks one up by name through SIM_GetMinisters.
        auto* minister = new SIM_Minister();
        minister->FullName = fullName;
        minister->Loyalty = loyalty;
        // Pruning only asks whether the post is null, so every minister can share the one
        // Department.
        minister->PCurrentJob = inOffice ? &Department : nullptr;
        return minister;
    }
    // Returns the issues' objects in list order, so one comparison checks which issues remain and
    // their order.
    static std::vector<void*> Objects()
    {
        std::vector<void*> objects;
        for (const auto& issue : SIM_GetIssueManager().Issues)
            objects.push_back(issue->PObject);
        return objects;
    }

    SIM_PolicyGroup Department;
    SIM_IssueManager& Issues = SIM_GetIssueManager();
};
} // namespace

TEST_F(IssueTest, EachTypeGetsItsPictureAndSaveName)
{
    SIM_Dilemma* dilemma = AddDilemma("strike_ballot");
    SIM_Situation* crime = AddSituation("crime_wave", "crime.png");
    SIM_Minister* minister = AddMinister("Ada Brook", 0.2f);
    SIM_Event* flood = AddEvent("flood", "Flood");
    // Any non-null address will do, because a manifesto or speech issue does not cast its object.
    int manager = 0;

    const struct
    {
        void* Object;
        ISSUETYPE Type;
        const char* Texture;
        const char* SaveName;
    } cases[] = {
        {dilemma, ISSUE_DILEMMA, "newturn_dilemma.jpg", "strike_ballot"},
        {crime, ISSUE_SITUATION_START, "crime.png", "crime_wave"},
        {crime, ISSUE_SITUATION_END, "crime.png", "crime_wave"},
        {minister, ISSUE_MINISTER, "newturn_dilemma.jpg", "Ada Brook"},
        {flood, ISSUE_EVENT, "newturn_event.jpg", "flood"},
        {&manager, ISSUE_MANIFESTO, "manifesto.png", ""},
        {&manager, ISSUE_SPEECH, "event_religion.jpg", ""},
    };
    for (const auto& c : cases)
    {
        SIM_Issue* issue = Issues.AddIssue(c.Object, c.Type);
        EXPECT_EQ(issue->Texture, c.Texture) << c.Type;
        EXPECT_EQ(issue->GetSaveName(), c.SaveName) << c.Type;
    }
    EXPECT_EQ(Issues.Issues.size(), std::size(cases));
    EXPECT_TRUE(Issues.HasIssueOfType(ISSUE_SPEECH));
    // Two issues carry this name, at positions 1 and 2, and the search returns the first.
    EXPECT_EQ(Issues.GetIssue("crime_wave"), Issues.Issues[1].get());
    EXPECT_EQ(Issues.GetIssue("flood"), Issues.Issues[4].get());
    // The minister's issue does have this save name, but GetIssue skips minister notices.
    EXPECT_EQ(Issues.GetIssue("Ada Brook"), nullptr);
    EXPECT_EQ(ErrorLog(), "");

    // Only the campaign notices may come without an object.
    Issues.AddIssue(nullptr, ISSUE_EVENT);
    // The missing object is reported once, yet AddIssue still appends the issue.
    EXPECT_EQ(ErrorCount("PObject"), 1u);

    Issues.Initialise();
    EXPECT_TRUE(Issues.Issues.empty());
}

TEST_F(IssueTest, AnsweringADilemmaRemovesItsIssue)
{
    SIM_Dilemma* first = AddDilemma("first");
    SIM_Dilemma* second = AddDilemma("second");
    EXPECT_FALSE(Issues.DilemmasPending());
    EXPECT_EQ(Issues.GetFirstDilemma(), nullptr);

    // An event goes in first, so the lookup has to pass over an issue of another type to reach the
    // dilemma.
    Issues.AddIssue(AddEvent("flood", "Flood"), ISSUE_EVENT);
    Issues.AddIssue(first, ISSUE_DILEMMA);
    Issues.AddIssue(second, ISSUE_DILEMMA);
    EXPECT_TRUE(Issues.DilemmasPending());
    EXPECT_EQ(Issues.GetFirstDilemma(), first);

    Issues.RemoveObject(first);
    EXPECT_EQ(Issues.GetFirstDilemma(), second);
    Issues.RemoveObject(second);
    EXPECT_FALSE(Issues.DilemmasPending());
    EXPECT_EQ(Issues.Issues.size(), 1u);

    // The second dilemma's issue is already gone, so this call must report an error and leave the
    // flood issue in place.
    Issues.RemoveObject(second);
    EXPECT_EQ(ErrorCount("Failed to remove issue"), 1u);
    EXPECT_EQ(Issues.Issues.size(), 1u);
}

TEST_F(IssueTest, OnlyTheLeastLoyalMinistersWarningIsKept)
{
    struct Case
    {
        std::vector<float> Loyalties;
        int Kept; // index of the warning kept, -1 for none
    };
    // Each row gives the loyalties in the order the warnings are raised. In the first, 0.3 is
    // chosen and then replaced by 0.2, so index 1 is kept.
    const Case cases[] = {
        {{0.3f, 0.2f}, 1}, {{0.2f, 0.3f}, 0},  {{0.25f, 0.25f}, 0}, // equal: the earlier stays
        {{0.4f}, 0},       {{1.0f, 1.0f}, -1},                      // none below 1
    };
    for (const Case& c : cases)
    {
        // Issues hold plain pointers to ministers, so they are cleared before the ministers are
        // released.
        Issues.Release();
        SIM_GetMinisters().Release();
        SIM_Event* event = AddEvent("flood", "Flood");
        std::vector<SIM_Minister*> ministers;
        for (float loyalty : c.Loyalties)
        {
            ministers.push_back(AddMinister("Minister " + std::to_string(ministers.size()), loyalty));
            Issues.AddIssue(ministers.back(), ISSUE_MINISTER);
        }
        // The event comes after the warnings and must survive each case, which shows that pruning
        // touches only minister issues.
        Issues.AddIssue(event, ISSUE_EVENT);

        Issues.PruneDuplicates();
        std::vector<void*> expected;
        if (c.Kept >= 0)
            expected.push_back(ministers[c.Kept]);
        expected.push_back(event);
        EXPECT_EQ(Objects(), expected) << c.Loyalties.size() << " warnings, first at " << c.Loyalties[0];
    }
}

TEST_F(IssueTest, WarningsOfMinistersWhoLeftOfficeGoAndTheReportIsRefreshed)
{
    RecordingHooks hooks;
    SIM_Minister* stays = AddMinister("Ada Brook", 0.2f);
    SIM_Minister* fired = AddMinister("Cy Dale", 0.1f);
    Issues.AddIssue(stays, ISSUE_MINISTER);
    Issues.AddIssue(fired, ISSUE_MINISTER);

    // Both ministers still hold a post, so nothing is removed and no refresh may be recorded.
    Issues.PruneInvalidWarnings();
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_TRUE(hooks.Calls.empty());

    // Only the post is cleared. The minister object stays alive, because pruning reads PCurrentJob
    // through the issue's pointer.
    fired->PCurrentJob = nullptr;
    Issues.PruneInvalidWarnings();
    EXPECT_EQ(Objects(), std::vector<void*>{stays});
    EXPECT_EQ(hooks.Calls, std::vector<std::string>{"RefreshNextTurnReport()"});
}

TEST_F(IssueTest, SavedIssuesAreRestoredByName)
{
    SIM_Dilemma* dilemma = AddDilemma("strike_ballot");
    SIM_Situation* crime = AddSituation("crime_wave", "crime.png");
    SIM_Minister* minister = AddMinister("Ada Brook", 0.2f);
    SIM_Event* plain = AddEvent("flood", "Flood");
    SIM_Event* dynamic = AddEvent("resignation", "<dynamic>");

    Issues.LoadIssue(ISSUE_DILEMMA, "strike_ballot", "Title", "Text", "", "");
    Issues.LoadIssue(ISSUE_SITUATION_END, "crime_wave", "", "", "", "");
    Issues.LoadIssue(ISSUE_MINISTER, "Ada Brook", "", "", "", "");
    // This event has a fixed name, so the two dynamic strings must reach neither the event nor the
    // issue.
    Issues.LoadIssue(ISSUE_EVENT, "flood", "", "", "Ignored", "Ignored too");
    Issues.LoadIssue(ISSUE_EVENT, "resignation", "", "", "Ada Brook resigns", "She has had enough.");
    Issues.LoadIssue(ISSUE_SPEECH, "", "", "", "", "");
    // The speech has no object to look up, so it is restored with null, and the order follows the
    // load calls.
    EXPECT_EQ(Objects(), (std::vector<void*>{dilemma, crime, minister, plain, dynamic, nullptr}));
    EXPECT_EQ(ErrorLog(), "");

    const auto& issues = Issues.Issues;
    EXPECT_EQ(issues[0]->Title, "Title");
    EXPECT_EQ(issues[0]->Text, "Text");
    EXPECT_EQ(issues[1]->Texture, "crime.png");
    EXPECT_EQ(issues[5]->Texture, "event_religion.jpg");
    EXPECT_EQ(plain->GUIName, "Flood");
    EXPECT_EQ(issues[3]->DynamicName, "");
    // The placeholder has been overwritten in the event itself, not only copied into the issue.
    EXPECT_EQ(dynamic->GUIName, "Ada Brook resigns");
    EXPECT_EQ(dynamic->Description, "She has had enough.");
    EXPECT_EQ(issues[4]->DynamicName, "Ada Brook resigns");
    EXPECT_EQ(issues[4]->DynamicDescription, "She has had enough.");
}

TEST_F(IssueTest, SavedIssuesWhoseObjectIsGoneAreReportedAndDropped)
{
    Issues.LoadIssue(ISSUE_DILEMMA, "gone", "", "", "", "");
    Issues.LoadIssue(ISSUE_SITUATION_START, "gone", "", "", "", "");
    Issues.LoadIssue(ISSUE_MINISTER, "ada brook", "", "", "", "");
    Issues.LoadIssue(ISSUE_EVENT, "gone", "", "", "", "");
    // The enum has a fixed underlying type, so it can hold 9 although no kind has that number.
    // This reaches the default branch of LoadIssue.
    Issues.LoadIssue(static_cast<ISSUETYPE>(9), "", "", "", "", "");
    EXPECT_TRUE(Issues.Issues.empty());
    // The dilemma and situation lookups report with the same text, hence two. The minister and
    // event lookups each have their own.
    EXPECT_EQ(ErrorCount("pissue->PObject"), 2u);
    EXPECT_EQ(ErrorCount("-- pmin"), 1u);
    EXPECT_EQ(ErrorCount("-- pe"), 1u);
    EXPECT_EQ(ErrorCount("unknown type 9"), 1u);
}
