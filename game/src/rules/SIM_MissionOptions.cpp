/*
 * Holds the choices of a game in one shared object. Initialise comes first, when a mission is
 * chosen, and Store then adds the player's choices; the other order would lose the player's
 * options, because Initialise clears the list. Both add through AddOption, which keeps out
 * duplicates.
 */
#include "SIM_MissionOptions.h"

#include "IniLoader.h"
#include "SIM_Mission.h"

#include <algorithm>

void SIM_MissionOptions::Initialise(const SIM_Mission* mission)
{
    ActiveOptions.clear();
    Difficulty = 0.5f;
    Socialism = 0.5f;
    Liberalism = 0.5f;
    // Tested after the resets, so a null mission still leaves no options and neutral sliders.
    if (!mission)
        return;
    IniLoader options;
    options.LoadSection("options", mission->File);
    // Only the key counts: an option is on by being listed, whatever its value.
    for (const IniLoader::KeyValue& entry : options.GetEntries())
        AddOption(entry.Key);
}

void SIM_MissionOptions::Store(const Choices& choices)
{
    for (const std::string& name : choices.Options)
        AddOption(name);
    PlayerPartyName = choices.PlayerPartyName;
    OppositionPartyName = choices.OppositionPartyName;
    TermLimit = choices.TermLimit;
    // Years become turns: 5 x 4 = 20.
    TermLength = choices.TermYears * TURNS_PER_YEAR;
    Difficulty = choices.Difficulty;
    Apathy = choices.Apathy;
    Socialism = choices.Socialism;
    Liberalism = choices.Liberalism;
}

void SIM_MissionOptions::AddOption(const std::string& name)
{
    if (!IsOptionActive(name))
        ActiveOptions.push_back(name);
}

bool SIM_MissionOptions::AreAllActive(const std::vector<std::string>& names) const
{
    for (const std::string& name : names)
    {
        if (!IsOptionActive(name))
            return false;
    }
    return true;
}

bool SIM_MissionOptions::IsOptionActive(const std::string& name) const
{
    return std::find(ActiveOptions.begin(), ActiveOptions.end(), name) != ActiveOptions.end();
}

SIM_MissionOptions& SIM_GetMissionOptions()
{
    static SIM_MissionOptions instance;
    return instance;
}
