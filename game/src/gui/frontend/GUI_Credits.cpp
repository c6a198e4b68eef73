#include "GUI_Credits.h"

#include "APP_Game.h"
#include "GUI_TextOwner.h"
#include "LibTextEngine.h"

GUI_Credits::GUI_Credits() : GUI_Dialog(true)
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    BorderSide += EXTRA_SIDE;
    for (int r = 0; r < ROWS; ++r)
    {
        Labels[r] = LABELS[r];
        Names[r] = NAMES[r];
    }
    Resize();
    SetTitle("MAINMENU_CREDITS");
}

GUI_Credits::~GUI_Credits()
{
    LeaveTheWindow();
}

void GUI_Credits::Create()
{
    Replace();
}

void GUI_Credits::Resize()
{
    PlaceCentral();
    UpdateClientArea();
    GUI_WindowBase::Resize();
}

void GUI_Credits::Draw()
{
    GUI_Dialog::Draw();
    GUI_TextOwner owner(this);
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float centre = float(Rect.left + Rect.right) / 2;
    for (int r = 0; r < ROWS; ++r)
    {
        const float y = float(ClientArea.top + FIRST_ROW + ROW_STEP * r);
        text.AddQueueString(Labels[r], float(ClientArea.left), y, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(Names[r], centre, y, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    }
    text.ProcessTextQueue(-1);
}
