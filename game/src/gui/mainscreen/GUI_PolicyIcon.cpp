/*
 * Takes the disc's picture from its policy and, on a click, opens that policy's window; a null
 * policy leaves a plain disc that ignores clicks.
 */
#include "GUI_PolicyIcon.h"

#include "GDebugEngine.h"
#include "GUI_PolicyDetails.h"
#include "GUI_Sounds.h"
#include "SIM_Policy.h"

namespace
{
// The icon's resting gradient, white to a light grey.
const LibColor RESTING_TOP(255, 255, 255, 255), RESTING_BOTTOM(212, 212, 212, 255);
} // namespace

GUI_PolicyIcon::GUI_PolicyIcon(SIM_Policy* policy) : PPolicy(policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppolicy");
    SetName(NAME);
    TopColour = RESTING_TOP;
    BottomColour = RESTING_BOTTOM;
    // The members above need no policy, but IconFile is read through the pointer below.
    if (!policy)
        return;
    Icon.SetTexture(policy->IconFile);
    SetNeuron(policy);
}

void GUI_PolicyIcon::Click()
{
    if (!PPolicy)
        return;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_PolicyDetails::Create(PPolicy, false);
}
