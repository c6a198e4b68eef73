#include "SIM_Event.h"

#include "SIM_IssueManager.h"
#include "SIM_Script.h"

SIM_Event::SIM_Event()
{
    Type = NEURON_EVENT;
    Min = 0;
    BActive = false;
    BHidden = true;
}

void SIM_Event::Trigger()
{
    SIM_GetScript().RunScript(OnImplement);
    SIM_GetIssueManager().AddIssue(this, ISSUE_EVENT);
    Triggered = 1;
}
