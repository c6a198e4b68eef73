/*
 * Carries out the answer to a dilemma, with the waiting notice as the guard against answering
 * twice.
 */
#include "SIM_DilemmaOption.h"

#include "GDebugEngine.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Dilemma.h"
#include "SIM_FinanceManager.h"
#include "SIM_IssueManager.h"
#include "SIM_Script.h"

SIM_DilemmaOption::SIM_DilemmaOption(SIM_Dilemma* parent) : PParent(parent)
{
    GAssert(parent != nullptr, __FILE__, __LINE__, "%s", "pparent");
}

void SIM_DilemmaOption::Implement()
{
    SIM_GetScript().RunScript(OnImplement, PParent ? PParent->Folder : std::string());
    SIM_GetIssueManager().RemoveObject(PParent);
    // Comes after the script so that the budget includes what the script changed.
    SIM_GetFinanceManager().CalculateIncomeAndExpenditure();
}

bool SIM_DilemmaOption::Choose()
{
    if (!PParent || !SIM_GetIssueManager().HasIssueAbout(PParent))
        return false;
    // Removes the notice, so another Choose on any option of this dilemma returns false.
    Implement();
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_DILEMMA_CHOICE, DilemmaName, this);
    return true;
}
