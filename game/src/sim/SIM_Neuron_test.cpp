/*
 * Exercises the neuron through small graphs built by the fixture: how inputs, base, prerequisites
 * and limits make a value, how that value reaches output links and the history, and how data cells
 * become links. Further tests cover lookup by name and the deletion of a neuron, where the
 * simulation's lists, the link pool and the neighbours' own lists must all agree afterwards. Most
 * tests set Base on a neuron without inputs and call CalculateValue, which pushes the result into
 * its output links; the neuron downstream is calculated after that.
 */
#include "SIM_Neuron.h"

#include "GRandom.h"
#include "ModelTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_RandomNeuron.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using testsupport::ModelTest;

namespace
{
class NeuronTest : public ModelTest
{
  protected:
    // A host of the given activity whose link into the target carries effect e.
    SIM_Neuron* Feed(SIM_Neuron* target, float e, bool active)
    {
        SIM_Neuron* host = MakeNeuron("Host" + std::to_string(Neurons.size()), NEURON_PLAIN, active);
        // With no inputs and the sum mode, the host's value is its base, so e must lie within the
        // default limits of -1 to 1.
        host->Base = e;
        SIM_NeuralEffect* link = Link(host, target, "0+(1.0*x)");
        // The link has to exist before this call, since calculating the host is what pushes its
        // value into the link.
        host->CalculateValue();
        link->CalculateCurrentEffect();
        return host;
    }

    static bool Contains(const std::vector<SIM_NeuralEffect*>& list, const SIM_NeuralEffect* link)
    {
        return std::find(list.begin(), list.end(), link) != list.end();
    }
};

// A neuron whose inputs give a value that is not a number.
class BrokenNeuron : public SIM_Neuron
{
  public:
    // Called once for each input, so the neuron needs at least one link before its value breaks.
    float GetEffect(SIM_NeuralEffect*) override { return NAN; }
};
} // namespace

TEST_F(NeuronTest, NeuronWithoutInputsHoldsItsClampedBase)
{
    SIM_Neuron* sum = MakeNeuron("Sum");
    sum->Base = 0.3f;
    EXPECT_NEAR(sum->CalculateValue(), 0.3f, 1e-6);
    sum->Base = 4;
    // The base of 4 is cut to the default Max of 1.
    EXPECT_EQ(sum->CalculateValue(), 1.0f);

    SIM_Neuron* product = MakeNeuron("Product");
    product->Mode = 1;
    product->Base = -0.5f;
    // A product starts from 1 and the base is added after the inputs, giving 1 - 0.5 = 0.5.
    EXPECT_NEAR(product->CalculateValue(), 0.5f, 1e-6); // 1 + base
}

TEST_F(NeuronTest, SumAndProductModesTreatInactiveHostsDifferently)
{
    // Base is added once the inputs are combined, in both modes: the last case passes over both
    // hosts, keeps the starting 1 and ends at 1 - 0.25 = 0.75.
    struct Case
    {
        int Mode;
        bool FirstActive;
        bool SecondActive;
        float Base;
        float Expected;
    };
    // The hosts carry 0.5 and 0.4. An inactive host's link carries nothing; in product mode
    // it is passed over instead of multiplying by 0.
    const Case cases[] = {
        {0, true, true, 0, 0.9f},         {0, true, false, 0, 0.5f}, {0, false, false, 0.1f, 0.1f},
        {1, true, true, 0, 0.2f},         {1, true, false, 0, 0.5f}, {1, false, false, 0, 1.0f},
        {1, false, false, -0.25f, 0.75f},
    };
    for (const Case& c : cases)
    {
        SIM_Neuron* target = MakeNeuron("Target");
        target->Mode = c.Mode;
        target->Base = c.Base;
        Feed(target, 0.5f, c.FirstActive);
        Feed(target, 0.4f, c.SecondActive);
        // With both hosts active the sum is 0.5 + 0.4 = 0.9 and the product 1 * 0.5 * 0.4 = 0.2.
        EXPECT_NEAR(target->CalculateValue(), c.Expected, 1e-6)
            << "mode " << c.Mode << " active " << c.FirstActive << c.SecondActive;
    }
}

TEST_F(NeuronTest, InactivePrerequisiteGivesZeroOrMinAndIsStillPushed)
{
    SIM_Neuron* gate = MakeNeuron("Gate", NEURON_PLAIN, false);
    SIM_Neuron* neuron = MakeNeuron("Gated");
    SIM_Neuron* follower = MakeNeuron("Follower");
    neuron->Base = 0.7f;
    neuron->AddInputFromString("_prereq_,Gate");
    SIM_NeuralEffect* out = Link(neuron, follower, "0+(1.0*x)", 1, 0.9f);
    ASSERT_EQ(neuron->PreRequisites.size(), 1u);

    EXPECT_EQ(neuron->CalculateValue(), 0.0f);
    // The push comes after the prerequisites are applied, so a gated neuron sends its 0 on instead
    // of leaving the link at an older value.
    EXPECT_EQ(out->DesiredOutputThrottle, 0.0f);
    neuron->Min = 0.2f;
    // The limits are applied after the prerequisite has zeroed the value, so a Min above 0 lifts
    // it again: 0 becomes 0.2.
    EXPECT_NEAR(neuron->CalculateValue(), 0.2f, 1e-6);
    EXPECT_NEAR(out->GetEffect(), 0.2f, 1e-6);
    gate->BActive = true;
    EXPECT_NEAR(neuron->CalculateValue(), 0.7f, 1e-6);

    // An unknown prerequisite is reported through the assertion and not stored; a null in the list
    // would be dereferenced at the next calculation.
    neuron->AddInputFromString("_prereq_,NoSuchNeuron");
    EXPECT_EQ(neuron->PreRequisites.size(), 1u);
    EXPECT_EQ(ErrorCount("pneuron"), 1u);
}

TEST_F(NeuronTest, HistoryKeeps33SlotsNewestFirstAndClamped)
{
    SIM_Neuron* neuron = MakeNeuron("N");
    neuron->Max = 5;
    // One turn more than the record holds. Turn t records t / 100 and is active when t is even, so
    // index i ends up holding turn 34 - i.
    for (int turn = 1; turn <= 34; ++turn)
    {
        neuron->Value = static_cast<float>(turn) / 100.0f;
        neuron->BActive = turn % 2 == 0;
        neuron->UpdateHistory();
    }
    EXPECT_NEAR(neuron->History[0], 0.34f, 1e-6);
    EXPECT_TRUE(neuron->ActiveHistory[0]);
    EXPECT_NEAR(neuron->History[32], 0.02f, 1e-6); // the first turn has fallen off
    EXPECT_TRUE(neuron->ActiveHistory[32]);
    // Index 31 is turn 3, an odd one.
    EXPECT_FALSE(neuron->ActiveHistory[31]);

    neuron->BActive = true;
    // Written straight into Value, so the limits of CalculateValue play no part and only the
    // history's own clamp can bring it to 1.
    neuron->Value = 3;
    neuron->UpdateHistory();
    EXPECT_EQ(neuron->History[0], 1.0f); // the record stays within -1..1
    neuron->BackProjectHistory(0);
    for (int i = 0; i < SIM_Neuron::HISTORY_SIZE; ++i)
    {
        EXPECT_EQ(neuron->History[i], 3.0f); // back-projection is not clamped
        EXPECT_TRUE(neuron->ActiveHistory[i]);
    }

    // Indexes run from 0 to 32; 33 and -1 are ignored, which the search for a 9 below confirms.
    neuron->SetHistory(33, 9);
    neuron->SetHistory(-1, 9);
    neuron->SetHistory(32, 0.5f);
    EXPECT_EQ(neuron->History[32], 0.5f);
    EXPECT_EQ(std::count(std::begin(neuron->History), std::end(neuron->History), 9.0f), 0);

    GRandom::Init(40000, 7);
    neuron->Value = 0.5f;
    neuron->BackProjectHistory(0.1f);
    bool varied = false;
    for (float slot : neuron->History)
    {
        // Each slot is the value 0.5 plus its own draw between -0.1 and 0.1.
        EXPECT_GE(slot, 0.4f);
        EXPECT_LE(slot, 0.6f);
        varied = varied || slot != neuron->History[0];
    }
    // A single draw shared by all the slots would stay in range too, but would leave them equal.
    EXPECT_TRUE(varied);

    neuron->BActive = false;
    // The noise applies to active neurons only; an inactive one gets plain zeros.
    neuron->BackProjectHistory(0.1f);
    for (int i = 0; i < SIM_Neuron::HISTORY_SIZE; ++i)
    {
        EXPECT_EQ(neuron->History[i], 0.0f);
        EXPECT_FALSE(neuron->ActiveHistory[i]);
    }
}

TEST_F(NeuronTest, InputCellsMakeLinksDefaultsRandomSourcesAndPrerequisites)
{
    SIM_Neuron* economy = MakeNeuron("_globaleconomy_");
    SIM_Neuron* neuron = MakeNeuron("N");

    neuron->AddInputFromString("_globaleconomy_,0+(0.2*x),4");
    ASSERT_EQ(neuron->GetInputs().size(), 1u);
    SIM_NeuralEffect* link = neuron->GetInputs()[0];
    EXPECT_EQ(link->PHost, economy);
    EXPECT_EQ(link->Function, "0+0.2*x");
    EXPECT_EQ(link->InertialDrag, 4);
    EXPECT_EQ(link->Scale, 1.0f);
    // A link from a named host starts with nothing to carry until that host is calculated.
    EXPECT_EQ(link->OutputThrottle, 0.0f);
    EXPECT_EQ(economy->Outputs.size(), 1u);
    EXPECT_EQ(neuron->GetInputFromHost(economy), link);
    EXPECT_EQ(neuron->GetInputFromName("_globaleconomy_"), link);

    // A trailing blank on the host's name is trimmed in an input cell.
    neuron->AddInputFromString("_globaleconomy_ ,0+(1*x)");
    EXPECT_EQ(neuron->GetInputs().size(), 2u);
    EXPECT_EQ(neuron->GetInputs()[1]->InertialDrag, 0);

    neuron->AddInputFromString("_default_,0.3");
    neuron->AddInputFromString("_default_,0.5");
    // Each default cell replaces the base, so the result is 0.5 and not 0.8, and no link is made.
    EXPECT_EQ(neuron->Base, 0.5f);

    GRandom::Init(40000, 1);
    // Equal bounds leave 0.5 as the only possible draw, so the effect can be compared exactly.
    neuron->AddInputFromString("_random_,0.5,0.5");
    ASSERT_EQ(neuron->GetInputs().size(), 3u);
    SIM_NeuralEffect* noise = neuron->GetInputs()[2];
    ASSERT_EQ(SIM_GetSimulation().RandomNeurons.size(), 1u);
    SIM_RandomNeuron* source = SIM_GetSimulation().RandomNeurons[0];
    EXPECT_EQ(noise->PHost, source);
    // Unlike a link from a named host, one from a random source starts at 1.
    EXPECT_EQ(noise->OutputThrottle, 1.0f);
    EXPECT_EQ(source->Name, "random");
    EXPECT_EQ(source->Type, NEURON_RANDOM);
    EXPECT_TRUE(source->BActive && source->BHidden);
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("random"), source);
    for (int turn = 0; turn < 3; ++turn)
    {
        source->CalculateValue();
        EXPECT_EQ(noise->GetEffect(), 0.5f);
    }

    // Ignored without a comma; a host not found is an error and makes nothing.
    neuron->AddInputFromString("_globaleconomy_");
    neuron->AddInputFromString("Missing,0+(1*x)");
    EXPECT_EQ(neuron->GetInputs().size(), 3u);
    // The comma at the end belongs to the message's own format.
    EXPECT_EQ(ErrorCount("Failed to find Missing for N,"), 1u);
}

TEST_F(NeuronTest, EffectCellsMakeOutputLinksFromRawNames)
{
    SIM_Neuron* winning = MakeNeuron("_winning_");
    SIM_Neuron* neuron = MakeNeuron("N");
    neuron->AddEffectFromString("_winning_,0-(0.5*x)");
    neuron->AddEffectFromString("_winning_,0+(1*x),2");
    // Two cells naming the same target make two links; they are not merged.
    ASSERT_EQ(neuron->Outputs.size(), 2u);
    EXPECT_EQ(neuron->Outputs[0]->PTarget, winning);
    EXPECT_EQ(neuron->Outputs[0]->Function, "0-0.5*x");
    EXPECT_EQ(neuron->Outputs[0]->InertialDrag, 0);
    EXPECT_EQ(neuron->Outputs[1]->InertialDrag, 2);

    // The blank before the comma stays part of the name, so nothing is found.
    neuron->AddEffectFromString("_winning_ ,0+(1*x)");
    neuron->AddEffectFromString("_winning_");
    EXPECT_EQ(neuron->Outputs.size(), 2u);
    // One of the two blanks comes from the name, the other from the message. The cell without a
    // comma returns before any lookup, so it adds no message.
    EXPECT_EQ(DebugCount("Failed to find _winning_  for N,"), 1u);
    // A missing target is only a warning, whereas a missing host in an input cell is an error.
    EXPECT_EQ(ErrorCount("Failed to find"), 0u);
}

TEST_F(NeuronTest, LookupByNameKeepsTheFirstFoundUntilANeuronIsDeleted)
{
    SIM_Neuron* first = MakeNeuron("Twin");
    SIM_Neuron* second = MakeNeuron("Twin");
    SIM_Neuron* other = MakeNeuron("Other");
    // Neurons are searched in construction order, so the older twin answers.
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("Twin"), first);
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("Other"), other);
    // Only neurons that were found are cached: one Twin and Other, not the second Twin.
    EXPECT_EQ(SIM_Neuron::CachedForNameLookup.size(), 2u);
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("twin"), nullptr); // exact case
    EXPECT_EQ(DebugCount("Failed to find neuron"), 1u);

    Neurons.erase(Neurons.begin()); // the first Twin, deleted during play
    // Deleting one neuron empties the whole cache, so Other also has to be found afresh below.
    EXPECT_TRUE(SIM_Neuron::CachedForNameLookup.empty());
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("Twin"), second);
    EXPECT_EQ(SIM_Neuron::GetNeuronFromName("Other"), other);
    // The pointer is only compared here; the neuron behind it is gone.
    EXPECT_EQ(std::count(SIM_Neuron::All.begin(), SIM_Neuron::All.end(), first), 0);
}

TEST_F(NeuronTest, DeletingANeuronInPlayRemovesItsInputAndOutputLinks)
{
    SIM_Neuron* upstream = MakeNeuron("Up", NEURON_PLAIN, true, true);
    SIM_Neuron* doomed = MakeNeuron("Doomed", NEURON_GRUDGE, true, true);
    SIM_Neuron* downstream = MakeNeuron("Down", NEURON_PLAIN, true, true);
    SIM_NeuralEffect* in = Link(upstream, doomed, "0+(1*x)");
    SIM_NeuralEffect* out = Link(doomed, downstream, "0+(1*x)");
    // This link is in both the outputs and the inputs of the same neuron. Deletion handles the
    // outputs first and takes each link out of its target's inputs, so the self link has left the
    // input list before that is gone through and is not given back twice.
    SIM_NeuralEffect* self = Link(doomed, doomed, "0+(1*x)");
    SIM_NeuralEffect* kept = Link(upstream, downstream, "0+(1*x)");
    // Read now, because the link is destroyed along with the neuron.
    int inSlot = in->PoolIndex;
    SIM_Simulation& simulation = SIM_GetSimulation();
    ASSERT_EQ(simulation.AllEffects.size(), 4u);

    Neurons.erase(Neurons.begin() + 1);
    EXPECT_EQ(simulation.AllEffects, std::vector<SIM_NeuralEffect*>{kept});
    EXPECT_EQ(upstream->Outputs, std::vector<SIM_NeuralEffect*>{kept});
    EXPECT_EQ(downstream->GetInputs(), std::vector<SIM_NeuralEffect*>{kept});
    EXPECT_EQ(simulation.AllNeurons.size(), 2u);
    EXPECT_FALSE(SIM_GetNeuralFactory().IsInUse(inSlot));
    (void)out;
    (void)self;

    // Both survivors still calculate.
    upstream->Base = 0.4f;
    upstream->CalculateValue();
    // The only input left is the kept link, which carries the 0.4 just pushed by the upstream
    // neuron.
    EXPECT_NEAR(downstream->CalculateValue(), 0.4f, 1e-6);
}

// However many links go with a neuron (one, two, more), the others stay in their order.
TEST_F(NeuronTest, TheLinksLeftByADeletedNeuronKeepTheirOrder)
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    for (size_t doomedLinks : {1u, 2u, 5u})
    {
        SIM_Neuron* up = MakeNeuron("Up", NEURON_PLAIN, true, true);
        SIM_Neuron* down = MakeNeuron("Down", NEURON_PLAIN, true, true);
        const size_t doomedAt = Neurons.size();
        SIM_Neuron* doomed = MakeNeuron("Doomed", NEURON_GRUDGE, true, true);
        std::vector<SIM_NeuralEffect*> kept;
        for (size_t i = 0; i < doomedLinks; ++i)
        {
            kept.push_back(Link(up, down, "0+(1*x)"));
            // Doomed links alternate with kept ones, so removal has to close gaps throughout the
            // list: five doomed links lie among six that stay.
            Link(doomed, down, "0+(1*x)");
        }
        kept.push_back(Link(up, down, "0+(1*x)"));
        Neurons.erase(Neurons.begin() + static_cast<std::ptrdiff_t>(doomedAt));
        EXPECT_EQ(simulation.AllEffects, kept) << doomedLinks;
        EXPECT_EQ(down->GetInputs(), kept) << doomedLinks;
        // Destroying the two survivors takes the kept links too, so each round starts with an
        // empty list.
        Neurons.clear();
        EXPECT_TRUE(simulation.AllEffects.empty()) << doomedLinks;
    }
}

TEST_F(NeuronTest, TheInputFromAHostIsItsFirstLinkThroughRemovalsAndClearing)
{
    SIM_Neuron* a = MakeNeuron("A");
    SIM_Neuron* b = MakeNeuron("B");
    SIM_Neuron* target = MakeNeuron("Target");
    SIM_NeuralEffect* first = Link(a, target, "0+(1*x)");
    SIM_NeuralEffect* fromB = Link(b, target, "0+(1*x)");
    SIM_NeuralEffect* second = Link(a, target, "0+(2*x)");
    // Two links come from this host; the search returns the one added earlier.
    EXPECT_EQ(target->GetInputFromHost(a), first);
    EXPECT_EQ(target->GetInputFromHost(b), fromB);
    EXPECT_EQ(target->GetInputFromHost(target), nullptr);

    target->RemoveInput(first);
    EXPECT_EQ(target->GetInputFromHost(a), second);
    // Links and their hosts stand in two parallel lists that must shift together. Had the host
    // list kept A, B, A after the first removal, the search for A would have stopped at index 0,
    // where B's link now is.
    EXPECT_EQ(target->GetInputFromHost(b), fromB);
    target->RemoveInput(fromB);
    EXPECT_EQ(target->GetInputFromHost(b), nullptr);
    EXPECT_EQ(target->GetInputs(), std::vector<SIM_NeuralEffect*>{second});

    target->ClearInputs();
    EXPECT_EQ(target->GetInputFromHost(a), nullptr);
    EXPECT_TRUE(target->GetInputs().empty());
}

TEST_F(NeuronTest, NonFiniteValueBecomesZeroAndIsLoggedOnce)
{
    auto broken = std::make_unique<BrokenNeuron>();
    broken->Name = "Broken";
    SIM_Neuron* neuron = Own(std::move(broken));
    SIM_Neuron* host = MakeNeuron("Host");
    SIM_NeuralEffect* out = Link(neuron, host, "0+(1*x)");
    // Without an input the broken effect would never be asked for, and the value would be an
    // ordinary 0.
    Link(host, neuron, "0+(1*x)");
    for (int turn = 0; turn < 3; ++turn)
    {
        // The sum is not a number, and comparisons with the limits would let it through, so it is
        // replaced by 0 before the clamp and the push.
        EXPECT_EQ(neuron->CalculateValue(), 0.0f);
        neuron->UpdateHistory();
        EXPECT_EQ(out->DesiredOutputThrottle, 0.0f);
    }
    EXPECT_EQ(neuron->History[0], 0.0f);
    // Set directly to reach the history's own check: the clamp alone would have recorded infinity
    // as 1.
    neuron->Value = INFINITY;
    neuron->UpdateHistory();
    EXPECT_EQ(neuron->History[0], 0.0f);
    // One flag per neuron covers both the value and the history, so three turns and the later
    // infinity give a single report.
    EXPECT_EQ(ErrorCount("Neuron [Broken]"), 1u);
}
