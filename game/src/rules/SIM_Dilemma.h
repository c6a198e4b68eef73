#pragma once
// A decision forced on the player: a neuron of kind NEURON_DILEMMA whose value, computed from
// the links of its data file, makes it pressing, and its options with their scripts. Read from
// one "*.txt" file: "[dilemma]" with its names and text, "[influences]", "[prereqs]" and one
// section per option (every section whose name contains "option").

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_DilemmaOption;

class SIM_Dilemma : public SIM_Neuron
{
  public:
    // Turns a dilemma rests after it fired.
    static constexpr int32_t BLOCKED_AFTER_FIRING = 32;

    // Inactive and hidden, and added to the simulation's neurons.
    SIM_Dilemma();
    ~SIM_Dilemma() override;

    // folder: the mod that supplied the file, inside which its options' script files
    // resolve; empty for the game's own data.
    void Initialise(const std::string& path, const std::string& folder = std::string());
    // Reads one option section and appends the option.
    void LoadOption(const std::string& section, const std::string& path);
    // The first "<SPENDADJUST?n>" becomes the mission's money text for n and a blank.
    static std::string TokenReplace(const std::string& text);
    // The influences become input links (a missing neuron is reported there); a grudge target
    // named by an option's script that does not exist is reported once here.
    void ResolveConnections();
    // 0, leaving the stored value alone, while a prerequisite is not an active mission option.
    float CalculateValue() override;
    // One turn of rest less, never below 0.
    void NextTurn();
    bool IsViable() const { return BlockedTurns <= 0; }
    // Puts the dilemma into the next report and rests it.
    void Trigger();

    std::vector<SIM_DilemmaOption*> Options; // owned, in file order
    std::vector<std::string> PreReqs;
    std::vector<std::string> Influences;
    std::string Description;
    std::string Folder;       // the supplying mod's folder; "" for the game's data
    int32_t BlockedTurns = 0; // saved as "blocked"

  private:
    bool PreReqsMet() const;
    // Appends an option of that section's texts, with its people's names drawn.
    void AddOption(const std::string& section, const std::string& description, const std::string& name,
                   const std::string& script, const std::string& path);
};
