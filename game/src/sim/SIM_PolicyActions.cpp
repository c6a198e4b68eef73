/*
 * Carries out the player's decisions on a policy as complete transactions: check, change the
 * model, charge capital, log, judge cynicism, then test for the achievement. The model work is
 * left to SIM_Policy, and the checks come first so that a refusal charges nothing. A new policy
 * takes two calls, Introduce and then TakeInitialSetting once the slider has been set.
 */
#include "SIM_PolicyActions.h"

#include "GDebugEngine.h"
#include "SIM_Achievement.h"
#include "SIM_Achievements.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Cynicism.h"
#include "SIM_Policy.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Statistics.h"

// The size of the move does not matter: 0.4 to 0.5 and 0.4 to 0.9 both cost RaiseCost. A null
// policy costs 0.
int SIM_PolicyActions::ChangeCost(const SIM_Policy* policy, float from, float to)
{
    if (!policy || to == from)
        return 0;
    return to < from ? policy->LowerCost : policy->RaiseCost;
}

bool SIM_PolicyActions::Introduce(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy)
        return false;
    if (policy->BActive)
    {
        // The policy's own refusal, which logs it.
        policy->Implement();
        return false;
    }
    // Checked before Implement, which tests neither the mission nor the capital.
    if (!CanIntroduce(policy))
        return false;
    policy->Implement();
    SIM_GetPoliticalCapital().SpendPoints(policy->IntroduceCost);
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED, policy->Name, policy);
    SIM_GetCynicism().CheckPolicyActivation(policy);
    AwardFlipFlops();
    return true;
}

// The slider must already hold the chosen setting, since no value is passed in. Cynicism is worked
// out first, while the policy's Value is still the earlier one.
void SIM_PolicyActions::TakeInitialSetting(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy)
        return;
    policy->CalculateCynicism();
    policy->ApplyInitialSetting();
}

bool SIM_PolicyActions::ChangeSetting(SIM_Policy* policy, float from, float to)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy || !policy->PPlayerInputNeuron)
        return false;
    // Price and direction use different starting points. With 0.5 recorded last turn, a move from
    // 0.8 to 0.6 costs LowerCost yet is logged as a raise, because 0.6 is above 0.5.
    const int cost = ChangeCost(policy, from, to);
    if (!SIM_GetPoliticalCapital().CanAfford(cost))
    {
        // The slider may already have been moved before confirmation, so a refusal has to put it
        // back.
        policy->SetSlider(from);
        return false;
    }
    if (policy->GetSlider() != to)
        policy->SetSlider(to);
    const float recorded = policy->PPlayerInputNeuron->History[0];
    if (to != recorded)
    {
        const bool raised = to > recorded;
        policy->CalculateCynicism();
        SIM_GetCynicism().CheckPolicyChange(policy, raised);
        SIM_GetChangelog().AddEvent(raised ? SIM_ChangeEvent::CHANGE_POLICY_RAISED
                                           : SIM_ChangeEvent::CHANGE_POLICY_LOWERED,
                                    policy->Name, policy);
    }
    SIM_GetPoliticalCapital().SpendPoints(cost);
    AwardFlipFlops();
    return true;
}

bool SIM_PolicyActions::Cancel(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!CanCancel(policy))
        return false;
    // This call spends CancelCost itself; a SpendPoints here would charge twice.
    policy->Cancel();
    policy->CalculateCynicism();
    SIM_GetCynicism().CheckPolicyActivation(policy);
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_POLICY_CANCELLED, policy->Name, policy);
    AwardFlipFlops();
    return true;
}

// Null gives false, so callers may pass it; CanCancel does the same.
bool SIM_PolicyActions::CanIntroduce(const SIM_Policy* policy)
{
    return policy && !policy->BActive && policy->IsAllowed() &&
           SIM_GetPoliticalCapital().CanAfford(policy->IntroduceCost);
}

bool SIM_PolicyActions::CanCancel(const SIM_Policy* policy)
{
    return policy && policy->BActive && policy->CanBeCancelled() &&
           SIM_GetPoliticalCapital().CanAfford(policy->CancelCost);
}

void SIM_PolicyActions::AwardFlipFlops()
{
    // At 12 flip-flops this still returns; the 13th gets through.
    if (SIM_GetStatistics().GetStatistic("FLIPFLOPS") <= FLIPFLOP_ACHIEVEMENT_AFTER)
        return;
    if (SIM_Achievement* achievement = SIM_GetAchievements().GetByName("flipflops"))
        achievement->Trigger();
}
