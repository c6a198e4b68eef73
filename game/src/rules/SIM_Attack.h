#pragma once
// A deed an extremist group can commit, read from its own file under
// "data/simulation/attacks/": a plot (always succeeds, reported to the player), an
// assassination (an attempt on the player's life; success ends the game through its script)
// or an action (the group spends its strength and nothing else follows).

#include <cstdint>
#include <string>
#include <vector>

class SIM_PressureGroupBase;

class SIM_Attack
{
  public:
    enum ATTACK_TYPE : int32_t
    {
        ATTACK_PLOT = 0,
        ATTACK_ASSASSINATION = 1,
        ATTACK_ACTION = 2,
    };

    // Turns an assassination needs since the last attempt.
    static constexpr int ASSASSINATION_INTERVAL = 4;
    // How recent the change-log entry of a prerequisite must be.
    static constexpr int PREREQUISITE_TURNS = 12;
    // State security foils at most this share of the attempts that would succeed.
    static constexpr float MAXIMUM_SECURITY = 0.9f;

    virtual ~SIM_Attack() = default;

    // Reads the file. An attack whose "UsedBy" names no group is reported here, once, and is
    // never viable.
    void Load(const std::string& path);
    // Every prerequisite attack has a change-log entry within the last 12 turns.
    bool PreReqsMet() const;
    bool IsViable() const;
    // The group spends the cost; then the attack succeeds or fails by its type.
    void Trigger();
    void Success();
    void Failure();

    std::string ProtagonistTexture;
    std::string Name;
    std::string GUIName;
    std::string GUISound;
    std::string SuccessText;
    std::string FailureText;
    std::string OnSuccess; // script
    std::string OnFailure; // script
    float SuccessChance = 0;
    float Cost = 0;
    float MinStrength = 0;
    int32_t MinSize = 0;
    SIM_PressureGroupBase* PGroup = nullptr; // not owned
    int32_t AttackType = ATTACK_PLOT;
    std::vector<std::string> Prerequisites; // names of attacks
};
