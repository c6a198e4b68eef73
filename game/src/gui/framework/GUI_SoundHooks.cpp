/*
 * Forwards the model's calls to the interface's players; the static instance keeps the installed
 * pointer valid after Install returns.
 */
#include "GUI_SoundHooks.h"

#include "GUI_MusicManager.h"
#include "GUI_Sounds.h"

int GUI_SoundHooks::Play2DSound(const std::string& name, float volume)
{
    return GUI_GetSounds().Play2DSound(name, volume, false, false);
}

void GUI_SoundHooks::UpdateMood()
{
    GUI_GetMusic().UpdateMood();
}

void GUI_SoundHooks::Install()
{
    static GUI_SoundHooks hooks;
    SIM_SetSoundHooks(&hooks);
}
