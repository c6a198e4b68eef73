#pragma once
// The shader effects of the shader folder, loaded once at start-up and handed out by file name.

#include "GShaderEffect.h"

#include <map>
#include <string>

class GUI_ShaderManager
{
  public:
    virtual ~GUI_ShaderManager();

    void LoadShaders(const std::string& pattern);
    // The effect of that name; an unknown name is logged and gives an effect that does nothing.
    GShaderEffect* GetShader(const std::string& name);
    void StartShader(const std::string& name);
    void EndShader(const std::string& name);
    void Release();

  private:
    std::map<std::string, GShaderEffect*> Effects;
    GShaderEffect NoEffect;
};

GUI_ShaderManager& GUI_GetShaderManager();
