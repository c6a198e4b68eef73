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

    bool BOn = false;
    float LastLaunchTime = 0;
    float NextInterval = 0;
    GTimer DisplayTimer;
    float Duration = 0;
};

GUI_Fireworks& GUI_GetFireworks();
