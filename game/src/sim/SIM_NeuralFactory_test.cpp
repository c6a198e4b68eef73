/*
 * Pins down the order in which the link pool hands out slots: in sequence, then the lowest free
 * slot, then the heap. Three tests use a tiny local pool so that each stage is reached in a few
 * calls, and the last fills the program's own pool. Every link created is also listed in the
 * simulation, so each test ends by emptying that list or releasing the simulation.
 */
#include "SIM_NeuralFactory.h"

#include "ModelTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

using testsupport::ModelTest;

namespace
{
class NeuralFactoryTest : public ModelTest
{
};
} // namespace

TEST_F(NeuralFactoryTest, SlotsGoInOrderThenTheLowestFreeOneThenTheHeap)
{
    SIM_NeuralFactory factory(5);
    SIM_NeuralEffect* links[4];
    for (int i = 0; i < 4; ++i)
    {
        links[i] = factory.CreateEffect();
        EXPECT_EQ(links[i]->PoolIndex, i);
    }
    EXPECT_EQ(SIM_GetSimulation().AllEffects.size(), 4u);

    // The sequence ends at slot size - 2; from then on the lowest free slot is taken, the
    // last slot included.
    factory.DeleteEffect(links[1]);
    EXPECT_FALSE(factory.IsInUse(1));
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 1);
    // Slot 4 has been free since the pool was made, but 1 was lower and went first.
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 4);

    // Every slot in use: the heap.
    SIM_NeuralEffect* overflow = factory.CreateEffect();
    EXPECT_EQ(overflow->PoolIndex, -1);
    EXPECT_EQ(factory.GetNumHeapLinks(), 1u);
    factory.DeleteEffect(overflow);
    EXPECT_EQ(factory.GetNumHeapLinks(), 0u);

    factory.DeleteEffect(links[2]);
    factory.DeleteEffect(links[0]);
    // Slot 2 was given back before slot 0, yet 0 comes first: the number decides, not the order of
    // return.
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 0);
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 2);

    EXPECT_EQ(factory.CreateEffect()->PoolIndex, -1);
    factory.Clear();
    EXPECT_EQ(factory.GetNumCreated(), 0);
    EXPECT_EQ(factory.GetNumHeapLinks(), 0u); // freed with the rest
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 0);
    // The local pool's storage goes at the end of the test, so the simulation must not keep
    // pointers into it.
    SIM_GetSimulation().AllEffects.clear();
}

TEST_F(NeuralFactoryTest, SequentialHandOutSkipsFreedSlotsUntilItEnds)
{
    SIM_NeuralFactory factory(6);
    SIM_NeuralEffect* first = factory.CreateEffect();
    factory.CreateEffect();
    factory.DeleteEffect(first);
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 2);
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 3);
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 4);
    // The sequence covered slots 0 to 4; only now is the freed 0 taken, ahead of 5.
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 0);
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 5);
    SIM_GetSimulation().AllEffects.clear();
}

TEST_F(NeuralFactoryTest, ALinkIsZeroedWhenCreated)
{
    SIM_NeuralFactory factory(3);
    SIM_NeuralEffect* link = factory.CreateEffect();
    link->Scale = 3;
    link->SetInertialDrag(4);
    link->History[5] = 2;
    link->SetFunction("1+2*x-3");
    factory.DeleteEffect(link);
    // Takes slot 1, the last of the sequence in a pool of three.
    factory.CreateEffect();
    SIM_NeuralEffect* again = factory.CreateEffect(); // the sequence is over: slot 0 again
    ASSERT_EQ(again, link);
    EXPECT_EQ(again->Scale, 0.0f);
    EXPECT_EQ(again->InertialDrag, 0);
    EXPECT_EQ(again->History[5], 0.0f);
    EXPECT_EQ(again->Function, "");
    EXPECT_FALSE(again->BFourElements);
    EXPECT_EQ(again->PHost, nullptr);
    SIM_GetSimulation().AllEffects.clear();
}

TEST_F(NeuralFactoryTest, TheGamePoolHoldsTwoHundredThousandLinks)
{
    SIM_NeuralFactory& factory = SIM_GetNeuralFactory();
    EXPECT_EQ(factory.GetSize(), 200000);
    for (int i = 0; i < 200000; ++i)
        factory.CreateEffect();
    // One less than the links made: the last slot comes from the free list, which this count
    // leaves out.
    EXPECT_EQ(factory.GetNumCreated(), 199999);
    EXPECT_EQ(factory.GetNumHeapLinks(), 0u);
    SIM_NeuralEffect* heap = factory.CreateEffect();
    EXPECT_EQ(heap->PoolIndex, -1);
    // Links are listed in creation order, so entry 1234 sits in slot 1234.
    SIM_NeuralEffect* pooled = SIM_GetSimulation().AllEffects[1234];
    factory.DeleteEffect(pooled);
    EXPECT_EQ(factory.CreateEffect()->PoolIndex, 1234);
    SIM_GetSimulation().Release(); // clears the pool, heap links included
    EXPECT_EQ(factory.GetNumCreated(), 0);
    EXPECT_EQ(factory.GetNumHeapLinks(), 0u);
}
