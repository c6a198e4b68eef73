/*
 * Turns one CSV row into a policy neuron and runs it through introduction, turns and cancellation.
 * Loading takes two passes: Initialise reads the fixed cells and registers the neurons, then
 * InitialiseConnections links effects and multipliers once the other neurons exist. In play the
 * slider enters the input neuron, passes through a delayed link into the policy's Value, and Value
 * goes out through the effect links and into the cost and income curves. Money is the curve's
 * result times the matching money neuron's value. BActive, the group's policy list and the money
 * neurons' active flags have to change together, which Implement, Cancel, ForceImplemented and
 * PostLoad each see to.
 */
#include "SIM_Policy.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "GInterfaceRandom.h"
#include "GTranslation.h"
#include "GUI_PolicySliderConfig.h"
#include "GUI_PolicySliderManager.h"
#include "SIM_Cynicism.h"
#include "SIM_FinanceManager.h"
#include "SIM_Format.h"
#include "SIM_Minister.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_PlainFileName.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterManager.h"
#include "SIM_WindowHooks.h"
#include "Utilities.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace
{
// Equals the number of cells Initialise consumes, the skipped first one included, so cell 18 is
// the "#Effects" marker. Adding or removing a fixed column means changing both this and the reads
// in Initialise.
const int EFFECTS_CELL = 18;
const float VACANT_MINISTERIAL_EFFECT = 0.8f;
const float VACANT_EFFECTIVENESS = 0.25f;

// Replaces NaN and both infinities. It has to run before std::clamp or a comparison, because clamp
// hands a NaN straight back.
float FiniteOr(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}
} // namespace

SIM_Policy::SIM_Policy()
{
    Type = NEURON_POLICY;
    BActive = false;
}

SIM_Policy::~SIM_Policy()
{
    // The simulation was given the raw addresses of these neurons, so they are taken out of it
    // before the members are destroyed. With BIgnoreAll set the simulation is not touched at all.
    if (!BIgnoreAll)
    {
        SIM_Simulation& simulation = SIM_GetSimulation();
        if (PPlayerInputNeuron)
            simulation.RemoveNeuron(PPlayerInputNeuron.get());
        simulation.RemoveNeuron(&IncomeNeuron);
        simulation.RemoveNeuron(&CostNeuron);
        simulation.RemoveNeuron(this);
    }
    // Its link into the policy goes with it while the model runs.
    PPlayerInputNeuron.reset();
}

bool SIM_Policy::Initialise(const std::string& line)
{
    // The whole row is read first: a row of an unknown department is passed over before it
    // registers anything with the model.
    CSV csv;
    // Each read takes the next cell, so the order of these calls is the column order of the row.
    csv.Initialise(line, ',');
    csv.SkipNextToken();
    std::string name = csv.GetNextString();
    std::string guiName = csv.GetNextString();
    std::string sliderName = csv.GetNextString();
    std::string description = csv.GetNextString();
    std::string flags = csv.GetNextString();
    int introduceCost = csv.GetNextInt();
    int cancelCost = csv.GetNextInt();
    int raiseCost = csv.GetNextInt();
    int lowerCost = csv.GetNextInt();
    std::string department = csv.GetNextString();
    float costAtZero = csv.GetNextFloat();
    float costAtOne = csv.GetNextFloat();
    std::string costMultiplier = csv.GetNextString();
    int delay = csv.GetNextInt();
    float incomeAtZero = csv.GetNextFloat();
    float incomeAtOne = csv.GetNextFloat();
    std::string incomeMultiplier = csv.GetNextString();

    // This is the only way to fail, and it comes before AddNeuron, so a refused row leaves no
    // pointer to this policy in the simulation.
    SIM_PolicyGroup* group = SIM_GetPolicyGroupManager().GetGroupOfRow(department, "policy", name);
    if (!group)
        return false;

    SIM_Simulation& simulation = SIM_GetSimulation();
    // Kept whole because InitialiseConnections reads the effect cells from it later.
    DataLine = line;
    simulation.AddNeuron(this);

    Name = name;
    CostNeuron.Name = name + "_cost";
    IncomeNeuron.Name = name + "_income";
    // A base of 1 leaves the money unscaled; InitialiseConnections swaps it for 0 when the row
    // gives a multiplier.
    CostNeuron.Base = 1;
    IncomeNeuron.Base = 1;
    simulation.AddNeuron(&IncomeNeuron);
    simulation.AddNeuron(&CostNeuron);
    CostNeuron.Type = NEURON_POLICY_MONEY;
    IncomeNeuron.Type = NEURON_POLICY_MONEY;

    // A policy "Tax" gets "icons_tax.dds". A name holding a slash leaves IconFile empty and logs
    // an error.
    IconFile = SIM_PlainFileNameOrNone("icons_" + LowerCase(name) + ".dds", name);
    Implementation = 0;

    GUIName = guiName;
    IncomeNeuron.GUIName = guiName + GTranslation::GetString("POLICY_INCOME_INBRACKETS");
    CostNeuron.GUIName = guiName + GTranslation::GetString("POLICY_COST_INBRACKETS");

    SliderName = sliderName;
    PSliderConfig = GUI_GetPolicySliders().GetConfig(SliderName);
    GAssert(PSliderConfig != nullptr, __FILE__, __LINE__, "%s", "PSliderConfig");

    Description = description;
    LoadFlags(flags);

    IntroduceCost = introduceCost;
    CancelCost = cancelCost;
    RaiseCost = raiseCost;
    LowerCost = lowerCost;

    PGroup = group;

    Finance.CostAtZero = costAtZero;
    Finance.CostAtOne = costAtOne;
    CostMultiplierText = costMultiplier;
    ImplementationDelay = delay;

    GAssert(!PPlayerInputNeuron, __FILE__, __LINE__, "%s", "!PPlayerInputNeuron");
    if (!PPlayerInputNeuron)
    {
        PPlayerInputNeuron = std::make_unique<SIM_Neuron>();
        SIM_Neuron* input = PPlayerInputNeuron.get();
        input->Name = name + "_input";
        input->Type = NEURON_POLICY_INPUT;
        input->BActive = true;
        // Shown under the policy's name: a value built on the sliders names each policy as a cause.
        input->GUIName = guiName;
        input->Base = 0;
        // The function passes the slider through unchanged (0.7 gives 0.7), and the delay alone
        // makes the policy lag behind it. GetInputLink expects this link at the front of the
        // input's outputs.
        SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
        link->Initialise(input, this, 1, 0);
        link->SetFunction("0+(1.0*x)");
        link->SetDelay(delay);
        simulation.AddNeuron(input);
    }

    Finance.IncomeAtZero = incomeAtZero;
    Finance.IncomeAtOne = incomeAtOne;
    IncomeMultiplierText = incomeMultiplier;
    return true;
}

// Every flag is kept for IsFlagSet, including those with no effect here.
// "UNCANCELLABLE;MULTIPLYINCOME" clears BCancellable and sets the income neuron's Mode to 1.
void SIM_Policy::LoadFlags(const std::string& text)
{
    CSV csv;
    csv.Initialise(text, ';');
    while (!csv.Finished())
    {
        std::string flag = csv.GetNextString();
        Flags.push_back(flag);
        if (flag == "UNCANCELLABLE")
            BCancellable = false;
        else if (flag == "MULTIPLYINCOME")
            IncomeNeuron.Mode = 1;
    }
}

// Compares the whole flag, case included.
bool SIM_Policy::IsFlagSet(const std::string& flag) const
{
    return std::find(Flags.begin(), Flags.end(), flag) != Flags.end();
}

void SIM_Policy::OverrideInputs(SIM_Neuron* neuron, const std::string& text)
{
    CSV csv;
    csv.Initialise(text, ';');
    while (!csv.Finished())
        neuron->AddInputFromString(csv.GetNextString());
}

// Needs DataLine and the multiplier texts from Initialise. Effects name other neurons, so it runs
// after all rows have been read.
void SIM_Policy::InitialiseConnections()
{
    // The cells from "#Effects" to the end of the row: "#Effects,A,B,#Restricted,M" gives effects
    // A and B and the mission M.
    const std::shared_ptr<const std::vector<std::string>> cells = SplitRowCells(DataLine, EFFECTS_CELL);
    if (cells->empty() || cells->front() != "#Effects")
        GError("Policy data corrupted", __FILE__, __LINE__);
    bool restricted = false;
    for (size_t at = 1; at < cells->size(); ++at)
    {
        const std::string& cell = (*cells)[at];
        if (cell.empty())
            continue;
        // The marker switches the meaning of every cell after it from effect to mission name;
        // nothing switches it back.
        if (cell == "#Restricted")
            restricted = true;
        else if (restricted)
            RestrictedMissions.push_back(cell);
        else
            AddEffectFromString(cell);
    }

    // A text of a single character counts as no multiplier, and the base of 1 stays.
    if (IncomeMultiplierText.size() > 1)
    {
        IncomeNeuron.Base = 0;
        OverrideInputs(&IncomeNeuron, IncomeMultiplierText);
    }
    if (CostMultiplierText.size() > 1)
    {
        CostNeuron.Base = 0;
        OverrideInputs(&CostNeuron, CostMultiplierText);
    }

    // Values are worked out in the direction they flow: slider first, then the policy, then the
    // money neurons.
    if (SIM_Neuron* input = PPlayerInputNeuron.get())
    {
        input->Base = 0;
        input->CalculateValue();
        input->UpdateOutputs();
    }
    CalculateValue();
    IncomeNeuron.CalculateValue();
    CostNeuron.CalculateValue();
}

// Null when there is no input neuron or it has no link yet, so callers check the result.
SIM_NeuralEffect* SIM_Policy::GetInputLink() const
{
    if (!PPlayerInputNeuron || PPlayerInputNeuron->Outputs.empty())
        return nullptr;
    return PPlayerInputNeuron->Outputs.front();
}

// Moves only the input neuron and its outputs. The policy's own Value stays until its next
// CalculateValue, which is why GetSlider and Value can differ.
void SIM_Policy::SetSlider(float v)
{
    SIM_Neuron* input = PPlayerInputNeuron.get();
    if (!input)
        return;
    input->Base = FiniteOr(v, 0);
    input->CalculateValue();
    input->UpdateOutputs();
}

float SIM_Policy::GetSlider() const
{
    return PPlayerInputNeuron ? PPlayerInputNeuron->Value : 0.0f;
}

void SIM_Policy::RecalculateMoneyNeurons()
{
    IncomeNeuron.CalculateValue();
    CostNeuron.CalculateValue();
}

// Does not charge IntroduceCost; SIM_PolicyActions::Introduce does. Cancel, by contrast, spends
// its own cost.
void SIM_Policy::Implement()
{
    if (BActive)
    {
        GetDebug().ErrorOut("Policy already implemented");
        return;
    }
    // Starts at the middle setting and takes the link's throttle straight to its desired value, so
    // the policy does not climb from 0 over its delay.
    if (SIM_Neuron* input = PPlayerInputNeuron.get())
    {
        input->Base = 0.5f;
        input->CalculateValue();
        input->UpdateOutputs();
        if (SIM_NeuralEffect* link = GetInputLink())
            link->SetOutputThrottle(link->DesiredOutputThrottle);
    }
    History[0] = 0.5f;
    GAssert(PGroup != nullptr, __FILE__, __LINE__, "%s", "PGroup");
    if (PGroup)
        PGroup->AddPolicy(this);
    BActive = true;
    ActiveHistory[0] = true;

    CalculateValue();
    UpdateOutputs();
    for (SIM_NeuralEffect* link : Outputs)
        link->SetOutputThrottle(link->DesiredOutputThrottle);

    // The money neurons are activated and recalculated before the finance totals, which would
    // otherwise be summed from their old values.
    CostNeuron.BActive = true;
    IncomeNeuron.BActive = true;
    RecalculateMoneyNeurons();
    SIM_GetFinanceManager().CalculateIncomeAndExpenditure();
}

// The early return keeps a second call from spending CancelCost again.
void SIM_Policy::Cancel()
{
    if (!BActive)
    {
        GetDebug().ErrorOut("Policy Already cancelled");
        return;
    }
    BActive = false;
    ActiveHistory[0] = false;
    // Out of force, the slider stands where it stood before the introduction: whatever reads
    // it (the policy's own input and any value built on the sliders) pulls no more.
    SetSlider(0);
    if (PGroup)
        PGroup->RemovePolicy(this);
    SIM_GetWindowHooks().Refresh(SIM_WindowHooks::ICON_CONNECTIONS);
    SIM_GetPoliticalCapital().SpendPoints(CancelCost);
    CostNeuron.BActive = false;
    IncomeNeuron.BActive = false;
    RecalculateMoneyNeurons();
    SIM_GetFinanceManager().CalculateIncomeAndExpenditure();
}

// Expects the slider to be set already. Nothing here charges capital, logs or refreshes the
// finance totals.
void SIM_Policy::ForceImplemented(float fraction)
{
    GAssert(PGroup != nullptr, __FILE__, __LINE__, "%s", "PGroup");
    if (PGroup)
        PGroup->AddPolicy(this);
    BActive = true;
    ActiveHistory[0] = true;

    // Value is copied from the slider, past the delayed link, and the histories are filled to look
    // as if the policy had long stood there.
    Value = PPlayerInputNeuron ? PPlayerInputNeuron->Value : 0.0f;
    BackProjectHistory(0);

    float cost = CurrentCost();
    float income = CurrentIncome();
    std::fill(std::begin(CostHistory), std::end(CostHistory), cost);
    std::fill(std::begin(IncomeHistory), std::end(IncomeHistory), income);

    // Replaced before clamping, so a NaN fraction becomes 0.
    Implementation = std::clamp(FiniteOr(fraction, 0), 0.0f, 1.0f);

    for (SIM_NeuralEffect* link : Outputs)
        link->SetOutputThrottle(link->DesiredOutputThrottle);
    // Both throttles are set to the policy's value so the effects start at full strength for that
    // setting; links with inertia also get a past to average over.
    for (SIM_NeuralEffect* link : Outputs)
    {
        link->DesiredOutputThrottle = Value;
        link->OutputThrottle = Value;
        link->CalculateCurrentEffect();
        if (link->InertialDrag > 0)
            link->BackProjectHistory();
    }
    CostNeuron.BActive = true;
    IncomeNeuron.BActive = true;
}

// Call after SetSlider. It jumps the input link to its target, then overwrites the newest money
// slots, which were recorded at the old value.
void SIM_Policy::ApplyInitialSetting()
{
    SIM_NeuralEffect* link = GetInputLink();
    GAssert(link != nullptr, __FILE__, __LINE__, "%s", "pinput");
    if (link)
        link->SetOutputThrottle(link->DesiredOutputThrottle);
    CalculateValue();
    IncomeHistory[0] = CurrentIncome();
    CostHistory[0] = CurrentCost();
}

// Rebuilds what follows from BActive: the place in the group's list and the state of the money
// neurons.
void SIM_Policy::PostLoad()
{
    if (BActive)
    {
        GAssert(PGroup != nullptr, __FILE__, __LINE__, "%s", "PGroup");
        if (PGroup)
            PGroup->AddPolicy(this);
    }
    CostNeuron.BActive = BActive;
    IncomeNeuron.BActive = BActive;
    // The saved game holds the policy's active flags only: its money neurons are active with it.
    std::copy(std::begin(ActiveHistory), std::end(ActiveHistory), std::begin(CostNeuron.ActiveHistory));
    std::copy(std::begin(ActiveHistory), std::end(ActiveHistory), std::begin(IncomeNeuron.ActiveHistory));
}

// Dropping the cached popularity here is what limits its calculation to once a turn.
void SIM_Policy::NextTurn()
{
    BPopularityCached = false;
    // With a delay of 4 and a vacant post, each turn adds 0.8 / 4 = 0.2. A policy out of force
    // keeps its share unchanged.
    if (BActive && Implementation < 1)
    {
        // A delay of 0 or less puts the whole effect in force in one turn (as a step of
        // 1/0 would, without the infinity).
        if (ImplementationDelay <= 0)
            Implementation = 1;
        else
            Implementation += GetMinisterialEffect() / static_cast<float>(ImplementationDelay);
        Implementation = std::clamp(FiniteOr(Implementation, 0), 0.0f, 1.0f);
    }
    UpdateFinanceHistory();
}

void SIM_Policy::UpdateFinanceHistory()
{
    // Runs from the oldest slot down, so each value is moved before it is overwritten; going
    // upwards would copy slot 0 into all of them.
    for (int i = FINANCE_HISTORY_SIZE - 1; i > 0; --i)
    {
        CostHistory[i] = CostHistory[i - 1];
        IncomeHistory[i] = IncomeHistory[i - 1];
    }
    CostHistory[0] = BActive ? CurrentCost() : 0.0f;
    IncomeHistory[0] = BActive ? CurrentIncome() : 0.0f;
}

void SIM_Policy::InitialiseFinanceHistory()
{
    if (!BActive)
        return;
    std::fill(std::begin(CostHistory), std::end(CostHistory), CurrentCost());
    std::fill(std::begin(IncomeHistory), std::end(IncomeHistory), CurrentIncome());
}

// Also refreshes the minister's money multipliers. Effectiveness 1 gives income 1.125 and cost
// 0.875; 0 gives the reverse. A non-finite effectiveness counts as 0, not as a vacant post.
float SIM_Policy::CalculateValue()
{
    SIM_Neuron::CalculateValue();
    const SIM_Minister* minister = PGroup ? PGroup->PMinister : nullptr;
    float effectiveness = minister ? FiniteOr(minister->Effectiveness, 0) : VACANT_EFFECTIVENESS;
    Finance.IncomeMultiplier = 0.875f + 0.25f * effectiveness;
    Finance.CostMultiplier = 1.125f - 0.25f * effectiveness;
    return Value;
}

float SIM_Policy::CurrentCost()
{
    return GetCostAtVal(Value);
}

float SIM_Policy::CurrentIncome()
{
    return GetIncomeAtVal(Value);
}

float SIM_Policy::GetIncome()
{
    return GetIncomeAtVal(Value);
}

float SIM_Policy::GetCost()
{
    return GetCostAtVal(Value);
}

// Never below 0, and 0 when the product is not finite.
float SIM_Policy::GetIncomeAtVal(float v)
{
    return std::max(0.0f, FiniteOr(Finance.GetQuarterlyIncome(v) * IncomeNeuron.Value, 0));
}

// Unlike income, a negative result is passed on; PredictQuarterlyCost is the one that floors it at
// 0.
float SIM_Policy::GetCostAtVal(float v)
{
    return FiniteOr(Finance.GetQuarterlyCost(v) * CostNeuron.Value, 0);
}

float SIM_Policy::PredictQuarterlyIncome(float v)
{
    return GetIncomeAtVal(v);
}

float SIM_Policy::PredictQuarterlyCost(float v)
{
    return std::max(0.0f, GetCostAtVal(v));
}

float SIM_Policy::GetMinisterialEffect() const
{
    const SIM_Minister* minister = PGroup ? PGroup->PMinister : nullptr;
    if (!minister)
        return VACANT_MINISTERIAL_EFFECT;
    return FiniteOr(minister->MinisterialEffect, VACANT_MINISTERIAL_EFFECT);
}

// In force, the voters' actual popularity; otherwise an estimate with random fuzz. An estimate of
// 0.95 with fuzziness 0.1 lands between 0.85 and 1.05 and is cut to 1. Caching holds the fuzz
// steady when a screen asks repeatedly.
void SIM_Policy::CalculatePopularity()
{
    float popularity;
    if (BActive)
        popularity = SIM_GetVoterManager().GetPopularity(this);
    else
    {
        // Only the windows that show a policy ask for its estimate, so its fuzz comes from the
        // screens' stream: looking at a policy never changes the game's course.
        float fuzziness = SIM_GetSimConfig().Get("POLICY_POPULARITY_PREDICTION_FUZZINESS");
        popularity =
            SIM_GetVoterManager().GetEstimatedPopularity(this) + GInterfaceRandom::Real(-fuzziness, fuzziness);
    }
    Popularity = std::clamp(FiniteOr(popularity, 0.5f), 0.0f, 1.0f);
    BPopularityCached = true;
}

float SIM_Policy::GetPopularity()
{
    if (!BPopularityCached)
        CalculatePopularity();
    return Popularity;
}

// Only links that end in a voter group count; effects on other neurons are passed over.
void SIM_Policy::CalculateCynicism()
{
    // A copy: the cynicism rules may add links of their own while we walk.
    std::vector<SIM_NeuralEffect*> outputs = Outputs;
    for (SIM_NeuralEffect* link : outputs)
    {
        if (link->PTarget && link->PTarget->Type == NEURON_VOTERTYPE)
            SIM_GetCynicism().ApplyCynicism(link);
    }
}

// No listed missions means allowed everywhere. With a list, the current mission's name must match
// an entry exactly, and having no current mission refuses the policy.
bool SIM_Policy::IsAllowed() const
{
    if (RestrictedMissions.empty())
        return true;
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    if (!mission)
        return false;
    return std::find(RestrictedMissions.begin(), RestrictedMissions.end(), mission->Name) !=
           RestrictedMissions.end();
}
