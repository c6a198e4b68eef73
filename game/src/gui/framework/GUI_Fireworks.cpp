#include "GUI_Fireworks.h"

#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GUI_ParticleManager.h"
#include "GUI_Sounds.h"
#include "PlatformUtils.h"

namespace
{
const char* const EFFECTS[3] = {"slowsparks", "redsparks", "smallpyro"};

const char* BangFor(float u)
{
    if (u < 0.33f)
        return "qz_firework_1.ogg";
    if (u < 0.66f)
        return "qz_firework_3bangs.ogg";
    if (u < 0.92f)
        return "qz_firework_loudbang.ogg";
    return "qz_firework_firecracker.ogg";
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
    GUI_ParticleManager::CreateEmmiter(EFFECTS[GInterfaceRandom::Choice(3)], at);
    NextInterval = GInterfaceRandom::Real(MIN_INTERVAL, MAX_INTERVAL);
    LastLaunchTime = float(PlatformUtils::GetTicks());

    float volume = GInterfaceRandom::Real(0.25f, 1.0f);
    float pan = GInterfaceRandom::Real(-10.0f, 10.0f);
    GUI_GetSounds().PlayPannedSound(BangFor(GInterfaceRandom::UnitFloat()), volume, pan);
}

void GUI_Fireworks::Draw()
{
    if (BOn)
    {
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
