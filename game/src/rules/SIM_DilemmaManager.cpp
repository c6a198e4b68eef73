/*
 * Owns the loaded dilemmas and picks at most one per turn to put before the player. Initialise
 * replaces the list, ResolveConnections then links it to the other neurons, and NextTurn compares
 * the values already stored in the dilemmas without calculating them.
 */
#include "SIM_DilemmaManager.h"

#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFileList.h"
#include "GFindByName.h"
#include "SIM_Dilemma.h"
#include "SIM_IssueManager.h"

void SIM_DilemmaManager::Initialise()
{
    Release();
    APP_GetModSupport().ForGameThenMods("data/simulation/dilemmas/*.txt",
                                        [this](const std::string& pattern, const std::string& root)
                                        { LoadDilemmas(pattern, root); });
}

void SIM_DilemmaManager::LoadDilemmas(const std::string& pattern, const std::string& folder)
{
    GFileList files;
    files.BFullPath = true;
    files.AddFiles(pattern);
    for (const std::string& path : files.Files)
    {
        SIM_Dilemma* dilemma = new SIM_Dilemma();
        dilemma->Initialise(path, folder);
        Dilemmas.push_back(dilemma);
    }
    // Tests the whole list and not just this pattern's files, so a mod without dilemmas passes
    // once the game's own are loaded.
    GAssert(!Dilemmas.empty(), __FILE__, __LINE__, "%s", "!All.empty()");
}

void SIM_DilemmaManager::ResolveConnections()
{
    for (SIM_Dilemma* dilemma : Dilemmas)
        dilemma->ResolveConnections();
}

SIM_Dilemma* SIM_DilemmaManager::GetDilemma(const std::string& name) const
{
    return GFindByName(Dilemmas, name);
}

void SIM_DilemmaManager::Release()
{
    GDeleteAll(Dilemmas);
}

void SIM_DilemmaManager::NextTurn()
{
    // Both early returns come before the loop, so a turn skipped this way shortens no dilemma's
    // rest.
    if (!APP_GetOptions().GetBool("OPTIONS_DILEMMAS"))
        return;
    // A turn announces an event or a dilemma, never both.
    if (SIM_GetIssueManager().HasIssueOfType(ISSUE_EVENT))
        return;
    SIM_Dilemma* candidate = nullptr;
    float best = 0;
    for (SIM_Dilemma* dilemma : Dilemmas)
    {
        dilemma->NextTurn();
        // The strict comparison lets the earlier dilemma win a tie and keeps values of 0 or less
        // out.
        if (dilemma->IsViable() && dilemma->Value > best)
        {
            candidate = dilemma;
            best = dilemma->Value;
        }
    }
    if (candidate && best > FIRING_VALUE)
        candidate->Trigger();
}

SIM_DilemmaManager& SIM_GetDilemmaManager()
{
    static SIM_DilemmaManager instance;
    return instance;
}
