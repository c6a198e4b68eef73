/*
 * Reads effect settings from text files into one shared list and finds them by name. Each object
 * enters the list when constructed and leaves it when destroyed. Open fills the list once, and
 * Find calls it on first use.
 */
#include "GUI_ParticleConfig.h"

#include "GEngine.h"
#include "GFileList.h"
#include "IniLoader.h"

#include <algorithm>

GUI_ParticleConfig::GUI_ParticleConfig()
{
    All.push_back(this);
}

GUI_ParticleConfig::~GUI_ParticleConfig()
{
    All.remove(this);
}

void GUI_ParticleConfig::CloseAll()
{
    // The destructor takes the front entry out of All, which is what ends this loop.
    while (!All.empty())
        delete All.front();
    BOpened = false;
}

void GUI_ParticleConfig::Open(const std::string& folder)
{
    if (BOpened)
        return;
    CloseAll();
    // Each file loads its texture, which gets no storage unless the device's context is current
    // on this thread (the particles then draw as bare squares of their vertex colour).
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    GFileList files;
    files.AddFiles(folder + "/*.txt");
    // Find returns the first match, so when two files carry the same Name the one whose file name
    // sorts first wins, whatever order the folder listing had.
    std::sort(files.Files.begin(), files.Files.end());
    for (const std::string& name : files.Files)
    {
        auto* config = new GUI_ParticleConfig();
        config->Load(folder + "/" + name);
    }
    engine->UnlockRenderer();
    // Set even when the folder had no files, so Find does not read it again on each miss.
    BOpened = true;
}

GUI_ParticleConfig* GUI_ParticleConfig::Find(const std::string& name)
{
    // This reads the default folder; any other folder has to be opened beforehand.
    if (!BOpened)
        Open();
    for (GUI_ParticleConfig* config : All)
        if (config->Name == name)
            return config;
    return nullptr;
}

void GUI_ParticleConfig::Load(const std::string& file)
{
    IniLoader ini;
    ini.LoadSection("config", file);
    Name = ini.GetValue("Name");
    TextureName = ini.GetValue("TextureName");
    if (!TextureName.empty())
        Texture.SetTexture(TextureName);
    MinXVelocity = ini.GetValueF("MinXVelocity", 0);
    MaxXVelocity = ini.GetValueF("MaxXVelocity", 0);
    MinYVelocity = ini.GetValueF("MinYVelocity", 0);
    MaxYVelocity = ini.GetValueF("MaxYVelocity", 0);
    AlphaFalloff = ini.GetValueF("AlphaFalloff", 0);
    SizeFalloff = ini.GetValueF("SizeFalloff", 0);
    SpeedFalloff = ini.GetValueF("SpeedFalloff", 0);
    XScatter = ini.GetValueF("XScatter", 0);
    YScatter = ini.GetValueF("YScatter", 0);
    MinSize = ini.GetValueF("MinSize", 0);
    MaxSize = ini.GetValueF("MaxSize", 0);
    ParticlesPerSecond = ini.GetValueF("ParticlesPerSecond", 0);
    // Written as a number and truncated: "12.5" gives 12.
    InitialParticles = int(std::clamp(ini.GetValueF("InitialParticles", 0), -1e6f, 1e6f));
    Lifetime = ini.GetValueF("Lifetime", 0);
}
