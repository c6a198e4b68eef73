/*
 * Ties a text box, which holds the value, to a container, which holds the choices. Rows added here
 * go into the container's list and become its children only while it is unfolded. A click inside
 * the field toggles the container, and a chosen row writes back through SetText.
 */
#include "GUI_DropDownList.h"

#include "GEngine.h"
#include "GUI_DropDownListContainer.h"
#include "GUI_DropDownListEntry.h"
#include "GUI_Sounds.h"
#include "GUI_TextEditWindow.h"

GUI_DropDownList::GUI_DropDownList()
{
    PContainer = new GUI_DropDownListContainer(this);
    PTextField = AddNewChild<GUI_TextEditWindow>("", MAX_LENGTH);
}

GUI_DropDownList::~GUI_DropDownList()
{
    delete PContainer;
}

void GUI_DropDownList::AddEntry(const std::string& text)
{
    // A row added while the list is open gets no place and is not shown until the next Unfold.
    PContainer->Rows.push_back(new GUI_DropDownListEntry(text, this));
    PTextField->SetText(text);
}

void GUI_DropDownList::SetText(const std::string& text)
{
    PTextField->SetText(text);
}

std::string GUI_DropDownList::GetText() const
{
    return PTextField->GetText();
}

void GUI_DropDownList::Draw()
{
    // Laid over the field anew on each draw, so the box follows when the list is moved or resized.
    PTextField->SetPosition(float(Rect.left), float(Rect.top), float(Rect.right), float(Rect.bottom));
    GEngine* engine = GEngine::GetEngine();
    engine->FillRect(&Rect, FIELD_COLOUR);
    engine->FrameRect(&Rect, FRAME_COLOUR);
    DrawChildren();
}

bool GUI_DropDownList::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    // The box takes the click and the keyboard; what it answers does not matter here.
    GUI_WindowBase::CheckClick(x, y);
    if (!MouseInside())
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    if (PContainer->BUnfolded)
        PContainer->Fold();
    else
        PContainer->Unfold();
    return true;
}

void GUI_DropDownList::ProcessInput()
{
    GUI_WindowBase::ProcessInput();
    if (MouseInside())
        SetCursorClickable();
}
