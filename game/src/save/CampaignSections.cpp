// The campaign pack's state: the manifesto (pledges made and on offer), the party funds with
// the donors, and the three perceptions with the spin actions already used. Written only while
// the pack is enabled; read whenever the file holds them, each section optional.

#include "SIM_SaveSections.h"

#include "GDebugEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Donor.h"
#include "SIM_FinanceManager.h"
#include "SIM_Format.h"
#include "SIM_Fundraising.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Neuron.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PlainFileName.h"
#include "SIM_Policy.h"
#include "SIM_SimValue.h"
#include "SIM_SpinEvent.h"
#include "SIM_SpinManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <memory>

namespace
{
// The line and file logged are those of this function for every caller, so only the text tells the
// entries apart.
void Trace(const std::string& text)
{
    GWarning(text.c_str(), __FILE__, __LINE__);
}

// Each value of a pledge is traced in the debug log as it is written.
SIM_SaveField<SIM_ManifestoPledge> Traced(SIM_SaveField<SIM_ManifestoPledge> field,
                                          std::function<std::string(const SIM_ManifestoPledge&)> trace)
{
    // The original writer is copied out before field.Save is replaced, and the new function holds
    // that copy. It traces first and then writes, so the log shows a value even if writing it goes
    // wrong.
    auto save = field.Save;
    field.Save = [save, trace](SIM_SaveGame& w, const char* k, const SIM_ManifestoPledge& r)
    {
        Trace(trace(r));
        save(w, k, r);
    };
    return field;
}

// The fields of one pledge, used by SavePledge and LoadPledge alike, so a key changed here changes
// for both. The log text is separate from the saved value: an amount of 12.7 is traced as 12, but
// the cast touches only the trace.
const SIM_SaveTable<SIM_ManifestoPledge>& PledgeFields()
{
    using P = SIM_ManifestoPledge;
    static const SIM_SaveTable<P> table = {
        Traced(SIM_Fields::Float<P>("amount", &P::Amount),
               [](const P& r) { return SIM_Format("-Pledge Amount:[%d]", static_cast<int>(r.Amount)); }),
        Traced(SIM_Fields::Float<P>("initial", &P::Initial), [](const P& r)
               { return SIM_Format("-Pledge Initial:[%.2f]", static_cast<double>(r.Initial)); }),
        Traced(SIM_Fields::Ranged<P>("status", &P::Status, P::PLEDGE_MADE, P::PLEDGE_JUDGED),
               [](const P& r) { return SIM_Format("-Pledge Status:[%d]", r.Status); }),
        Traced(SIM_Fields::Text<P>("target", &P::Target),
               [](const P& r) { return SIM_Format("-Pledge Target:[%s]", r.Target.c_str()); }),
        Traced(SIM_Fields::Float<P>("targval", &P::TargVal), [](const P& r)
               { return SIM_Format("-Pledge Targval:[%.2f]", static_cast<double>(r.TargVal)); }),
        Traced(SIM_Fields::Int<P>("turns", &P::Turns),
               [](const P& r) { return SIM_Format("-Pledge turns:[%d]", r.Turns); }),
        Traced(SIM_Fields::Ranged<P>("type", &P::Type, PLEDGE_DONOTLOWER, PLEDGE_NONE),
               [](const P& r) { return SIM_Format("-Pledge type:[%d]", r.Type); }),
    };
    return table;
}

// A sympathy group by name (not by the name table's number).
SIM_SaveField<SIM_Donor> DonorGroup(const char* key, SIM_VoterType* SIM_Donor::*member)
{
    // A null group is written as an empty name. On reading, a name the voter manager does not know
    // leaves the member null, which the donor reader below checks before it keeps the donor.
    return SIM_Fields::Custom<SIM_Donor>(
        key,
        [member](SIM_SaveGame& w, const char* k, const SIM_Donor& r)
        { w.SaveKeyValue(k, r.*member ? (r.*member)->Name : std::string()); },
        [member](SIM_LoadGame& l, const char* k, SIM_Donor& r)
        { r.*member = SIM_GetVoterManager().GetVoterTypeByName(l.ReadText(k)); });
}

const SIM_SaveTable<SIM_Donor>& DonorFields()
{
    using D = SIM_Donor;
    static const SIM_SaveTable<D> table = {
        // Drawn from the names file, as a minister's is.
        SIM_Fields::CheckedText<D>("name", &D::Name, GTextRule::TypedName, true, "the donor's name"),
        // The portrait becomes a file name the screens open: only a plain one is kept.
        SIM_Fields::Custom<D>(
            "profile", [](SIM_SaveGame& w, const char* k, const D& r) { w.SaveKeyValue(k, r.Portrait); },
            [](SIM_LoadGame& l, const char* k, D& r)
            {
                // The text is loaded into the donor first and judged afterwards, so the check on
                // the file name sees what the text rule has left.
                l.LoadText(&r.Portrait, k, GTextRule::ShownText, false, "the donor's profile");
                if (!SIM_IsPlainFileName(r.Portrait))
                {
                    l.ReportSkipped(nullptr, "Saved donor portrait [" + r.Portrait +
                                                 "] is not a plain file name; the donor has none");
                    // Only the portrait is dropped. The donor stays, and the fields after this one
                    // are read as usual.
                    r.Portrait.clear();
                }
            }),
        SIM_Fields::Float<D>("gen", &D::Generosity),
        SIM_Fields::Float<D>("hap", &D::Happiness),
        SIM_Fields::Ranged<D>("gender", &D::Gender, GENDER_MALE, GENDER_FEMALE),
        DonorGroup("sym1", &D::PSympathyGroup1),
        DonorGroup("sym2", &D::PSympathyGroup2),
    };
    return table;
}

const SIM_SaveTable<SIM_Fundraising>& FundraisingFields()
{
    using F = SIM_Fundraising;
    // One key for each donor place. If NUM_DONORS grows, keys must be added here: the array would
    // still compile, with null pointers in the new places.
    static const char* const TIMER_KEYS[F::NUM_DONORS] = {"vacant_timer_0", "vacant_timer_1",
                                                          "vacant_timer_2", "vacant_timer_3"};
    // Built by a function called on the spot, because the timer fields come from a loop. It runs
    // once, on the first call, and the table is shared from then on.
    static const SIM_SaveTable<F> table = []
    {
        SIM_SaveTable<F> fields = {
            // The parties' funds: money (SIM_FinanceManager::MONEY_LIMIT).
            SIM_Fields::FloatList<F>(
                "player", &F::PlayerHistory, 4,
                SIM_ValueRange{-SIM_FinanceManager::MONEY_LIMIT, SIM_FinanceManager::MONEY_LIMIT}),
            SIM_Fields::FloatList<F>(
                "opponent", &F::OpponentHistory, 4,
                SIM_ValueRange{-SIM_FinanceManager::MONEY_LIMIT, SIM_FinanceManager::MONEY_LIMIT}),
        };
        // The slot is captured by value, so each pair of functions keeps its own number. A
        // reference would refer to a loop variable that is gone by the time the table is used.
        for (int slot = 0; slot < F::NUM_DONORS; ++slot)
            fields.push_back(SIM_Fields::Custom<F>(
                TIMER_KEYS[slot],
                [slot](SIM_SaveGame& w, const char* k, const F& r)
                { w.SaveKeyValue(k, r.VacancyTimers[slot]); },
                [slot](SIM_LoadGame& l, const char* k, F& r) { l.LoadInt(&r.VacancyTimers[slot], k); }));
        // The donors in office, in the order of their places; read back into the first places.
        fields.push_back(SIM_Fields::Custom<F>(
            "donor",
            [](SIM_SaveGame& w, const char* k, const F& r)
            {
                // Empty places write nothing, so the gaps are not recorded: donors in places 0 and
                // 2 come back in places 0 and 1.
                for (const auto& donor : r.Donors)
                {
                    if (!donor)
                        continue;
                    w.SaveString(std::string("<") + k + ">");
                    SIM_SaveFields(w, DonorFields(), *donor);
                    w.SaveString(std::string("</") + k + ">");
                }
            },
            [](SIM_LoadGame& l, const char* k, F& r)
            {
                // Counts the donors kept, not those read, so a donor left out makes no gap and
                // uses up no place.
                int slot = 0;
                while (l.CheckNextTag(k))
                {
                    l.Seek(k);
                    // Made as a new donor is, its random draws included, then given its saved
                    // values.
                    auto donor = std::make_unique<SIM_Donor>();
                    // Has to come before the fields are read: run afterwards, its random draws
                    // would replace the saved values.
                    donor->Initialise();
                    SIM_LoadFields(l, DonorFields(), *donor);
                    // The groups are checked before the limit, so a donor with an unknown group is
                    // only reported, even when the places are already full. Refuse is reached by a
                    // donor with both groups known and no place left. When both groups are
                    // missing, the report carries the first label.
                    if (!donor->PSympathyGroup1 || !donor->PSympathyGroup2)
                        l.ReportSkipped(!donor->PSympathyGroup1 ? "ptype1" : "ptype2",
                                        "Saved donor [" + donor->Name +
                                            "] sympathises with a voter group the game does not have; the "
                                            "donor is left out");
                    else if (slot >= F::NUM_DONORS)
                        l.Refuse("the saved game holds more than " + std::to_string(F::NUM_DONORS) + " donors");
                    else
                        r.Donors[slot++] = std::move(donor);
                    // Reached for donors kept and left out alike, so the next test of the loop
                    // looks at what follows this donor and not at the rest of its block.
                    l.Seek(std::string("/") + k);
                }
            }));
        fields.push_back(SIM_Fields::Float<F>("playerdonor", &F::PlayerDonations));
        fields.push_back(SIM_Fields::Float<F>("opponentdonor", &F::OpponentDonations));
        return fields;
    }();
    return table;
}

// Perception i's value under "i", then its history under "history" (the same key for all
// three: they are told apart by their order).
const SIM_SaveTable<SIM_Perceptions>& PerceptionFields()
{
    using P = SIM_Perceptions;
    // As with the donor timers, a larger NUM_PERCEPTIONS needs more keys here, or the last ones
    // are null.
    static const char* const VALUE_KEYS[P::NUM_PERCEPTIONS] = {"0", "1", "2"};
    static const SIM_SaveTable<P> table = []
    {
        SIM_SaveTable<P> fields;
        // The entries go in pairs: 0, history, 1, history, 2, history. Value and history of one
        // perception must stay next to each other, since nothing but the position says whose
        // history it is.
        for (int index = 0; index < P::NUM_PERCEPTIONS; ++index)
        {
            fields.push_back(SIM_Fields::Custom<P>(
                VALUE_KEYS[index],
                [index](SIM_SaveGame& w, const char* k, const P& r)
                {
                    const SIM_Perception* perception = r.GetPerception(index);
                    GAssert(perception != nullptr, __FILE__, __LINE__, "%s", "pperc");
                    // A perception that is absent still writes a zero, so the file keeps the same
                    // entries in the same order.
                    w.SaveKeyValue(k, perception ? perception->Value : 0.0f);
                },
                [index](SIM_LoadGame& l, const char* k, P& r)
                {
                    // Read before the perception is looked up, so that the entry is consumed even
                    // when there is no perception to take it.
                    const float value = l.ReadFloat(k);
                    if (SIM_Perception* perception = r.GetPerception(index))
                        perception->Value = value;
                }));
            fields.push_back(SIM_Fields::Custom<P>(
                "history",
                [index](SIM_SaveGame& w, const char* k, const P& r)
                {
                    // Stands in for the history of an absent perception. Leaving the entry out
                    // would let the next perception's history be taken for this one's, as both
                    // have the same key.
                    static const float none[SIM_Neuron::HISTORY_SIZE] = {};
                    const SIM_Perception* perception = r.GetPerception(index);
                    if (perception)
                        w.SaveHistory(perception, k);
                    else
                        w.SaveRawValue(k, w.FloatList(none, SIM_Neuron::HISTORY_SIZE, 3));
                },
                [index](SIM_LoadGame& l, const char* k, P& r)
                {
                    SIM_Perception* perception = r.GetPerception(index);
                    if (!perception)
                    {
                        // Reads the entry and drops it, to move past it to the next perception's
                        // value.
                        l.LoadVar(k);
                        return;
                    }
                    l.LoadHistory(perception, k);
                    // Comes last because the perception is complete only now: its value was set by
                    // the entry before this one and its history by the line above.
                    perception->UpdateOutputs();
                }));
        }
        return fields;
    }();
    return table;
}

// The name is enough: an action is written only when it has been used, so its presence in the file
// is the mark.
const SIM_SaveTable<SIM_SpinEvent>& SpinFields()
{
    using S = SIM_SpinEvent;
    static const SIM_SaveTable<S> table = {
        SIM_Fields::Text<S>("name", &S::Name),
    };
    return table;
}
} // namespace

void SIM_SaveGame::SaveManifesto()
{
    // Without the pack no tags are written at all, not even empty ones, and LoadManifestos then
    // finds neither section.
    if (!SIM_IsCampaignEnabled())
        return;
    Trace("Save Manifesto Start");
    const SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    SaveString("<manifesto_current>");
    // Both lists go through SavePledge, so a pledge looks the same in either; the enclosing tag
    // alone tells which list it belongs to.
    for (const auto& pledge : manifesto.CurrentPledges)
        SavePledge(*pledge);
    SaveString("</manifesto_current>");
    Trace("Save Current Manifestos complete");
    SaveString("<manifesto_potential>");
    for (const auto& pledge : manifesto.PotentialPledges)
        SavePledge(*pledge);
    SaveString("</manifesto_potential>");
    Trace("Save Manifesto End");
}

void SIM_SaveGame::SavePledge(const SIM_ManifestoPledge& pledge)
{
    Trace("SavePledge start");
    SaveString("<pledge>");
    SIM_SaveFields(*this, PledgeFields(), pledge);
    SaveString("</pledge>");
    Trace("SavePledge end");
}

void SIM_LoadGame::LoadManifestos()
{
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    // Runs before either section is looked for, so a file without them leaves the manifesto as
    // Initialise makes it. The pledges read below are appended to that.
    manifesto.Initialise();
    if (Seek("manifesto_current", true))
    {
        while (CheckNextTag("pledge"))
            manifesto.CurrentPledges.push_back(LoadPledge());
        Seek("/manifesto_current");
    }
    // Looked for separately from the current pledges, so either section may be absent without
    // affecting the other. LoadManifestos reads them in the order SaveManifesto writes them.
    if (Seek("manifesto_potential", true))
    {
        while (CheckNextTag("pledge"))
            manifesto.PotentialPledges.push_back(LoadPledge());
        Seek("/manifesto_potential");
    }
}

std::unique_ptr<SIM_ManifestoPledge> SIM_LoadGame::LoadPledge()
{
    Seek("pledge");
    auto pledge = std::make_unique<SIM_ManifestoPledge>();
    // Must come before the status test, as both the status and the target name used below are read
    // from the file here.
    SIM_LoadFields(*this, PledgeFields(), *pledge);
    // A pledge made points its target at itself, as making it did.
    if (pledge->Status == SIM_ManifestoPledge::PLEDGE_MADE)
    {
        // The link from target to pledge is not saved as such; it is found again by name. Pledges
        // in another state set no link. A target that is neither a simulated value nor a policy
        // gets none either, and that is not reported.
        SIM_Neuron* target = SIM_Neuron::GetNeuronFromName(pledge->Target);
        if (!target)
            ReportSkipped("ptarg", "Saved pledge on [" + pledge->Target +
                                       "], which the game does not have, is kept without its target");
        else if (auto* value = dynamic_cast<SIM_SimValue*>(target))
            value->PPledge = pledge.get();
        else if (auto* policy = dynamic_cast<SIM_Policy*>(target))
            policy->PPledge = pledge.get();
    }
    Seek("/pledge");
    // Ownership passes to the caller's list. Moving the unique_ptr does not move the pledge, so
    // the raw pointer just stored in the target stays valid for as long as the list keeps the
    // pledge.
    return pledge;
}

void SIM_SaveGame::SaveFundraising()
{
    if (!SIM_IsCampaignEnabled())
        return;
    Trace("Save fundraising start");
    SaveString("<fundraising>");
    SIM_SaveFields(*this, FundraisingFields(), SIM_GetFundraising());
    SaveString("</fundraising>");
    Trace("Save fundraising end");
}

void SIM_LoadGame::LoadFundraising()
{
    // A game saved without the pack leaves the funds as they were; the donors' groups are those
    // of the same names in the rebuilt model (a donor whose group is gone leaves).
    if (!Seek("fundraising", true))
    {
        // The donors stay as they are, but their group pointers must be looked up again by name in
        // the rebuilt model. KeptDonorGroups is matched by place, with the names of the first and
        // second group in each pair.
        SIM_VoterManager& groups = SIM_GetVoterManager();
        auto& donors = SIM_GetFundraising().Donors;
        for (size_t slot = 0; slot < std::size(donors); ++slot)
        {
            if (!donors[slot])
                continue;
            // A place past the end of the kept names counts as unknown: with two entries kept, a
            // donor in place 3 gets two null groups and is removed below.
            const bool known = slot < KeptDonorGroups.size();
            donors[slot]->PSympathyGroup1 = known ? groups.GetVoterTypeByName(KeptDonorGroups[slot].first) : nullptr;
            donors[slot]->PSympathyGroup2 = known ? groups.GetVoterTypeByName(KeptDonorGroups[slot].second) : nullptr;
            // One missing group is enough to remove the donor, the same rule as for a donor read
            // from the file.
            if (!donors[slot]->PSympathyGroup1 || !donors[slot]->PSympathyGroup2)
                donors[slot].reset();
        }
        return;
    }
    SIM_Fundraising& fundraising = SIM_GetFundraising();
    // Has to precede the reading, which assigns only the places it has donors for; the others keep
    // whatever is in them at this point.
    fundraising.Clear();
    SIM_LoadFields(*this, FundraisingFields(), fundraising);
    // The funds themselves are not written: the newest slot of each history holds them as the
    // last turn left them, and the campaign's spending follows from them.
    fundraising.PlayerFunds = fundraising.PlayerHistory[0];
    fundraising.OpponentFunds = fundraising.OpponentHistory[0];
    Seek("/fundraising");
}

void SIM_SaveGame::SavePerceptions()
{
    if (!SIM_IsCampaignEnabled())
        return;
    Trace("Save perceptions start");
    SaveString("<perceptions>");
    SIM_SaveFields(*this, PerceptionFields(), SIM_GetPerceptions());
    SaveString("</perceptions>");
    SaveString("<spin>");
    for (const auto& action : SIM_GetSpinManager().Events)
    {
        // Unused actions leave no trace in the file. With none used, the spin section is written
        // empty.
        if (!action->BUsed)
            continue;
        SaveString("<event_spun>");
        SIM_SaveFields(*this, SpinFields(), *action);
        SaveString("</event_spun>");
    }
    SaveString("</spin>");
    Trace("Save perceptions end");
}

void SIM_LoadGame::LoadPerceptions()
{
    if (Seek("perceptions", true))
    {
        // Fills the existing perceptions in place; none are created here.
        SIM_LoadFields(*this, PerceptionFields(), SIM_GetPerceptions());
        Seek("/perceptions");
    }
    SIM_SpinManager& spin = SIM_GetSpinManager();
    // Done whether or not the file has a spin section, and before the marks are set, since the
    // loop below can only set BUsed and never clears it.
    spin.Reset();
    // AtEnd is asked first, so no Seek is tried once the text has run out.
    if (AtEnd() || !Seek("spin", true))
        return;
    while (CheckNextTag("event_spun"))
    {
        Seek("event_spun");
        // A temporary that only carries the name. The manager's own event of that name is the one
        // marked, and the rest of its data stays as the manager has it.
        SIM_SpinEvent used;
        SIM_LoadFields(*this, SpinFields(), used);
        if (SIM_SpinEvent* action = spin.GetEvent(used.Name))
            action->BUsed = true;
        else
            ReportSkipped("pev",
                          "Saved spin action [" + used.Name + "] is not in the campaign pack; it is skipped");
        // Sought for a skipped action as well, so one unknown name does not stop the actions after
        // it from being read.
        Seek("/event_spun");
    }
    Seek("/spin");
}
