#include "GUI_SituationIcon.h"

#include "GDebugEngine.h"
#include "GUI_SituationDetails.h"
#include "GUI_Sounds.h"
#include "SIM_Situation.h"

GUI_SituationIcon::GUI_SituationIcon(SIM_Situation* situation) : PSituation(situation)
{
    GAssert(situation != nullptr, __FILE__, __LINE__, "%s", "psituation");
    SetName(NAME);
    TopColour = LibColor(234, 39, 39, 255);
    BottomColour = LibColor(157, 32, 32, 255);
    if (!situation)
        return;
    if (situation->BGood)
    {
        TopColour = LibColor(18, 218, 63, 255);
        BottomColour = LibColor(82, 157, 32, 255);
    }
    Icon.SetTexture(situation->IconFile);
    SetNeuron(situation);
}

void GUI_SituationIcon::Click()
{
    if (!PSituation)
        return;
    GUI_ButtonBase::Click();
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_SituationDetails::Create(PSituation);
}
