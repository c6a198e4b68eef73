/*
 * Builds a simulated value from its spreadsheet row in two passes. The first fills the fields and
 * registers the value with its policy group, unless hidden, and with the simulation. The second
 * reads the links from the saved line, since a link may name a neuron whose row comes later.
 */
#include "SIM_SimValue.h"

#include "CSV.h"
#include "SIM_PlainFileName.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_ShownRow.h"
#include "SIM_Simulation.h"

namespace
{
const int SIMVALUE_FIRST_LINK_CELL = 11;
} // namespace

SIM_SimValue::SIM_SimValue()
{
    Type = NEURON_SIMVALUE;
    BActive = true;
    for (bool& active : ActiveHistory)
        active = true;
}

bool SIM_SimValue::Initialise(const std::string& line)
{
    CSV csv;
    const SIM_ShownRow row = SIM_ShownRow::Start(csv, line);
    float base = csv.GetNextFloat();
    float minimum = csv.GetNextFloat();
    float maximum = csv.GetNextFloat();
    std::string direction = csv.GetNextString();
    std::string icon = csv.GetNextString();

    // The group is found before anything is registered, so a refused row leaves no pointer to an
    // object the caller deletes.
    SIM_PolicyGroup* group = nullptr;
    bool hidden = row.Department == "HIDDEN";
    if (!hidden)
    {
        group = SIM_GetPolicyGroupManager().GetGroupOfRow(row.Department, "simvalue", row.Name);
        if (!group)
            return false;
    }

    row.GiveTo(*this, line);
    Base = base;
    Min = minimum;
    Max = maximum;
    // Any other text, an empty cell included, gives NEUTRAL.
    if (direction == "HIGHGOOD")
        Direction = HIGH_GOOD;
    else if (direction == "HIGHBAD")
        Direction = HIGH_BAD;
    else
        Direction = NEUTRAL;
    IconFile = SIM_PlainFileNameOrNone(icon, row.Name);
    if (hidden)
        BHidden = true;
    else
    {
        PGroup = group;
        group->AddSimValue(this);
    }
    SIM_GetSimulation().AddNeuron(this);
    return true;
}

void SIM_SimValue::InitialiseConnections()
{
    AddLinksFromRow(DataLine, SIMVALUE_FIRST_LINK_CELL);
}
