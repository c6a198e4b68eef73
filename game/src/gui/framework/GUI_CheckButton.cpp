#include "GUI_CheckButton.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "LibTextEngine.h"

GUI_CheckButton::GUI_CheckButton(const char* labelKey, void (*callback)(unsigned long),
                                 unsigned long userData)
    : GUI_ButtonBase(callback, userData)
{
    Label = GTranslation::GetString(labelKey ? labelKey : "").substr(0, MAX_LABEL);
    BoxSprite.width = BoxSprite.height = BOX_SIZE;
    TickSprite.width = TickSprite.height = BOX_SIZE;
    LabelPanel.SetTexture(GUI_TextureCache::TEXTURECACHE_HIGHLIGHT);
}

void GUI_CheckButton::SetRawText(const char* text)
{
    Label = std::string(text ? text : "").substr(0, MAX_LABEL);
}

bool GUI_CheckButton::CheckClick(float x, float y)
{
    // The label takes no clicks.
    if (!BoxSprite.IsPointInside(x, y))
        return false;
    BChecked = !BChecked;
    Click();
    return true;
}

void GUI_CheckButton::Process()
{
    GUI_ButtonBase::Process();
}

void GUI_CheckButton::Draw()
{
    GUI_ButtonBase::Draw();
    GEngine* engine = GEngine::GetEngine();
    const float cx = float(Rect.left + BOX_X), cy = float(Rect.top + BOX_Y);
    engine->SetTextureByName(BOX_TEXTURE);
    BoxSprite.PlaceLocal(cx, cy);
    BoxSprite.Draw();
    if (BChecked)
    {
        engine->SetTextureByName(TICK_TEXTURE);
        TickSprite.PlaceLocal(cx, cy);
        TickSprite.Draw();
    }
    LabelRect = RECT{Rect.left + LABEL_LEFT, Rect.top + LABEL_INSET_Y, Rect.right - LABEL_RIGHT_INSET,
                     Rect.bottom - LABEL_INSET_Y};
    LabelPanel.SetPosition(LabelRect, LABEL_BORDER, true);
    LabelPanel.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    // At once, so that the label lies above its panel.
    GetTextEngine().AddQueueString(Label, float(LabelRect.left), float(Rect.top + LABEL_TEXT_Y),
                                   game.ColorBlack, float(LabelRect.right - LabelRect.left),
                                   LibTextEngine::ALIGN_LEFT);
    GetTextEngine().ProcessTextQueue(-1);
}
