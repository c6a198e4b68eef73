/*
 * Wraps one device effect: Load builds it from a file, Begin and End bracket the draws that use
 * it, and Release gives it back. Effect is the state they share, and while it is null the calls on
 * it are skipped. Begin and End each read the engine's shader switch, so it must keep its value
 * between them, or a begun effect stays open.
 */
#include "GShaderEffect.h"

GShaderEffect::~GShaderEffect()
{
    Release();
}

void GShaderEffect::Load(const std::string& path)
{
    // Set before the shader switch is read, so an effect that is disabled or fails to load can
    // still be filed by name. Either slash ends the folder part: "fx/glow.fx" gives "glow.fx".
    size_t slash = path.find_last_of("/\\");
    Name = slash == std::string::npos ? path : path.substr(slash + 1);
    GEngine* engine = GEngine::GetEngine();
    if (!engine->BShadersEnabled)
        return;
    int result = engine->LoadEffect(path, &Effect);
    engine->Debug("Creating shader from file:[%s]", path.c_str());
    if (result < 0)
    {
        engine->Error(0, "Load Shader Effect failed");
        Effect = nullptr;
    }
}

void GShaderEffect::Release()
{
    if (Effect)
        Effect->Release();
    Effect = nullptr;
}

void GShaderEffect::Begin()
{
    GEngine* engine = GEngine::GetEngine();
    if (!engine->BShadersEnabled || !Effect)
        return;
    void* technique = nullptr;
    unsigned int passes = 1;
    if (Effect->FindNextValidTechnique(nullptr, &technique) < 0 || !technique)
        engine->Error(0, "Shader Effect failed to find technique");
    if (Effect->SetTechnique(technique) < 0)
        engine->Error(0, "failed");
    if (Effect->Begin(&passes, 0) < 0)
        engine->Error(0, "failed");
    Effect->BeginPass(0);
}

void GShaderEffect::End()
{
    if (!GEngine::GetEngine()->BShadersEnabled || !Effect)
        return;
    Effect->EndPass();
    Effect->End();
}

void GShaderEffect::CommitChanges()
{
    if (Effect && Effect->CommitChanges() < 0)
        GEngine::GetEngine()->Error(0, "GShaderEffect::CommitChanges failed");
}

void GShaderEffect::SetVariable(const std::string& name, float value)
{
    if (!GEngine::GetEngine()->BShadersEnabled || !Effect)
        return;
    if (Effect->SetFloatValue(name, value) < 0)
        GEngine::GetEngine()->Error(0, "GShaderEffect::SetVariable failed");
}

void GShaderEffect::SetVariable(const std::string& name, float a, float b)
{
    if (!GEngine::GetEngine()->BShadersEnabled || !Effect)
        return;
    if (Effect->SetFloat2Value(name, a, b) < 0)
        GEngine::GetEngine()->Error(0, "GShaderEffect::SetVariable failed");
}
