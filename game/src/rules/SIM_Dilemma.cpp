/*
 * Builds dilemmas from their data files and keeps their rest period. A file is first parsed into
 * plain texts that may be kept and used again; Initialise then copies them into the neuron and
 * adds what belongs to the current game, namely the money text, the drawn names and the checked
 * scripts. ResolveConnections comes later, once the neurons that the influences and scripts name
 * exist. During play CalculateValue gives the pressure, while NextTurn and Trigger share
 * BlockedTurns, which decides whether the dilemma may fire.
 */
#include "SIM_Dilemma.h"

#include "GTranslation.h"
#include "IniLoader.h"
#include "SIM_DataScripts.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Format.h"
#include "SIM_IssueManager.h"
#include "SIM_KeptFileText.h"
#include "SIM_MissionOptions.h"
#include "SIM_MoneyText.h"
#include "SIM_Names.h"
#include "SIM_Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{

// Takes the text by value and edits that copy, so the kept texts of the file still hold their
// tokens for the next reading.
std::string WithNames(std::string text, const std::string& male, const std::string& female)
{
    GTranslation::ReplaceToken(text, "<MaleName>", male);
    GTranslation::ReplaceToken(text, "<FemaleName>", female);
    return text;
}

// What one option's section says.
struct OptionText
{
    std::string Section;
    std::string Description;
    std::string Name;
    std::string OnImplement;
};

OptionText ReadOption(const std::string& section, const std::string& path)
{
    IniLoader loader;
    loader.LoadSection(section, path);
    return {section, loader.GetValue("Description"), loader.GetValue("Name"), loader.GetValue("OnImplement")};
}

// What a dilemma's file says, before anything of the game (the names drawn, the money's text,
// the script files present) is put in.
struct DilemmaText
{
    uint64_t Version = 0; // of the file's kept text it was read from; 0 when not kept
    std::string Name;
    std::string GUIName;
    std::string Description;
    std::vector<std::string> Influences;
    std::vector<std::string> PreReqs;
    std::vector<OptionText> Options;
};

// What the file says, kept while its text is the same (see SIM_ReadKeptFileText).
std::shared_ptr<const DilemmaText> ReadDilemma(const std::string& path)
{
    // The result may serve later readings of the same file, so nothing random or dependent on the
    // running game belongs in this function: names drawn here would come back unchanged each time.
    return SIM_ReadKeptFileText<DilemmaText>(path,
                                             [&](DilemmaText& text)
                                             {
                                                 IniLoader dilemma;
                                                 dilemma.LoadSection("dilemma", path);
                                                 text.Name = dilemma.GetValue("name");
                                                 text.GUIName = dilemma.GetValue("guiname");
                                                 text.Description = dilemma.GetValue("description");
                                                 text.Influences = SIM_ReadSectionValues(path, "influences");
                                                 text.PreReqs = SIM_ReadSectionKeys(path, "prereqs");
                                                 IniLoader sections;
                                                 sections.LoadAllSectionNames(path);
                                                 for (const std::string& section : sections.GetSectionNames())
                                                 {
                                                     if (section.find("option") != std::string::npos)
                                                         text.Options.push_back(ReadOption(section, path));
                                                 }
                                             });
}
} // namespace

SIM_Dilemma::SIM_Dilemma()
{
    Type = NEURON_DILEMMA;
    BActive = false;
    BHidden = true;
    // Joins the simulation's neurons before it has a name; Initialise, or the code that made it,
    // fills that in afterwards.
    SIM_GetSimulation().AddNeuron(this);
}

SIM_Dilemma::~SIM_Dilemma()
{
    for (SIM_DilemmaOption* option : Options)
        delete option;
}

void SIM_Dilemma::Initialise(const std::string& path, const std::string& folder)
{
    // Must be set before the options are added, because AddOption resolves their script files
    // inside it.
    Folder = folder;
    const std::shared_ptr<const DilemmaText> text = ReadDilemma(path);
    // Both names must be in place before the loop below, as AddOption copies them into each
    // option.
    Name = text->Name;
    GUIName = text->GUIName;
    Description = TokenReplace(text->Description);
    // Influences, prerequisites and options are appended, not replaced, so this expects a newly
    // made dilemma.
    Influences.insert(Influences.end(), text->Influences.begin(), text->Influences.end());
    PreReqs.insert(PreReqs.end(), text->PreReqs.begin(), text->PreReqs.end());
    for (const OptionText& option : text->Options)
        AddOption(option.Section, option.Description, option.Name, option.OnImplement, path);
    BlockedTurns = 0;
}

void SIM_Dilemma::LoadOption(const std::string& section, const std::string& path)
{
    const OptionText option = ReadOption(section, path);
    AddOption(section, option.Description, option.Name, option.OnImplement, path);
}

void SIM_Dilemma::AddOption(const std::string& section, const std::string& description, const std::string& name,
                            const std::string& script, const std::string& path)
{
    SIM_DilemmaOption* option = new SIM_DilemmaOption(this);
    // Every option names its own people.
    const std::string male = SIM_GetNames().GetRandomFullName(false);
    // Both names are drawn, male first, even when the texts use neither, so the wording of an
    // option does not change the order of draws. The name and the description share the pair.
    const std::string female = SIM_GetNames().GetRandomFullName(true);
    option->Description = WithNames(description, male, female);
    option->Name = WithNames(name, male, female);
    option->DilemmaName = Name;
    option->DilemmaGUIName = GUIName;
    // A script file that is refused or missing leaves this empty, and the option is still added.
    // The owner's name is put together only if there is something to report.
    option->OnImplement = SIM_CheckedDataScript(
        script,
        [&] { return SIM_Format("Dilemma [%s] option [%s] (%s)", Name.c_str(), section.c_str(), path.c_str()); },
        Folder);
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
    // For "<SPENDADJUST:50>" at position 0 the token is 12 characters long, so the number starts
    // at 13 and the closing bracket is found at 15.
    if (number >= text.size())
        return text;
    const size_t close = text.find('>', number);
    if (close == std::string::npos)
        return text;
    // Text that does not start with a number counts as 0, and a minus sign is kept.
    const int amount = std::atoi(text.substr(number, close - number).c_str());
    // The blank is added even when the text already has one after the token, which then shows two.
    // Later tokens stay as they are, since only the first was searched for.
    return text.substr(0, start) + SIM_MoneyText(static_cast<float>(amount)) + " " + text.substr(close + 1);
}

void SIM_Dilemma::ResolveConnections()
{
    // The neurons named here must already be in the simulation, so this runs after loading and not
    // from Initialise.
    for (const std::string& influence : Influences)
        AddInputFromString(influence);
    for (const SIM_DilemmaOption* option : Options)
    {
        if (!SIM_ScriptMayCreateGrudge(option->OnImplement))
            continue;
        SIM_ReportMissingGrudgeTargets(
            option->OnImplement,
            [&] { return SIM_Format("Dilemma [%s] option [%s]", Name.c_str(), option->Name.c_str()); }, Folder);
    }
}

bool SIM_Dilemma::PreReqsMet() const
{
    return SIM_GetMissionOptions().AreAllActive(PreReqs);
}

float SIM_Dilemma::CalculateValue()
{
    // Returning before the base class is called is what leaves the stored value untouched.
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
    // The count drops before viability is tested, so the dilemma can fire again during the 32nd
    // countdown after this one.
    BlockedTurns = BLOCKED_AFTER_FIRING;
}
