#include "GUI_DropDownListContainer.h"

#include "GUI_DropDownList.h"
#include "GUI_DropDownListEntry.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

GUI_DropDownListContainer::~GUI_DropDownListContainer()
{
    if (GUI_WindowManager::_active)
        Fold();
    for (GUI_DropDownListEntry* row : Rows)
    {
        RemoveChild(row);
        delete row;
    }
    Rows.clear();
}

void GUI_DropDownListContainer::Unfold()
{
    if (BUnfolded)
        return;
    BUnfolded = 1;
    const RECT list = POwnerList->Rect;
    const float left = float(list.left + GUI_DropDownList::ROW_INDENT), right = float(list.right);
    float y = float(list.bottom);
    for (GUI_DropDownListEntry* row : Rows)
    {
        row->SetPosition(left, y, right, y + GUI_DropDownList::ROW_HEIGHT);
        AddChild(row);
        y += GUI_DropDownList::ROW_HEIGHT;
    }
    SavedRect = Rect;
    // Ends at the top of the last row; rows test the pointer against their own rectangles, so
    // the last one is still reached.
    SetPosition(left, float(list.bottom), right, y - GUI_DropDownList::ROW_HEIGHT);
    AddToGUI();
    SetModal(true);
}

void GUI_DropDownListContainer::Fold()
{
    if (!BUnfolded)
        return;
    BUnfolded = 0;
    for (GUI_DropDownListEntry* row : Rows)
        RemoveChild(row);
    SetPosition(float(SavedRect.left), float(SavedRect.top), float(SavedRect.right), float(SavedRect.bottom));
    RemoveFromGUI();
    SetModal(false);
}

bool GUI_DropDownListContainer::CheckClick(float x, float y)
{
    // A row that takes the click has folded the list and run the owner's callback, which may
    // have deleted the list: nothing of it is touched afterwards.
    for (size_t i = 0; i < Children.size(); ++i)
        if (Children[i]->CheckClick(x, y))
            return true;
    if (!MouseInside() && BUnfolded)
        Fold();
    return false;
}

void GUI_DropDownListContainer::Draw()
{
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
