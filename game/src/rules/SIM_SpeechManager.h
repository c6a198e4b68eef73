#pragma once
// Speeches of the campaign content. In each of the last three turns before an election the
// player may give one speech, built from soundbytes the speeches screen picks from an offer:
// each soundbyte praises a voter group and may offend that group's declared opposite. A given
// speech turns every group's net praise into a fading grudge and costs political capital.
//
// The opposites come from "data/opposites.ini" of the campaign pack, read once it yields pairs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SIM_Soundbyte.h"

class SIM_VoterType;

class SIM_SpeechManager
{
  public:
    // The offer holds every soundbyte with an opposite, then single-group ones while it holds
    // at most this many before each is added.
    static constexpr size_t MAX_OFFER_BEFORE_APPEND = 11;

    struct SpeechEffect
    {
        SIM_VoterType* PGroup = nullptr; // not owned
        float Value = 0;
    };

    SIM_SpeechManager() = default;
    virtual ~SIM_SpeechManager() = default;
    SIM_SpeechManager(const SIM_SpeechManager&) = delete;
    SIM_SpeechManager& operator=(const SIM_SpeechManager&) = delete;

    // The turn's step (campaign content only): with 1 to 3 turns to the election a speech
    // notice is raised; then the availability is reset.
    void NextTurn();
    void ResetUsability();
    void PostLoad() { ResetUsability(); }
    // Reads the opposites file unless pairs have been read already.
    void LoadOpposites();
    // A new offer; the choice and the last speech's effects are emptied.
    void GenerateSoundbytes();
    // 1..3, weaker praise and stronger offence for a government that is winning.
    int GetRandomEffect(bool positive) const;
    // The strength for a draw r (0..29) and the value w of "_winning_".
    static int EffectFromDraw(int r, float w, bool positive);
    // The capital a speech costs: "ELECT_CAPITAL_COST_SPEECH", cut toward zero.
    static int SpeechCost();
    // Gives the speech of the chosen soundbytes. False, with nothing changed or spent, when no
    // speech is available this turn or the capital does not pay for it. A speech of no
    // soundbyte is given (it moves nothing but costs); the screen asks for one first.
    bool GiveSpeech();
    void AddEffect(SIM_VoterType* group, float amount, bool positive);
    void DeleteEmptyEffects();
    void ApplyGrudges();
    bool HasOpposite(const std::string& name) const;
    // "" when the group has none.
    std::string GetOpposite(const std::string& name) const;
    void ClearEffects() { Effects.clear(); }
    // Empties the offer, the choice and the effects.
    void Close();
    // Close, and no speech available: the offer points into the game's electorate, so nothing
    // of it may outlive the game (a new game, a load or the end of a game).
    void Release();

    std::vector<std::unique_ptr<SIM_Soundbyte>> Soundbytes; // the offer
    std::vector<SpeechEffect> Effects;                      // of the last speech, in order of first use
    std::vector<SIM_Soundbyte*> Chosen;                     // into the offer; filled by the screen
    std::vector<std::pair<std::string, std::string>> Opposites;
    bool BSpeechAvailable = false;
};

SIM_SpeechManager& SIM_GetSpeechManager();
