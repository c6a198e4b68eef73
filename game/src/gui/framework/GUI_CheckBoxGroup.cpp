/*
 * Offers a row of check boxes of which one is chosen, under a title and inside a frame. Each
 * option's number travels as its button's user data, and CurrentValue follows the checked box.
 * SetValue chooses from code without a sound, CheckClick from the mouse with one. Resize must
 * follow the adding of options, as it shares out the row.
 */
#include "GUI_CheckBoxGroup.h"

#include "APP_Game.h"
#include "GUI_CheckButton.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"

#include <utility>

GUI_CheckBoxGroup::GUI_CheckBoxGroup(std::string title) : Title(std::move(title))
{
    Frame.SetTexture(FRAME_TEXTURE);
}

void GUI_CheckBoxGroup::AddOption(int value)
{
    auto* box =
        new GUI_CheckButton(value == NO_LIMIT ? "NOLIMIT" : "", nullptr, static_cast<unsigned long>(value));
    if (value != NO_LIMIT)
        box->SetRawText(std::to_string(value).c_str());
    // The window's button list and Options hold the same pointer; Options is what the choice and
    // the layout walk through.
    AddButton(box);
    Options.push_back(box);
}

void GUI_CheckBoxGroup::SetValue(int value)
{
    // Kept even when no option carries the value, in which case every box ends up unchecked.
    CurrentValue = value;
    for (GUI_CheckButton* option : Options)
        option->BChecked = static_cast<int>(option->UserData) == value;
}

bool GUI_CheckBoxGroup::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    GUI_CheckButton* taker = nullptr;
    for (GUI_CheckButton* option : Options)
        if (option->CheckClick(x, y))
        {
            taker = option;
            break;
        }
    if (!taker)
        return false;
    // Whatever the box's own flip did, the choice is the box that was clicked.
    for (GUI_CheckButton* option : Options)
        option->BChecked = false;
    taker->BChecked = true;
    CurrentValue = static_cast<int>(taker->UserData);
    GUI_GetSounds().PlayGUISound(SOUND_HEAVYCLICK, 1.0f);
    return true;
}

void GUI_CheckBoxGroup::Resize()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    int total = 0;
    for (GUI_CheckButton* option : Options)
        total += text.GetStringLength(option->Label) + SLOT_EXTRA;
    // Centres the row: slots totalling 200 in a width of 300 start 50 in. A row wider than the
    // group sticks out equally on both sides.
    float x = float(Rect.left) + float(Width - total) * 0.5f;
    for (GUI_CheckButton* option : Options)
    {
        const float slot = float(text.GetStringLength(option->Label) + SLOT_EXTRA);
        option->SetPosition(x, float(Rect.top + OPTIONS_TOP), x + slot, float(Rect.bottom));
        x += slot;
    }
    Frame.SetTexture(FRAME_TEXTURE);
    Frame.SetPosition(Rect, FRAME_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_CheckBoxGroup::Draw()
{
    Frame.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Title, float(Rect.left), float(Rect.top + TITLE_Y), game.ColorBlack,
                                   float(Width), LibTextEngine::ALIGN_CENTER);
    DrawButtons();
    GetTextEngine().ProcessTextQueue(-1);
}
