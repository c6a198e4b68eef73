#pragma once
// A neuron's record of its last N turns, index 0 the latest. Kept as a ring: a turn's record is
// one store in front of the oldest, where shifting an array moved every slot of every neuron
// every turn. Read and written by index as the array it replaces; taken as an array (a pointer,
// begin and end) it is first put back in order in place, so the slots read as before.
//
// The model is used by one thread at a time: putting the slots in order, which a reader through
// a pointer may do, is no change of the record.

#include <algorithm>
#include <concepts>
#include <cstdint>

template <class T, int N> class SIM_HistoryRing
{
    static_assert(N > 0);

  public:
    // The latest value goes in front; the oldest drops off.
    void Push(T value)
    {
        Start = Start == 0 ? N - 1 : Start - 1;
        Slots[Start] = value;
    }

    template <std::integral I> T& operator[](I index) { return Slots[Slot(static_cast<int>(index))]; }
    template <std::integral I> const T& operator[](I index) const { return Slots[Slot(static_cast<int>(index))]; }

    // In order, the latest first.
    T* data()
    {
        Straighten();
        return Slots;
    }
    const T* data() const
    {
        Straighten();
        return Slots;
    }
    operator T*() { return data(); }
    operator const T*() const { return data(); }
    T* begin() { return data(); }
    T* end() { return Slots + N; }
    const T* begin() const { return data(); }
    const T* end() const { return Slots + N; }

  private:
    int Slot(int index) const
    {
        const int slot = Start + index;
        return slot >= N ? slot - N : slot;
    }
    void Straighten() const
    {
        if (Start == 0)
            return;
        std::rotate(Slots, Slots + Start, Slots + N);
        Start = 0;
    }

    mutable T Slots[N] = {};
    mutable int32_t Start = 0; // the slot of index 0
};
