#include "APP_RenderHooks.h"

#include "GEngine.h"

void APP_RenderHooks::LockRenderer(const char* file, int line)
{
    GEngine::GetEngine()->LockRenderer(file, line);
}

void APP_RenderHooks::UnlockRenderer()
{
    GEngine::GetEngine()->UnlockRenderer();
}

bool APP_RenderHooks::HasTexture(const std::string& name)
{
    return GEngine::GetEngine()->HasTexture(name);
}

void APP_RenderHooks::ReleaseTexture(const std::string& name)
{
    GEngine::GetEngine()->ReleaseTexture(name);
}

APP_RenderHooks& APP_GetRenderHooks()
{
    static APP_RenderHooks hooks;
    return hooks;
}
