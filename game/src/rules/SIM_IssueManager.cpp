/*
 * Keeps the turn's notices in one ordered list. AddIssue appends new ones, LoadIssue rebuilds
 * saved ones by looking their objects up in the other managers, and the query, removal and prune
 * methods work on that same list. The issues are owned here but the objects they point to are not,
 * so an object that is deleted elsewhere must have its issues removed before they are read again.
 */
#include "SIM_IssueManager.h"

#include "GDebugEngine.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "SIM_WindowHooks.h"

#include <algorithm>

namespace
{
// The cast is valid only for ISSUE_MINISTER, and the result may be null, so callers test both
// first.
SIM_Minister* MinisterOf(const SIM_Issue& issue)
{
    return static_cast<SIM_Minister*>(issue.PObject);
}
} // namespace

SIM_Issue* SIM_IssueManager::AddIssue(void* object, ISSUETYPE type)
{
    auto issue = std::make_unique<SIM_Issue>(object, type);
    issue->ChooseTexture();
    Issues.push_back(std::move(issue));
    // The local pointer is empty after the move, so the address is taken from the list. It stays
    // valid while the list grows, until this issue is erased.
    return Issues.back().get();
}

void SIM_IssueManager::LoadIssue(ISSUETYPE type, const std::string& objectName, const std::string& title,
                                 const std::string& text, const std::string& dynamicName,
                                 const std::string& dynamicDescription)
{
    // The object starts as null and is filled in by the lookup for its type. Nothing joins the
    // list before the end, so each early return simply discards the issue.
    auto issue = std::make_unique<SIM_Issue>(nullptr, type);
    switch (type)
    {
    case ISSUE_DILEMMA:
        issue->PObject = SIM_GetDilemmaManager().GetDilemma(objectName);
        GAssert(issue->PObject != nullptr, __FILE__, __LINE__, "%s", "pissue->PObject");
        break;
    case ISSUE_SITUATION_START:
    case ISSUE_SITUATION_END:
        issue->PObject = SIM_GetSituationsManager().GetSituation(objectName);
        GAssert(issue->PObject != nullptr, __FILE__, __LINE__, "%s", "pissue->PObject");
        break;
    case ISSUE_MINISTER:
        issue->PObject = SIM_GetMinisters().GetMinisterByFullName(objectName);
        GAssert(issue->PObject != nullptr, __FILE__, __LINE__, "%s", "pmin");
        break;
    case ISSUE_EVENT:
    {
        SIM_Event* event = SIM_GetEventManager().GetEvent(objectName);
        GAssert(event != nullptr, __FILE__, __LINE__, "%s", "pe");
        // An event with this placeholder name gets its wording from the saved game, in the event
        // as well as in the issue. Any other event keeps its own wording, and the saved dynamic
        // strings are ignored.
        if (event && event->GUIName == "<dynamic>")
        {
            event->GUIName = dynamicName;
            event->Description = dynamicDescription;
            issue->DynamicName = dynamicName;
            issue->DynamicDescription = dynamicDescription;
        }
        issue->PObject = event;
        break;
    }
    case ISSUE_MANIFESTO:
    case ISSUE_SPEECH:
        break;
    default:
        // No card can be made for a type the game does not know.
        GetDebug().Error("Saved issue of unknown type %d is not restored", static_cast<int>(type));
        return;
    }
    // The failed lookup has been reported above. Leaving now also keeps ChooseTexture from
    // reporting the same null object again.
    if (type != ISSUE_MANIFESTO && type != ISSUE_SPEECH && !issue->PObject)
        return;
    issue->Title = title;
    issue->Text = text;
    issue->ChooseTexture();
    Issues.push_back(std::move(issue));
}

bool SIM_IssueManager::HasIssueOfType(ISSUETYPE type) const
{
    return std::any_of(Issues.begin(), Issues.end(),
                       [type](const auto& issue) { return issue->Type == type; });
}

bool SIM_IssueManager::DilemmasPending() const
{
    return HasIssueOfType(ISSUE_DILEMMA);
}

SIM_Dilemma* SIM_IssueManager::GetFirstDilemma() const
{
    for (const auto& issue : Issues)
    {
        if (issue->Type == ISSUE_DILEMMA)
            return static_cast<SIM_Dilemma*>(issue->PObject);
    }
    return nullptr;
}

SIM_Issue* SIM_IssueManager::GetIssue(const std::string& name) const
{
    for (const auto& issue : Issues)
    {
        // Only these notices are about a neuron with a key name.
        const ISSUETYPE type = issue->Type;
        if (type != ISSUE_DILEMMA && type != ISSUE_SITUATION_START && type != ISSUE_SITUATION_END &&
            type != ISSUE_EVENT)
            continue;
        if (issue->PObject && issue->GetSaveName() == name)
            return issue.get();
    }
    return nullptr;
}

bool SIM_IssueManager::HasIssueAbout(const void* object) const
{
    // Only addresses are compared, so a null argument matches a restored manifesto or speech,
    // whose object is null.
    return std::any_of(Issues.begin(), Issues.end(),
                       [object](const auto& issue) { return issue->PObject == object; });
}

void SIM_IssueManager::RemoveObject(void* object)
{
    auto found = std::find_if(Issues.begin(), Issues.end(),
                              [object](const auto& issue) { return issue->PObject == object; });
    if (found == Issues.end())
    {
        GError("Failed to remove issue", __FILE__, __LINE__);
        return;
    }
    // One issue goes per call, so a situation with both a start and an end notice needs two calls.
    // The object itself is left alone.
    Issues.erase(found);
}

void SIM_IssueManager::PruneInvalidWarnings()
{
    // The size before pruning shows whether anything went, so the report window is refreshed only
    // after a real change.
    const size_t before = Issues.size();
    Issues.erase(std::remove_if(Issues.begin(), Issues.end(),
                                [](const auto& issue) {
                                    return issue->Type == ISSUE_MINISTER &&
                                           (!issue->PObject || !MinisterOf(*issue)->PCurrentJob);
                                }),
                 Issues.end());
    if (Issues.size() != before)
        SIM_GetWindowHooks().Refresh(SIM_WindowHooks::NEXT_TURN_REPORT);
}

void SIM_IssueManager::PruneDuplicates()
{
    const SIM_Issue* kept = nullptr;
    // The comparison below is strict. With loyalties 0.25 and 0.25 the earlier warning is kept.
    // With 1.0 and 1.0 nothing is chosen, kept stays null and every minister warning is erased.
    float lowest = 1;
    for (const auto& issue : Issues)
    {
        if (issue->Type != ISSUE_MINISTER || !issue->PObject)
            continue;
        const float loyalty = MinisterOf(*issue)->Loyalty;
        if (loyalty < lowest)
        {
            kept = issue.get();
            lowest = loyalty;
        }
    }
    Issues.erase(std::remove_if(Issues.begin(), Issues.end(),
                                [kept](const auto& issue)
                                { return issue->Type == ISSUE_MINISTER && issue.get() != kept; }),
                 Issues.end());
}

void SIM_IssueManager::Initialise()
{
    Release();
}

void SIM_IssueManager::Release()
{
    Issues.clear();
}

SIM_IssueManager& SIM_GetIssueManager()
{
    static SIM_IssueManager instance;
    return instance;
}
