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
    float CalcEffectFunction();
    void CalculateCurrentEffect();
    void NextTurn();
    void BackProjectHistory();

    float PredictFinalEffect();
    float PredictEffectFromInput(float x);
    float PredictInertialessEffect();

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
    float OperandValue(int k)
    {
        switch (Operand[k])
        {
        case OPERAND_VARIABLE:
            return OutputThrottle;
        case OPERAND_NAMED:
            return NamedValue(k);
        default:
            return NumericValue[k];
        }
    }
    float NamedValue(int k);
    // SetFunction's work; true when nothing was reported.
    bool SplitFunction(const std::string& text);
    // What SetFunction decided, from another link that split the same formula.
    void CopySplit(const SIM_NeuralEffect& other);
    float Apply(char op, float left, float right, bool& finite);
    void MoveInputIfImmediate();
    // This turn's value for the history: the formula's scaled value, 0 for an inactive host.
    float HistoryValue();
    // The policy factors when the host is a policy; 1 otherwise.
    float PolicyFactor() const;
    float* PolicyImplementation() const;
    std::string Describe() const;
    void ReportNonFinite(const char* what);

    bool BReportedMissingName = false;
    bool BReportedNonFinite = false;
    // Neurons named by operands, remembered for one lookup generation. A name that found no
    // neuron is tried again only when a neuron has been constructed or deleted since.
    SIM_Neuron* PNamed[MAX_OPERANDS] = {};
    bool BNamedResolved[MAX_OPERANDS] = {};
    uint64_t NamedGeneration[MAX_OPERANDS] = {};
    size_t NamedAllSize[MAX_OPERANDS] = {};
};
