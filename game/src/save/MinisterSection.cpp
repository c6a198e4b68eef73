// The minister pool: every minister, in or out of office, made anew on loading and linked back
// to its department, its two sympathy groups (by the name table's numbers) and the two grudges
// through which it sways them while in office; then the pool's three counters.

#include "SIM_SaveSections.h"

#include "GDebugEngine.h"
#include "SIM_Format.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

namespace
{
const char* const NO_JOB = "none";

SIM_SaveField<SIM_Minister> Sympathy(const char* key, SIM_VoterType* SIM_Minister::*member)
{
    return SIM_Fields::Custom<SIM_Minister>(
        key,
        [member](SIM_SaveGame& w, const char* k, const SIM_Minister& r)
        {
            const SIM_VoterType* group = r.*member;
            if (!group)
                GError("Save hash not found", __FILE__, __LINE__);
            w.SaveKeyValue(k, group ? w.TextToHash(group->Name) : -1);
        },
        [member](SIM_LoadGame& l, const char* k, SIM_Minister& r)
        {
            const std::string name = l.HashToText(l.ReadInt(k));
            r.*member = name.empty() ? nullptr : SIM_GetVoterManager().GetVoterTypeByName(name);
        });
}

const SIM_SaveTable<SIM_Minister::SIM_PolicyGroupSuitability>& SuitFields()
{
    using S = SIM_Minister::SIM_PolicyGroupSuitability;
    static const SIM_SaveTable<S> table = {
        SIM_Fields::Custom<S>(
            "grp",
            [](SIM_SaveGame& w, const char* k, const S& r)
            {
                // The name as it stands, not a copy: a minister has a suit for every department.
                static const std::string none;
                w.SaveKeyValue(k, r.PGroup ? r.PGroup->Name : none);
            },
            [](SIM_LoadGame& l, const char* k, S& r)
            {
                const std::string name = l.ReadText(k);
                r.PGroup = SIM_GetPolicyGroupManager().GetGroupByName(name);
                if (!r.PGroup)
                    GetDebug().ErrorOut(
                        SIM_Format("Failed to find policy group [%s] from minister suit", name.c_str())
                            .c_str());
            }),
        SIM_Fields::Float<S>("val", &S::Suitability),
    };
    return table;
}

const SIM_SaveTable<SIM_Minister>& MinisterFields()
{
    using M = SIM_Minister;
    static const SIM_SaveTable<M> table = {
        // Drawn from the names file, whose names keep to the rule of typed ones.
        SIM_Fields::CheckedText<M>("fullname", &M::FullName, GTextRule::TypedName, true, "the minister's name"),
        SIM_Fields::Float<M>("exp", &M::Experience),
        Sympathy("sym1", &M::PSympathyGroup1),
        Sympathy("sym2", &M::PSympathyGroup2),
        // The department headed; a department another minister of the file heads already stays
        // with that one.
        SIM_Fields::Custom<M>(
            "job",
            [](SIM_SaveGame& w, const char* k, const M& r)
            { w.SaveKeyValue(k, r.PCurrentJob ? r.PCurrentJob->Name : std::string(NO_JOB)); },
            [](SIM_LoadGame& l, const char* k, M& r)
            {
                const std::string name = l.ReadText(k);
                if (name == NO_JOB)
                    return;
                SIM_PolicyGroup* group = SIM_GetPolicyGroupManager().GetGroupByName(name);
                if (!group)
                {
                    GetDebug().ErrorOut(
                        SIM_Format("Failed to find policy group [%s] from minister", name.c_str()).c_str());
                    return;
                }
                if (group->GetMinister())
                {
                    l.ReportSkipped("!pgroup->PMinister",
                                    "Saved minister [" + r.FullName + "] heads [" + name +
                                        "], which another minister heads; the post is not "
                                        "given twice");
                    return;
                }
                r.PCurrentJob = group;
                group->SetMinister(&r);
            }),
        SIM_Fields::Ranged<M>("gender", &M::Gender, 0, 1),
        SIM_Fields::Float<M>("loyalty", &M::Loyalty),
        SIM_Fields::Float<M>("volatility", &M::Volatility),
        SIM_Fields::Ranged<M>("status", &M::Status, M::STATUS_AVAILABLE, M::STATUS_FIRED),
        // The aptitudes, a list of records of their own; then the best posts and the
        // effectiveness in the post follow from them.
        SIM_Fields::Custom<M>(
            "suits",
            [](SIM_SaveGame& w, const char* k, const M& r)
            {
                w.SaveString(std::string("<") + k + ">");
                for (const M::SIM_PolicyGroupSuitability& suit : r.Suitabilities)
                {
                    w.SaveString("<suit>");
                    SIM_SaveFields(w, SuitFields(), suit);
                    w.SaveString("</suit>");
                }
                w.SaveString(std::string("</") + k + ">");
            },
            [](SIM_LoadGame& l, const char* k, M& r)
            {
                r.Suitabilities.clear();
                l.Seek(k);
                while (l.CheckNextTag("suit"))
                {
                    l.Seek("suit");
                    M::SIM_PolicyGroupSuitability suit;
                    SIM_LoadFields(l, SuitFields(), suit);
                    if (suit.PGroup)
                        r.Suitabilities.push_back(suit);
                    l.Seek("/suit");
                }
                l.Seek(std::string("/") + k);
                r.ChooseTopSuitabilities();
                r.CalculateEffectiveness();
            }),
        SIM_Fields::Float<M>("value", &M::Value),
        SIM_Fields::Custom<M>(
            "portrait",
            [](SIM_SaveGame& w, const char* k, const M& r) { w.SaveKeyValue(k, r.Portrait.GetSaveData()); },
            [](SIM_LoadGame& l, const char* k, M& r) { r.Portrait.ApplyLoadData(l.ReadText(k)); }),
        SIM_Fields::Int<M>("lastmess", &M::LastWarningTurn),
        // Older saves have no campaign appeal: it then stays 0.
        SIM_Fields::Custom<M>(
            "campaign",
            [](SIM_SaveGame& w, const char* k, const M& r) { w.SaveKeyValue(k, r.CampaignRating); },
            [](SIM_LoadGame& l, const char* k, M& r)
            {
                if (l.CheckNextTag(k))
                    r.CampaignRating = l.ReadFloat(k);
            }),
    };
    return table;
}

const SIM_SaveTable<SIM_MinisterManager>& PoolFields()
{
    using P = SIM_MinisterManager;
    static const SIM_SaveTable<P> table = {
        SIM_Fields::Ranged<P>("turnssinceresignation", &P::TurnsSinceResignation, 0, SIM_LoadGame::WHOLE_LIMIT),
        SIM_Fields::Ranged<P>("churn", &P::ChurnCounter, 0, SIM_LoadGame::WHOLE_LIMIT),
        SIM_Fields::Ranged<P>("spawn", &P::SpawnCounter, 0, SIM_LoadGame::WHOLE_LIMIT),
    };
    return table;
}

// The grudges a minister in office sways its groups through bear its full name; one that
// another minister already holds is not taken twice.
void LinkGrudges(SIM_Minister& minister)
{
    for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
    {
        if (grudge->GUIName != minister.FullName || SIM_GetMinisters().IsMinisterialGrudge(grudge))
            continue;
        if (!minister.PSympathyGrudge1)
            minister.PSympathyGrudge1 = grudge;
        else if (!minister.PSympathyGrudge2)
            minister.PSympathyGrudge2 = grudge;
        else
            GError("too many ministerial grudges", __FILE__, __LINE__);
    }
    GAssert(minister.PSympathyGrudge1 != nullptr, __FILE__, __LINE__, "%s", "pmin->PSympathyGrudge1");
    GAssert(minister.PSympathyGrudge2 != nullptr, __FILE__, __LINE__, "%s", "pmin->PSympathyGrudge2");
}

// A minister without both sympathy groups could neither be saved again nor sway anyone: it is
// left out, with its post vacated and the grudges of its name that no other minister holds.
void Drop(SIM_Minister* minister)
{
    if (minister->PCurrentJob && minister->PCurrentJob->GetMinister() == minister)
        minister->PCurrentJob->SetMinister(nullptr);
    const std::string name = minister->FullName;
    delete minister;
    std::vector<SIM_Grudge*> orphans;
    for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
    {
        if (grudge->GUIName == name && !SIM_GetMinisters().IsMinisterialGrudge(grudge))
            orphans.push_back(grudge);
    }
    // Each destructor takes its grudge out of the manager's list.
    for (SIM_Grudge* grudge : orphans)
        delete grudge;
}
} // namespace

void SIM_SaveGame::SaveMinisters()
{
    SaveString("<ministers>");
    for (const SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        SaveString("<minister>");
        SIM_SaveFields(*this, MinisterFields(), *minister);
        SaveString("</minister>");
    }
    SaveString("</ministers>");
    SaveString("<ministermanager>");
    SIM_SaveFields(*this, PoolFields(), SIM_GetMinisters());
    SaveString("</ministermanager>");
}

void SIM_LoadGame::LoadMinisters()
{
    Seek("ministers");
    SIM_MinisterManager& pool = SIM_GetMinisters();
    pool.Release();
    while (CheckNextTag("minister"))
    {
        Seek("minister");
        // Joins the pool and the model's neurons, in file order.
        SIM_Minister* minister = new SIM_Minister();
        SIM_LoadFields(*this, MinisterFields(), *minister);
        const bool groups = minister->PSympathyGroup1 && minister->PSympathyGroup2 &&
                            minister->PSympathyGroup1 != minister->PSympathyGroup2;
        if (!groups)
        {
            ReportSkipped("pmin->PSympathyGroup",
                          "Saved minister [" + minister->FullName +
                              "] lacks a voter group to sympathise with; the minister "
                              "is left out");
            Drop(minister);
        }
        else if (minister->PCurrentJob)
            LinkGrudges(*minister);
        Seek("/minister");
    }
    Seek("/ministers");
    Seek("ministermanager");
    SIM_LoadFields(*this, PoolFields(), pool);
    Seek("/ministermanager");
}
