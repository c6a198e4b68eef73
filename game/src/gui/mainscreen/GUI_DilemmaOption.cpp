/*
 * Shows one option and carries out its choice. Resize derives the frame and the button from the
 * rectangle the dialog gives the panel. The button holds the panel's own address and passes it to
 * the static Select, which finds the option through it, so the address must stay valid for as long
 * as the button can be clicked.
 */
#include "GUI_DilemmaOption.h"

#include <algorithm>

#include "APP_Game.h"
#include "GUI_ButtonText.h"
#include "GUI_Dilemma.h"
#include "GUI_NextTurn.h"
#include "GUI_TextureCache.h"
#include "GUI_TopStrip.h"
#include "LibTextEngine.h"
#include "SIM_DilemmaOption.h"

GUI_DilemmaOption::GUI_DilemmaOption(SIM_DilemmaOption* option) : POption(option)
{
    PSelect = new GUI_ButtonText("DILEMMA_OPTION_SELECT", Select, reinterpret_cast<unsigned long>(this));
    PSelect->SetTooltip("DILEMMA_OPTION_SELECT_TOOLTIP", TOOLTIP_DELAY);
    AddButton(PSelect);
    PSelect->ClickSound = SOUND_HEAVYCLICK;
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
}

void GUI_DilemmaOption::Resize()
{
    Frame = RECT{Rect.left + FRAME_LEFT, Rect.top, Rect.right - FRAME_RIGHT, Rect.bottom - FRAME_BOTTOM};
    Background.SetPosition(Frame, BORDER, true);
    // At least as wide as its label, which would otherwise be drawn smaller than the option's name.
    const int width = std::max(BUTTON_LEFT - BUTTON_RIGHT, PSelect->WidthForLabel());
    // The right edge stays 20 pixels inside the panel and a wider label grows the button
    // leftwards. The least width is 150 - 20 = 130; a label needing 160 puts the left edge 180
    // from the panel's right.
    PSelect->SetPosition(float(Rect.right - BUTTON_RIGHT - width), float(Rect.top + BUTTON_TOP),
                         float(Rect.right - BUTTON_RIGHT), float(Rect.top + BUTTON_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_DilemmaOption::Draw()
{
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    if (POption)
    {
        text.AddQueueString(POption->Name, float(Rect.left + TEXT_LEFT), float(Rect.top + NAME_TOP),
                            game.ColorDarkGrey, 0, LibTextEngine::ALIGN_LEFT);
        text.AddWrappedString(POption->Description, float(Rect.left + TEXT_LEFT), float(Rect.top + DESCRIPTION_TOP),
                              float(Width - TEXT_SIDES), game.ColorMidGrey, -1);
    }
    Background.Draw();
    DrawButtons();
    // Flushing last puts the queued name over the background, although it was queued before the
    // background was drawn.
    text.ProcessTextQueue(-1);
}

void GUI_DilemmaOption::Select(unsigned long optionWindow)
{
    auto* panel = reinterpret_cast<GUI_DilemmaOption*>(optionWindow);
    SIM_DilemmaOption* option = panel ? panel->POption : nullptr;
    // When Choose returns false the dialog stays open and nothing is refreshed.
    if (!option || !option->Choose())
        return;
    // Deletes this panel and the button being clicked: nothing of them is used below.
    GUI_Dilemma::Close();
    // Either window may be absent. The refreshes follow Choose so that both show the state the
    // choice left behind.
    if (GUI_NextTurn::PTheWindow)
        GUI_NextTurn::Refresh();
    if (GUI_TopStrip::PTheWindow)
        GUI_TopStrip::PTheWindow->Refresh();
}
