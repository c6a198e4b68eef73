#include "SIM_NeuralEffect.h"

#include "GDebugEngine.h"
#include "SIM_Format.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace
{
bool IsOperator(char c)
{
    return c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
}
} // namespace

void SIM_NeuralEffect::Initialise(SIM_Neuron* host, SIM_Neuron* target, float scale, float input)
{
    PHost = host;
    PTarget = target;
    Scale = scale;
    OutputThrottle = input;
    DesiredOutputThrottle = input;
    Effect = 0;
    if (host)
        host->AddOutput(this);
    if (target)
        target->AddInput(this);
}

std::string SIM_NeuralEffect::Describe() const
{
    return SIM_Format("[%s] in the link from %s to %s", Function.c_str(), PHost ? PHost->Name.c_str() : "?",
                      PTarget ? PTarget->Name.c_str() : "?");
}

void SIM_NeuralEffect::SetFunction(const std::string& text)
{
    // Links are made in long runs of one formula (every voter's link from every group), and the
    // model is rebuilt from the same data at every reload: a formula split without a report is
    // kept, for the whole program (each turn's job runs on a thread of its own), and copied when
    // it comes again, the last one first. The data holds a few hundred formulas; should there be
    // far more, the kept ones start over.
    static constexpr size_t KEPT_LIMIT = 4096;
    static std::mutex lock;
    static const SIM_NeuralEffect* last = nullptr;
    static const std::string* lastText = nullptr;
    static std::unordered_map<std::string, std::unique_ptr<SIM_NeuralEffect>> kept;
    const std::lock_guard<std::mutex> guard(lock);
    if (last && text == *lastText)
    {
        CopySplit(*last);
        return;
    }
    if (const auto found = kept.find(text); found != kept.end())
    {
        CopySplit(*found->second);
        last = found->second.get();
        lastText = &found->first;
        return;
    }
    if (!SplitFunction(text))
        return;
    if (kept.size() >= KEPT_LIMIT)
    {
        kept.clear();
        last = nullptr;
        lastText = nullptr;
    }
    auto split = std::make_unique<SIM_NeuralEffect>();
    split->CopySplit(*this);
    const auto added = kept.emplace(text, std::move(split)).first;
    last = added->second.get();
    lastText = &added->first;
}

void SIM_NeuralEffect::CopySplit(const SIM_NeuralEffect& other)
{
    Function = other.Function;
    for (int k = 0; k < MAX_OPERANDS; ++k)
    {
        Elements[k] = other.Elements[k];
        BElementNumeric[k] = other.BElementNumeric[k];
        NumericValue[k] = other.NumericValue[k];
        Operand[k] = other.Operand[k];
        PNamed[k] = nullptr;
        BNamedResolved[k] = false;
    }
    std::copy(std::begin(other.Operators), std::end(other.Operators), Operators);
    BFourElements = other.BFourElements;
    BFunctionRefused = other.BFunctionRefused;
    BReportedMissingName = false;
}

bool SIM_NeuralEffect::SplitFunction(const std::string& text)
{
    bool reported = false;
    // 1. Keep the text without blanks and parentheses, at most 31 characters of it.
    Function.clear();
    bool cut = false;
    for (char c : text)
    {
        if (c == ' ' || c == '(' || c == ')')
            continue;
        if (Function.size() == MAX_FUNCTION_LENGTH)
        {
            cut = true;
            break;
        }
        Function += c;
    }
    reported = cut;
    if (cut)
        GWarning(SIM_Format("Neural function [%s] cut to %zu characters: %s", text.c_str(),
                            MAX_FUNCTION_LENGTH, Describe().c_str())
                     .c_str(),
                 __FILE__, __LINE__);

    // 2. A formula starts with a number.
    if (Function.empty() || !(IsDigit(Function[0]) || Function[0] == '+' || Function[0] == '-'))
    {
        reported = true;
        GError(SIM_Format("Invalid neural Function %s", Describe().c_str()).c_str(), __FILE__, __LINE__);
    }

    // 3. Split into operands and operators. An operator character that begins an operand is
    // its sign.
    std::string operands[MAX_OPERANDS + 1];
    char operators[MAX_OPERANDS] = {};
    int numOperands = 1;
    bool tooMany = false;
    for (char c : Function)
    {
        std::string& current = operands[numOperands - 1];
        if (IsOperator(c) && !current.empty())
        {
            if (numOperands == MAX_OPERANDS)
            {
                tooMany = true;
                break;
            }
            operators[numOperands - 1] = c;
            ++numOperands;
            continue;
        }
        current += c;
    }

    for (int k = 0; k < MAX_OPERANDS; ++k)
    {
        Elements[k] = k < numOperands ? operands[k] : std::string();
        if (k < 3)
            Operators[k] = operators[k];
    }
    BFourElements = numOperands == 4;

    // 4. Decide once what each operand is.
    bool tooLong = false;
    for (int k = 0; k < MAX_OPERANDS; ++k)
    {
        const std::string& element = Elements[k];
        if (element.size() > MAX_OPERAND_LENGTH)
            tooLong = true;
        BElementNumeric[k] =
            std::all_of(element.begin(), element.end(),
                        [](char c) { return IsDigit(c) || c == '+' || c == '-' || c == '.'; });
        NumericValue[k] = BElementNumeric[k] ? static_cast<float>(atof(element.c_str())) : 0.0f;
        if (!std::isfinite(NumericValue[k]))
            NumericValue[k] = 0;
        if (k >= numOperands)
            Operand[k] = OPERAND_NONE;
        else if (element == "x")
            Operand[k] = OPERAND_VARIABLE;
        else
            Operand[k] = BElementNumeric[k] ? OPERAND_NUMBER : OPERAND_NAMED;
        PNamed[k] = nullptr;
        BNamedResolved[k] = false;
    }
    BReportedMissingName = false;

    // A formula the evaluation cannot follow is refused here, once, and the link gives 0.
    BFunctionRefused = false;
    if (tooMany)
    {
        GError(SIM_Format("Invalid neural Function: more than four operands %s", Describe().c_str()).c_str(),
               __FILE__, __LINE__);
        BFunctionRefused = true;
    }
    else if (tooLong)
    {
        GError(SIM_Format("Invalid neural Function: an operand is longer than %zu characters %s",
                          MAX_OPERAND_LENGTH, Describe().c_str())
                   .c_str(),
               __FILE__, __LINE__);
        BFunctionRefused = true;
    }
    else if (numOperands < 3)
    {
        // Reported once, here; evaluated as written, the missing operator's step gives 0, so
        // "1+x" is 1 + 0.
        GError(SIM_Format("unknown operator %s", Describe().c_str()).c_str(), __FILE__, __LINE__);
        reported = true;
    }
    return !reported && !BFunctionRefused;
}

void SIM_NeuralEffect::SetDelay(int n)
{
    Delay = n <= 0 ? 1 : n;
}

void SIM_NeuralEffect::SetInertialDrag(int n)
{
    if (n < 0 || n > MAX_INERTIA)
    {
        GError("Invalid Inertial drag for neural effect", __FILE__, __LINE__);
        return;
    }
    InertialDrag = n;
}

void SIM_NeuralEffect::ReportNonFinite(const char* what) const
{
    if (BReportedNonFinite)
        return;
    BReportedNonFinite = true;
    GetDebug().Error("Neural effect %s: %s is not a finite number; 0 is used", Describe().c_str(), what);
}

void SIM_NeuralEffect::SetOutputThrottle(float x)
{
    if (!std::isfinite(x))
    {
        ReportNonFinite("the input");
        x = 0;
    }
    OutputThrottle = x;
    CalculateCurrentEffect();
}

float SIM_NeuralEffect::NamedValue(int k) const
{
    // A named neuron, looked up again only when the name cache has been emptied since (a
    // neuron was deleted), or, after a miss, when neurons have been constructed since.
    uint64_t generation = SIM_Neuron::GetNameLookupGeneration();
    bool fresh = BNamedResolved[k] && NamedGeneration[k] == generation &&
                 (PNamed[k] ? PNamed[k]->Name == Elements[k] : NamedAllSize[k] == SIM_Neuron::All.size());
    if (!fresh)
    {
        PNamed[k] = SIM_Neuron::GetNeuronFromName(Elements[k]);
        NamedGeneration[k] = SIM_Neuron::GetNameLookupGeneration();
        NamedAllSize[k] = SIM_Neuron::All.size();
        BNamedResolved[k] = true;
        if (!PNamed[k] && !BReportedMissingName)
        {
            BReportedMissingName = true;
            GAssert(false, __FILE__, __LINE__, "pnamedvar: %s", Describe().c_str());
        }
    }
    return PNamed[k] ? PNamed[k]->Value : 0.0f;
}

inline float SIM_NeuralEffect::Apply(char op, float left, float right, bool& finite) const
{
    float result = 0;
    switch (op)
    {
    case '*':
        result = left * right;
        break;
    case '+':
        result = left + right;
        break;
    case '-':
        result = left - right;
        break;
    case '/':
        if (right == 0)
        {
            finite = false;
            return 0;
        }
        result = left / right;
        break;
    case '^':
        result = static_cast<float>(std::pow(static_cast<double>(left), static_cast<double>(right)));
        break;
    default:
        // Formulas with a missing operator are refused when they are set.
        return 0;
    }
    if (!std::isfinite(result))
        finite = false;
    return result;
}

float SIM_NeuralEffect::FormulaValue(float input) const
{
    if (BFunctionRefused)
        return 0;
    bool finite = true;
    float a = OperandValue(0, input);
    float b = OperandValue(1, input);
    float c = OperandValue(2, input);
    float t = Apply(Operators[1], b, c, finite);
    if (Operand[3] != OPERAND_NONE)
        t = Apply(Operators[2], t, OperandValue(3, input), finite);
    float result = Apply(Operators[0], a, t, finite);
    if (!finite)
    {
        ReportNonFinite("the formula's value");
        return 0;
    }
    return result;
}

void SIM_NeuralEffect::MoveInputIfImmediate()
{
    OutputThrottle = PresentInput();
}

float SIM_NeuralEffect::PolicyFactor(bool fullyImplemented) const
{
    if (!PHost || PHost->Type != NEURON_POLICY)
        return 1;
    // A policy's thousands of links ask every turn: SIM_Policy has no subclass, so the host is
    // one exactly when its type is, which is cheaper to ask than a dynamic cast.
    if (typeid(*PHost) != typeid(SIM_Policy))
        return 1;
    const SIM_Policy* policy = static_cast<const SIM_Policy*>(PHost);
    return policy->GetMinisterialEffect() * (fullyImplemented ? 1.0f : policy->Implementation);
}

float SIM_NeuralEffect::Bounded(float effect) const
{
    if (!std::isfinite(effect))
    {
        ReportNonFinite("the effect");
        return 0;
    }
    return std::clamp(effect, -1.0f, 1.0f);
}

float SIM_NeuralEffect::InstantEffect(float input, bool fullyImplemented) const
{
    if (!PHost)
        return 0;
    const float effect = PHost->BActive ? FormulaValue(input) * Scale : 0.0f;
    return Bounded(effect * PolicyFactor(fullyImplemented));
}

void SIM_NeuralEffect::CalculateCurrentEffect()
{
    if (!PHost || InertialDrag < 1)
    {
        if (PHost && PHost->BActive)
            MoveInputIfImmediate();
        Effect = InstantEffect(OutputThrottle, false);
        return;
    }
    const int n = InertialDrag;
    float sum = 0;
    for (int i = 0; i < n; ++i)
    {
        if (PHost->ActiveHistory[i])
            sum += History[i];
    }
    // The divisor is n even when some turns are passed over.
    Effect = Bounded(sum / static_cast<float>(n) * PolicyFactor());
}

void SIM_NeuralEffect::NextTurn()
{
    // 1. Move the input by 1/Delay towards the desired input; without a delay it arrives at once.
    if (Delay <= 0)
        OutputThrottle = DesiredOutputThrottle;
    else
    {
        float step = 1.0f / static_cast<float>(Delay);
        if (DesiredOutputThrottle > OutputThrottle)
            OutputThrottle = std::min(OutputThrottle + step, DesiredOutputThrottle);
        else if (OutputThrottle > DesiredOutputThrottle)
            OutputThrottle = std::max(OutputThrottle - step, DesiredOutputThrottle);
    }

    // 2. The effect, averaging the history as it stood before this turn.
    CalculateCurrentEffect();

    // 3. Record this turn's value for links that average.
    if (InertialDrag >= 1)
    {
        for (int i = HISTORY_SIZE - 1; i > 0; --i)
            History[i] = History[i - 1];
        History[0] = HistoryValue();
    }
}

float SIM_NeuralEffect::HistoryValue()
{
    if (!PHost || !PHost->BActive)
        return 0;
    MoveInputIfImmediate();
    const float value = CalcEffectFunction() * Scale;
    if (!std::isfinite(value))
    {
        ReportNonFinite("the value recorded in the history");
        return 0;
    }
    return value;
}

void SIM_NeuralEffect::BackProjectHistory()
{
    std::fill(std::begin(History), std::end(History), HistoryValue());
}

float SIM_NeuralEffect::PredictInertialessEffect() const
{
    return InstantEffect(PresentInput(), false);
}
