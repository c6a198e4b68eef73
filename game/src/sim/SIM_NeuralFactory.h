#pragma once
// The process-wide link pool: one block of links allocated when the pool is made, handed out
// slot by slot, then from the heap once every slot is in use. Every link is created here and
// destroyed only through DeleteEffect or Clear.

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

class SIM_NeuralEffect;

class SIM_NeuralFactory
{
  public:
    static constexpr int32_t POOL_SIZE = 200000;

    explicit SIM_NeuralFactory(int32_t size = POOL_SIZE);
    virtual ~SIM_NeuralFactory();
    SIM_NeuralFactory(const SIM_NeuralFactory&) = delete;
    SIM_NeuralFactory& operator=(const SIM_NeuralFactory&) = delete;

    // A fresh link, appended to the simulation's list of all links.
    SIM_NeuralEffect* CreateEffect();
    void DeleteEffect(SIM_NeuralEffect* link);
    // Forgets every link at once (pooled and heap alike), when the model is released.
    void Clear();

    int32_t GetSize() const { return Size; }
    int32_t GetNumCreated() const { return NumCreated; }
    size_t GetNumHeapLinks() const { return HeapLinks.size(); }
    bool IsInUse(int32_t slot) const { return slot >= 0 && slot < Size && InUse[static_cast<size_t>(slot)]; }

  private:
    SIM_NeuralEffect* Slot(int32_t slot) const;
    int32_t TakeSlot();

    int32_t Size;
    std::vector<bool> InUse;
    int32_t NumCreated = 0;
    // Raw storage for Size links; a link is constructed in its slot when handed out and
    // destroyed when given back, so untouched slots cost no more than their address space.
    struct FreeStorage
    {
        void operator()(unsigned char* storage) const;
    };
    std::unique_ptr<unsigned char[], FreeStorage> PLinks;
    // Slots given back, plus the last slot, which sequential hand-out never reaches: once the
    // sequence is used up the lowest of them is handed out next.
    std::set<int32_t> FreeSlots;
    std::unordered_set<SIM_NeuralEffect*> HeapLinks;
};

SIM_NeuralFactory& SIM_GetNeuralFactory();
