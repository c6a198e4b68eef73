/*
 * Announces the outcome of a spin that has already been carried out. The constructor plays the
 * sound, looks up the target perception, builds the description and the value bar, and ends with
 * Resize, which needs both children to exist. Create replaces a dialog already open, or just
 * closes it when there is no action, since the constructor reads the action's target.
 */
#include "GUI_SpinResultsDialog.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_PerceptionValue.h"
#include "GUI_Sounds.h"
#include "GUI_TextContainer.h"
#include "LibTextEngine.h"
#include "SIM_Perception.h"
#include "SIM_SpinEvent.h"

GUI_SpinResultsDialog::GUI_SpinResultsDialog(SIM_SpinEvent* action, bool success, float previousValue)
    : GUI_Dialog(true), PAction(action), BSuccess(success)
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    SetModal(true);
    Description = GTranslation::GetString(success ? "SPINRESULTS_WORKED_DESC" : "SPINRESULTS_FAILED_DESC");
    GUI_GetSounds().Play2DSound(success ? APPLAUSE : BOO, 1.0f);
    SIM_Perception* perception = SIM_GetPerceptions().GetPerception(action->Target);
    GAssert(perception != nullptr, "game/src/GUI_SpinResultDialog", __LINE__, "%s", "pperception");
    if (perception)
        Icon.SetTexture(perception->Icon);
    Icon.width = float(ICON_SIZE);
    Icon.height = float(ICON_SIZE);
    PDescription = AddNewChild<GUI_TextContainer>();
    const int target = int(action->Target);
    // An out-of-range target leaves the name empty instead of reading past NAME_KEYS.
    if (target >= 0 && target < SIM_Perceptions::NUM_PERCEPTIONS)
        PerceptionName = GTranslation::GetString(NAME_KEYS[target]);
    PValue = new GUI_PerceptionValue(perception);
    // Without a perception the bar starts and ends at previousValue. Otherwise a rise from 0.4 to
    // 0.5 initialises it at 0.5 and then shows the change from 0.4 to 0.5.
    PValue->Initialise(perception ? perception->Value : previousValue);
    PValue->ShowChange(previousValue, perception ? perception->Value : previousValue);
    AddChild(PValue);
    Resize();
}

GUI_SpinResultsDialog::~GUI_SpinResultsDialog()
{
    LeaveTheWindow();
}

void GUI_SpinResultsDialog::Resize()
{
    PlaceCentral();
    UpdateClientArea();
    const RECT& c = ClientArea;
    // The icon, 200 wide and centred 100 in, fills the first 200 pixels, so the text starts at
    // 210.
    Icon.PlaceLocal(float(c.left + ICON_CENTRE), float(c.top + c.bottom) / 2);
    const int iconRight = c.left + ICON_CENTRE + ICON_SIZE / 2;
    PDescription->Initialise(Description, RECT{iconRight + GAP, c.top + GAP, c.right, c.bottom - TEXT_BOTTOM});
    // Draw puts the name 24 above this bar, which is 59 above the bottom edge and just under the
    // description, ending at 60.
    PValue->SetPosition(float(iconRight + GAP), float(c.bottom - BAR_TOP), float(c.right), float(c.bottom));
    SetTitle(BSuccess ? "SPINRESULTS_WORKED" : "SPINRESULTS_FAILED");
    GUI_WindowBase::Resize();
}

void GUI_SpinResultsDialog::Draw()
{
    GUI_Dialog::Draw();
    Icon.Draw();
    DrawChildren();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const RECT& bar = PValue->Rect;
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(PerceptionName, float(bar.left), float(bar.top - NAME_RISE), 0xff000000,
                        float(bar.right - bar.left), LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
}

void GUI_SpinResultsDialog::Create(SIM_SpinEvent* action, bool success, float previousValue)
{
    if (action)
        Replace(action, success, previousValue);
    else
        Close();
}
