#pragma once
// A government measure the player introduces, sets with a slider and may cancel: a neuron of
// kind NEURON_POLICY whose value follows the player's slider with a delay, whose output links
// carry its effects, and which costs or earns money every quarter through its money curve.
// It owns three further neurons: the hidden player-input neuron holding the slider value, and
// a cost and an income neuron whose values scale the money.

#include "SIM_FinanceObject.h"
#include "SIM_Neuron.h"

#include <memory>
#include <string>
#include <vector>

class GUI_PolicySliderConfig;
class SIM_ManifestoPledge;
class SIM_PolicyGroup;

class SIM_Policy final : public SIM_Neuron
{
  public:
    static constexpr int FINANCE_HISTORY_SIZE = 20;

    SIM_Policy();
    ~SIM_Policy() override;

    // First reading of one row of "policies.csv". False, with an error report, when the row's
    // department is unknown: the caller then deletes the policy, which registered nothing.
    bool Initialise(const std::string& line);
    // Second reading, once every neuron of the model exists: the effects and multipliers.
    void InitialiseConnections();

    void LoadFlags(const std::string& text);
    bool IsFlagSet(const std::string& flag) const;
    // Each ';'-separated cell of the text becomes an input of the neuron.
    void OverrideInputs(SIM_Neuron* neuron, const std::string& text);

    // The player's slider, 0..1; the value follows by 1/delay per turn.
    void SetSlider(float v);
    float GetSlider() const;
    // Introduce and cancel during play. Cancel spends the cancel cost itself.
    void Implement();
    void Cancel();
    // Introduce at the start of a game, with that share of the effect already in force.
    void ForceImplemented(float fraction);
    // A policy just introduced takes its slider value at once.
    void ApplyInitialSetting();
    // After a saved game has been read.
    void PostLoad();

    // The turn step, before the neural pass.
    void NextTurn();
    void UpdateFinanceHistory();
    void InitialiseFinanceHistory();

    float CalculateValue() override;

    // Money this quarter at the current value, or at a given one.
    float GetIncome();
    float GetCost();
    float GetIncomeAtVal(float v);
    float GetCostAtVal(float v);
    float PredictQuarterlyIncome(float v);
    float PredictQuarterlyCost(float v);

    // The department minister's ministerial effect; 0.8 when the post is vacant.
    float GetMinisterialEffect() const;

    // Computed at most once per turn.
    void CalculatePopularity();
    float GetPopularity();

    // Election-time cynicism for every effect of the policy on a voter group.
    void CalculateCynicism();

    // Allowed in the current mission.
    bool IsAllowed() const;
    bool CanBeCancelled() const { return BCancellable; }

    SIM_NeuralEffect* GetInputLink() const;

    SIM_PolicyGroup* PGroup = nullptr; // the department; never null for a policy that was read
    SIM_Neuron CostNeuron;
    SIM_Neuron IncomeNeuron;
    std::string IconFile;
    float Implementation = 0; // share of the effect already in force, 0..1
    std::string Description;
    int32_t IntroduceCost = 0; // political capital
    int32_t CancelCost = 0;
    int32_t RaiseCost = 0;
    int32_t LowerCost = 0;
    std::string SliderName;
    std::string DataLine;
    bool BCancellable = true;
    int32_t ImplementationDelay = 0; // turns; also the delay of the input link
    std::unique_ptr<SIM_Neuron> PPlayerInputNeuron;
    SIM_FinanceObject Finance;
    std::string IncomeMultiplierText;
    std::string CostMultiplierText;
    std::vector<std::string> Flags;
    std::vector<std::string> RestrictedMissions;
    float Popularity = 0;
    bool BPopularityCached = false;
    GUI_PolicySliderConfig* PSliderConfig = nullptr; // not owned
    float CostHistory[FINANCE_HISTORY_SIZE] = {};    // slot 0 the latest quarter
    float IncomeHistory[FINANCE_HISTORY_SIZE] = {};
    SIM_ManifestoPledge* PPledge = nullptr; // not owned

  private:
    float CurrentCost();
    float CurrentIncome();
    void RecalculateMoneyNeurons();
};
