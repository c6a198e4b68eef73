/*
 * A pledge promises to move one policy or value by a share of its level. Making it fixes the
 * starting and promised values, gives each voter group linked to the target a grudge sized by the
 * expected change, and starts the countdown. NextTurn counts down and, on the last turn, judges
 * the pledge: a kept one runs a script, a broken one also brings grudges and cynicism. The target
 * is stored by name and looked up at each use, while the target points back at the pledge, so that
 * link must be cleared before the pledge is deleted.
 */
#include "SIM_ManifestoPledge.h"

#include "GDebugEngine.h"
#include "GTranslation.h"
#include "SIM_CampaignContent.h"
#include "SIM_Cynicism.h"
#include "SIM_ElectionManager.h"
#include "SIM_Grudge.h"
#include "SIM_ManifestoManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Perceptions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>

namespace
{
// A grudge on a voter group, kept by the grudge manager from here on.
void GrudgeOnGroup(const std::string& name, const std::string& displayName, float decay, float value,
                   const SIM_Neuron* group)
{
    SIM_Grudge* grudge = new SIM_Grudge();
    grudge->Name = name;
    grudge->GUIName = displayName;
    grudge->Initialise(decay, value, group->Name);
}

// The campaign's script for a judged pledge, when the pack supplies it; then trust is
// recalculated so the judgement shows at once.
void RunJudgementScript(const std::string& script)
{
    // Only the script depends on the pack; Evaluate applies the grudges of a broken pledge with or
    // without it.
    if (!SIM_IsCampaignEnabled())
        return;
    SIM_RunCampaignScript(script, SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
}
} // namespace

// Policies and values hold a raw pointer to the pledge, which would dangle after this.
SIM_ManifestoPledge::~SIM_ManifestoPledge()
{
    Unlink();
}

void SIM_ManifestoPledge::Unlink()
{
    // The lists hold only live objects, so this never reaches a freed policy or value.
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        // Compared with this pledge, so a target that has since been linked to another one keeps
        // that link.
        if (policy->PPledge == this)
            policy->PPledge = nullptr;
    }
    for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
    {
        if (value->PPledge == this)
            value->PPledge = nullptr;
    }
}

SIM_Neuron* SIM_ManifestoPledge::FindTarget() const
{
    // Callers must handle null: the assert reports a missing target, but execution can go on.
    SIM_Neuron* target = SIM_Neuron::GetNeuronFromName(Target);
    GAssert(target != nullptr, __FILE__, __LINE__, "%s", "ptarget");
    return target;
}

void SIM_ManifestoPledge::LinkTarget(SIM_Neuron* target)
{
    // Global neurons share the simulated values' kind without being values: ask the object.
    if (auto* value = dynamic_cast<SIM_SimValue*>(target))
        value->PPledge = this;
    else if (auto* policy = dynamic_cast<SIM_Policy*>(target))
        policy->PPledge = this;
}

bool SIM_ManifestoPledge::MakePledge()
{
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    // All refusals come before the first change, so a refused pledge keeps its status, stays on
    // offer and costs nothing.
    if (!manifesto.IsPotential(this))
    {
        GetDebug().Error("%s", ("Pledge on [" + Target + "] is not on offer; it is not made").c_str());
        return false;
    }
    if (!manifesto.CanMakePledge())
    {
        GetDebug().DebugOut(("Pledge on [" + Target + "] refused: no capital or no pledge left").c_str());
        return false;
    }
    SIM_Neuron* target = FindTarget();
    if (!target)
        return false;
    Initial = target->Value;
    if (Type == PLEDGE_RAISE || Type == PLEDGE_CUT)
        TargVal = Initial * (1 + Amount);
    // Cut toward zero to two decimals: 0.333 raised by half gives 0.4995, stored as 0.49. This
    // makes a raise slightly easier to keep and a cut slightly harder, as 0.1665 becomes 0.16.
    TargVal = std::trunc(TargVal * 100) / 100;
    Status = PLEDGE_MADE;
    const SIM_ElectionManager& elections = SIM_GetElections();
    // The rest of this term plus the whole next one: 1 + 16 = 17 turns.
    Turns = elections.TurnsUntilElection + elections.TermLength;
    if (target->Type == NEURON_SIMVALUE || target->Type == NEURON_POLICY)
        LinkTarget(target);
    ApplyPledgeEffects();
    // Ownership passes from one list to the other without deleting the pledge, so its members stay
    // valid to the end of this method.
    manifesto.MoveToCurrent(this);
    SIM_GetPoliticalCapital().SpendPoints(SIM_ManifestoManager::PledgeCost());
    return true;
}

void SIM_ManifestoPledge::ApplyPledgeEffects()
{
    SIM_Neuron* target = FindTarget();
    if (!target)
        return;
    const float decay = SIM_ConfigValue("ELECT_PLEDGE_DECAY");
    const float effect = SIM_ConfigValue("ELECT_PLEDGE_EFFECT");
    const std::string displayName =
        GTranslation::GetString("ELECT_PLEDGE_MADE") + " (" + target->GUIName + ")";
    // By index: a grudge adds inputs to the groups, never outputs to the target.
    for (size_t i = 0; i < target->Outputs.size(); ++i)
    {
        SIM_NeuralEffect* link = target->Outputs[i];
        if (!SIM_IsVoterGroup(link->PTarget))
            continue;
        GrudgeOnGroup("manifesto_pledge" + target->Name, displayName, decay, PromisedChange(*link) * effect,
                      link->PTarget);
    }
}

// The difference between what the link would give at the promised level and what it gives now. The
// level is taken from the link's own input, not from the target's current value.
float SIM_ManifestoPledge::PromisedChange(const SIM_NeuralEffect& link) const
{
    const float input = std::clamp(link.DesiredOutputThrottle * (1 + Amount), 0.0f, 1.0f);
    return link.EffectForInput(input) - link.GetEffect();
}

bool SIM_ManifestoPledge::NextTurn()
{
    // True means the manager keeps the pledge; one that is not in force neither counts down nor
    // goes.
    if (Status != PLEDGE_MADE)
        return true;
    // The old count decides: a pledge at 2 drops to 1 and stays, one at 1 is judged in this call.
    const int32_t before = Turns--;
    if (before > 1)
        return true;
    Evaluate();
    Status = PLEDGE_JUDGED;
    // Done here as well as in the destructor, because the manager deletes judged pledges only
    // after all the others have counted down.
    Unlink();
    return false;
}

bool SIM_ManifestoPledge::PledgeMet() const
{
    const SIM_Neuron* target = FindTarget();
    if (!target)
        return false;
    if (Type == PLEDGE_RAISE)
        return target->Value >= TargVal;
    if (Type == PLEDGE_CUT)
        return TargVal >= target->Value;
    return true;
}

void SIM_ManifestoPledge::Evaluate()
{
    SIM_Neuron* target = FindTarget();
    // A pledge on something the game no longer has cannot be judged: it is dropped.
    if (!target)
        return;
    if (PledgeMet())
    {
        // A kept pledge ends here: any reward comes from the script alone.
        RunJudgementScript("data/simulation/scripts/pledgemet.txt");
        return;
    }
    RunJudgementScript("data/simulation/scripts/pledgebroken.txt");
    const float decay = SIM_ConfigValue("ELECT_BROKEN_PROMISE_DECAY");
    const float effect = SIM_ConfigValue("ELECT_BROKEN_PROMISE_EFFECT");
    const float cynicism = SIM_ConfigValue("ELECT_MANIFESTO_BROKEN_CYNICISM");
    const std::string displayName = GTranslation::GetString("ELECT_PLEDGE_BROKEN");
    for (size_t i = 0; i < target->Outputs.size(); ++i)
    {
        SIM_NeuralEffect* link = target->Outputs[i];
        if (!SIM_IsVoterGroup(link->PTarget))
            continue;
        const float input = Type == PLEDGE_RAISE ? Initial - Amount : Initial + Amount;
        const float change = link->EffectForInput(input) - link->GetEffect();
        GrudgeOnGroup("manifesto_broken" + target->Name, displayName, decay, change * effect, link->PTarget);
        // The cast relies on the SIM_IsVoterGroup check above. Cynicism is added once for each
        // link to a group.
        SIM_GetCynicism().ApplyEffect(static_cast<SIM_VoterType*>(link->PTarget), cynicism);
    }
}
