#pragma once
// One shader effect as the screens use it: begin, set variables, draw, end. Without a device
// effect (not loaded, or failed to build) every operation does nothing.

#include "GEngine.h"

#include <string>

class GShaderEffect
{
  public:
    GShaderEffect() = default;
    ~GShaderEffect();
    GShaderEffect(const GShaderEffect&) = delete;
    GShaderEffect& operator=(const GShaderEffect&) = delete;

    void Load(const std::string& path);
    void Release();
    void Begin();
    void End();
    void CommitChanges();
    void SetVariable(const std::string& name, float value);
    void SetVariable(const std::string& name, float a, float b);

    bool IsLoaded() const { return Effect != nullptr; }
    const std::string& GetName() const { return Name; }

  private:
    GEngine::IEffect* Effect = nullptr;
    std::string Name;
};
