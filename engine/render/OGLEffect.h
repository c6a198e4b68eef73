#pragma once
// A shader effect made of one GLSL program built from "<base>_vs.glsl" and "<base>_fs.glsl",
// behind the effect interface of techniques and passes.

#include "GEngine.h"

#include <string>

class OGLEffect : public GEngine::IEffect
{
  public:
    explicit OGLEffect(const std::string& path);
    ~OGLEffect() override;

    int FindNextValidTechnique(void* previous, void** technique) override;
    int SetTechnique(void* technique) override;
    int Begin(unsigned int* passes, unsigned int flags) override;
    int BeginPass(unsigned int pass) override;
    int CommitChanges() override;
    int EndPass() override;
    int End() override;
    int SetFloatValue(const std::string& name, float value) override;
    int SetFloat2Value(const std::string& name, float a, float b) override;

    unsigned Program = 0;
};
