#include "GUI_PolicyIcon.h"

#include "GDebugEngine.h"
#include "GUI_PolicyDetails.h"
#include "GUI_Sounds.h"
#include "SIM_Policy.h"

GUI_PolicyIcon::GUI_PolicyIcon(SIM_Policy* policy) : PPolicy(policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppolicy");
    SetName(NAME);
    TopColour = LibColor(255, 255, 255, 255);
    BottomColour = LibColor(212, 212, 212, 255);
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
