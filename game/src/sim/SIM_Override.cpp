#include "SIM_Override.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "IniLoader.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Format.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"
#include "TextHelpers.h"

#include <cstddef>

namespace
{
const char* const DILEMMA_FORM = "_dilemma_";
const size_t DILEMMA_PREFIX_LENGTH = 9; // the dilemma's name starts at the tenth character

// A plain decimal number with an optional sign, blanks around it allowed.
bool IsPlainNumber(const std::string& text)
{
    size_t i = 0;
    size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && IsDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.')
    {
        ++i;
        while (i < n && IsDigit(text[i]))
            ++i, ++digits;
    }
    while (i < n && text[i] == ' ')
        ++i;
    return digits > 0 && i == n;
}

// A neuron name that cannot end the command or add arguments to it.
bool IsPlainName(const std::string& text)
{
    return text.find_first_of(",;()\"") == std::string::npos;
}
} // namespace

void SIM_Override::Load(const std::string& file)
{
    IniLoader loader;
    loader.LoadSection("override", file);
    TargetName = loader.GetValue("TargetName");
    HostName = loader.GetValue("HostName");
    Equation = loader.GetValue("Equation");
    Inertia = loader.GetValueI("Inertia");
}

bool SIM_Override::IsGrudgeEquation(const std::string& equation)
{
    size_t comma = equation.find(',');
    if (comma == std::string::npos)
        return IsPlainNumber(equation);
    return IsPlainNumber(equation.substr(0, comma)) && IsPlainNumber(equation.substr(comma + 1));
}

void SIM_Override::Apply()
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    SIM_NeuralEffect* link = simulation.GetEffect(HostName, TargetName);
    if (link)
    {
        if (Equation == "DELETE")
        {
            // Unhooked through its own host and target, which need not be calculated neurons.
            if (link->PHost)
                link->PHost->RemoveOutput(link);
            if (link->PTarget)
                link->PTarget->RemoveInput(link);
            simulation.RemoveNeuralEffect(link);
            SIM_GetNeuralFactory().DeleteEffect(link);
            return;
        }
        link->SetFunction(Equation);
        link->SetInertialDrag(Inertia);
        return;
    }

    SIM_Neuron* host = simulation.GetNeuronByName(HostName);
    SIM_Neuron* target = simulation.GetNeuronByName(TargetName);
    if (host && target)
    {
        if (Equation == "DELETE")
            return;
        SIM_NeuralEffect* created = SIM_GetNeuralFactory().CreateEffect();
        created->Initialise(host, target, 1, 0);
        created->SetFunction(Equation);
        created->SetInertialDrag(Inertia);
        return;
    }

    if (HostName.find(DILEMMA_FORM) != std::string::npos)
    {
        CSV csv;
        csv.Initialise(HostName.size() > DILEMMA_PREFIX_LENGTH ? HostName.substr(DILEMMA_PREFIX_LENGTH) : "",
                       '_');
        std::string dilemmaName = csv.GetNextToken();
        int option = csv.GetNextInt();
        SIM_Dilemma* dilemma = SIM_GetDilemmaManager().GetDilemma(dilemmaName);
        if (dilemma)
        {
            AddDilemmaGrudge(dilemma, option);
            return;
        }
    }
    GetDebug().Debug("Override not found from %s to %s", HostName.c_str(), TargetName.c_str());
}

void SIM_Override::AddDilemmaGrudge(SIM_Dilemma* dilemma, int option)
{
    GAssert(dilemma != nullptr, __FILE__, __LINE__, "%s", "pdil");
    if (!dilemma)
        return;
    // The values become arguments of a script command: only numbers and a plain target name
    // are let in, so an override cannot add script text of its own.
    if (!IsGrudgeEquation(Equation) || !IsPlainName(TargetName))
    {
        GWarning(SIM_Format("Override for %s refused: a dilemma grudge takes a target name and one or two "
                            "numbers, not [%s] and [%s]",
                            HostName.c_str(), TargetName.c_str(), Equation.c_str())
                     .c_str(),
                 __FILE__, __LINE__);
        return;
    }
    // So do the dilemma's own names, which come from another file (a mod's, perhaps): a comma
    // in a display name would shift the arguments, a ';' would add a command.
    if (!IsPlainName(dilemma->Name) || !IsPlainName(dilemma->GUIName))
    {
        GWarning(SIM_Format("Override for %s refused: the dilemma's name [%s] or display name [%s] cannot be "
                            "part of a grudge command",
                            HostName.c_str(), dilemma->Name.c_str(), dilemma->GUIName.c_str())
                     .c_str(),
                 __FILE__, __LINE__);
        return;
    }
    if (option < 0 || option >= static_cast<int>(dilemma->Options.size()))
        return;
    std::string& script = dilemma->Options[static_cast<size_t>(option)]->OnImplement;
    if (!script.empty() && script.back() != ';')
        script += ';';
    script += SIM_Format("CreateGrudge(%s,%s,%s,%s);", dilemma->Name.c_str(), dilemma->GUIName.c_str(),
                         TargetName.c_str(), Equation.c_str());
}
