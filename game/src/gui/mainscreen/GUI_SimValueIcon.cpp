/*
 * Dresses the shared icon with a value's picture, neuron and disc colours, and hands the value to
 * its details window on a click.
 */
#include "GUI_SimValueIcon.h"

#include "GDebugEngine.h"
#include "GUI_SimValueDetails.h"
#include "GUI_Sounds.h"
#include "SIM_SimValue.h"

GUI_SimValueIcon::GUI_SimValueIcon(SIM_SimValue* value) : PSimValue(value)
{
    GAssert(value != nullptr, __FILE__, __LINE__, "%s", "psim");
    SetName(NAME);
    TopColour = DISC_TOP;
    BottomColour = DISC_BOTTOM;
    // Without a value only the name and colours are set.
    if (!value)
        return;
    Icon.SetTexture(value->IconFile);
    SetNeuron(value);
}

void GUI_SimValueIcon::Click()
{
    if (!PSimValue)
        return;
    GUI_ButtonBase::Click();
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_SimValueDetails::Create(PSimValue);
}
