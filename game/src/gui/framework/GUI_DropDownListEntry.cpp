/*
 * Handles the click, drawing and pointer shape of a choice. A click passes the text to the owner's
 * box, folds the container and then runs the callback, so the callback finds the new value and a
 * closed list.
 */
#include "GUI_DropDownListEntry.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_DropDownList.h"
#include "GUI_DropDownListContainer.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"

bool GUI_DropDownListEntry::CheckClick(float x, float y)
{
    if (!MouseInside())
        return false;
    // Kept in a local because the callback may delete the list and this row with it; after the
    // callback no member may be touched.
    GUI_DropDownList* owner = POwnerList;
    owner->SetText(Text);
    owner->PContainer->Fold();
    if (owner->PSelectionCallback)
        owner->PSelectionCallback(0);
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    return true;
}

void GUI_DropDownListEntry::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->FillRect(&Rect, MouseInside() ? GUI_DropDownList::FIELD_COLOUR : GUI_DropDownList::ROW_COLOUR);
    engine->FrameRect(&Rect, GUI_DropDownList::FRAME_COLOUR);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Text, float(Rect.left), float(Rect.top), GetGame().ColorBlack,
                                   float(Width - GUI_DropDownList::ROW_INDENT), LibTextEngine::ALIGN_RIGHT);
}

void GUI_DropDownListEntry::ProcessInput()
{
    GUI_WindowBase::ProcessInput();
    if (MouseInside())
        SetCursorClickable();
}
