#include "SIM_Dilemma.h"

#include "GTranslation.h"
#include "IniLoader.h"
#include "SIM_DataScripts.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Format.h"
#include "SIM_IssueManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_MoneyText.h"
#include "SIM_Names.h"
#include "SIM_Simulation.h"

#include <algorithm>
#include <cstdlib>

namespace
{

std::string WithNames(std::string text, const std::string& male, const std::string& female)
{
    GTranslation::ReplaceToken(text, "<MaleName>", male);
    GTranslation::ReplaceToken(text, "<FemaleName>", female);
    return text;
}
} // namespace

SIM_Dilemma::SIM_Dilemma()
{
    Type = NEURON_DILEMMA;
    BActive = false;
    BHidden = true;
    SIM_GetSimulation().AddNeuron(this);
}

SIM_Dilemma::~SIM_Dilemma()
{
    for (SIM_DilemmaOption* option : Options)
        delete option;
}

void SIM_Dilemma::Initialise(const std::string& path, const std::string& folder)
{
    Folder = folder;
    IniLoader dilemma;
    dilemma.LoadSection("dilemma", path);
    Name = dilemma.GetValue("name");
    GUIName = dilemma.GetValue("guiname");
    Description = TokenReplace(dilemma.GetValue("description"));

    const std::vector<std::string> influences = SIM_ReadSectionValues(path, "influences");
    Influences.insert(Influences.end(), influences.begin(), influences.end());
    const std::vector<std::string> prereqs = SIM_ReadSectionKeys(path, "prereqs");
    PreReqs.insert(PreReqs.end(), prereqs.begin(), prereqs.end());

    IniLoader sections;
    sections.LoadAllSectionNames(path);
    for (const std::string& section : sections.GetSectionNames())
    {
        if (section.find("option") != std::string::npos)
            LoadOption(section, path);
    }
    BlockedTurns = 0;
}

void SIM_Dilemma::LoadOption(const std::string& section, const std::string& path)
{
    IniLoader loader;
    loader.LoadSection(section, path);
    SIM_DilemmaOption* option = new SIM_DilemmaOption(this);
    // Every option names its own people.
    const std::string male = SIM_GetNames().GetRandomFullName(false);
    const std::string female = SIM_GetNames().GetRandomFullName(true);
    option->Description = WithNames(loader.GetValue("Description"), male, female);
    option->Name = WithNames(loader.GetValue("Name"), male, female);
    option->DilemmaName = Name;
    option->DilemmaGUIName = GUIName;
    option->OnImplement = SIM_CheckedDataScript(
        loader.GetValue("OnImplement"),
        SIM_Format("Dilemma [%s] option [%s] (%s)", Name.c_str(), section.c_str(), path.c_str()), Folder);
    Options.push_back(option);
}

std::string SIM_Dilemma::TokenReplace(const std::string& text)
{
    static const std::string token = "<SPENDADJUST";
    const size_t start = text.find(token);
    if (start == std::string::npos)
        return text;
    // The token's own name, one character, then the number up to the first '>'. A token cut
    // short is left as it stands.
    const size_t number = start + token.size() + 1;
    if (number >= text.size())
        return text;
    const size_t close = text.find('>', number);
    if (close == std::string::npos)
        return text;
    const int amount = std::atoi(text.substr(number, close - number).c_str());
    return text.substr(0, start) + SIM_MoneyText(static_cast<float>(amount)) + " " + text.substr(close + 1);
}

void SIM_Dilemma::ResolveConnections()
{
    for (const std::string& influence : Influences)
        AddInputFromString(influence);
    for (const SIM_DilemmaOption* option : Options)
    {
        if (!SIM_ScriptMayCreateGrudge(option->OnImplement))
            continue;
        SIM_ReportMissingGrudgeTargets(
            option->OnImplement, SIM_Format("Dilemma [%s] option [%s]", Name.c_str(), option->Name.c_str()),
            Folder);
    }
}

bool SIM_Dilemma::PreReqsMet() const
{
    return SIM_GetMissionOptions().AreAllActive(PreReqs);
}

float SIM_Dilemma::CalculateValue()
{
    if (!PreReqsMet())
        return 0;
    return SIM_Neuron::CalculateValue();
}

void SIM_Dilemma::NextTurn()
{
    BlockedTurns = std::max(0, BlockedTurns - 1);
}

void SIM_Dilemma::Trigger()
{
    SIM_GetIssueManager().AddIssue(this, ISSUE_DILEMMA);
    BlockedTurns = BLOCKED_AFTER_FIRING;
}
