#include "GUI_GameBackground.h"

#include "GEngine.h"

GUI_GameBackground::GUI_GameBackground()
{
    Sprite.SetTexture("ui_mainmenu_backdrop.jpg");
    Resize();
}

void GUI_GameBackground::Resize()
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    float side = float(mode.Width > MIN_SIDE ? mode.Width : MIN_SIDE);
    Sprite.width = side;
    Sprite.height = side;
    Sprite.PlaceLocal(float(mode.Width / 2), float(mode.Height / 2));
}

void GUI_GameBackground::Draw()
{
    GEngine::GetEngine()->ClearScreen(0xFFFFFFFF);
    Sprite.Draw();
}

GUI_GameBackground& GUI_GetGameBackground()
{
    static GUI_GameBackground background;
    return background;
}
