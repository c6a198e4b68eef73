#pragma once
// A link: the influence of one neuron (its host) on another (its target), as a short formula
// of the host's value, scaled, optionally delayed (the input follows the host by 1/delay per
// turn) and optionally averaged over the last turns (inertia). Links come from the pool
// (SIM_NeuralFactory): create, Initialise, SetFunction, then optionally SetInertialDrag and
// SetDelay.
//
// The formula language: three or four operands joined by two or three of the operators
// '*', '+', '-', '/', '^'. Blanks and parentheses are dropped; the order is always
// A op0 ((B op1 C) op2 D). An operand is "x" (the link's input), a number, or a neuron's name.

#include <cstdint>
#include <string>

class SIM_Neuron;

class alignas(64) SIM_NeuralEffect
{
  public:
    static constexpr int HISTORY_SIZE = 33;
    static constexpr int MAX_INERTIA = 32;
    static constexpr int MAX_OPERANDS = 4;
    static constexpr size_t MAX_FUNCTION_LENGTH = 31; // characters kept of a formula
    static constexpr size_t MAX_OPERAND_LENGTH = 15;

    void Initialise(SIM_Neuron* host, SIM_Neuron* target, float scale, float input);
    // Stores and splits a formula, reporting a bad one here, once.
    void SetFunction(const std::string& text);
    void SetDelay(int n);
    void SetInertialDrag(int n);
    void SetOutputThrottle(float x);
    void SetDesiredOutputThrottle(float x) { DesiredOutputThrottle = x; }

    float GetEffect() const { return Effect; }
    // The formula's value for the current input; 0 for a formula refused when it was set.
    float CalcEffectFunction() const { return FormulaValue(OutputThrottle); }
    void CalculateCurrentEffect();
    void NextTurn();
    void BackProjectHistory();

    // Predictions, none of which changes the link or the model: the effect with input x,
    // without inertia and with the host's policy fully implemented (0 while the host is
    // inactive); that with the input the link is moving towards; that of the present input
    // without inertia.
    float EffectForInput(float x) const { return InstantEffect(x, true); }
    float PredictFinalEffect() const { return EffectForInput(DesiredOutputThrottle); }
    float PredictInertialessEffect() const;

    // True when SetFunction refused the formula: the link then gives 0.
    bool IsFunctionRefused() const { return BFunctionRefused; }

    // The fields every recalculation reads share the first cache line of the link, so that a
    // pass over tens of thousands of links touches one line for each.
    SIM_Neuron* PHost = nullptr;
    SIM_Neuron* PTarget = nullptr;
    float Scale = 0;
    float OutputThrottle = 0;
    float DesiredOutputThrottle = 0;
    float Effect = 0;
    int32_t InertialDrag = 0;
    int32_t Delay = 0;

  private:
    enum OPERAND : uint8_t
    {
        OPERAND_NONE = 0, // past the last operand
        OPERAND_NUMBER,
        OPERAND_VARIABLE,
        OPERAND_NAMED,
    };
    float NumericValue[MAX_OPERANDS] = {};

  public:
    char Operators[3] = {};

  private:
    // Decided when the formula is stored.
    OPERAND Operand[MAX_OPERANDS] = {};
    bool BFunctionRefused = false;

  public:
    // The formula as stored and split, for whoever reads it; the calculation uses the above.
    std::string Function;
    std::string Elements[MAX_OPERANDS];
    bool BFourElements = false;
    bool BElementNumeric[MAX_OPERANDS] = {};
    float History[HISTORY_SIZE] = {};
    int32_t PoolIndex = -1;

    // While set, every recalculation moves the input straight to the desired input.
    static inline bool FirstCalc = false;

  private:
    float OperandValue(int k, float input) const
    {
        switch (Operand[k])
        {
        case OPERAND_VARIABLE:
            return input;
        case OPERAND_NAMED:
            return NamedValue(k);
        default:
            return NumericValue[k];
        }
    }
    float NamedValue(int k) const;
    // The formula's value for that input; 0 for a refused formula or a value not finite.
    float FormulaValue(float input) const;
    // The effect of that input without inertia (0 while the host is inactive), the host's policy
    // taken as it is implemented or, when asked, fully.
    float InstantEffect(float input, bool fullyImplemented) const;
    // An effect times the policy factor: 0 when not finite (reported), else within -1..1.
    float Bounded(float effect) const;
    // SetFunction's work; true when nothing was reported.
    bool SplitFunction(const std::string& text);
    // What SetFunction decided, from another link that split the same formula.
    void CopySplit(const SIM_NeuralEffect& other);
    float Apply(char op, float left, float right, bool& finite) const;
    void MoveInputIfImmediate();
    // The input as the next calculation takes it: the desired one at once when immediate.
    float PresentInput() const { return FirstCalc || Delay == 0 ? DesiredOutputThrottle : OutputThrottle; }
    // This turn's value for the history: the formula's scaled value, 0 for an inactive host.
    float HistoryValue();
    // The policy factors when the host is a policy (its implementation, or full implementation
    // when asked); 1 otherwise.
    float PolicyFactor(bool fullyImplemented = false) const;
    std::string Describe() const;
    void ReportNonFinite(const char* what) const;

    // The reports made once and the lookups kept are no part of the link's state: a prediction
    // may make them.
    mutable bool BReportedMissingName = false;
    mutable bool BReportedNonFinite = false;
    // Neurons named by operands, remembered for one lookup generation. A name that found no
    // neuron is tried again only when a neuron has been constructed or deleted since.
    mutable SIM_Neuron* PNamed[MAX_OPERANDS] = {};
    mutable bool BNamedResolved[MAX_OPERANDS] = {};
    mutable uint64_t NamedGeneration[MAX_OPERANDS] = {};
    mutable size_t NamedAllSize[MAX_OPERANDS] = {};
};
