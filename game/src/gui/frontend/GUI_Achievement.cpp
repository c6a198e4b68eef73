/*
 * Builds an achievement's tile in steps that must keep their order. The constructor copies the
 * icon, lock state and colour and makes the description child; Initialise lays them out from the
 * tile's rectangle, which must be set by then; Draw reads the icon's placed corners. The title is
 * read from the achievement at each draw, so the achievement must outlive the tile.
 */
#include "GUI_Achievement.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_ShaderManager.h"
#include "GUI_TextContainer.h"
#include "LibTextEngine.h"
#include "SIM_Achievement.h"

GUI_Achievement::GUI_Achievement(SIM_Achievement* achievement) : PAchievement(achievement)
{
    IconSprite.SetTexture(achievement->Icon);
    IconSprite.width = IconSprite.height = ICON_SIZE;
    BUnlocked = achievement->Unlocked;
    TextColour = BUnlocked ? UNLOCKED_COLOUR : LOCKED_COLOUR;
    PDescription = AddNewChild<GUI_TextContainer>();
}

void GUI_Achievement::Initialise()
{
    IconSprite.PlaceLocal(float(Rect.left + ICON_CENTRE_X), float((Rect.top + Rect.bottom) / 2));
    IconSprite.ClampTexelsToPixels();
    // Read after the icon is placed: centre 74 plus half of 128 puts its right edge about 138 from
    // the tile's left, so the text starts near 148.
    const int iconRight = int(IconSprite.vertices[3].x);
    PDescription->Colour = TextColour;
    PDescription->Initialise(PAchievement->Description,
                             RECT{iconRight + TEXT_GAP, Rect.top + DESCRIPTION_TOP, Rect.right - DESCRIPTION_RIGHT,
                                  Rect.bottom - DESCRIPTION_BOTTOM});
    // A faint text has nothing to scroll to: its bar stays away.
    if (!BUnlocked)
        PDescription->PScrollBar->BVisible = false;
}

void GUI_Achievement::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    if (BUnlocked)
        IconSprite.Draw();
    else
    {
        GUI_ShaderManager& shaders = GUI_GetShaderManager();
        shaders.StartShader(LOCKED_SHADER);
        IconSprite.Draw();
        shaders.EndShader(LOCKED_SHADER);
    }
    engine->SetLinearFilter();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const float nameLeft = IconSprite.vertices[3].x + float(TEXT_GAP);
    game.SetFont(APP_Game::FONT_BOLD);
    text.AddQueueString(PAchievement->Title, nameLeft, float(Rect.top + NAME_TOP), TextColour,
                        float(Rect.right) - nameLeft - float(DESCRIPTION_RIGHT), LibTextEngine::ALIGN_LEFT);
    // Flushes the title while the bold font is still set, before the description's font replaces
    // it.
    text.ProcessTextQueue(-1);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    text.ProcessTextQueue(-1);
}
