/*
 * Lays out a grid of result cards made from the speech manager's effects and draws them inside the
 * panel. Initialise builds the cards and places them, and Resize can place them again at any later
 * size. ShowData only sets a flag on each card, so the results appear at the next Draw without a
 * new layout.
 */
#include "GUI_SpeechEffects.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_SpeechEffect.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_SpeechManager.h"

GUI_SpeechEffects::GUI_SpeechEffects()
{
    Title = GTranslation::GetString(TITLE_KEY);
    Background.SetTexture(BACKGROUND);
}

GUI_SpeechEffects::~GUI_SpeechEffects()
{
    // A placed card is also a child: detached first, so that each is deleted once.
    for (GUI_SpeechEffect* card : Icons)
    {
        RemoveChild(card);
        delete card;
    }
}

void GUI_SpeechEffects::Initialise()
{
    Populate();
    Resize();
}

void GUI_SpeechEffects::Populate()
{
    // Populate only appends, so it must run on an empty panel; a second run would double the
    // cards.
    GASSERT(Icons.empty());
    for (const SIM_SpeechManager::SpeechEffect& effect : SIM_GetSpeechManager().Effects)
        if (effect.PGroup)
            Icons.push_back(new GUI_SpeechEffect(effect.PGroup, effect.Value));
}

void GUI_SpeechEffects::ShowData()
{
    for (GUI_SpeechEffect* card : Icons)
        card->BShowData = true;
}

void GUI_SpeechEffects::Resize()
{
    const RECT& a = Rect;
    ClientRect = {a.left + SIDE, a.top + TOP, a.right - SIDE, a.bottom - BOTTOM};
    const RECT& q = ClientRect;
    // Whole pixels only: a client width of 1150 gives columns of 287 and leaves 2 pixels free at
    // the right.
    const int cw = (q.right - q.left) / COLUMNS;
    int y = q.top, column = 0;
    for (GUI_SpeechEffect* card : Icons)
    {
        // Detached even if it is placed again below, so that a repeated Resize does not add a card
        // twice and a card that no longer fits is not drawn.
        RemoveChild(card);
        if (y > q.bottom)
            continue;
        AddChild(card);
        card->SetPosition(float(q.left + column * cw), float(y), float(q.left + (column + 1) * cw),
                          float(y + ROW_HEIGHT));
        card->Resize();
        if (++column == COLUMNS)
        {
            column = 0;
            y += ROW_HEIGHT;
        }
    }
    Background.SetPosition(a, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_SpeechEffects::Draw()
{
    if (!BVisible)
        return;
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, *this, TITLE_TOP, game.ColorBlack);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    // Draws the texts the cards have queued while the viewport is still clipped to the panel.
    text.ProcessTextQueue(-1);
    engine->RestoreViewport();
}
