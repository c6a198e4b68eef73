/*
 * Dresses the shared icon for one situation, with disc colours chosen by BGood, and opens its
 * details window on a click.
 */
#include "GUI_SituationIcon.h"

#include "GDebugEngine.h"
#include "GUI_SituationDetails.h"
#include "GUI_Sounds.h"
#include "SIM_Situation.h"

GUI_SituationIcon::GUI_SituationIcon(SIM_Situation* situation) : PSituation(situation)
{
    GAssert(situation != nullptr, __FILE__, __LINE__, "%s", "psituation");
    SetName(NAME);
    // The bad colours go in first, so an icon without a situation still has a disc colour.
    TopColour = BAD_TOP;
    BottomColour = BAD_BOTTOM;
    if (!situation)
        return;
    if (situation->BGood)
    {
        TopColour = GOOD_TOP;
        BottomColour = GOOD_BOTTOM;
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
