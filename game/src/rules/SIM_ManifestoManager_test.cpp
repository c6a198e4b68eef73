// Manifesto pledges on the fixture country with the fixture campaign pack: which candidates a
// value yields, how they are ranked and cut to ten, making a pledge (its promise, its grudges,
// its cost, the target's link, refusals), the countdown, judging kept and broken pledges, and
// the notice one turn before an election.

#include "SIM_ManifestoManager.h"

#include "APP_Options.h"
#include "CampaignTestSupport.h"
#include "SIM_Format.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Issue.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using testsupport::CampaignTest;

namespace
{
// Every test runs in a new game. The helpers reshape the links of the fixture's policies and
// values so that the voters' reaction to a change can be worked out by hand.
class ManifestoTest : public CampaignTest
{
  protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        // An ASSERT, since the helpers look up policies, values and groups that a game must have
        // loaded first.
        ASSERT_TRUE(NewGame());
    }

    static SIM_ManifestoManager& Manifesto() { return SIM_GetManifesto(); }
    static SIM_Policy* Policy(const std::string& name) { return SIM_GetPolicyManager().GetPolicy(name); }
    static SIM_SimValue* Value(const std::string& name) { return SIM_GetSimValueManager().GetSimValue(name); }
    static SIM_VoterType* Group(const std::string& name)
    {
        return SIM_GetVoterManager().GetVoterTypeByName(name);
    }

    // The neuron no longer moves anything: its links give nothing and are no longer its outputs.
    static void Silence(SIM_Neuron* neuron)
    {
        // The links are not deleted here, so each is first brought to zero effect. Clearing
        // Outputs alone would leave its last effect standing.
        for (SIM_NeuralEffect* link : neuron->Outputs)
        {
            link->Scale = 0;
            link->CalculateCurrentEffect();
        }
        neuron->Outputs.clear();
    }

    // Every policy and value stops moving voters.
    static void SilenceAll()
    {
        for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
            Silence(policy);
        for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
            Silence(value);
    }

    // The neuron, at value v, pleases every voter whichever way it moves, by (change)^2 x scale.
    static void PleaseAnyChange(SIM_Neuron* neuron, float v, float scale = 1)
    {
        // Removes the links of an earlier call, so the new one is the neuron's only output and its
        // curve alone decides the impact.
        Silence(neuron);
        neuron->Value = v;
        // The curve is zero at v and rises on both sides. At 0.5, a raise by half gives (0.75 -
        // 0.5)^2 = 0.0625 and a cut by a quarter (0.375 - 0.5)^2, about 0.0156. The formula holds
        // v to three decimals, so v should have no more than that.
        SIM_NeuralEffect* link = Link(neuron, Group("_All_"), SIM_Format("0+(x-%.3f)^2", v), scale, v);
        link->CalculateCurrentEffect();
    }

    // A plain link from the value to the group at the value's level, its effect up to date.
    static SIM_NeuralEffect* Plain(SIM_Neuron* neuron, float v, const std::string& group)
    {
        neuron->Value = v;
        // The effect equals the input, so a change of the input by 0.1 changes the effect by 0.1
        // and expected grudges can be read straight from the values.
        SIM_NeuralEffect* link = Link(neuron, Group(group), "0+(1.0*x)", 1, v);
        link->CalculateCurrentEffect();
        return link;
    }

    // Offers a pledge as the generation would.
    static SIM_ManifestoPledge* Offer(const std::string& target, PLEDGETYPE type, float amount)
    {
        // Impact is not set, since making and judging a pledge do not use it; only the ranking
        // does.
        auto pledge = std::make_unique<SIM_ManifestoPledge>();
        pledge->Target = target;
        pledge->Type = type;
        pledge->Amount = amount;
        Manifesto().PotentialPledges.push_back(std::move(pledge));
        // The vector holds unique_ptrs, so this pointer survives further offers and the move to
        // the current pledges. It dangles once the pledge is judged by the manager or the lists
        // are cleared.
        return Manifesto().PotentialPledges.back().get();
    }

    // "raise+0.50" or "cut-0.25" for each candidate on the target, in order.
    static std::vector<std::string> CandidatesOn(const std::string& target)
    {
        std::vector<std::string> found;
        for (const auto& pledge : Manifesto().Candidates)
        {
            // Other policies and values may yield candidates in the same run, so only those on the
            // target count.
            if (pledge->Target == target)
                found.push_back(SIM_Format("%s%+.2f", pledge->Type == PLEDGE_RAISE ? "raise" : "cut",
                                           static_cast<double>(pledge->Amount)));
        }
        return found;
    }
};
} // namespace

// Checks the size of each offered change on both sides of the limits in AddCandidates, for a
// policy and for a value, whose limits for a cut by half differ.
TEST_F(ManifestoTest, CandidatesFollowTheValueOfTheirTarget)
{
    struct Case
    {
        bool Policy;
        float V;
        std::vector<std::string> Expected;
    };
    // At 0.5 a policy already gets the cut by half while a value gets a quarter; a value reaches
    // the half at exactly 0.66. At 0.2 nothing is cut, and at 0.85 and 0.9 nothing is raised.
    const Case cases[] = {
        {true, 0.3f, {"raise+0.50", "cut-0.25"}},
        {true, 0.6f, {"raise+0.50", "cut-0.50"}},
        {true, 0.85f, {"cut-0.50"}},
        {true, 0.2f, {"raise+0.50"}},
        {true, 0.7f, {"raise+0.25", "cut-0.50"}},
        {true, 0.5f, {"raise+0.50", "cut-0.50"}},
        {false, 0.7f, {"raise+0.25", "cut-0.50"}},
        {false, 0.2f, {"raise+0.50"}},
        {false, 0.5f, {"raise+0.50", "cut-0.25"}},
        {false, 0.66f, {"raise+0.50", "cut-0.50"}},
        {false, 0.9f, {"cut-0.50"}},
    };
    SIM_Neuron* policy = Policy("RailGrants");
    SIM_Neuron* value = Value("Health");
    ASSERT_TRUE(policy && value && policy->BActive);
    for (const Case& c : cases)
    {
        // Both directions must please, or the impact filter would hide a candidate and the case
        // would say nothing about the limits.
        PleaseAnyChange(c.Policy ? policy : value, c.V);
        // The generators append, so candidates of the previous case would otherwise be found
        // again.
        Manifesto().Candidates.clear();
        if (c.Policy)
            Manifesto().GeneratePolicyPledges();
        else
            Manifesto().GenerateSimPledges();
        EXPECT_EQ(CandidatesOn(c.Policy ? "RailGrants" : "Health"), c.Expected)
            << (c.Policy ? "policy at " : "value at ") << c.V;
    }
    // Restores the rule that the list is empty between generations.
    Manifesto().Candidates.clear();
}

// Sets up one target for each reason to be left out, beside one that qualifies, so that only
// RailUse can appear among the offers.
TEST_F(ManifestoTest, OnlyPoliciesInForceVisibleValuesAndChangesThatPleaseAreOffered)
{
    // With everything silent, no other policy or value has an impact above zero, which makes the
    // expected count exact.
    SilenceAll();
    SIM_Policy* ferries = Policy("IslandFerries");
    ASSERT_TRUE(ferries && !ferries->BActive);
    // The policy would please the voters, so its absence from the offers can only come from not
    // being in force.
    PleaseAnyChange(ferries, 0.5f);
    // A change that displeases every voter, either way.
    SIM_SimValue* crime = Value("CrimeRate");
    crime->Value = 0.5f;
    // The curve is zero at 0.5 and negative on either side: a raise to 0.75 gives -0.0625. Neither
    // direction passes the impact filter.
    Link(crime, Group("_All_"), "0-(x-0.5)^2", 1, 0.5f)->CalculateCurrentEffect();
    PleaseAnyChange(Value("RailUse"), 0.5f);
    // A hidden value pleases too, but the player could not see the promise.
    SIM_SimValue* hidden = Value("Health");
    // It pleases just as RailUse does, so only the hidden flag keeps it out.
    hidden->BHidden = true;
    PleaseAnyChange(hidden, 0.5f);

    Manifesto().GeneratePotentialPledges();
    // The two are the raise and the cut of RailUse. An ASSERT, because the first offer is read by
    // index below.
    ASSERT_EQ(Manifesto().PotentialPledges.size(), 2u); // fewer than ten when fewer please
    for (const auto& pledge : Manifesto().PotentialPledges)
    {
        EXPECT_EQ(pledge->Target, "RailUse");
        EXPECT_GT(pledge->Impact, 0);
    }
    EXPECT_EQ(Manifesto().PotentialPledges[0]->Type, PLEDGE_RAISE); // the cut pleases less
    EXPECT_TRUE(Manifesto().Candidates.empty());
}

// Checks the ranking twice: first with equal impacts, where the order of generation decides, then
// with more candidates than there are places.
TEST_F(ManifestoTest, TheTenBestAreOfferedInOrderAndTiesKeepTheirGenerationOrder)
{
    SilenceAll();
    // Two values alike: both raises tie, then both cuts (a quarter only, so they please less),
    // each pair in the values' order.
    PleaseAnyChange(Value("Health"), 0.5f);
    PleaseAnyChange(Value("Education"), 0.5f);
    Manifesto().GeneratePotentialPledges();
    ASSERT_EQ(Manifesto().PotentialPledges.size(), 4u);
    const std::vector<std::pair<std::string, int>> tied = {{"Health", PLEDGE_RAISE},
                                                           {"Education", PLEDGE_RAISE},
                                                           {"Health", PLEDGE_CUT},
                                                           {"Education", PLEDGE_CUT}};
    for (size_t i = 0; i < tied.size(); ++i)
    {
        EXPECT_EQ(Manifesto().PotentialPledges[i]->Target, tied[i].first) << i;
        EXPECT_EQ(Manifesto().PotentialPledges[i]->Type, tied[i].second) << i;
    }
    // Exact equality is meant here: both values run through the same arithmetic, and a true tie is
    // what the stable sort is tested on.
    EXPECT_EQ(Manifesto().PotentialPledges[0]->Impact, Manifesto().PotentialPledges[1]->Impact);
    EXPECT_EQ(Manifesto().PotentialPledges[2]->Impact, Manifesto().PotentialPledges[3]->Impact);

    // Every value pleases, each more than the one before: ten offers, the best first; a new
    // generation replaces the old offers.
    float scale = 1;
    // Scales grow from 1.25 in steps of 0.25 in the order of the list, all at the level 0.5, so
    // the raise of the last visible value has the greatest impact.
    for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
        PleaseAnyChange(value, 0.5f, scale += 0.25f);
    Manifesto().GeneratePotentialPledges();
    ASSERT_EQ(Manifesto().PotentialPledges.size(), SIM_ManifestoManager::MAX_OFFERS);
    for (size_t i = 1; i < Manifesto().PotentialPledges.size(); ++i)
        EXPECT_GE(Manifesto().PotentialPledges[i - 1]->Impact, Manifesto().PotentialPledges[i]->Impact);
    const std::vector<SIM_SimValue*>& values = SIM_GetSimValueManager().Values;
    // Searched from the back, because the last value of the list may be hidden and would then
    // never be offered.
    const auto lastShown = std::find_if(values.rbegin(), values.rend(), [](SIM_SimValue* v) { return !v->BHidden; });
    ASSERT_NE(lastShown, values.rend());
    EXPECT_EQ(Manifesto().PotentialPledges[0]->Target, (*lastShown)->Name); // hidden values are never offered
    EXPECT_TRUE(Manifesto().Candidates.empty());
}

// Follows one pledge through MakePledge: the target fixed, the countdown set, the link and the
// grudge made, the cost taken and the pledge moved between the lists.
TEST_F(ManifestoTest, MakingAPledgeFixesThePromisePleasesTheGroupsAndCostsCapital)
{
    SIM_SimValue* rail = Value("RailUse");
    // Leaves the farmers as the only group linked to the value, so exactly one grudge is expected.
    Silence(rail);
    Plain(rail, 0.333f, "Farmers");
    SIM_GetElections().TurnsUntilElection = 1;
    SIM_GetElections().TermLength = 16;
    SIM_ManifestoPledge* pledge = Offer("RailUse", PLEDGE_RAISE, 0.5f);
    // A second offer shows that making the first one moves that pledge alone.
    Offer("Health", PLEDGE_CUT, -0.25f);
    const int before = Capital();

    ASSERT_TRUE(pledge->MakePledge());
    EXPECT_FLOAT_EQ(pledge->Initial, 0.333f);
    EXPECT_FLOAT_EQ(pledge->TargVal, 0.49f); // 0.4995 cut to two decimals
    EXPECT_EQ(pledge->Status, SIM_ManifestoPledge::PLEDGE_MADE);
    // One turn to the election plus the term of 16.
    EXPECT_EQ(pledge->Turns, 17);
    EXPECT_EQ(rail->PPledge, pledge);
    EXPECT_EQ(Capital(), before - 5);
    ASSERT_EQ(Manifesto().CurrentPledges.size(), 1u);
    // The same object, not a copy, so the pointer held since the offer is still good.
    EXPECT_EQ(Manifesto().CurrentPledges[0].get(), pledge);
    ASSERT_EQ(Manifesto().PotentialPledges.size(), 1u);
    EXPECT_EQ(Manifesto().PotentialPledges[0]->Target, "Health");

    // One grudge per voter group the value moves: (0.333 x 1.5 - 0.333) x 0.5 for the farmers.
    const std::vector<SIM_Grudge*> grudges = Grudges("manifesto_pledgeRailUse");
    ASSERT_EQ(grudges.size(), 1u);
    EXPECT_EQ(grudges[0]->Target, "Farmers");
    EXPECT_EQ(grudges[0]->GUIName, "Promised (Rail Travel)");
    EXPECT_NEAR(grudges[0]->Value, 0.333f * 0.5f * 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(grudges[0]->Decay, 0.8f);

    // A pledge cannot be made twice.
    EXPECT_FALSE(pledge->MakePledge());
    EXPECT_EQ(Manifesto().CurrentPledges.size(), 1u);
    EXPECT_EQ(Capital(), before - 5);
}

// Tries the two limits of CanMakePledge separately and together, and checks that MakePledge gives
// the same answer.
TEST_F(ManifestoTest, APledgeIsRefusedWithoutItsCapitalOrBeyondFourInACampaign)
{
    SIM_GetElections().TurnsUntilElection = 1;
    SIM_GetElections().TermLength = 16;
    // The capital figures in the table, 5 and 4, are chosen around this cost; if the configuration
    // changes, the test stops here.
    const int cost = SIM_ManifestoManager::PledgeCost();
    ASSERT_EQ(cost, 5);
    // One target for each pledge of a campaign, the fifth for the pledge beyond the limit.
    // MadeBefore is also the index of the next target.
    const char* const targets[] = {"GDP", "Health", "Education", "CrimeRate", "RailUse"};
    const struct
    {
        const char* Name;
        int MadeBefore;
        int Capital;
        bool CapitalOn;
        bool Made;
    } cases[] = {
        {"exactly the cost", 0, 5, true, true},
        {"one short", 0, 4, true, false},
        {"capital switched off", 0, 0, false, true},
        {"the fourth of a campaign", 3, 100, true, true},
        {"a fifth", 4, 100, true, false},
        {"a fifth, capital switched off", 4, 100, false, false},
    };
    for (const auto& c : cases)
    {
        // Drops the pledges of the previous case, which would otherwise count against the four.
        Manifesto().Initialise();
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
        // Enough for the earlier pledges at 5 each. The capital under test is set only after they
        // are made, or they would use it up.
        SIM_GetPoliticalCapital().CurrentPoints = 100;
        for (int i = 0; i < c.MadeBefore; ++i)
            ASSERT_TRUE(Offer(targets[i], PLEDGE_RAISE, 0.25f)->MakePledge()) << c.Name;
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", c.CapitalOn ? 1 : 0);
        SIM_GetPoliticalCapital().CurrentPoints = c.Capital;
        SIM_ManifestoPledge* pledge = Offer(targets[c.MadeBefore], PLEDGE_RAISE, 0.25f);

        // Asked before the pledge is made, since making it changes both the count and the capital.
        EXPECT_EQ(Manifesto().CanMakePledge(), c.Made) << c.Name;
        EXPECT_EQ(pledge->MakePledge(), c.Made) << c.Name;
        EXPECT_EQ(Manifesto().CountPledgesThisTurn(), c.MadeBefore + (c.Made ? 1 : 0)) << c.Name;
        const int32_t status = c.Made ? SIM_ManifestoPledge::PLEDGE_MADE : SIM_ManifestoPledge::PLEDGE_OFFERED;
        EXPECT_EQ(pledge->Status, status) << c.Name;
        // With capital switched off a pledge is made but nothing is taken, so the points stay
        // where the case put them.
        const int charged = c.Made && c.CapitalOn ? cost : 0;
        EXPECT_EQ(Capital(), c.Capital - charged) << c.Name;
    }
    // The last case leaves the option off.
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
}

// The target is looked up only after the offer and the capital have passed, and before anything is
// changed, so a failed lookup leaves the pledge on offer.
TEST_F(ManifestoTest, APledgeOnAMissingTargetIsRefusedWithoutCost)
{
    SIM_ManifestoPledge* pledge = Offer("CanalTolls", PLEDGE_RAISE, 0.5f);
    const int before = Capital();
    EXPECT_FALSE(pledge->MakePledge());
    EXPECT_EQ(Capital(), before);
    EXPECT_EQ(pledge->Status, SIM_ManifestoPledge::PLEDGE_OFFERED);
    EXPECT_EQ(Manifesto().PotentialPledges.size(), 1u);
    EXPECT_TRUE(Manifesto().CurrentPledges.empty());
    // Counted before PledgeMet is called, because that looks up the target again and reports it
    // again.
    EXPECT_EQ(ErrorCount("ptarget"), 1u);
    EXPECT_FALSE(pledge->PledgeMet());

    // Made before the target went away: counted down and dropped without a judgement.
    pledge->Status = SIM_ManifestoPledge::PLEDGE_MADE;
    // The last turn, so this one call has to judge the pledge.
    pledge->Turns = 1;
    EXPECT_FALSE(pledge->NextTurn());
    EXPECT_EQ(pledge->Status, SIM_ManifestoPledge::PLEDGE_JUDGED);
    EXPECT_TRUE(Grudges("manifesto_brokenCanalTolls").empty());
}

// Checks that both limits are inclusive: exactly 0.6 keeps a raise and a cut alike. The remaining
// kinds count as met whatever the value.
TEST_F(ManifestoTest, PledgesAreMetByTheirKind)
{
    SIM_SimValue* health = Value("Health");
    struct Case
    {
        PLEDGETYPE Type;
        float Value;
        bool Met;
    };
    const Case cases[] = {
        {PLEDGE_RAISE, 0.6f, true},      {PLEDGE_RAISE, 0.59f, false}, {PLEDGE_CUT, 0.6f, true},
        {PLEDGE_CUT, 0.61f, false},      {PLEDGE_NONE, 0.0f, true},    {PLEDGE_DONOTLOWER, 0.0f, true},
        {PLEDGE_DONOTRAISE, 1.0f, true},
    };
    // Stands outside the manager's lists, because PledgeMet needs only the target's name, the kind
    // and the promised value.
    SIM_ManifestoPledge pledge;
    pledge.Target = "Health";
    pledge.TargVal = 0.6f;
    for (const Case& c : cases)
    {
        pledge.Type = c.Type;
        health->Value = c.Value;
        EXPECT_EQ(pledge.PledgeMet(), c.Met) << c.Type << " at " << c.Value;
    }
}

// Runs the whole countdown of a 12-turn term through the manager, from the promise to its
// judgement.
TEST_F(ManifestoTest, APledgeCountsDownThroughTheTermAndIsJudgedAtTheNextElection)
{
    SIM_SimValue* rail = Value("RailUse");
    Silence(rail);
    Plain(rail, 0.4f, "Farmers");
    SIM_ElectionManager& elections = SIM_GetElections();
    elections.TurnsUntilElection = 1;
    elections.TermLength = 12;
    SIM_ManifestoPledge* pledge = Offer("RailUse", PLEDGE_RAISE, 0.5f);
    ASSERT_TRUE(pledge->MakePledge());
    EXPECT_FLOAT_EQ(pledge->TargVal, 0.6f);
    // One turn to the election plus the term of 12; the loop below depends on this number.
    ASSERT_EQ(pledge->Turns, 13);

    // Counted in the campaign it was made in, through the election's turn, not after.
    EXPECT_EQ(Manifesto().CountPledgesThisTurn(), 1);
    // From 13 to 12, still a full term to go. The next update brings it to 11, and the pledge
    // leaves the campaign's count.
    Manifesto().UpdateCurrentPledges();
    EXPECT_EQ(Manifesto().CountPledgesThisTurn(), 1);
    Manifesto().UpdateCurrentPledges();
    EXPECT_EQ(Manifesto().CountPledgesThisTurn(), 0);
    // Updates three to twelve, which take the countdown from 11 to 1.
    for (int turn = 3; turn <= 12; ++turn)
        Manifesto().UpdateCurrentPledges();
    ASSERT_EQ(Manifesto().CurrentPledges.size(), 1u);
    EXPECT_EQ(pledge->Turns, 1);
    EXPECT_TRUE(Grudges("pledge_kept").empty());
    EXPECT_TRUE(Grudges("pledge_broken").empty());

    // The 13th turn judges it: kept, so the pack's script runs, and the pledge goes with its link.
    rail->Value = 0.6f;
    // Deletes the pledge, so from here on only the target, the grudges and the issues may be read.
    Manifesto().UpdateCurrentPledges();
    EXPECT_TRUE(Manifesto().CurrentPledges.empty());
    EXPECT_EQ(rail->PPledge, nullptr);
    EXPECT_EQ(Grudges("pledge_kept").size(), 1u);
    EXPECT_TRUE(Grudges("pledge_broken").empty());
    EXPECT_TRUE(Grudges("manifesto_brokenRailUse").empty());
    EXPECT_TRUE(SIM_GetIssueManager().GetIssue("PledgeKept"));
}

// Breaks a raise and a cut, with and without the campaign pack and the voter links, to separate
// what the script does from what the pledge does itself.
TEST_F(ManifestoTest, ABrokenPledgeTurnsItsGroupsAgainstTheGovernment)
{
    struct Case
    {
        bool Pack;
        bool Links;
        PLEDGETYPE Type;
        float Amount;
    };
    const Case cases[] = {
        {true, true, PLEDGE_RAISE, 0.5f},
        {true, true, PLEDGE_CUT, -0.25f},
        {false, true, PLEDGE_RAISE, 0.25f}, // without the pack: no script, the same grudges
        {true, false, PLEDGE_RAISE, 0.5f},  // nothing to turn against: only the script
    };
    SIM_SimValue* rail = Value("RailUse");
    SIM_VoterType* farmers = Group("Farmers");
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(n++);
        // Grudges and issues of the previous case would otherwise be counted again.
        SIM_GetGrudgeManager().ClearGrudges();
        SIM_GetIssueManager().Initialise();
        // Also removes the link the previous case added, so a case without links really has none.
        Silence(rail);
        rail->Value = 0.4f;
        if (c.Links)
            Plain(rail, 0.4f, "Farmers");
        SIM_GetElections().TurnsUntilElection = 1;
        SIM_ManifestoPledge* pledge = Offer("RailUse", c.Type, c.Amount);
        ASSERT_TRUE(pledge->MakePledge());
        // Switched only now: each pledge is made with the pack on, and the pack matters just for
        // the judgement.
        EnablePack(c.Pack ? testsupport::CampaignPackDir() : "");
        // Moved the wrong way.
        rail->Value = c.Type == PLEDGE_RAISE ? 0.3f : 0.5f;
        // Skips the countdown, so the next update judges the pledge.
        pledge->Turns = 1;
        Manifesto().UpdateCurrentPledges();
        EXPECT_TRUE(Manifesto().CurrentPledges.empty());
        EXPECT_EQ(rail->PPledge, nullptr);
        EXPECT_EQ(Grudges("pledge_broken").size(), c.Pack ? 1u : 0u);
        EXPECT_EQ(SIM_GetIssueManager().GetIssue("PledgeBroken") != nullptr, c.Pack);

        // The groups get what they would lose had the target moved the other way, from the
        // value it had when promised (the link still at 0.4).
        const std::vector<SIM_Grudge*> broken = Grudges("manifesto_brokenRailUse");
        std::vector<SIM_Grudge*> cynicism;
        // Cynicism is a neuron of its own within the voter group, so its grudges are found by that
        // neuron's name and not by the group's.
        for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        {
            if (grudge->Target == farmers->Cynicism.Name)
                cynicism.push_back(grudge);
        }
        if (!c.Links)
        {
            EXPECT_TRUE(broken.empty());
            EXPECT_TRUE(cynicism.empty());
        }
        else
        {
            ASSERT_EQ(broken.size(), 1u);
            // For the cut of a quarter this is 0.4 - 0.25 = 0.15, and on the plain link a grudge
            // of 0.15 - 0.4 = -0.25.
            const float input = c.Type == PLEDGE_RAISE ? 0.4f - c.Amount : 0.4f + c.Amount;
            EXPECT_NEAR(broken[0]->Value, input - 0.4f, 1e-5);
            EXPECT_EQ(broken[0]->Target, "Farmers");
            EXPECT_EQ(broken[0]->GUIName, "Broken promise");
            EXPECT_FLOAT_EQ(broken[0]->Decay, 0.85f);
            ASSERT_EQ(cynicism.size(), 1u);
            EXPECT_FLOAT_EQ(cynicism[0]->Value, 0.05f);
        }
        // The next case makes its pledge with the pack on again.
        EnablePack(testsupport::CampaignPackDir());
    }
}

// Compares the turn before with the turn itself: at two turns to go nothing may happen, at one
// turn the offers, the screen hook and the issue all appear.
TEST_F(ManifestoTest, OneTurnBeforeAnElectionTheOffersAreDrawnUpAndAnnounced)
{
    testsupport::CampaignHooks& hooks = Hooks;
    SIM_ElectionManager& elections = SIM_GetElections();
    elections.TurnsUntilElection = 2;
    Manifesto().NextTurn();
    EXPECT_TRUE(Manifesto().PotentialPledges.empty());
    EXPECT_TRUE(hooks.Calls.empty());
    EXPECT_FALSE(SIM_GetIssueManager().HasIssueOfType(ISSUE_MANIFESTO));

    elections.TurnsUntilElection = 1;
    Manifesto().NextTurn();
    EXPECT_FALSE(Manifesto().PotentialPledges.empty());
    EXPECT_LE(Manifesto().PotentialPledges.size(), SIM_ManifestoManager::MAX_OFFERS);
    for (const auto& pledge : Manifesto().PotentialPledges)
    {
        EXPECT_EQ(pledge->Status, SIM_ManifestoPledge::PLEDGE_OFFERED);
        EXPECT_GT(pledge->Impact, 0);
    }
    // The whole list is compared, so a second or different call to the hooks would fail too.
    EXPECT_EQ(hooks.Calls, std::vector<std::string>{"SetManifestoPendingView(true)"});
    ASSERT_EQ(SIM_GetIssueManager().Issues.size(), 1u);
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->Type, ISSUE_MANIFESTO);
    // The issue carries the manager as its object.
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->PObject, &Manifesto());
}

// Covers a policy and a value, because each kind is linked and unlinked through its own list.
TEST_F(ManifestoTest, NoTargetKeepsALinkToADeletedPledge)
{
    SIM_Policy* wardens = Policy("StreetWardens");
    SIM_SimValue* rail = Value("RailUse");
    SIM_GetElections().TurnsUntilElection = 1;
    ASSERT_TRUE(Offer("StreetWardens", PLEDGE_CUT, -0.5f)->MakePledge());
    ASSERT_TRUE(Offer("RailUse", PLEDGE_RAISE, 0.5f)->MakePledge());
    // Shows that the links were there, so the null checks after the clearing prove something.
    EXPECT_NE(wardens->PPledge, nullptr);
    EXPECT_NE(rail->PPledge, nullptr);
    // A new game deletes the pledges.
    Manifesto().Initialise();
    EXPECT_EQ(wardens->PPledge, nullptr);
    EXPECT_EQ(rail->PPledge, nullptr);

    // Pledges that outlive their game's model are deleted without touching it.
    ASSERT_TRUE(Offer("RailUse", PLEDGE_RAISE, 0.5f)->MakePledge());
    SIM_GetSimulation().Release();
    // The destructors find links by walking the managers' lists and not by looking up the target's
    // name, so they need no target here.
    Manifesto().Initialise();
    EXPECT_TRUE(Manifesto().CurrentPledges.empty());
}
