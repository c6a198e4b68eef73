#include "APP_RenderHooks.h"

#include "GEngine.h"
#include "GUI_MinisterPortrait.h"
#include "SIM_MinisterPortrait.h"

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

void APP_RenderHooks::BeginPortraitComposition()
{
    delete PCompositor;
    PCompositor = new GUI_MinisterPortrait;
}

void APP_RenderHooks::EndPortraitComposition()
{
    delete PCompositor;
    PCompositor = nullptr;
}

bool APP_RenderHooks::ComposeMinisterPortrait(SIM_MinisterPortrait& portrait)
{
    if (!PCompositor || !GEngine::GetEngine()->HasDevice())
        return false;
    PCompositor->SetMinister(&portrait);
    return portrait.BCached;
}

APP_RenderHooks& APP_GetRenderHooks()
{
    static APP_RenderHooks hooks;
    return hooks;
}
