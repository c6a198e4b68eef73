// Every figure the model moves moves: over a forty-turn game of each mission, played with the
// campaign pack by the sensible government (it acts, and it wins elections often enough to see
// a second term), no figure a screen can show stays exactly where it started the whole game.
// A figure frozen at 0 (a party without members, a group without cynics) is a rule that never
// runs or data that never lets it. A figure nothing in force feeds (a group's income neuron no
// policy links into, a perception no grudge acts on) stays at its base by construction and is
// not asked to move; the short list below names the other figures kept still on purpose, each
// with its reason. The games are played optimised: all five missions take seconds.

#include "APP_ModSupport.h"
#include "ContentPlayer.h"
#include "FreshPlayerTest.h"
#include "PlayRunner.h"
#include "SIM_CampaignContent.h"
#include "SIM_FinanceManager.h"
#include "SIM_Fundraising.h"
#include "SIM_GlobalEconomy.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PollsManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "SensiblePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int TURNS = 40;
// A lost election ends a game early: the seeds are played in order until one lasts the forty
// turns (a game is half a second), and the longest is judged. Sixteen seeds: a hard mission can
// lose its first election in eight games in a row.
constexpr int MOST_SEEDS = 16;

// Figures the rules keep still (on every mission, or on the one named), by the name the check
// gives them, each with its reason.
struct Still
{
    const char* Mission; // empty for every mission
    const char* Figure;
    const char* Reason;
};
const Still STILL[] = {
    {"", "group _All_ membership", "every voter belongs to the everyone group"},
    // An extremist group is joined only by members of its protest group radicalised past its
    // threshold; under a government its voters tolerate, these never form.
    {"lorrenburg", "organisation RootAndBranch", "no protest member radicalises that far"},
    {"corvenna", "organisation FreeholdMilitia", "no protest member radicalises that far"},
    {"corvenna", "organisation Levellers", "no protest member radicalises that far"},
    {"corvenna", "organisation IronVanguard", "no protest member radicalises that far"},
    {"corvenna", "organisation RootAndBranch", "no protest member radicalises that far"},
    {"kaldrosk", "organisation FreeholdMilitia", "no protest member radicalises that far"},
    // A situation's value is held at its floor while the pressure on it stays below nothing:
    // the sensible government's country never slides into these, nor rises into the good ones.
    {"varnholm", "situation DiplomaticIsolation", "the pressure never builds"},
    {"varnholm", "situation EndemicCorruption", "the pressure never builds"},
    {"corvenna", "situation TrustedAlly", "the pressure never builds"},
    {"lorrenburg", "situation Recession", "the economy never shrinks that far"},
    {"selmarra", "situation Recession", "the economy never shrinks that far"},
    {"selmarra", "situation TaxFlight", "the pressure never builds"},
    {"selmarra", "situation NatureComeback", "the environment never improves that far"},
    {"corvenna", "situation NatureComeback", "the environment never improves that far"},
    {"kaldrosk", "situation NatureComeback", "the environment never improves that far"},
    {"kaldrosk", "situation CleanAir", "the air never clears that far"},
};

// A figure named in the list, or one of the figures of an item named there.
bool KeptStill(const std::string& mission, const std::string& figure)
{
    for (const Still& still : STILL)
        if ((!*still.Mission || mission == still.Mission) &&
            (figure == still.Figure || figure.rfind(std::string(still.Figure) + " ", 0) == 0))
            return true;
    return false;
}

// Whether anything in force feeds the neuron: one without such an input stays at its base by
// construction (a group's income neuron that no policy or value of the mission links into, a
// perception no grudge of the rules acts on: only spin, pledges judged, ministers fired or
// resigning, attacks and flip-flops move them).
bool Fed(const SIM_Neuron& neuron)
{
    for (const SIM_NeuralEffect* link : neuron.GetInputs())
        if (link->PHost && link->PHost->BActive)
            return true;
    return false;
}

// The lowest and highest value each figure took.
class FigureRanges
{
  public:
    void Read()
    {
        for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
            Note("value " + value->Name, value->Value);
        for (const SIM_Situation* situation : SIM_GetSituationsManager().Situations)
            Note("situation " + situation->Name, situation->Value);
        const SIM_VoterManager& voters = SIM_GetVoterManager();
        for (const SIM_VoterType* group : voters.Groups)
        {
            const std::string name = "group " + group->Name;
            Note(name + " happiness", group->Value);
            // Members come and go as the frequency neuron moves, or by the rules for a group whose
            // memberships they set (the computed-membership flag, the income bands).
            const auto [frequency, first] = FirstFrequency.try_emplace(group->Name, group->Frequency.Value);
            Note(name + " membership", group->GetPercentage(),
                 group->BComputedMembership || IsIncomeBand(voters, group) ||
                     (!first && frequency->second != group->Frequency.Value));
            // Cynicism comes only from the grudges a cynical act gives a group (a flip-flop, a
            // sweetener just before an election or a blow just after one, a broken pledge); a group
            // the government never wronged so keeps none.
            Note(name + " cynicism", group->Cynicism.Value, group->Cynicism.Value != 0 || Wronged(*group));
            Note(name + " income", group->Income.Value, Fed(group->Income));
            // Complacency grows only while the group is content enough, and shrinks only once it
            // has some: a group never that content keeps none.
            Note(name + " complacency", group->Complacency.Value,
                 group->Complacency.Value > 0 || group->Value >= ComplacentFrom);
        }
        // The voters' own figures, summed: what the focus group and the count read of them (their
        // innate traits, militancy among them, are drawn once and kept).
        NoteSums<SIM_Voter>(voters.Voters, [](const SIM_Voter&) { return true; },
                            {{"voters approval", &SIM_Voter::Approval},
                             {"voters player sympathy", &SIM_Voter::PlayerSympathy},
                             {"voters opposition sympathy", &SIM_Voter::OppositionSympathy},
                             {"voters income", &SIM_Voter::Income}});
        for (const auto& party : SIM_GetPartyManager().Parties)
        {
            const std::string name = party->Opposition ? "opposition" : "player party";
            Note(name + " members", static_cast<double>(party->Members.size()));
            Note(name + " activists", party->Activists);
            Note(name + " activist strength", party->ActivistStrength);
        }
        const SIM_PollsManager& polls = SIM_GetPollsManager();
        Note("polls vote rate", polls.VoteRateHistory[0]);
        Note("polls potential vote rate", polls.PotentialVoteRate);
        const SIM_Perceptions& perceptions = SIM_GetPerceptions();
        bool anyFed = false;
        for (const SIM_Perception* perception : perceptions.Perceptions)
            if (perception)
            {
                Note("perception " + perception->Name, perception->Value, Fed(*perception));
                anyFed = anyFed || Fed(*perception);
            }
        Note("perceptions impact", perceptions.TotalImpact, anyFed);
        for (const SIM_PressureGroupBase* group : SIM_GetPressureGroups().Groups)
        {
            Note("organisation " + group->Name + " members", group->GetMembership());
            Note("organisation " + group->Name + " strength", group->Strength);
            Note("organisation " + group->Name + " threat", group->Threat);
        }
        // The cabinet in office, summed: the ministers' own figures the cabinet screens show.
        NoteSums<SIM_Minister>(SIM_GetMinisters().Ministers,
                               [](const SIM_Minister& minister) { return minister.PCurrentJob != nullptr; },
                               {{"cabinet loyalty", &SIM_Minister::Loyalty},
                                {"cabinet experience", &SIM_Minister::Experience},
                                {"cabinet effectiveness", &SIM_Minister::Effectiveness}});
        Note("political capital", SIM_GetPoliticalCapital().CurrentPoints);
        const SIM_FinanceManager& finance = SIM_GetFinanceManager();
        Note("finance income", finance.Income);
        Note("finance expenditure", finance.Expenditure);
        Note("finance debt", finance.Debt);
        Note("finance interest rate", finance.InterestRate);
        Note("global economy", SIM_GetGlobalEconomy().Position);
        if (SIM_IsCampaignEnabled())
        {
            const SIM_Fundraising& funds = SIM_GetFundraising();
            Note("funds player", funds.PlayerFunds);
            Note("funds opposition", funds.OpponentFunds);
            Note("funds player donations", funds.PlayerDonations);
            Note("funds opposition donations", funds.OpponentDonations);
        }
    }

    // The figures that never moved though the model moves them, and that are not in the list of
    // those kept still.
    std::string StandingStill(const std::string& mission) const
    {
        std::string still;
        for (const auto& [name, range] : Ranges)
            if (range.Low == range.High && range.BMoved && !KeptStill(mission, name))
                still += "  " + name + " = " + std::to_string(range.Low) + "\n";
        return still;
    }

  private:
    struct Range
    {
        double Low = 0, High = 0;
        bool BMoved = false; // something moved it at some turn
    };

    static bool Wronged(const SIM_VoterType& group)
    {
        for (const SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
            if (grudge->Target == group.Cynicism.Name)
                return true;
        return false;
    }

    static bool IsIncomeBand(const SIM_VoterManager& voters, const SIM_VoterType* group)
    {
        return group == voters.Poor || group == voters.MiddleIncome || group == voters.Wealthy;
    }

    // A figure's value now, and whether the model moves it now.
    void Note(const std::string& name, double value, bool moved = true)
    {
        const auto [at, fresh] = Ranges.try_emplace(name, Range{value, value, moved});
        Range& range = at->second;
        if (!fresh)
            range = {std::min(range.Low, value), std::max(range.High, value), range.BMoved || moved};
    }

    // Notes each named field summed, in double, over the items that count.
    template <class Item>
    void NoteSums(const std::vector<Item*>& items, bool (*counts)(const Item&),
                  std::initializer_list<std::pair<const char*, float Item::*>> fields)
    {
        for (const auto& [name, field] : fields)
        {
            double sum = 0;
            for (const Item* item : items)
                if (counts(*item))
                    sum += item->*field;
            Note(name, sum);
        }
    }

    std::map<std::string, Range> Ranges;
    const float ComplacentFrom = SIM_GetSimConfig().Get("COMPLACENCY_INCREASE_LEVEL");
    std::map<std::string, float> FirstFrequency; // each group's frequency value when first read
};

// The sensible government, reading the model's figures before each turn it plays and once the
// game is set up (the model is gone when the game ends).
class ReadingPlayer : public ContentPlayer
{
  public:
    std::string Name() const override { return Player.Name(); }
    void StartGame(int seed) override
    {
        Player.StartGame(seed);
        Figures.Read();
    }
    void PlayTurn(int turn) override
    {
        Figures.Read();
        Player.PlayTurn(turn);
        Introduced = Player.Introduced;
    }

    SensiblePlayer Player;
    FigureRanges Figures;
};

class ContentFiguresTest : public content::FreshPackPlayerTest,
                           public ::testing::WithParamInterface<std::string>
{
};
} // namespace

TEST_P(ContentFiguresTest, NoFigureTheModelMovesStaysStillForAWholeGame)
{
    SIM_Mission* mission = SIM_GetMissions().GetByName(GetParam());
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(SIM_IsCampaignEnabled());
    GameRecord longest;
    std::string still;
    for (int seed = 1; seed <= MOST_SEEDS && longest.TurnsPlayed < TURNS; ++seed)
    {
        ReadingPlayer player;
        const GameRecord game = PlayGame(mission, seed, player, TURNS, false);
        ASSERT_TRUE(game.BSetUp);
        EXPECT_EQ(game.Errors, "") << "seed " << seed;
        if (game.TurnsPlayed > longest.TurnsPlayed)
        {
            longest = game;
            still = player.Figures.StandingStill(GetParam());
        }
    }
    printf("%s: seed %d played %d turns\n", GetParam().c_str(), longest.Seed, longest.TurnsPlayed);
    EXPECT_TRUE(still.empty()) << "figures that never moved in " << longest.TurnsPlayed << " turns of "
                               << GetParam() << ", seed " << longest.Seed << ":\n"
                               << still;
}

INSTANTIATE_TEST_SUITE_P(Missions, ContentFiguresTest, ::testing::ValuesIn(content::Missions()),
                         [](const auto& info) { return info.param; });
