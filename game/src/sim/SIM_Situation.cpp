/*
 * Switches a situation on and off by its value and reports each switch to the change log, the
 * issue manager and its policy group. Initialise reads the row's own cells and registers the
 * neuron, and InitialiseConnections later takes the links from DataLine. From then on NextTurn
 * decides when to call Activate or Deactivate.
 */
#include "SIM_Situation.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_Changelog.h"
#include "SIM_IssueManager.h"
#include "SIM_PlainFileName.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_ShownRow.h"
#include "SIM_Simulation.h"

namespace
{
// The two money cells hold no comma, so reading link cells from them adds nothing.
const int SITUATION_FIRST_LINK_CELL = 11;
} // namespace

SIM_Situation::SIM_Situation()
{
    Type = NEURON_SITUATION;
    Min = 0;
    Max = 1;
    Mode = 0;
    Base = 0;
    BActive = false;
}

bool SIM_Situation::Initialise(const std::string& line)
{
    CSV csv;
    const SIM_ShownRow row = SIM_ShownRow::Start(csv, line);
    SIM_PolicyGroup* group = SIM_GetPolicyGroupManager().GetGroupOfRow(row.Department, "situation", row.Name);
    if (!group)
        return false;

    row.GiveTo(*this, line);
    PGroup = group;
    // The cells are taken one after another from a single cursor in csv, so the order of these
    // reads is the order of the columns.
    IconFile = SIM_PlainFileNameOrNone(csv.GetNextString(), row.Name);
    SecondNote = csv.GetNextString();
    EndMessage = csv.GetNextString();
    BGood = csv.GetNextInt() != 0;
    StartThreshold = csv.GetNextFloat();
    StopThreshold = csv.GetNextFloat();
    float cost = static_cast<float>(csv.GetNextInt());
    // Both ends get the same amount, which is why the Value passed on by GetCost and GetIncome
    // makes no difference.
    Finance.CostAtZero = cost;
    Finance.CostAtOne = cost;
    float income = static_cast<float>(csv.GetNextInt());
    Finance.IncomeAtZero = income;
    Finance.IncomeAtOne = income;
    SIM_GetSimulation().AddNeuron(this);
    return true;
}

void SIM_Situation::InitialiseConnections()
{
    AddLinksFromRow(DataLine, SITUATION_FIRST_LINK_CELL);
}

void SIM_Situation::NextTurn()
{
    // The gap between the thresholds keeps the state steady: with a start of 0.6 and a stop of
    // 0.4, a value of 0.5 neither ends an active situation nor starts an inactive one. A value
    // equal to StopThreshold does not end it either.
    if (BActive && Value < StopThreshold)
    {
        SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_SITUATION_ENDED, Name,
                                    static_cast<SIM_Neuron*>(this));
        Deactivate();
    }
    else if (!BActive && Value >= StartThreshold)
    {
        SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_SITUATION_STARTED, Name,
                                    static_cast<SIM_Neuron*>(this));
        Activate();
    }
}

void SIM_Situation::Activate()
{
    GAssert(!BActive, __FILE__, __LINE__, "%s", "!BActive");
    BActive = true;
    ActiveHistory[0] = true;
    if (PGroup)
        PGroup->AddSituation(this);
    SIM_GetIssueManager().AddIssue(this, ISSUE_SITUATION_START);
    // Comes after BActive is set, so that the outputs are updated for a situation already active.
    UpdateOutputs();
}

void SIM_Situation::Deactivate()
{
    // The notice needs a situation that was active; the flag, the history slot and the group entry
    // are cleared either way.
    if (BActive)
        SIM_GetIssueManager().AddIssue(this, ISSUE_SITUATION_END);
    BActive = false;
    ActiveHistory[0] = false;
    if (PGroup)
        PGroup->RemoveSituation(this);
}

// Unlike Activate, this leaves ActiveHistory and the outputs as they are.
void SIM_Situation::LoadAsActive()
{
    BActive = true;
    if (PGroup)
        PGroup->AddSituation(this);
}

float SIM_Situation::GetIncome()
{
    return Finance.GetQuarterlyIncome(Value);
}

float SIM_Situation::GetCost()
{
    return Finance.GetQuarterlyCost(Value);
}
