/*
 * Sizes the flag from the current video mode, through Layout, both when a new one is set and on a
 * resize.
 */
#include "GUI_Flag.h"

#include "GEngine.h"

void GUI_Flag::SetFlag(const std::string& name)
{
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer("GUI_Flag", 15);
    SetTexture(name);
    Layout();
    engine->UnlockRenderer();
}

void GUI_Flag::Resize()
{
    Layout();
}

void GUI_Flag::Layout()
{
    if (!Texture.GetTexture())
        return;
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    width = float(mode.Width);
    // The width again, for a square: at 1366x768 it reaches 299 pixels beyond the top and bottom.
    height = float(mode.Width);
    PlaceLocal(float(mode.Width / 2), float(mode.Height / 2));
}

void GUI_Flag::Draw()
{
    CTexturedSprite::Draw();
}

GUI_Flag& GUI_GetFlag()
{
    static GUI_Flag flag;
    return flag;
}
