#pragma once
// The particle effects: configurations read at start-up, emitters started by the screens.
// The particles' own issue fills it in.

class GUI_ParticleManager
{
  public:
    // Forgets every emitter and configuration and reads the configurations again.
    static void Open() {}
    static void Draw() {}
};
