/*
 * Draws a fixed table of labels and names in two columns, copying the texts in the constructor,
 * measuring the labels in Resize to place the second column, and queuing the rows in Draw.
 */
#include "GUI_Credits.h"

#include "APP_Game.h"
#include "GUI_TextOwner.h"
#include "LibTextEngine.h"

#include <algorithm>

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
    // Runs after the labels are copied and the side border is widened, since the names' column is
    // worked out from both.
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
    // The names start at the centre, or further right where a label would run into them.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    int widestLabel = 0;
    for (const std::string& label : Labels)
        widestLabel = std::max(widestLabel, text.GetStringLength(label));
    // The window is 660 wide and the client area starts 36 in, so a label wider than 330 - 36 - 16
    // = 278 pixels moves the column right of the centre.
    NamesLeft = std::max((Rect.left + Rect.right) / 2, int(ClientArea.left) + widestLabel + NAME_GAP);
    GUI_WindowBase::Resize();
}

void GUI_Credits::Draw()
{
    GUI_Dialog::Draw();
    GUI_TextOwner owner(this);
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    for (int r = 0; r < ROWS; ++r)
    {
        const float y = float(ClientArea.top + FIRST_ROW + ROW_STEP * r);
        text.AddQueueString(Labels[r], float(ClientArea.left), y, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(Names[r], float(NamesLeft), y, game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    }
    text.ProcessTextQueue(-1);
}
