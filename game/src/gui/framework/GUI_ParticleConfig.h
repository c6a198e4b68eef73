#pragma once
// One particle effect as read from its file in "data/particles": the texture, the birth
// ranges, the fall-offs and the emission rate. Every configuration lists itself in All.

#include "SmartTexture.h"

#include <list>
#include <string>

class GUI_ParticleConfig
{
  public:
    GUI_ParticleConfig();
    virtual ~GUI_ParticleConfig();
    GUI_ParticleConfig(const GUI_ParticleConfig&) = delete;
    GUI_ParticleConfig& operator=(const GUI_ParticleConfig&) = delete;

    // Reads every "*.txt" of the folder once; nothing while BOpened is set.
    static void Open(const std::string& folder = "data/particles");
    // Deletes every configuration and clears BOpened.
    static void CloseAll();
    // The first configuration of that exact name (reading the folder first when needed).
    static GUI_ParticleConfig* Find(const std::string& name);

    // Reads the "config" section of the file; a missing key keeps its default.
    void Load(const std::string& file);

    SmartTexture Texture;
    std::string Name;
    std::string TextureName;
    float MinXVelocity = 0;
    float MaxXVelocity = 0;
    // Kept with the effect; particles fly along their angle with the X speeds alone.
    float MinYVelocity = 0;
    float MaxYVelocity = 0;
    float MinSize = 0;
    float MaxSize = 0;
    float AlphaFalloff = 0;
    float SizeFalloff = 0;
    float SpeedFalloff = 0;
    float XScatter = 0;
    float YScatter = 0;
    float ParticlesPerSecond = 0;
    int InitialParticles = 0;
    float Lifetime = 0;

    static inline std::list<GUI_ParticleConfig*> All;
    static inline bool BOpened = false;
};
