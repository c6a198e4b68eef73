#pragma once
// A timed fireworks display over the whole screen: particle bursts at random places and
// moments, each with a panned bang. The particles burn out after the display ends.

#include "GTimer.h"

class GUI_Fireworks
{
  public:
    // Milliseconds; launches the first firework at once.
    void Start(float duration);
    // Once per frame while a screen shows fireworks: launches, then draws every particle.
    void Draw();
    // No more launches; what flies burns out.
    void StopDisplay();
    // No more launches, and every live particle is gone at once.
    void ForceEnd();
    void AddFirework();

    // Launches wait this long (milliseconds) after the previous one, drawn at random.
    static constexpr float MIN_INTERVAL = 100.0f;
    static constexpr float MAX_INTERVAL = 350.0f;
    // Each launch is one of these bursts, drawn alike.
    static constexpr const char* EFFECTS[] = {"slowsparks", "redsparks", "smallpyro"};
    // Its bang: the first whose odds a uniform draw stays below, else the last.
    struct Bang
    {
        float Below;
        const char* Sound;
    };
    static constexpr Bang BANGS[] = {{0.33f, "qz_firework_1.ogg"},
                                     {0.66f, "qz_firework_3bangs.ogg"},
                                     {0.92f, "qz_firework_loudbang.ogg"},
                                     {1.0f, "qz_firework_firecracker.ogg"}};
    // The bang's volume and pan, drawn within these.
    static constexpr float MIN_VOLUME = 0.25f, MAX_VOLUME = 1.0f, MAX_PAN = 10.0f;

    bool BOn = false;
    float LastLaunchTime = 0;
    float NextInterval = 0;
    GTimer DisplayTimer;
    float Duration = 0;
};

GUI_Fireworks& GUI_GetFireworks();
