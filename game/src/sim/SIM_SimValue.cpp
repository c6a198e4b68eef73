#include "SIM_SimValue.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_Format.h"
#include "SIM_PlainFileName.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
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

SIM_SimValue::~SIM_SimValue()
{
    if (!BIgnoreAll)
        SIM_GetSimulation().RemoveNeuron(this);
}

bool SIM_SimValue::Initialise(const std::string& line)
{
    CSV csv;
    csv.Initialise(line, ',');
    csv.SkipNextToken();
    std::string name = csv.GetNextString();
    std::string guiName = csv.GetNextString();
    std::string note = csv.GetNextString();
    std::string department = csv.GetNextString();
    float base = csv.GetNextFloat();
    float minimum = csv.GetNextFloat();
    float maximum = csv.GetNextFloat();
    std::string direction = csv.GetNextString();
    std::string icon = csv.GetNextString();

    SIM_PolicyGroup* group = nullptr;
    bool hidden = department == "HIDDEN";
    if (!hidden)
    {
        group = SIM_GetPolicyGroupManager().GetGroupByName(department);
        if (!group)
        {
            GError(SIM_Format("Failed to find policy group [%s] from simvalue [%s]", department.c_str(),
                              name.c_str())
                       .c_str(),
                   __FILE__, __LINE__);
            return false;
        }
    }

    DataLine = line;
    Name = name;
    GUIName = guiName;
    Note = note;
    Base = base;
    Min = minimum;
    Max = maximum;
    if (direction == "HIGHGOOD")
        Direction = HIGH_GOOD;
    else if (direction == "HIGHBAD")
        Direction = HIGH_BAD;
    else
        Direction = NEUTRAL;
    IconFile = SIM_PlainFileNameOrNone(icon, name);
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
