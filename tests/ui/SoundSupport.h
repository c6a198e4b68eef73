#pragma once
// What the interface played, for the UI tests: counted from the player's record of started
// sounds, since a click or scroll sound may have ended before the test looks.

#include "GUI_Sounds.h"

#include <algorithm>

namespace uitest
{
// Stops every sound and empties the record.
inline void ForgetSounds()
{
    GUI_GetSounds().StopAllSounds();
    GUI_GetSounds().ForgetStarted();
}

// How often the interface sound was started since ForgetSounds.
inline int StartedCount(SOUNDID id)
{
    GUI_Sounds& sounds = GUI_GetSounds();
    const std::vector<std::string> started = sounds.Started();
    return int(std::count(started.begin(), started.end(), sounds.InterfaceSounds[id]));
}
} // namespace uitest
