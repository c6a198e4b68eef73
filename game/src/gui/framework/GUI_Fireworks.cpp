/*
 * Runs a timed show from a Draw called every frame. Start launches the first burst and starts the
 * timer; Draw launches another once the random wait has passed and clears BOn when the duration is
 * up. The bursts live in the shared particle manager, which Draw serves whether or not BOn is set.
 */
#include "GUI_Fireworks.h"

#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GUI_ParticleManager.h"
#include "GUI_Sounds.h"
#include "PlatformUtils.h"

#include <iterator>

namespace
{
// The bounds are cumulative: 0.5 is not below 0.33 but is below 0.66, so it picks the second
// sound. The last row's share is 8 percent.
const char* BangFor(float u)
{
    for (const GUI_Fireworks::Bang& bang : GUI_Fireworks::BANGS)
        if (u < bang.Below)
            return bang.Sound;
    return std::end(GUI_Fireworks::BANGS)[-1].Sound;
}
} // namespace

void GUI_Fireworks::Start(float duration)
{
    BOn = true;
    Duration = duration;
    DisplayTimer.StartTimer();
    AddFirework();
}

void GUI_Fireworks::AddFirework()
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    V2 at{GInterfaceRandom::Real(0, float(mode.Width)), GInterfaceRandom::Real(0, float(mode.Height))};
    GUI_ParticleManager::CreateEmmiter(EFFECTS[GInterfaceRandom::Choice(int(std::size(EFFECTS)))], at);
    NextInterval = GInterfaceRandom::Real(MIN_INTERVAL, MAX_INTERVAL);
    LastLaunchTime = float(PlatformUtils::GetTicks());

    float volume = GInterfaceRandom::Real(MIN_VOLUME, MAX_VOLUME);
    float pan = GInterfaceRandom::Real(-MAX_PAN, MAX_PAN);
    GUI_GetSounds().PlayPannedSound(BangFor(GInterfaceRandom::UnitFloat()), volume, pan);
}

void GUI_Fireworks::Draw()
{
    if (BOn)
    {
        // At most one launch a frame, and the next wait counts from the actual launch, so a slow
        // frame delays later launches instead of bunching them.
        if (float(PlatformUtils::GetTicks()) - LastLaunchTime > NextInterval)
            AddFirework();
        DisplayTimer.Update();
        if (DisplayTimer.TotalTime >= Duration)
            BOn = false;
    }
    GUI_ParticleManager::Draw();
}

void GUI_Fireworks::StopDisplay()
{
    BOn = false;
}

void GUI_Fireworks::ForceEnd()
{
    BOn = false;
    GUI_ParticleManager::KillActiveEmmiters();
}

GUI_Fireworks& GUI_GetFireworks()
{
    static GUI_Fireworks fireworks;
    return fireworks;
}
