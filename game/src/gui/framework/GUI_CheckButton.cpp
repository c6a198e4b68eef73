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
    // The panel and its text stand on the square's middle line whatever the button's height (a
    // group or a row may give it more or less than the square's), as they do in a button of the
    // square's own height.
    const int middle = Rect.top + BOX_Y;
    LabelRect = RECT{Rect.left + LABEL_LEFT, middle - LABEL_HALF_HEIGHT, Rect.right - LABEL_RIGHT_INSET,
                     middle + LABEL_HALF_HEIGHT};
    LabelPanel.SetPosition(LabelRect, LABEL_BORDER, true);
    LabelPanel.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    // At once, so that the label lies above its panel.
    // A label longer than its panel is drawn smaller, inside it.
    GetTextEngine().AddQueueStringFitted(Label, float(LabelRect.left), float(middle - (BOX_Y - LABEL_TEXT_Y)),
                                         game.ColorBlack, float(LabelRect.right - LabelRect.left),
                                         LibTextEngine::ALIGN_LEFT, float(LabelRect.right - LabelRect.left - LABEL_PAD));
    GetTextEngine().ProcessTextQueue(-1);
}
