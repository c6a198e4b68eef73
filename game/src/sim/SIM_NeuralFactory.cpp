#include "SIM_NeuralFactory.h"

#include "GDeleteAll.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Simulation.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace
{
// The pool is aligned to, and asks for, large pages: a turn visits tens of thousands of links
// scattered over tens of megabytes, and with small pages most visits would also miss the
// address translation cache.
constexpr size_t LARGE_PAGE = size_t(2) << 20;

unsigned char* AllocateStorage(size_t bytes)
{
    const size_t rounded = (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    void* storage = std::aligned_alloc(LARGE_PAGE, rounded);
    if (!storage)
        throw std::bad_alloc();
    madvise(storage, rounded, MADV_HUGEPAGE);
    return static_cast<unsigned char*>(storage);
}
} // namespace

void SIM_NeuralFactory::FreeStorage::operator()(unsigned char* storage) const
{
    std::free(storage);
}

SIM_NeuralFactory::SIM_NeuralFactory(int32_t size)
    : Size(size < 1 ? 1 : size), InUse(static_cast<size_t>(Size), false),
      PLinks(AllocateStorage(sizeof(SIM_NeuralEffect) * static_cast<size_t>(Size)))
{
    FreeSlots.insert(Size - 1);
}

SIM_NeuralFactory::~SIM_NeuralFactory()
{
    Clear();
}

SIM_NeuralEffect* SIM_NeuralFactory::Slot(int32_t slot) const
{
    return reinterpret_cast<SIM_NeuralEffect*>(PLinks.get() +
                                               sizeof(SIM_NeuralEffect) * static_cast<size_t>(slot));
}

int32_t SIM_NeuralFactory::TakeSlot()
{
    // Slots are handed out in order after a Clear; once that sequence is used up, the lowest
    // free slot is taken.
    if (NumCreated <= Size - 2)
        return NumCreated++;
    if (FreeSlots.empty())
        return -1;
    int32_t slot = *FreeSlots.begin();
    FreeSlots.erase(FreeSlots.begin());
    return slot;
}

SIM_NeuralEffect* SIM_NeuralFactory::CreateEffect()
{
    int32_t slot = TakeSlot();
    SIM_NeuralEffect* link;
    if (slot >= 0)
    {
        InUse[static_cast<size_t>(slot)] = true;
        link = new (Slot(slot)) SIM_NeuralEffect();
    }
    else
    {
        link = new SIM_NeuralEffect();
        HeapLinks.insert(link);
    }
    link->PoolIndex = slot;
    SIM_GetSimulation().AddNeuralEffect(link);
    return link;
}

void SIM_NeuralFactory::DeleteEffect(SIM_NeuralEffect* link)
{
    if (!link)
        return;
    int32_t slot = link->PoolIndex;
    if (slot < 0)
    {
        if (HeapLinks.erase(link))
            delete link;
        return;
    }
    if (slot >= Size || !InUse[static_cast<size_t>(slot)] || Slot(slot) != link)
        return;
    link->~SIM_NeuralEffect();
    InUse[static_cast<size_t>(slot)] = false;
    FreeSlots.insert(slot);
}

void SIM_NeuralFactory::Clear()
{
    // Slots are handed out in order until the sequence is used up: before that, none at or
    // past NumCreated is in use.
    const int32_t used = NumCreated <= Size - 2 ? NumCreated : Size;
    for (int32_t slot = 0; slot < used; ++slot)
    {
        if (InUse[static_cast<size_t>(slot)])
        {
            Slot(slot)->~SIM_NeuralEffect();
            InUse[static_cast<size_t>(slot)] = false;
        }
    }
    NumCreated = 0;
    FreeSlots.clear();
    FreeSlots.insert(Size - 1);
    // Links from the heap are freed with the rest rather than left behind.
    GDeleteAll(HeapLinks);
}

SIM_NeuralFactory& SIM_GetNeuralFactory()
{
    static SIM_NeuralFactory factory;
    return factory;
}
