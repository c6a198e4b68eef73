/*
 * Owns the emitters through a live and a retired list and moves them between the two.
 * CreateEmmiter prefers a retired emitter of the same effect; a new one joins the live list from
 * its own constructor. Draw steps the live emitters and then retires the inactive ones.
 */
#include "GUI_ParticleManager.h"

#include "GUI_ParticleConfig.h"
#include "GUI_ParticleEmmiter.h"

#include <cstdlib>

void GUI_ParticleManager::DeleteAll()
{
    // Each emitter leaves its list in its destructor.
    while (!Emmiters.empty())
        delete Emmiters.front();
    while (!CachedEmmiters.empty())
        delete CachedEmmiters.front();
}

void GUI_ParticleManager::Open(const std::string& folder)
{
    // Emitters and configurations go before the lists that hold them, however the program
    // ends (a start-up that fails half-way included).
    static const bool cleanUpAtExit = std::atexit([] {
        DeleteAll();
        GUI_ParticleConfig::CloseAll();
    }) == 0;
    (void)cleanUpAtExit;
    // Emitters keep plain pointers to their configurations, so they have to be deleted first.
    DeleteAll();
    GUI_ParticleConfig::CloseAll();
    GUI_ParticleConfig::Open(folder);
}

GUI_ParticleEmmiter* GUI_ParticleManager::CreateEmmiter(const char* name, V2 position)
{
    std::string effect = name ? name : "";
    for (auto it = CachedEmmiters.begin(); it != CachedEmmiters.end(); ++it)
    {
        GUI_ParticleEmmiter* emmiter = *it;
        if (emmiter->EffectName != effect)
            continue;
        // The erase invalidates the iterator, which is why the emitter was copied out above and
        // the loop is left by returning.
        CachedEmmiters.erase(it);
        Emmiters.push_back(emmiter);
        emmiter->Restart(position);
        return emmiter;
    }
    return new GUI_ParticleEmmiter(effect, position);
}

void GUI_ParticleManager::Draw()
{
    for (GUI_ParticleEmmiter* emmiter : Emmiters)
        emmiter->Draw();
    // A second pass, so the list does not change while the emitters are being drawn.
    for (auto it = Emmiters.begin(); it != Emmiters.end();)
    {
        if ((*it)->Active)
        {
            ++it;
            continue;
        }
        CachedEmmiters.push_back(*it);
        it = Emmiters.erase(it);
    }
}

void GUI_ParticleManager::KillActiveEmmiters()
{
    while (!Emmiters.empty())
        delete Emmiters.front();
}
