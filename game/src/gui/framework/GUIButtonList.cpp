/*
 * Passes clicks, input processing and drawing to the buttons in the order they were added. Clicks
 * skip hidden and disabled buttons, drawing skips hidden ones and ProcessInput skips none.
 * ClearButtons, also run by the destructor, deletes whatever RemoveButton has not handed back.
 */
#include "GUIButtonList.h"

#include "GDebugEngine.h"
#include "GUI_ButtonBase.h"
#include "GUI_InputManager.h"
#include "GUI_TextOwner.h"
#include "LibTextEngine.h"

#include <algorithm>

GUIButtonList::~GUIButtonList()
{
    ClearButtons();
}

void GUIButtonList::AddButton(GUI_ButtonBase* button)
{
    GAssert(button != nullptr, "GUI_ButtonList", 31, "%s", "but");
    Buttons.push_back(button);
}

void GUIButtonList::RemoveButton(GUI_ButtonBase* button)
{
    GAssert(button != nullptr, "GUI_ButtonList", 23, "%s", "but");
    Buttons.erase(std::remove(Buttons.begin(), Buttons.end(), button), Buttons.end());
}

void GUIButtonList::ClearButtons()
{
    std::vector<GUI_ButtonBase*> buttons;
    // Emptied before the deletes, so a button's destructor that reaches this list finds it empty
    // instead of changing the vector being walked.
    buttons.swap(Buttons);
    for (GUI_ButtonBase* button : buttons)
        delete button;
}

bool GUIButtonList::CheckClick()
{
    const float x = GUI_GetInput().MouseX, y = GUI_GetInput().MouseY;
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        GUI_ButtonBase* button = Buttons[i];
        if (!button->BVisible || !button->BEnabled)
            continue;
        if (button->CheckClick(x, y))
            return true;
    }
    return false;
}

void GUIButtonList::ProcessInput()
{
    // By index, so a button added during Process cannot leave a stale iterator.
    for (size_t i = 0; i < Buttons.size(); ++i)
        Buttons[i]->Process();
}

void GUIButtonList::DrawButtons()
{
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i]->BVisible)
        {
            GUI_TextOwner owner(Buttons[i]);
            Buttons[i]->Draw();
        }
    GetTextEngine().ProcessTextQueue(-1);
}
