/*
 * Owns the loaded effects in a map keyed by file name and forwards start and end calls to them.
 * Lookups give a pointer the manager keeps, valid until Release or destruction.
 */
#include "GUI_ShaderManager.h"

#include "GDebugEngine.h"
#include "RenderFiles.h"

GUI_ShaderManager& GUI_GetShaderManager()
{
    static GUI_ShaderManager manager;
    return manager;
}

GUI_ShaderManager::~GUI_ShaderManager()
{
    for (auto& entry : Effects)
        delete entry.second;
}

void GUI_ShaderManager::LoadShaders(const std::string& pattern)
{
    for (const std::string& path : RenderFiles::MatchFiles(pattern))
    {
        GShaderEffect* effect = new GShaderEffect();
        effect->Load(path);
        // Names carry no folder, so two paths can collide: the first loaded stays, and the later
        // one is deleted here because emplace did not take it.
        if (!Effects.emplace(effect->GetName(), effect).second)
            delete effect;
    }
}

GShaderEffect* GUI_ShaderManager::GetShader(const std::string& name)
{
    auto found = Effects.find(name);
    if (found != Effects.end())
        return found->second;
    GetDebug().ErrorOut(("Shader not found: " + name).c_str());
    return &NoEffect;
}

void GUI_ShaderManager::StartShader(const std::string& name)
{
    GetShader(name)->Begin();
}

void GUI_ShaderManager::EndShader(const std::string& name)
{
    GetShader(name)->End();
}

void GUI_ShaderManager::Release()
{
    for (auto& entry : Effects)
    {
        entry.second->Release();
        delete entry.second;
    }
    Effects.clear();
}
