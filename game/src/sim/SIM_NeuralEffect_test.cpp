/*
 * Checks a link between two neurons from the formula text to the bounded effect it gives its
 * target. A fixture builds a host and a target, and a test attaches links to them, sets the input
 * or the host's value, and then evaluates the formula alone or runs whole turns. In the tests that
 * run turns, NextTurn on the link comes before CalculateValue on the host, and UpdateHistory
 * closes the turn where inertia matters. Faults are checked by counting logged messages, so a test
 * proves both the fallback value and how often it was reported.
 */
#include "SIM_NeuralEffect.h"

#include "ModelTestSupport.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::ModelTest;

namespace
{
class NeuralEffectTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Host and Target take the first two places in Neurons; the test that erases a neuron by
        // index relies on this order.
        Host = MakeNeuron("Host");
        Target = MakeNeuron("Target");
    }

    // The formula's value at input x.
    float Evaluate(const std::string& formula, float x)
    {
        // Each call makes a new link, so no split formula or report flag carries over. The result
        // is the bare formula value, before scale, policy factor and clamping.
        SIM_NeuralEffect* link = Link(Host, Target, formula);
        link->OutputThrottle = x;
        return link->CalcEffectFunction();
    }

    SIM_Neuron* Host = nullptr;
    SIM_Neuron* Target = nullptr;
};

struct FormulaCase
{
    const char* Written;
    // The text expected after blanks and parentheses are dropped; the order of evaluation does not
    // depend on them.
    const char* Stored;
    float X;
    float Expected;
};
} // namespace

TEST_F(NeuralEffectTest, FormulasEvaluateInTheirFixedOrder)
{
    // Gives the named operand a value: 1-x*N at 0.6 is 1 - 0.6 * 0.5 = 0.7.
    MakeNeuron("N")->Value = 0.5f;
    // Expected values follow A op0 ((B op1 C) op2 D), not the usual precedence. 1*x+1 at 0.5 is 1
    // * (0.5 + 1) = 1.5, and 2/x+1*3 at 1 is 2 / ((1 + 1) * 3) = 2/6. In 0+-0.5*x the minus
    // belongs to the number and is not an operator.
    const FormulaCase cases[] = {
        {"0+(1.0*x)", "0+1.0*x", 0.6f, 0.6f},
        {"0+(0.2*x)", "0+0.2*x", 0.6f, 0.12f},
        // Parentheses are decoration: the power applies to 0.5*x, not to x alone.
        {"0-(0.5*x)^2", "0-0.5*x^2", 0.6f, -0.09f},
        {"0+-0.5*x", "0+-0.5*x", 0.6f, -0.3f},
        {"1-x*N", "1-x*N", 0.6f, 0.7f},
        {" 5 - ( x * 1 ) ", "5-x*1", 0.6f, 4.4f},
        {"0+1/x", "0+1/x", 0.5f, 2.0f},
        {"0+x^2", "0+x^2", 0.5f, 0.25f},
        {"1*x+1", "1*x+1", 0.5f, 1.5f},
        // Four operands: A op0 ((B op1 C) op2 D).
        {"1+2*x-1", "1+2*x-1", 0.6f, 1.2f},
        {"2/x+1*3", "2/x+1*3", 1.0f, 2.0f / 6.0f},
    };
    for (const FormulaCase& c : cases)
    {
        SIM_NeuralEffect* link = Link(Host, Target, c.Written);
        link->OutputThrottle = c.X;
        EXPECT_EQ(link->Function, c.Stored) << c.Written;
        EXPECT_NEAR(link->CalcEffectFunction(), c.Expected, 1e-5) << c.Written;
    }
    EXPECT_EQ(ErrorCount("Invalid neural Function"), 0u);
    EXPECT_EQ(ErrorCount("unknown operator"), 0u);
}

TEST_F(NeuralEffectTest, SplitFillsOperandAndOperatorSlots)
{
    SIM_NeuralEffect* link = Link(Host, Target, "1+2*x-3");
    EXPECT_TRUE(link->BFourElements);
    EXPECT_EQ(link->Elements[3], "3");
    // Operators has no terminating zero when all three are in use, so the length must be given.
    EXPECT_EQ(std::string(link->Operators, 3), "+*-");

    // A three-operand formula replacing it uses no fourth operand.
    link->SetFunction("0+(1.0*x)");
    // At this input a leftover fourth operand would show: 0 + (1.0 * 0.6 - 3) is -2.4 instead of
    // 0.6.
    link->OutputThrottle = 0.6f;
    EXPECT_FALSE(link->BFourElements);
    EXPECT_EQ(link->Elements[0], "0");
    EXPECT_EQ(link->Elements[1], "1.0");
    EXPECT_EQ(link->Elements[2], "x");
    EXPECT_EQ(link->Elements[3], "");
    EXPECT_EQ(link->Operators[2], 0);
    EXPECT_TRUE(link->BElementNumeric[0]);
    EXPECT_FALSE(link->BElementNumeric[2]);
    EXPECT_NEAR(link->CalcEffectFunction(), 0.6f, 1e-6);
}

TEST_F(NeuralEffectTest, FormulaNotStartingWithANumberIsReportedButEvaluated)
{
    // A first operand that is not a number is only reported. Unlike a refused formula, it still
    // gives its value.
    EXPECT_NEAR(Evaluate("x*2+0", 0.6f), 1.2f, 1e-6); // x * (2 + 0)
    EXPECT_EQ(ErrorCount("Invalid neural Function"), 1u);
}

TEST_F(NeuralEffectTest, BadFormulasAreReportedOnceWhenSetAndGiveZero)
{
    struct BadCase
    {
        const char* Formula;
        const char* Report;
    };
    // The second formula is 20 characters long, so it stays under the 31-character cut and fails
    // on its operand alone.
    const BadCase cases[] = {
        {"1+2+3+4+5", "more than four operands"},              // five operands
        {"0+1234567890123456*x", "longer than 15 characters"}, // a 16-character operand
    };
    // Twice: a second link of the same formula is reported in its turn.
    for (int round = 0; round < 2; ++round)
        for (const BadCase& c : cases)
        {
            // Messages add up over both rounds, so each check compares with the count taken just
            // before the link was made.
            size_t before = ErrorCount(c.Report);
            SIM_NeuralEffect* link = Link(Host, Target, c.Formula);
            link->OutputThrottle = 0.6f;
            Host->Value = 0.6f;
            // Evaluating and recalculating repeatedly shows that the report belongs to setting the
            // formula and is not repeated with use.
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(link->CalcEffectFunction(), 0.0f) << c.Formula;
                link->CalculateCurrentEffect();
                EXPECT_EQ(link->GetEffect(), 0.0f) << c.Formula;
            }
            EXPECT_TRUE(link->IsFunctionRefused()) << c.Formula;
            EXPECT_EQ(ErrorCount(c.Report), before + 1) << c.Formula;
        }
}

TEST_F(NeuralEffectTest, AMissingOperatorIsReportedOnceAndItsStepGivesZero)
{
    // Evaluated as A op0 (B op1 C) with the missing operator's step 0: "1+x" is 1 + 0.
    struct Case
    {
        const char* Formula;
        float Expected;
    };
    // 2*x has only op0, so it becomes 2 * 0 = 0. The formula 5 lacks both operators, gives 0 as
    // well, and is still reported only once.
    const Case cases[] = {{"1+x", 1}, {"0+x", 0}, {"3-x", 3}, {"2*x", 0}, {"5", 0}, {"", 0}};
    for (const Case& c : cases)
    {
        const size_t before = ErrorCount("unknown operator");
        SIM_NeuralEffect* link = Link(Host, Target, c.Formula);
        link->OutputThrottle = 0.6f;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(link->CalcEffectFunction(), c.Expected) << c.Formula;
        // A missing operator zeroes its own step, while a refusal zeroes the whole formula; the 1
        // from 1+x depends on that difference.
        EXPECT_FALSE(link->IsFunctionRefused()) << c.Formula;
        EXPECT_EQ(ErrorCount("unknown operator"), before + 1) << c.Formula;
    }
    // The empty formula is also not a number.
    EXPECT_EQ(ErrorCount("Invalid neural Function ["), 1u);
}

TEST_F(NeuralEffectTest, LongFormulaIsCutAt31CharactersAndTheCutLogged)
{
    // 14 + 1 + 15 characters, then "*x": the cut keeps the '*' and drops the x.
    std::string a = "0.5" + std::string(11, '0');
    std::string b = "0.5" + std::string(12, '0');
    // The parenthesis does not count towards the limit: it is dropped first, and the 31 characters
    // kept are 14 + 1 + 15 + 1.
    SIM_NeuralEffect* link = Link(Host, Target, a + "+(" + b + "*x)");
    EXPECT_EQ(link->Function, a + "+" + b + "*");
    EXPECT_EQ(link->Function.size(), 31u);
    EXPECT_EQ(link->Elements[2], "");
    link->OutputThrottle = 1;
    // The lost operand counts as 0, so the result is 0.5 + 0.5 * 0.
    EXPECT_NEAR(link->CalcEffectFunction(), 0.5f, 1e-6);
    EXPECT_EQ(DebugCount("cut to 31 characters"), 1u);
}

TEST_F(NeuralEffectTest, NonFiniteResultsBecomeZeroAndAreLoggedOncePerLink)
{
    SIM_NeuralEffect* quotient = Link(Host, Target, "0+1/x");
    SIM_NeuralEffect* root = Link(Host, Target, "0+x^0.5");
    // 1/0 is infinite and the square root of -1 is not a number, which covers both kinds of
    // non-finite value. Input and desired input are equal so that NextTurn does not move the input
    // away from them.
    quotient->OutputThrottle = quotient->DesiredOutputThrottle = 0;
    root->OutputThrottle = root->DesiredOutputThrottle = -1;
    // An inactive host would give an effect of 0 anyway and hide what is being tested.
    Host->BActive = true;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(quotient->CalcEffectFunction(), 0.0f);
        EXPECT_EQ(root->CalcEffectFunction(), 0.0f);
        quotient->NextTurn();
        root->NextTurn();
        EXPECT_EQ(quotient->GetEffect(), 0.0f);
        EXPECT_EQ(root->GetEffect(), 0.0f);
    }
    EXPECT_EQ(ErrorCount("is not a finite number"), 2u);

    // An infinite scale does not reach the clamp either.
    SIM_NeuralEffect* scaled = Link(Host, Target, "0+1*x", INFINITY, 1);
    // Clamping infinity would give 1; the expected 0 shows that finiteness is tested first.
    scaled->CalculateCurrentEffect();
    EXPECT_EQ(scaled->GetEffect(), 0.0f);
    scaled->SetDelay(2);
    scaled->SetOutputThrottle(NAN);
    EXPECT_EQ(scaled->OutputThrottle, 0.0f);
    // The total rises by one only: this link reported its infinite effect, and the NaN input adds
    // no second report.
    EXPECT_EQ(ErrorCount("is not a finite number"), 3u);
}

TEST_F(NeuralEffectTest, NamedOperandsFollowTheLookupRules)
{
    SIM_Neuron* first = MakeNeuron("N");
    SIM_Neuron* second = MakeNeuron("N");
    first->Value = 0.5f;
    second->Value = 0.25f;
    SIM_NeuralEffect* link = Link(Host, Target, "1-x*N");
    link->OutputThrottle = 1;
    EXPECT_NEAR(link->CalcEffectFunction(), 0.5f, 1e-6); // the first constructed
    first->Value = 0.1f;
    EXPECT_NEAR(link->CalcEffectFunction(), 0.9f, 1e-6); // read afresh, not copied

    // Deleting the neuron during play makes the other one the answer.
    Neurons.erase(Neurons.begin() + 2);
    // Index 2 is the first N, after Host and Target. The link had remembered that neuron, so the
    // lookup must be renewed after the deletion; the second N then gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(link->CalcEffectFunction(), 0.75f, 1e-6);
}

TEST_F(NeuralEffectTest, MissingNamedOperandIsReportedOnceAndFoundOnceItExists)
{
    SIM_NeuralEffect* link = Link(Host, Target, "1-x*Later");
    SIM_NeuralEffect* twin = Link(Host, Target, "1-x*Later");
    link->OutputThrottle = 1;
    twin->OutputThrottle = 1;
    // A missing neuron counts as 0, so 1 - 1 * 0 = 1, and repeated evaluation must not repeat the
    // report.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(link->CalcEffectFunction(), 1.0f, 1e-6);
    EXPECT_EQ(ErrorCount("pnamedvar"), 1u);
    // Each link of the formula reports for itself.
    EXPECT_NEAR(twin->CalcEffectFunction(), 1.0f, 1e-6);
    EXPECT_EQ(ErrorCount("pnamedvar"), 2u);
    // Constructing a neuron is enough to make both links look the name up again; neither formula
    // is set anew.
    MakeNeuron("Later")->Value = 0.5f;
    EXPECT_NEAR(link->CalcEffectFunction(), 0.5f, 1e-6);
    EXPECT_NEAR(twin->CalcEffectFunction(), 0.5f, 1e-6);
    EXPECT_EQ(ErrorCount("pnamedvar"), 2u);
}

TEST_F(NeuralEffectTest, EffectIsScaledClampedAndZeroForAnInactiveHost)
{
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)", 1, 0.6f);
    Host->BActive = true;
    link->CalculateCurrentEffect();
    EXPECT_NEAR(link->GetEffect(), 0.6f, 1e-6);
    link->Scale = 2;
    link->CalculateCurrentEffect();
    EXPECT_EQ(link->GetEffect(), 1.0f); // clamped from 1.2
    link->Scale = -2;
    link->CalculateCurrentEffect();
    EXPECT_EQ(link->GetEffect(), -1.0f);
    Host->BActive = false;
    // With the host active, this formula would give 5.6 * -2, clamped to -1, so 0 can only come
    // from the inactive host.
    link->SetFunction("5+1*x");
    link->CalculateCurrentEffect();
    EXPECT_EQ(link->GetEffect(), 0.0f);
}

TEST_F(NeuralEffectTest, DelayMovesTheInputOneStepPerTurn)
{
    // A slider moved from 0 to 1 reaches a policy through a link of delay 4.
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)");
    link->SetDelay(4);
    // The host's new value must be calculated before the first NextTurn, or that turn would still
    // move towards the old one. Each turn then adds 1/4.
    Host->Base = 1;
    Host->CalculateValue();
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float e : expected)
    {
        link->NextTurn();
        Host->CalculateValue();
        EXPECT_NEAR(link->OutputThrottle, e, 1e-6);
        EXPECT_NEAR(link->GetEffect(), e, 1e-6);
    }
    // Downwards likewise, stopping at the desired input rather than passing it.
    link->SetDelay(3);
    // A full step of 1/3 down from 1 would reach about 0.67, so the input has to stop at 0.9. The
    // upward case below stops at 1 in the same way.
    Host->Base = 0.9f;
    Host->CalculateValue();
    link->NextTurn();
    EXPECT_NEAR(link->OutputThrottle, 0.9f, 1e-6);
    link->OutputThrottle = 0.9f;
    link->DesiredOutputThrottle = 1;
    link->NextTurn();
    EXPECT_EQ(link->OutputThrottle, 1.0f);

    // Zero and negative delays become 1, which keeps the step of 1/delay finite and positive.
    link->SetDelay(0);
    EXPECT_EQ(link->Delay, 1);
    link->SetDelay(-5);
    EXPECT_EQ(link->Delay, 1);
}

TEST_F(NeuralEffectTest, InertiaAveragesTheLastTurns)
{
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)");
    link->SetInertialDrag(3);
    Host->BackProjectHistory(0); // active in every past turn
    Host->Base = 0.6f;
    Host->CalculateValue();
    EXPECT_EQ(link->GetEffect(), 0.0f);
    // The average covers three turns that start out as zeros: 0.6 / 3 = 0.2, then 1.2 / 3 = 0.4,
    // then 0.6, where it stays.
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.6f};
    for (float e : expected)
    {
        link->NextTurn();
        Host->CalculateValue();
        Host->UpdateHistory();
        EXPECT_NEAR(link->GetEffect(), e, 1e-6);
    }
    // Without inertia the same link gives the value at once.
    EXPECT_NEAR(link->PredictInertialessEffect(), 0.6f, 1e-6);
    EXPECT_EQ(link->InertialDrag, 3);
}

TEST_F(NeuralEffectTest, InertiaCountsOnlyTurnsTheHostWasActiveButDividesByAll)
{
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)");
    link->SetInertialDrag(4);
    for (float& slot : link->History)
        slot = 0.8f;
    Host->BActive = true;
    Host->ActiveHistory[0] = true;
    Host->ActiveHistory[1] = true;
    // Recalculates without NextTurn, which would add a value of its own to the history filled by
    // hand.
    link->CalculateCurrentEffect();
    EXPECT_NEAR(link->GetEffect(), 0.4f, 1e-6); // (0.8 + 0.8) / 4
}

TEST_F(NeuralEffectTest, HostMadeActiveBetweenTurnsContributesFromTheFollowingTurn)
{
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)");
    link->SetInertialDrag(3);
    Host->BActive = false;
    Host->Base = 0.9f;
    Host->CalculateValue();
    // Records a turn in which the host was inactive. Activation follows without another record, so
    // the first turn below still finds no active turn and gives 0.
    Host->UpdateHistory();
    Host->BActive = true; // put in force by the player
    Host->CalculateValue();
    const float expected[] = {0.0f, 0.3f, 0.6f, 0.9f};
    for (float e : expected)
    {
        link->NextTurn();
        Host->CalculateValue();
        EXPECT_NEAR(link->GetEffect(), e, 1e-6);
        // Recording the host as active after the check lets the next turn count one more value,
        // adding 0.9 / 3 = 0.3.
        Host->UpdateHistory();
    }
}

TEST_F(NeuralEffectTest, InertialDragOutsideItsRangeIsReportedAndIgnored)
{
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)");
    link->SetInertialDrag(5);
    link->SetInertialDrag(33);
    link->SetInertialDrag(-1);
    EXPECT_EQ(link->InertialDrag, 5);
    EXPECT_EQ(ErrorCount("Invalid Inertial drag for neural effect"), 2u);
    // The upper limit itself, MAX_INERTIA, is accepted.
    link->SetInertialDrag(32);
    EXPECT_EQ(link->InertialDrag, 32);
}

TEST_F(NeuralEffectTest, FirstCalcMovesTheInputAtOnceAndBackProjectionFillsTheHistory)
{
    SIM_NeuralEffect* link = Link(Host, Target, "0+(1.0*x)");
    link->SetDelay(4);
    link->SetInertialDrag(2);
    Host->Base = 0.5f;
    // FirstCalc is shared by all links, so it must be cleared again before the test ends or later
    // tests would run with immediate inputs. With it set, CalculateValue brings the input to 0.5
    // without any turn, despite the delay of 4.
    SIM_NeuralEffect::FirstCalc = true;
    Host->CalculateValue();
    link->BackProjectHistory();
    SIM_NeuralEffect::FirstCalc = false;
    EXPECT_EQ(link->OutputThrottle, 0.5f);
    for (float slot : link->History)
        EXPECT_EQ(slot, 0.5f);

    // An inactive host back-projects zeros, replacing the 0.5 left in each slot.
    Host->BActive = false;
    link->BackProjectHistory();
    for (float slot : link->History)
        EXPECT_EQ(slot, 0.0f);
}

TEST_F(NeuralEffectTest, PredictionsLeaveTheLinkAsItWas)
{
    auto policy = std::make_unique<SIM_Policy>();
    policy->Name = "Policy";
    policy->BActive = true;
    policy->Implementation = 0.5f;
    // Ownership passes to the fixture here; the local pointer is empty afterwards, so the test
    // goes on with the returned one.
    SIM_Policy* host = Own(std::move(policy));
    SIM_NeuralEffect* link = Link(host, Target, "0+(1.0*x)");
    link->SetDelay(4);
    link->SetInertialDrag(2);
    // Present and desired input differ on purpose, so a prediction that used the wrong one, or
    // moved the input, would be noticed.
    link->OutputThrottle = 0.25f;
    link->DesiredOutputThrottle = 1;
    link->CalculateCurrentEffect();
    float before = link->GetEffect();

    // At full implementation, with the department's minister effect (0.8 with no minister).
    EXPECT_NEAR(link->PredictFinalEffect(), 0.8f, 1e-6);
    // The given input replaces both stored ones: 0.5 * 0.8 = 0.4, with the half implementation
    // left out.
    EXPECT_NEAR(link->EffectForInput(0.5f), 0.4f, 1e-6);
    EXPECT_EQ(link->OutputThrottle, 0.25f);
    EXPECT_EQ(link->DesiredOutputThrottle, 1.0f);
    EXPECT_EQ(link->InertialDrag, 2);
    EXPECT_EQ(host->Implementation, 0.5f);
    EXPECT_EQ(link->GetEffect(), before);

    // The real effect carries the implementation too: 0.25 * 0.8 * 0.5 without inertia.
    EXPECT_NEAR(link->PredictInertialessEffect(), 0.1f, 1e-6);
}
