// A short game of every content player on every mission, in the sanitizer build. The study of
// whole games (ContentMissionPlay_test) runs optimised and without the sanitizers; here the
// paths only its players reach (the explorer bringing in policy after policy, the austere
// government's cuts, the spendthrift's spending, the zealot's pushes either way, the sensible
// government's notches, the carer's and the prudent government's plans on them, and the bold
// government's changes to any setting) run under AddressSanitizer and UndefinedBehaviorSanitizer,
// with the campaign pack on and the autosave rebuilding the model after every turn. Each game goes
// on, writes no error, and its player does what it is there to do (the bold one no more than one
// change a turn).

#include "APP_ModSupport.h"
#include "AusterePlayer.h"
#include "BoldPlayer.h"
#include "CarerPlayer.h"
#include "ContentPlayer.h"
#include "ExplorerPlayer.h"
#include "FreshPlayerTest.h"
#include "PlayRunner.h"
#include "PrudentPlayer.h"
#include "SIM_CampaignContent.h"
#include "SIM_MissionManager.h"
#include "SensiblePlayer.h"
#include "SpendthriftPlayer.h"
#include "ZealotPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Each player acts on the new game's model and again on the model the autosave rebuilt, and
// the first dilemma comes; the autosave's reload is most of a turn's time here.
constexpr int TURNS = 2;

// A player, whether it changes policies, and the changes (as the game record counts them) it
// must have made in every short game: what it is there to do.
struct PlayerCase
{
    const char* Name;
    std::function<std::unique_ptr<ContentPlayer>()> Make;
    bool BActs;
    std::vector<std::string> Makes;
    // At most this many policy changes a turn; 0 for no limit.
    int MostPerTurn = 0;
};

void PrintTo(const PlayerCase& player, std::ostream* out)
{
    *out << player.Name;
}

template <typename Player> std::unique_ptr<ContentPlayer> Make()
{
    return std::make_unique<Player>();
}

const std::vector<PlayerCase> PLAYERS = {
    {"passive", Make<PassivePlayer>, false, {}},
    {"sensible", Make<SensiblePlayer>, true, {}},
    {"explorer", Make<ExplorerPlayer>, true, {"introduced"}},
    // Its taxes go to the top.
    {"austere", Make<AusterePlayer>, true, {"raised"}},
    // Spending brought in and raised, taxes lowered.
    {"spendthrift", Make<SpendthriftPlayer>, true, {"introduced", "raised", "lowered"}},
    {"zealot", Make<ZealotPlayer>, true, {}},
    {"carer", Make<CarerPlayer>, true, {}},
    {"prudent", Make<PrudentPlayer>, true, {}},
    {"bold", Make<BoldPlayer>, true, {}, 1},
};

constexpr const char* POLICY_CHANGES[] = {"introduced", "raised", "lowered", "cancelled"};

class ContentPlayerGamesTest : public content::FreshPackPlayerTest,
                               public ::testing::WithParamInterface<std::tuple<std::string, PlayerCase>>
{
};
} // namespace

TEST_P(ContentPlayerGamesTest, AShortGameGoesOnCleanlyAndThePlayerActs)
{
    const auto& [name, player] = GetParam();
    SIM_Mission* mission = SIM_GetMissions().GetByName(name);
    ASSERT_NE(mission, nullptr) << name;
    ASSERT_TRUE(SIM_IsCampaignEnabled());
    std::unique_ptr<ContentPlayer> playing = player.Make();
    const GameRecord game = PlayGame(mission, 1, *playing, TURNS, true);

    ASSERT_TRUE(game.BSetUp);
    EXPECT_EQ(game.TurnsPlayed, TURNS) << "the game stopped";
    EXPECT_EQ(game.Errors, "");
    auto done = [&](const std::string& kind)
    {
        const auto found = game.Actions.find(kind);
        return found == game.Actions.end() ? 0 : found->second;
    };
    std::string actions;
    for (const auto& [kind, count] : game.Actions)
        actions += " " + kind + " " + std::to_string(count);
    // Printed for the record of what each player did.
    printf("%s, %s:%s\n", name.c_str(), player.Name, actions.c_str());
    EXPECT_GT(done("answered"), 0) << "no dilemma was answered";
    int changes = 0;
    for (const char* kind : POLICY_CHANGES)
        changes += done(kind);
    if (player.BActs)
        EXPECT_GT(changes, 0) << player.Name << " changed no policy";
    else
        EXPECT_EQ(changes, 0) << player.Name << " changed a policy";
    if (player.MostPerTurn > 0)
    {
        EXPECT_LE(changes, player.MostPerTurn * TURNS)
            << player.Name << " made more changes a turn than its plan";
    }
    for (const std::string& kind : player.Makes)
        EXPECT_GT(done(kind), 0) << player.Name << " never " << kind;
}

INSTANTIATE_TEST_SUITE_P(Missions, ContentPlayerGamesTest,
                         ::testing::Combine(::testing::ValuesIn(content::Missions()),
                                            ::testing::ValuesIn(PLAYERS)),
                         [](const auto& info)
                         { return std::get<0>(info.param) + "_" + std::get<1>(info.param).Name; });
