/*
 * Turns the pack's pairs of opposed groups into an offer of soundbytes, and the chosen ones into
 * grudges on voter groups. GenerateSoundbytes reads the pairs, empties the old offer and fills
 * Soundbytes; the screen then puts pointers into that offer in Chosen. GiveSpeech nets the chosen
 * strengths per group in Effects, drops the zeros, hands the rest to ApplyGrudges and only then
 * spends the capital. NextTurn must run each turn, as it makes a speech available again after one
 * was given.
 */
#include "SIM_SpeechManager.h"

#include "GDebugEngine.h"
#include "GRand.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "IniLoader.h"
#include "SIM_CampaignContent.h"
#include "SIM_ElectionManager.h"
#include "SIM_Grudge.h"
#include "SIM_IssueManager.h"
#include "SIM_Neuron.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>

namespace
{
constexpr const char* OPPOSITES_FILE = "data/opposites.ini";

// True at 3, 2 and 1 turns to go, false at 0 and from 4 up. The notice and the availability both
// rest on this test, so they agree.
bool SpeechTurn()
{
    const int32_t turns = SIM_GetElections().TurnsUntilElection;
    return turns >= 1 && turns <= 3;
}
} // namespace

void SIM_SpeechManager::NextTurn()
{
    if (SpeechTurn())
        SIM_GetIssueManager().AddIssue(this, ISSUE_SPEECH);
    ResetUsability();
}

void SIM_SpeechManager::ResetUsability()
{
    BSpeechAvailable = SpeechTurn();
}

void SIM_SpeechManager::LoadOpposites()
{
    // A missing folder or an empty section leaves the list empty, so the next offer tries to read
    // again.
    if (!Opposites.empty())
        return;
    const std::string folder = SIM_FindCampaignFolder(OPPOSITES_FILE);
    if (folder.empty())
        return;
    IniLoader file;
    file.LoadSection("opposites", folder + "/" + OPPOSITES_FILE);
    // Repeated keys are kept in the order read; GetOpposite returns the first match, so later ones
    // have no effect.
    for (const IniLoader::KeyValue& entry : file.GetEntries())
        Opposites.emplace_back(entry.Key, entry.Value);
}

int SIM_SpeechManager::GetRandomEffect(bool positive) const
{
    const int r = GRandom::RandomChoice(30);
    // Without the neuron the value is 0.5, where each strength takes ten of the thirty draws.
    const SIM_Neuron* winning = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_WINNING];
    return EffectFromDraw(r, winning ? winning->Value : 0.5f, positive);
}

// The multiplier m runs from 0.5 to 1.5 as x falls from 1 to 0. With w = 1 and r = 29, praise
// gives 1.45, cut to 1, plus 1 = 2; offence gives 4.35, cut to 4, plus 1 = 5, which the clamp
// brings down to 3.
int SIM_SpeechManager::EffectFromDraw(int r, float w, bool positive)
{
    const float x = positive ? w : 1 - w;
    const float m = 1.5f - x;
    const int n = static_cast<int>(static_cast<float>(r) * m / 10) + 1;
    return std::clamp(n, 1, 3);
}

void SIM_SpeechManager::GenerateSoundbytes()
{
    LoadOpposites();
    // Chosen points into the old soundbytes, so both must go before new ones are made.
    Close();
    const SIM_VoterManager& voters = SIM_GetVoterManager();
    // Every paired soundbyte draws its strengths before any single one, so that a seed gives
    // the same offer whatever the order of the groups with and without an opposite.
    for (SIM_VoterType* group : voters.Groups)
    {
        if (!HasOpposite(group->Name))
            continue;
        auto soundbyte = std::make_unique<SIM_Soundbyte>();
        soundbyte->PTarget = group;
        soundbyte->POpposite = voters.GetVoterTypeByName(GetOpposite(group->Name));
        // An opposite that names no group is reported, yet the soundbyte stays in the offer with a
        // null opposite, which GiveSpeech skips.
        GAssert(soundbyte->POpposite != nullptr, __FILE__, __LINE__, "%s", "popp");
        // Praise is drawn before offence; swapping the two lines would change the offer a seed
        // gives.
        soundbyte->PositiveStrength = static_cast<float>(GetRandomEffect(true));
        soundbyte->NegativeStrength = static_cast<float>(GetRandomEffect(false));
        Soundbytes.push_back(std::move(soundbyte));
    }
    std::vector<std::unique_ptr<SIM_Soundbyte>> singles;
    for (SIM_VoterType* group : voters.Groups)
    {
        if (HasOpposite(group->Name) || group->Name == "_All_")
            continue;
        auto soundbyte = std::make_unique<SIM_Soundbyte>();
        soundbyte->PTarget = group;
        soundbyte->PositiveStrength = static_cast<float>(GetRandomEffect(true));
        singles.push_back(std::move(soundbyte));
    }
    // The game's own rand(), so that a seed gives the same offer everywhere.
    for (size_t i = 1; i < singles.size(); ++i)
        std::swap(singles[i], singles[static_cast<size_t>(GRand()) % (i + 1)]);
    for (auto& soundbyte : singles)
    {
        // Tested before each addition: at 11 one more goes in, at 12 the loop stops. Six pairs
        // thus leave room for six singles, and twelve or more leave none.
        if (Soundbytes.size() > MAX_OFFER_BEFORE_APPEND)
            break;
        Soundbytes.push_back(std::move(soundbyte));
    }
}

int SIM_SpeechManager::SpeechCost()
{
    return static_cast<int>(SIM_GetSimConfig().Get("ELECT_CAPITAL_COST_SPEECH"));
}

bool SIM_SpeechManager::GiveSpeech()
{
    if (!BSpeechAvailable)
    {
        GetDebug().DebugOut("No speech may be given this turn");
        return false;
    }
    if (!SIM_GetPoliticalCapital().CanAfford(SpeechCost()))
    {
        GetDebug().DebugOut("Speech refused: too little capital");
        return false;
    }
    // Cleared only after both refusals, so a refused speech keeps the effects of the last one
    // given.
    Effects.clear();
    for (const SIM_Soundbyte* soundbyte : Chosen)
    {
        if (!soundbyte)
            continue;
        if (soundbyte->PTarget)
            AddEffect(soundbyte->PTarget, soundbyte->PositiveStrength, true);
        if (soundbyte->POpposite)
            AddEffect(soundbyte->POpposite, soundbyte->NegativeStrength, false);
    }
    // Must wait until every soundbyte is added, since a group praised by 2 and offended by 2
    // reaches zero only at the end. Whole-number strengths cancel exactly, so comparing with 0 is
    // enough.
    DeleteEmptyEffects();
    ApplyGrudges();
    BSpeechAvailable = false;
    SIM_GetPoliticalCapital().SpendPoints(SpeechCost());
    return true;
}

void SIM_SpeechManager::AddEffect(SIM_VoterType* group, float amount, bool positive)
{
    const float signedAmount = positive ? amount : -amount;
    for (SpeechEffect& effect : Effects)
    {
        if (effect.PGroup == group)
        {
            effect.Value += signedAmount;
            return;
        }
    }
    // New groups go to the end, which keeps the order of first use that the grudges are then made
    // in.
    Effects.push_back({group, signedAmount});
}

void SIM_SpeechManager::DeleteEmptyEffects()
{
    Effects.erase(std::remove_if(Effects.begin(), Effects.end(),
                                 [](const SpeechEffect& effect) { return effect.Value == 0; }),
                  Effects.end());
}

void SIM_SpeechManager::ApplyGrudges()
{
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    const float decay = config.Get("ELECT_SPEECH_DECAY");
    const float scale = config.Get("ELECT_SPEECH_EFFECT");
    const std::string displayName = GTranslation::GetString("ELECT_SPEECH_GRUDGE");
    for (const SpeechEffect& effect : Effects)
    {
        if (!effect.PGroup)
            continue;
        // The grudge manager keeps it from here on.
        SIM_Grudge* grudge = new SIM_Grudge();
        grudge->Name = "speech" + effect.PGroup->Name;
        grudge->GUIName = displayName;
        // The sign carries over: net praise gives a positive grudge, net offence a negative one.
        grudge->Initialise(decay, effect.Value * scale, effect.PGroup->Name);
    }
}

bool SIM_SpeechManager::HasOpposite(const std::string& name) const
{
    // Only the first name of a pair is looked at, so a pair works in both directions only if the
    // file lists it both ways.
    return std::any_of(Opposites.begin(), Opposites.end(),
                       [&name](const std::pair<std::string, std::string>& pair)
                       { return pair.first == name; });
}

std::string SIM_SpeechManager::GetOpposite(const std::string& name) const
{
    for (const auto& pair : Opposites)
    {
        if (pair.first == name)
            return pair.second;
    }
    return std::string();
}

void SIM_SpeechManager::Release()
{
    Close();
    BSpeechAvailable = false;
}

void SIM_SpeechManager::Close()
{
    Chosen.clear();
    Effects.clear();
    Soundbytes.clear();
}

SIM_SpeechManager& SIM_GetSpeechManager()
{
    static SIM_SpeechManager instance;
    return instance;
}
