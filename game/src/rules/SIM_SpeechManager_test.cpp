// Speeches on the fixture country: when a speech may be given, the strengths the polls make
// likely, the offer built from the pack's opposites, and what a given speech leaves behind.
// Each test uses a manager of its own, as the opposites stay once read.

#include "SIM_SpeechManager.h"

#include "APP_Options.h"
#include "CampaignTestSupport.h"
#include "GRand.h"
#include "GRandom.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_ElectionManager.h"
#include "SIM_Issue.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using testsupport::CampaignTest;

namespace
{
// Starts each test in a new game and offers helpers to find groups, build a chosen soundbyte by
// hand and pick out the grudges a speech made.
class SpeechTest : public CampaignTest
{
  protected:
    void SetUp() override
    {
        // The base set-up must come before NewGame. If the game can't be started, the fatal
        // assertion keeps the test body from running on a missing electorate.
        CampaignTest::SetUp();
        ASSERT_TRUE(NewGame());
    }

    static SIM_VoterType* Group(const std::string& name)
    {
        return SIM_GetVoterManager().GetVoterTypeByName(name);
    }

    // A soundbyte of the offer, chosen.
    void Choose(SIM_SpeechManager& speeches, const std::string& target, float positive,
                const std::string& opposite = "", float negative = 0)
    {
        auto soundbyte = std::make_unique<SIM_Soundbyte>();
        soundbyte->PTarget = Group(target);
        soundbyte->POpposite = opposite.empty() ? nullptr : Group(opposite);
        soundbyte->PositiveStrength = positive;
        soundbyte->NegativeStrength = negative;
        // The raw pointer is taken before the move, which empties the local owner. It stays valid
        // afterwards: when Soundbytes grows, the owners move but the soundbytes themselves do not.
        speeches.Chosen.push_back(soundbyte.get());
        speeches.Soundbytes.push_back(std::move(soundbyte));
    }

    // Keeps the order of the manager's list, so a test can compare the result index by index with
    // the speech's effects.
    static std::vector<SIM_Grudge*> SpeechGrudges()
    {
        std::vector<SIM_Grudge*> found;
        for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test for the names ApplyGrudges builds.
            if (grudge->Name.rfind("speech", 0) == 0)
                found.push_back(grudge);
        }
        return found;
    }

    // A null group gives "-", so a missing opposite shows up as a failed comparison instead of a
    // null access.
    static std::string Name(const SIM_VoterType* group) { return group ? group->Name : "-"; }
};
} // namespace

TEST_F(SpeechTest, ASpeechIsDueInEachOfTheLastThreeTurns)
{
    SIM_SpeechManager speeches;
    // 0 and 4 are the values just outside the window; 5 and 12 lie well beyond it.
    for (int turns : {0, 1, 2, 3, 4, 5, 12})
    {
        // Starts the issues afresh in each pass; otherwise the notice raised at 3 turns would
        // still be found at 4, where none is due.
        SIM_GetIssueManager().Initialise();
        SIM_GetElections().TurnsUntilElection = turns;
        speeches.NextTurn();
        const bool due = turns >= 1 && turns <= 3;
        EXPECT_EQ(speeches.BSpeechAvailable, due) << turns;
        EXPECT_EQ(SIM_GetIssueManager().HasIssueOfType(ISSUE_SPEECH), due) << turns;
        if (due)
        {
            EXPECT_EQ(SIM_GetIssueManager().Issues[0]->PObject, &speeches);
        }
        // Set to the wrong value on purpose, so that the check below passes only if PostLoad works
        // the availability out again from the turn count.
        speeches.BSpeechAvailable = !due;
        speeches.PostLoad();
        EXPECT_EQ(speeches.BSpeechAvailable, due) << turns;
    }
}

// Checks the formula over all thirty possible draws, which needs no random numbers, and then the
// random path through GetRandomEffect.
TEST_F(SpeechTest, StrengthsFollowThePolls)
{
    struct Case
    {
        float Winning;
        bool Positive;
        int Ones, Twos, Threes; // of the thirty draws
    };
    // Worked from the multiplier: at 0.5 the draws 0 to 19 give 1 and 20 to 29 give 2. At 1.5 the
    // draws 0 to 6 give 1, 7 to 13 give 2 and 14 to 29 give 3. At 1 each strength has ten draws.
    const Case cases[] = {
        {1.0f, true, 20, 10, 0}, // winning: weak praise
        {1.0f, false, 7, 7, 16}, // and strong offence
        {0.0f, true, 7, 7, 16},  // losing: the reverse
        {0.5f, true, 10, 10, 10}, {0.5f, false, 10, 10, 10},
    };
    for (const Case& c : cases)
    {
        // Indexed by strength, so slot 0 stays unused; the clamp to 1..3 keeps the index inside
        // the array.
        int counts[4] = {};
        for (int r = 0; r < 30; ++r)
            ++counts[SIM_SpeechManager::EffectFromDraw(r, c.Winning, c.Positive)];
        EXPECT_EQ(counts[1], c.Ones) << c.Winning << c.Positive;
        EXPECT_EQ(counts[2], c.Twos) << c.Winning << c.Positive;
        EXPECT_EQ(counts[3], c.Threes) << c.Winning << c.Positive;
    }
    // The counts above don't say which draws give a 1; this pins them to the lowest twenty.
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(SIM_SpeechManager::EffectFromDraw(r, 1.0f, true), 1) << r;

    SIM_SpeechManager speeches;
    std::set<int> seen;
    // Alternates praise and offence. Their multipliers add up to 2, so at least one is 1 or more
    // and can reach strength 3 whatever the game's standing in the polls.
    for (int i = 0; i < 200; ++i)
        seen.insert(speeches.GetRandomEffect(i % 2 == 0));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(SpeechTest, TheOfferPairsOppositesFirstThenAShuffleOfTheRestUpToTwelve)
{
    SIM_SpeechManager speeches;
    // A leftover effect, planted to show that a new offer clears what the last speech left.
    speeches.Effects.push_back({Group("Poor"), 1});
    GSrand(11);
    speeches.GenerateSoundbytes();
    EXPECT_TRUE(speeches.Effects.empty());
    // A group listed twice keeps its first opposite.
    EXPECT_EQ(speeches.GetOpposite("Young"), "Retired");
    EXPECT_EQ(speeches.GetOpposite("Farmers"), "");
    ASSERT_EQ(speeches.Soundbytes.size(), 12u);
    // Listed in the order of the voter groups, which GenerateSoundbytes walks, and not in the
    // order of the file. Three oppositions make six soundbytes because each is declared in both
    // directions.
    const std::vector<std::pair<std::string, std::string>> paired = {
        {"Socialist", "Capitalist"}, {"Capitalist", "Socialist"}, {"Young", "Retired"},
        {"Retired", "Young"},        {"Motorists", "Greens"},     {"Greens", "Motorists"}};
    std::vector<std::string> singles;
    for (size_t i = 0; i < speeches.Soundbytes.size(); ++i)
    {
        const SIM_Soundbyte& soundbyte = *speeches.Soundbytes[i];
        EXPECT_GE(soundbyte.PositiveStrength, 1);
        EXPECT_LE(soundbyte.PositiveStrength, 3);
        if (i < paired.size())
        {
            EXPECT_EQ(Name(soundbyte.PTarget), paired[i].first);
            EXPECT_EQ(Name(soundbyte.POpposite), paired[i].second);
            EXPECT_GE(soundbyte.NegativeStrength, 1);
            EXPECT_LE(soundbyte.NegativeStrength, 3);
            continue;
        }
        EXPECT_EQ(soundbyte.POpposite, nullptr);
        singles.push_back(Name(soundbyte.PTarget));
    }
    // Six of the nine groups without an opposite ("_All_" is never one), none twice.
    const std::set<std::string> others = {"Poor",    "MiddleIncome", "Wealthy", "Liberal", "Conservatives",
                                          "Parents", "Students",     "Farmers", "Faithful"};
    for (const std::string& name : singles)
        EXPECT_TRUE(others.count(name)) << name;
    // A set drops repeats, so a size of six proves that the six single groups differ.
    EXPECT_EQ(std::set<std::string>(singles.begin(), singles.end()).size(), 6u);

    // The same seed, the same offer.
    std::vector<std::string> first;
    // The names are copied out because the second offer destroys the soundbytes of the first.
    for (const auto& soundbyte : speeches.Soundbytes)
        first.push_back(Name(soundbyte->PTarget));
    GSrand(11);
    speeches.GenerateSoundbytes();
    std::vector<std::string> again;
    for (const auto& soundbyte : speeches.Soundbytes)
        again.push_back(Name(soundbyte->PTarget));
    // Compares the praised groups and their order only, not the strengths.
    EXPECT_EQ(first, again);
}

// Covers an empty list of opposites, where all soundbytes are single, and a pair whose second name
// is unknown, which must be reported without stopping the offer.
TEST_F(SpeechTest, WithoutOppositesEveryGroupButEveryoneMayBeOffered)
{
    // No pack at all, and a pack whose opposite names no group.
    SIM_SpeechManager none;
    EnablePack("");
    none.GenerateSoundbytes();
    EXPECT_TRUE(none.Opposites.empty());
    // With no pairs all fifteen groups other than "_All_" are singles, and the limit cuts them to
    // twelve.
    ASSERT_EQ(none.Soundbytes.size(), 12u);
    for (const auto& soundbyte : none.Soundbytes)
    {
        EXPECT_EQ(soundbyte->POpposite, nullptr);
        EXPECT_NE(Name(soundbyte->PTarget), "_All_");
    }

    testsupport::TempFolder mods;
    const std::string pack = mods / "spare_campaigncraft";
    testsupport::WriteFile(pack + "/data/opposites.ini", "[opposites]\nFarmers = Fishermen\n");
    EnablePack(pack);
    SIM_SpeechManager unknown;
    unknown.GenerateSoundbytes();
    // One report for the one bad pair. The assertion lets the code run on, so the offer is still
    // completed.
    EXPECT_EQ(ErrorCount("popp"), 1u);
    ASSERT_FALSE(unknown.Soundbytes.empty());
    // Farmers counts as paired because its name is a key in the file, so it comes first even
    // though its opposite was not found.
    EXPECT_EQ(Name(unknown.Soundbytes[0]->PTarget), "Farmers");
    EXPECT_EQ(unknown.Soundbytes[0]->POpposite, nullptr);
}

// Follows one speech from the chosen soundbytes to effects, grudges and capital, then tries a
// second in the same turn, one in the next turn and one with no soundbytes.
TEST_F(SpeechTest, AGivenSpeechLeavesOneGrudgePerGroupMovedAndUsesUpTheTurn)
{
    SIM_SpeechManager speeches;
    SIM_GetElections().TurnsUntilElection = 2;
    speeches.ResetUsability();
    Choose(speeches, "Farmers", 2);
    Choose(speeches, "Farmers", 3);
    Choose(speeches, "Socialist", 2, "Capitalist", 1);
    Choose(speeches, "Greens", 2);
    Choose(speeches, "Motorists", 1, "Greens", 2); // the greens end at nothing
    const int before = Capital();

    ASSERT_TRUE(speeches.GiveSpeech());
    // Five groups are touched. Farmers gets 2 + 3 = 5 in one entry, and Greens, at 2 - 2 = 0, is
    // removed, which leaves four in order of first use.
    ASSERT_EQ(speeches.Effects.size(), 4u);
    const std::vector<std::pair<std::string, float>> effects = {
        {"Farmers", 5}, {"Socialist", 2}, {"Capitalist", -1}, {"Motorists", 1}};
    for (size_t i = 0; i < effects.size(); ++i)
    {
        EXPECT_EQ(Name(speeches.Effects[i].PGroup), effects[i].first);
        EXPECT_EQ(speeches.Effects[i].Value, effects[i].second);
    }
    const std::vector<SIM_Grudge*> grudges = SpeechGrudges();
    ASSERT_EQ(grudges.size(), 4u);
    for (size_t i = 0; i < effects.size(); ++i)
    {
        EXPECT_EQ(grudges[i]->Name, "speech" + effects[i].first);
        EXPECT_EQ(grudges[i]->Target, effects[i].first);
        EXPECT_EQ(grudges[i]->GUIName, "Stump speech");
        // The fixture's scale is 0.02, so Farmers gets 5 * 0.02 = 0.1 and Capitalist -1 * 0.02 =
        // -0.02.
        EXPECT_FLOAT_EQ(grudges[i]->Value, effects[i].second * 0.02f);
        EXPECT_FLOAT_EQ(grudges[i]->Decay, 0.75f);
    }
    EXPECT_EQ(Capital(), before - 7);
    EXPECT_FALSE(speeches.BSpeechAvailable);
    EXPECT_EQ(speeches.Chosen.size(), 5u); // kept until the next offer

    // A second speech in the turn is refused; the next turn, still in the campaign, allows one.
    EXPECT_FALSE(speeches.GiveSpeech());
    // The five soundbytes are still chosen here, so it is the spent availability alone that stops
    // the same speech from counting twice.
    EXPECT_EQ(SpeechGrudges().size(), 4u);
    EXPECT_EQ(Capital(), before - 7);
    SIM_GetElections().TurnsUntilElection = 1;
    // Moving the turn count is not enough; NextTurn has to reset the availability that the first
    // speech used up.
    speeches.NextTurn();
    ASSERT_TRUE(speeches.BSpeechAvailable);

    // A speech of nothing moves no group but still costs and uses up the turn.
    speeches.Close();
    EXPECT_TRUE(speeches.GiveSpeech());
    EXPECT_TRUE(speeches.Effects.empty());
    EXPECT_EQ(SpeechGrudges().size(), 4u);
    // Two speeches at 7 each; the refused one in between cost nothing.
    EXPECT_EQ(Capital(), before - 14);
    EXPECT_FALSE(speeches.BSpeechAvailable);
}

// Replays the generator beside the manager: the same seed is used for a plain list of draws and
// then for the offer, and each paired strength must match its place in the list.
TEST_F(SpeechTest, PairedStrengthsAreDrawnBeforeAnySingleOneAtEveryStandingInThePolls)
{
    // The fixture lists three groups without an opposite before the first paired one, so a
    // draw in group order would hand the paired soundbytes other numbers.
    SIM_Neuron* winning = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_WINNING];
    ASSERT_NE(winning, nullptr);
    for (float w : {0.0f, 0.5f, 1.0f})
    {
        winning->Value = w;
        GSrand(5);
        std::vector<int> draws;
        // Twelve draws cover the six paired soundbytes at two each; the draws for the singles come
        // later and are not compared.
        for (int i = 0; i < 12; ++i)
            draws.push_back(GRandom::RandomChoice(30));
        // Seeded again so that the offer starts from the same first number as the list.
        GSrand(5);
        SIM_SpeechManager speeches;
        speeches.GenerateSoundbytes();
        ASSERT_EQ(speeches.Soundbytes.size(), 12u);
        for (size_t i = 0; i < 6; ++i)
        {
            const SIM_Soundbyte& soundbyte = *speeches.Soundbytes[i];
            ASSERT_NE(soundbyte.POpposite, nullptr);
            // Soundbyte i takes draw 2i for praise and 2i + 1 for offence, so the third one, i =
            // 2, uses draws 4 and 5.
            EXPECT_EQ(soundbyte.PositiveStrength, SIM_SpeechManager::EffectFromDraw(draws[2 * i], w, true))
                << w << " " << i;
            EXPECT_EQ(soundbyte.NegativeStrength,
                      SIM_SpeechManager::EffectFromDraw(draws[2 * i + 1], w, false))
                << w << " " << i;
        }
        // Far ahead the praise is never the strongest, far behind the offence never is.
        for (const auto& soundbyte : speeches.Soundbytes)
        {
            // At 1 the praise multiplier is 0.5, so even the highest draw gives 29 * 0.5 / 10 =
            // 1.45, cut to 1, plus 1 = 2.
            if (w == 1.0f)
            {
                EXPECT_LE(soundbyte->PositiveStrength, 2);
            }
            // Singles are left out, as their negative strength is not set by a draw and has no
            // meaning.
            if (w == 0.0f && soundbyte->POpposite)
            {
                EXPECT_LE(soundbyte->NegativeStrength, 2);
            }
        }
    }
}

TEST_F(SpeechTest, ASpeechIsRefusedWithoutItsCapitalOrOnceTheTurnsSpeechIsGiven)
{
    const int cost = SIM_SpeechManager::SpeechCost();
    // The table's amounts of 7 and 6 are picked around this cost, so a different configured cost
    // must stop the test here.
    ASSERT_EQ(cost, 7);
    const struct
    {
        const char* Name;
        bool Available;
        int Capital;
        bool CapitalOn;
        bool Given;
    } cases[] = {
        {"exactly the cost", true, 7, true, true},
        {"one short", true, 6, true, false},
        {"capital switched off", true, 0, false, true},
        {"the turn's speech given already", false, 100, true, false},
    };
    // All cases run in the same game, each with its own manager, so grudges and capital are judged
    // against values set or read within the case.
    for (const auto& c : cases)
    {
        SIM_SpeechManager speeches;
        // The availability comes from the turn count: 2 lies inside the window and 5 outside it.
        SIM_GetElections().TurnsUntilElection = c.Available ? 2 : 5;
        speeches.ResetUsability();
        ASSERT_EQ(speeches.BSpeechAvailable, c.Available) << c.Name;
        Choose(speeches, "Farmers", 2);
        // With the option off a speech is given even at 0 points and nothing is deducted, hence
        // the cost is expected only when both flags hold.
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", c.CapitalOn ? 1 : 0);
        SIM_GetPoliticalCapital().CurrentPoints = c.Capital;
        // Counted anew in each case, since grudges from earlier cases may still be in the list.
        const size_t grudges = SpeechGrudges().size();

        EXPECT_EQ(speeches.GiveSpeech(), c.Given) << c.Name;
        EXPECT_EQ(SpeechGrudges().size(), grudges + (c.Given ? 1 : 0)) << c.Name;
        EXPECT_EQ(Capital(), c.Capital - (c.Given && c.CapitalOn ? cost : 0)) << c.Name;
        // A refused speech leaves the turn's speech to be given.
        EXPECT_EQ(speeches.BSpeechAvailable, c.Available && !c.Given) << c.Name;
    }
    // The options are shared beyond this test, so the switch is left on.
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
}

TEST_F(SpeechTest, NothingOfTheOfferOutlivesItsGame)
{
    // A game left mid-campaign with an offer open: neither the offer (which points into the
    // electorate) nor the speech's availability may reach the next game.
    struct Case
    {
        const char* Name;
        // A std::function because the new-game case captures the fixture while the others capture
        // nothing, so the lambdas have different types.
        std::function<void()> End;
    };
    // The assertion in the first lambda returns from that lambda only, so the checks after End
    // still run if the new game fails.
    const Case cases[] = {
        {"new game", [this] { ASSERT_TRUE(NewGame()); }},
        {"release", [] { SIM_GetSimulation().Release(); }},
        {"load", [] { SIM_GetSimulation().PreLoad(); }},
    };
    for (const Case& c : cases)
    {
        // Each case ends or replaces its game, so the next one needs a new one to build an offer
        // from.
        ASSERT_TRUE(NewGame());
        // Uses the shared manager, unlike the other tests: the simulation can clear only the one
        // it can reach, not a local one.
        SIM_SpeechManager& speeches = SIM_GetSpeechManager();
        SIM_GetElections().TurnsUntilElection = 2;
        speeches.ResetUsability();
        speeches.GenerateSoundbytes();
        // Puts a pointer into the offer, so that the later check on Chosen has something to see
        // cleared.
        speeches.Chosen.push_back(speeches.Soundbytes[0].get());
        ASSERT_TRUE(speeches.BSpeechAvailable);

        c.End();
        EXPECT_FALSE(speeches.BSpeechAvailable) << c.Name;
        EXPECT_TRUE(speeches.Soundbytes.empty()) << c.Name;
        EXPECT_TRUE(speeches.Chosen.empty()) << c.Name;
        EXPECT_TRUE(speeches.Effects.empty()) << c.Name;
        // Refused at the availability check, before any chosen soundbyte would be read.
        EXPECT_FALSE(speeches.GiveSpeech()) << c.Name;
    }
    // The last case stops at the start of a load, so a new game is made to leave a complete one
    // behind.
    ASSERT_TRUE(NewGame());
}
