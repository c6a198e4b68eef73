// The named neurons of the model: policies, situations, dilemmas, simulated values and voter
// groups. The load's preparation has rebuilt them from the data; each record finds its object
// by name and gives it back its saved state, which is then pushed into its output links.

#include "SIM_SaveSections.h"

#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

namespace
{
// The value of a neuron the record owns, pushed into that neuron's links once read.
template <class T, class N> SIM_SaveField<T> OwnedNeuronValue(const char* key, N T::*member)
{
    return SIM_Fields::Custom<T>(
        key, [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, (r.*member).Value); },
        [member](SIM_LoadGame& l, const char* k, T& r)
        {
            N& neuron = r.*member;
            neuron.Value = l.ReadFloat(k);
            neuron.UpdateOutputs();
        });
}

const SIM_SaveTable<SIM_Policy>& PolicyFields()
{
    using P = SIM_Policy;
    static const SIM_SaveTable<P> table = {
        SIM_Fields::Float<P>("imp", &P::Implementation),
        // The slider: the policy's value follows it over the link's delay. The saved setting is
        // also the one recorded at the end of the last turn, against which the player's next
        // change is judged a raise or a lower; the input neuron's history is not saved.
        SIM_Fields::Custom<P>(
            "targ", [](SIM_SaveGame& w, const char* k, const P& r) { w.SaveKeyValue(k, r.GetSlider()); },
            [](SIM_LoadGame& l, const char* k, P& r)
            {
                r.SetSlider(l.ReadFloat(k));
                if (r.PPlayerInputNeuron)
                    r.PPlayerInputNeuron->History[0] = r.GetSlider();
            }),
        SIM_Fields::Float<P>("val", &P::Value),
        SIM_Fields::History<P>("history"),
        SIM_Fields::ActiveHistory<P>("activehistory"),
        SIM_Fields::Flag<P>("active", &P::BActive),
        OwnedNeuronValue<P>("cost_mult", &P::CostNeuron),
        OwnedNeuronValue<P>("incom_mult", &P::IncomeNeuron),
        // A quarter's money (SIM_FinanceManager::MONEY_LIMIT); income is never below 0, a cost
        // is where its multiplier's neuron is below 0.
        SIM_Fields::FloatList<P>("costhistory", &P::CostHistory, 3,
                                 SIM_ValueRange{-SIM_FinanceManager::MONEY_LIMIT, SIM_FinanceManager::MONEY_LIMIT}),
        SIM_Fields::FloatList<P>("incomehistory", &P::IncomeHistory, 3,
                                 SIM_ValueRange{0, SIM_FinanceManager::MONEY_LIMIT}),
        SIM_Fields::Custom<P>(
            "earn_scalar",
            [](SIM_SaveGame& w, const char* k, const P& r) { w.SaveKeyValue(k, r.Finance.IncomeMultiplier); },
            [](SIM_LoadGame& l, const char* k, P& r) { r.Finance.IncomeMultiplier = l.ReadFloat(k); }),
        SIM_Fields::Custom<P>(
            "cost_scalar",
            [](SIM_SaveGame& w, const char* k, const P& r) { w.SaveKeyValue(k, r.Finance.CostMultiplier); },
            [](SIM_LoadGame& l, const char* k, P& r) { r.Finance.CostMultiplier = l.ReadFloat(k); }),
    };
    return table;
}

const SIM_SaveTable<SIM_Situation>& SituationFields()
{
    using S = SIM_Situation;
    static const SIM_SaveTable<S> table = {
        SIM_Fields::Float<S>("val", &S::Value),
        // Only an active one is switched on; the data gave the others their state.
        SIM_Fields::Custom<S>(
            "active",
            [](SIM_SaveGame& w, const char* k, const S& r) { w.SaveKeyValue(k, r.BActive ? 1 : 0); },
            [](SIM_LoadGame& l, const char* k, S& r)
            {
                if (l.ReadInt(k) != 0)
                    r.LoadAsActive();
            }),
        SIM_Fields::History<S>("history"),
        SIM_Fields::ActiveHistory<S>("activehistory"),
    };
    return table;
}

const SIM_SaveTable<SIM_Dilemma>& DilemmaFields()
{
    using D = SIM_Dilemma;
    static const SIM_SaveTable<D> table = {
        SIM_Fields::Int<D>("blocked", &D::BlockedTurns),
    };
    return table;
}

const SIM_SaveTable<SIM_SimValue>& SimValueFields()
{
    using V = SIM_SimValue;
    static const SIM_SaveTable<V> table = {
        SIM_Fields::Float<V>("value", &V::Value),
        SIM_Fields::History<V>("history"),
    };
    return table;
}

const SIM_SaveTable<SIM_VoterType>& VoterTypeFields()
{
    using T = SIM_VoterType;
    static const SIM_SaveTable<T> table = {
        SIM_Fields::Float<T>("value", &T::Value),
        SIM_Fields::History<T>("history"),
        // The share's history; then the group's own value reaches its links.
        SIM_Fields::Custom<T>(
            "perc_history",
            [](SIM_SaveGame& w, const char* k, const T& r) { w.SaveHistory(&r.Percentage, k); },
            [](SIM_LoadGame& l, const char* k, T& r)
            {
                // Shares of the voters, recorded without noise; written with three decimals.
                l.LoadHistory(&r.Percentage, k, -0.0005f, 1.0005f);
                r.UpdateOutputs();
            }),
        OwnedNeuronValue<T>("freqval", &T::Frequency),
        OwnedNeuronValue<T>("income", &T::Income),
        OwnedNeuronValue<T>("cynic", &T::Cynicism),
        OwnedNeuronValue<T>("complacency", &T::Complacency),
    };
    return table;
}
} // namespace

void SIM_SaveGame::SavePolicies()
{
    SIM_SaveNamedRecords(*this, "policies", "policy", SIM_GetPolicyManager().Policies, PolicyFields());
}

void SIM_LoadGame::LoadPolicies()
{
    SIM_LoadNamedRecords(
        *this, "policies", "policy", PolicyFields(),
        [](const std::string& name) { return SIM_GetPolicyManager().GetPolicy(name); },
        [](SIM_Policy& policy)
        {
            policy.UpdateOutputs();
            policy.PostLoad();
        },
        "ppolicy");
}

void SIM_SaveGame::SaveSituations()
{
    SIM_SaveNamedRecords(*this, "situations", "situation", SIM_GetSituationsManager().Situations,
                         SituationFields());
}

void SIM_LoadGame::LoadSituations()
{
    SIM_LoadNamedRecords(
        *this, "situations", "situation", SituationFields(),
        [](const std::string& name) { return SIM_GetSituationsManager().GetSituation(name); },
        [](SIM_Situation& situation) { situation.UpdateOutputs(); }, "psituation");
}

void SIM_SaveGame::SaveDilemmas()
{
    SIM_SaveNamedRecords(*this, "dilemmas", "dilemma", SIM_GetDilemmaManager().Dilemmas, DilemmaFields());
}

void SIM_LoadGame::LoadDilemmas()
{
    // The dilemmas come back from the data of the mission and mods now in force.
    SIM_DilemmaManager& dilemmas = SIM_GetDilemmaManager();
    dilemmas.Initialise();
    dilemmas.ResolveConnections();
    // Their links are made after the policies pushed their values: each source pushes again,
    // so that the new links carry the value the others do.
    for (SIM_Dilemma* dilemma : dilemmas.Dilemmas)
    {
        for (SIM_NeuralEffect* link : dilemma->GetInputs())
        {
            if (link->PHost && link->PHost->Type == NEURON_POLICY)
                link->PHost->UpdateOutputs();
        }
    }
    SIM_LoadNamedRecords(
        *this, "dilemmas", "dilemma", DilemmaFields(),
        [](const std::string& name) { return SIM_GetDilemmaManager().GetDilemma(name); }, [](SIM_Dilemma&) {},
        "pdilemma", true);
}

void SIM_SaveGame::SaveSimValues()
{
    SIM_SaveNamedRecords(*this, "simvalues", "simvalue", SIM_GetSimValueManager().Values, SimValueFields());
}

void SIM_LoadGame::LoadSimValues()
{
    SIM_LoadNamedRecords(
        *this, "simvalues", "simvalue", SimValueFields(),
        [](const std::string& name) { return SIM_GetSimValueManager().GetSimValue(name); },
        [](SIM_SimValue& value)
        {
            value.PostLoad();
            value.UpdateOutputs();
        },
        "psimvalue");
}

void SIM_SaveGame::SaveVoterTypes()
{
    SIM_SaveNamedRecords(*this, "votertypes", "votertype", SIM_GetVoterManager().Groups, VoterTypeFields());
}

void SIM_LoadGame::LoadVoterTypes()
{
    SIM_LoadNamedRecords(
        *this, "votertypes", "votertype", VoterTypeFields(),
        [](const std::string& name) { return SIM_GetVoterManager().GetVoterTypeByName(name); },
        [](SIM_VoterType&) {}, "pvotertype");
}
