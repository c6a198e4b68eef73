// Fundraising on the fixture country with the fixture campaign pack: the relative spend (and
// its cases without funds), a turn's fees and donations and the histories, donors made with
// free portraits, donors leaving one a turn and places filling again, and the donors' groups.

#include "SIM_Fundraising.h"

#include "CampaignTestSupport.h"
#include "GRand.h"
#include "GRandom.h"
#include "GUI_DonorPortraits.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Party.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using testsupport::CampaignTest;

namespace
{
class FundraisingTest : public CampaignTest
{
  protected:
    static SIM_Fundraising& Funds() { return SIM_GetFundraising(); }
    static SIM_VoterType* Group(const std::string& name)
    {
        return SIM_GetVoterManager().GetVoterTypeByName(name);
    }

    // A donor by hand, sympathising with two groups.
    static std::unique_ptr<SIM_Donor> Donor(const std::string& a, const std::string& b,
                                            const std::string& portrait = "")
    {
        auto donor = std::make_unique<SIM_Donor>();
        donor->Name = "Donor of " + a;
        donor->PSympathyGroup1 = Group(a);
        donor->PSympathyGroup2 = Group(b);
        donor->Generosity = 0.5f;
        donor->Portrait = portrait;
        donor->CalculateHappiness();
        return donor;
    }

    // Seeds the main stream so that each of its next draws is below p (a chance of p succeeds).
    static void SeedNextChance(float p, int draws = 1)
    {
        for (int seed = 1; seed < 5000; ++seed)
        {
            GRandom::Init(40000, seed);
            int below = 0;
            while (below < draws && GRandom::RandUnitFloat() < p)
                ++below;
            if (below == draws)
            {
                GRandom::Init(40000, seed);
                return;
            }
        }
        FAIL() << "no seed found";
    }

    static float Incomes(const SIM_Party* party)
    {
        float sum = 0;
        for (const SIM_Voter* voter : party->Members)
            sum += voter->Income;
        return sum;
    }
};
} // namespace

TEST_F(FundraisingTest, RelativeSpendComparesTheFundsEvenWithoutAny)
{
    struct Case
    {
        float Player, Opponent, Spend;
    };
    const Case cases[] = {
        {300, 100, 0.1f}, {100, 300, -0.1f}, {200, 200, 0},     {0, 50, -0.1f},
        {50, 0, 0.1f},    {0, 0, 0},         {150, 100, 0.05f}, {100, 150, -0.05f},
    };
    for (const Case& c : cases)
    {
        Funds().PlayerFunds = c.Player;
        Funds().OpponentFunds = c.Opponent;
        Funds().CalculateRelativeSpend();
        EXPECT_TRUE(std::isfinite(Funds().RelativeSpend));
        EXPECT_FLOAT_EQ(Funds().RelativeSpend, c.Spend) << c.Player << " against " << c.Opponent;
    }
    // A load recomputes it from the funds read.
    Funds().PlayerFunds = 300;
    Funds().OpponentFunds = 100;
    Funds().RelativeSpend = 0;
    Funds().PostLoad();
    EXPECT_FLOAT_EQ(Funds().RelativeSpend, 0.1f);
}

TEST_F(FundraisingTest, ANewGameHasFourDonorsEachWithAFreePortrait)
{
    ASSERT_TRUE(NewGame());
    GUI_DonorPortraits& portraits = GUI_GetDonorPortraits();
    portraits.CountPortraits();
    EXPECT_EQ(portraits.MaleCount, 3);
    EXPECT_EQ(portraits.FemaleCount, 1);

    for (int game = 0; game < 5; ++game)
    {
        Funds().Initialise();
        std::set<std::string> used;
        int female = 0;
        for (const auto& donor : Funds().Donors)
        {
            ASSERT_NE(donor, nullptr);
            EXPECT_FALSE(donor->Name.empty());
            EXPECT_GE(donor->Generosity, 0.5f);
            EXPECT_LE(donor->Generosity, 1.0f);
            ASSERT_TRUE(donor->PSympathyGroup1 && donor->PSympathyGroup2);
            EXPECT_NE(donor->PSympathyGroup1, donor->PSympathyGroup2);
            const float a = donor->PSympathyGroup1->Value;
            const float b = donor->PSympathyGroup2->Value;
            EXPECT_FLOAT_EQ(donor->Happiness, std::clamp(0.5f * (1 + 0.8f * (a + b)), 0.0f, 1.0f));
            const char letter = donor->Gender == GENDER_MALE ? 'm' : 'f';
            female += donor->Gender == GENDER_FEMALE;
            // At most three men and one woman can have a portrait; the others have none.
            if (!donor->Portrait.empty())
            {
                EXPECT_EQ(donor->Portrait.rfind(std::string("don_") + letter + "_", 0), 0u)
                    << donor->Portrait;
                EXPECT_TRUE(used.insert(donor->Portrait).second) << donor->Portrait;
            }
        }
        EXPECT_EQ(used.size(), std::min(4 - female, 3) + std::min(female, 1));
        EXPECT_EQ(Funds().PlayerFunds, 0);
        EXPECT_EQ(Funds().PlayerHistory[0], 0);
    }

    // The picker passes over the portraits in use, and gives none when all are taken.
    Funds().Clear();
    Funds().Donors[0] = Donor("Farmers", "Greens", "don_m_0.png");
    Funds().Donors[2] = Donor("Farmers", "Greens", "don_m_2.png");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(portraits.GetNewDonorPortrait(GENDER_MALE), "don_m_1.png");
    Funds().Donors[3] = Donor("Farmers", "Greens", "don_m_1.png");
    EXPECT_EQ(portraits.GetNewDonorPortrait(GENDER_MALE), "");
    EXPECT_EQ(portraits.GetNewDonorPortrait(GENDER_FEMALE), "don_f_0.png");

    // A pack without its pictures gives none, but the pick still takes its one number from the
    // game's random stream: a game never hangs on whether the pictures were made. Without the
    // pack nothing is drawn.
    const GRandom::Position start = GRandom::GetPosition();
    // The number the game's stream gives next, after a pick or none.
    const auto nextAfter = [&](const std::function<void()>& pick)
    {
        GRandom::SetPosition(start);
        pick();
        return GRand();
    };
    const auto pick = [&](const char* expected)
    { return [&portraits, expected] { EXPECT_EQ(portraits.GetNewDonorPortrait(GENDER_FEMALE), expected); }; };
    const auto withPicture = nextAfter(pick("don_f_0.png"));
    EXPECT_NE(withPicture, nextAfter([] {}));
    portraits.MaleCount = portraits.FemaleCount = 0;
    EXPECT_EQ(nextAfter(pick("")), withPicture);
    EnablePack("");
    portraits.CountPortraits();
    EXPECT_FALSE(portraits.BPackEnabled);
    EXPECT_EQ(nextAfter(pick("")), nextAfter([] {}));
}

TEST_F(FundraisingTest, ATurnRaisesFeesAndDonationsAndKeepsTheHistory)
{
    ASSERT_TRUE(NewGame());
    Funds().Initialise();
    SIM_ElectionManager& elections = SIM_GetElections();
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    ASSERT_FALSE(parties.PlayerParty->Members.empty());

    float player = 0;
    float opponent = 0;
    for (int turn = 0; turn < 3; ++turn)
    {
        // Fees rise from the minimum to the maximum over the term.
        elections.TurnsUntilElection = elections.TermLength - 4 * turn;
        const float rate = 0.001f + 0.003f * elections.GetProgress();
        float gifts = 0;
        for (const auto& donor : Funds().Donors)
            gifts += donor ? donor->Generosity * 40 : 0;
        player += rate * Incomes(parties.PlayerParty) + gifts;
        opponent += rate * Incomes(parties.OppositionParty) + 120; // as four donors of 0.75
        const float lastPlayer = Funds().PlayerHistory[0];
        const float donations = Funds().PlayerDonations;
        Funds().NextTurn();
        EXPECT_NEAR(Funds().PlayerFunds, player, std::abs(player) * 1e-5);
        EXPECT_NEAR(Funds().OpponentFunds, opponent, std::abs(opponent) * 1e-5);
        EXPECT_NEAR(Funds().PlayerDonations, donations + gifts, 1e-3);
        EXPECT_FLOAT_EQ(Funds().OpponentDonations, 120.0f * static_cast<float>(turn + 1));
        EXPECT_EQ(Funds().PlayerHistory[0], Funds().PlayerFunds);
        EXPECT_EQ(Funds().PlayerHistory[1], lastPlayer);
        EXPECT_EQ(Funds().OpponentHistory[0], Funds().OpponentFunds);
        player = Funds().PlayerFunds;
        opponent = Funds().OpponentFunds;
    }
    Funds().CalculateRelativeSpend();
    const float spend = Funds().RelativeSpend;

    // A won election empties the funds, not the histories or the donors.
    SIM_GetElections().OnElectionWin();
    EXPECT_EQ(Funds().PlayerFunds, 0);
    EXPECT_EQ(Funds().OpponentDonations, 0);
    EXPECT_EQ(Funds().PlayerHistory[0], player);
    EXPECT_NE(Funds().Donors[0], nullptr);
    EXPECT_EQ(Funds().RelativeSpend, spend);

    // Without parties only the donations come in, and the missing parties are reported.
    SIM_GetPartyManager().Release();
    Funds().NextTurn();
    EXPECT_EQ(ErrorCount("pplayer"), 1u);
    EXPECT_EQ(ErrorCount("popponent"), 1u);
    EXPECT_FLOAT_EQ(Funds().OpponentFunds, 120);
}

TEST_F(FundraisingTest, UnhappyDonorsLeaveOneATurnAndPlacesFillAgainAfterAWhile)
{
    ASSERT_TRUE(NewGame());
    Funds().Clear();
    // Happiness 0 for the first three, exactly the quit limit for the fourth.
    Group("Farmers")->Value = -1;
    Group("Greens")->Value = -1;
    Group("Parents")->Value = -0.125f;
    Group("Students")->Value = -0.125f;
    for (int i = 0; i < 3; ++i)
        Funds().Donors[i] = Donor("Farmers", "Greens", "don_m_" + std::to_string(i) + ".png");
    Funds().Donors[3] = Donor("Parents", "Students", "don_f_0.png");
    EXPECT_FLOAT_EQ(Funds().Donors[3]->Happiness, 0.4f);

    // The first unhappy donor tested leaves; the others are not tested again this turn, though
    // the draws that follow would let them go too.
    SeedNextChance(0.3f, 4);
    Funds().UpdateDonors();
    EXPECT_EQ(Funds().Donors[0], nullptr);
    EXPECT_NE(Funds().Donors[1], nullptr);
    EXPECT_NE(Funds().Donors[2], nullptr);
    EXPECT_EQ(Funds().VacancyTimers[0], 0);
    SIM_Event* lose = SIM_GetEventManager().GetEvent("LoseDonor");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->Texture, "don_m_0.png");
    EXPECT_NE(SIM_GetIssueManager().GetIssue("LoseDonor"), nullptr);

    // A donor exactly at the quit limit never leaves, whatever the draw.
    Funds().Donors[1].reset();
    Funds().Donors[2].reset();
    for (int turn = 0; turn < 5; ++turn)
    {
        Funds().VacancyTimers[0] = Funds().VacancyTimers[1] = Funds().VacancyTimers[2] = -100;
        SeedNextChance(0.3f);
        Funds().UpdateDonors();
        ASSERT_NE(Funds().Donors[3], nullptr);
    }

    // With a minimum vacancy of 2, a place left empty is filled at the earliest in the third
    // turn, and the new donor is announced with its portrait.
    Funds().Clear();
    Group("Farmers")->Value = 0.5f;
    Group("Greens")->Value = 0.5f;
    for (int i = 1; i < 4; ++i)
        Funds().Donors[i] = Donor("Farmers", "Greens");
    for (int turn = 1; turn <= 3; ++turn)
    {
        SeedNextChance(0.5f);
        Funds().UpdateDonors();
        EXPECT_EQ(Funds().VacancyTimers[0], turn);
        EXPECT_EQ(Funds().Donors[0] != nullptr, turn == 3) << turn;
    }
    SIM_Event* gain = SIM_GetEventManager().GetEvent("GainNewDonor");
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->Texture, Funds().Donors[0]->Portrait);
    EXPECT_NE(SIM_GetIssueManager().GetIssue("GainNewDonor"), nullptr);
    EXPECT_EQ(Funds().VacancyTimers[0], 3); // not reset on arrival
}

TEST_F(FundraisingTest, DonorsAreCountedByTheGroupsTheySympathiseWith)
{
    ASSERT_TRUE(NewGame());
    Funds().Clear();
    Funds().Donors[0] = Donor("Farmers", "Greens");
    Funds().Donors[1] = Donor("Greens", "Farmers");
    Funds().Donors[3] = Donor("Greens", "Poor");
    EXPECT_EQ(Funds().CountSympatheticMinisters(Group("Greens")), 3);
    EXPECT_EQ(Funds().CountSympatheticMinisters(Group("Farmers")), 2);
    EXPECT_EQ(Funds().CountSympatheticMinisters(Group("Poor")), 1);
    EXPECT_EQ(Funds().CountSympatheticMinisters(Group("Wealthy")), 0);
    Funds().Donors[2] = Donor("Greens", "Wealthy");
    EXPECT_EQ(Funds().CountSympatheticMinisters(Group("Greens")), 4);
}
