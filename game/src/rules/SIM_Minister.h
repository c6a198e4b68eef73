#pragma once
// A politician of the pool who can head a department: a neuron of kind NEURON_MINISTER whose
// value follows its two sympathy groups, and a holder of those two groups. In office a
// minister gains experience, gains or loses loyalty by that value, may warn the player or ask
// to resign, scales the department's policies and sways its two groups through two grudges
// that never fade.

#include "SIM_MinisterPortrait.h"
#include "SIM_Neuron.h"
#include "SIM_SympathyBase.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_Event;
class SIM_Grudge;
class SIM_PolicyGroup;

class SIM_Minister : public SIM_Neuron, public SIM_SympathyBase
{
  public:
    enum STATUS : int32_t
    {
        STATUS_AVAILABLE = 0,
        STATUS_IN_CABINET = 1,
        STATUS_DEPARTED = 2, // resigned, or retired by the pool's renewal
        STATUS_FIRED = 3,
    };

    struct SIM_PolicyGroupSuitability
    {
        SIM_PolicyGroup* PGroup = nullptr; // not owned
        float Suitability = 0;             // 0..1
    };
    // Best first.
    static bool SortSuitability(const SIM_PolicyGroupSuitability& a, const SIM_PolicyGroupSuitability& b);

    // Name draws before a name that is still taken gets a distinguishing suffix.
    static constexpr int MAX_NAME_DRAWS = 100;

    // Joins the pool and the simulation's neurons.
    SIM_Minister();
    // Leaves both.
    ~SIM_Minister() override;

    // Every random trait of a new minister, already in the pool.
    void Initialise();
    // A full name no other minister of the pool has.
    void ChooseName();
    // One random suitability per department, in the departments' order.
    void RandomiseSuitabilities();
    // Sorts the suitabilities best first and takes the first three as the desired posts.
    void ChooseTopSuitabilities();
    // The suitability for the department; 0, with an error, when it has none.
    float GetSuitability(const SIM_PolicyGroup* group) const;
    // The two links from the sympathy groups into the minister's value.
    void AddVoterInputs();
    // Effectiveness and ministerial effect for the current post; nothing without one.
    void CalculateEffectiveness();

    // The minister's turn: nothing out of office.
    void NextTurn();
    void ProcessExperience();
    void ProcessLoyalty();
    void ConsiderResignation();
    // Loyalty + x, kept within 0..1.
    void AdjustLoyalty(float x);

    // Takes office; null only drops the two influences.
    void SetCurrentJob(SIM_PolicyGroup* group);
    SIM_PolicyGroup* GetCurrentJob() const { return PCurrentJob; }
    void AddVoterInfluences();
    void RemoveVoterInfluences();

    // Leaving office: back to the candidates, dismissed by the player, or resigned.
    void Reshuffle();
    void Fire();
    void Resign();
    // The resignation's title and text, as the event's display name and description.
    void PopulateResignationEvent(SIM_Event* event) const;
    // Either sympathy group's value is below -0.4.
    bool AreSupportersUnhappy() const;

    // Capital yielded per turn, never below 1.
    float GetPoliticalCapital() const;
    // Capital needed to fire, cut toward zero.
    int GetFireCost() const;
    bool IsMinisterialGrudge(const SIM_Grudge* grudge) const;
    // After a load, for a minister in office: the input links again, at the groups' values.
    void PostLoad();

    SIM_PolicyGroup* PDesiredJob1 = nullptr; // the three best-suited departments, best first
    SIM_PolicyGroup* PDesiredJob2 = nullptr;
    SIM_PolicyGroup* PDesiredJob3 = nullptr;
    std::string FullName;                   // unique within the pool
    float Experience = 0;                   // 0..1
    float Effectiveness = 0;                // 0..1: cheaper policies that raise more money
    float MinisterialEffect = 0;            // 0.8..1.2: multiplies the department's policy effects
    SIM_Grudge* PSympathyGrudge1 = nullptr; // the two influences while in office; owned
    SIM_Grudge* PSympathyGrudge2 = nullptr;
    SIM_PolicyGroup* PCurrentJob = nullptr; // the department headed, or null
    int32_t Gender = 0;                     // 0 male, 1 female
    int32_t BDefaultSkinTone = 1;           // 1: the portrait's default palettes
    float Loyalty = 0;                      // 0..1
    float Volatility = 0;                   // multiplies every loyalty change of a turn
    float CampaignRating = 0;               // -0.5..1
    int32_t Status = STATUS_AVAILABLE;
    int32_t LastWarningTurn = 0; // turn of the last low-loyalty notice
    std::vector<SIM_PolicyGroupSuitability> Suitabilities;
    SIM_MinisterPortrait Portrait;

  private:
    // The common part of leaving office: the department vacated, the influences dropped.
    void LeaveOffice(int32_t status);
    // The grudge left behind by a dismissal or a resignation, on the first sympathy group.
    void CreateDepartureGrudge(const char* nameKey, const char* valueKey, const char* decayKey) const;
    // Every minister in office: loyalty + the constant.
    static void AdjustCabinetLoyalty(const char* key);
    // The campaign pack's script for this departure, when the pack is enabled and supplies it,
    // then the perception of strength recalculated.
    static void RunCampaignScript(const std::string& script);
};
