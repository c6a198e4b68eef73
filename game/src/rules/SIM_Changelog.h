#pragma once
// The ordered record of what the government did and what happened to it, oldest first. Emptied
// at a new game and before a saved game's entries are read back; otherwise only appended to.

#include "SIM_ChangeEvent.h"

#include <string>
#include <vector>

class SIM_Changelog
{
  public:
    virtual ~SIM_Changelog() = default;

    // Appends an entry stamped with the current turn. The object, when given, supplies the
    // targets: the policy or situation neuron (types 0 to 3, 9, 10), the event (7) or the
    // chosen dilemma option (8); other types take none.
    void AddEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, void* object);
    // Appends the target of every "CreateGrudge" instruction of the script; nothing runs.
    // folder: the mod that supplied the script, where a script file of it resolves.
    void AddTargetsFromScript(const std::string& script, SIM_ChangeEvent* event,
                              const std::string& folder = std::string());
    // An entry of that type and name at most turns old; turns -1 accepts any age.
    bool HasEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, int turns) const;
    // The newest entry of that type, or null. Valid until the next AddEvent or Clear.
    SIM_ChangeEvent* GetLastEvent(SIM_ChangeEvent::CHANGETYPE type);
    void Clear();

    std::vector<SIM_ChangeEvent> Entries; // oldest first
};

SIM_Changelog& SIM_GetChangelog();
