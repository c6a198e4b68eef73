#pragma once
// A short list kept inside its owner, that moves to the heap only past N items. A voter's lists
// that every turn reads for every voter (its flags by group, its queue of group changes) are
// nearly always short: kept inline they lie in the voter's own cache lines, which a pass over
// the voters fetches anyway, instead of each costing a wait on memory of its own.
//
// For plain items only (copied as bytes); the order of the items is the order they were added.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

template <class T, size_t N> class SIM_InlineList
{
    static_assert(std::is_trivially_copyable_v<T> && N > 0);

  public:
    SIM_InlineList() = default;
    SIM_InlineList(std::initializer_list<T> items) { *this = items; }
    // Items points into the list itself.
    SIM_InlineList(const SIM_InlineList&) = delete;
    SIM_InlineList& operator=(const SIM_InlineList&) = delete;
    SIM_InlineList& operator=(std::initializer_list<T> items)
    {
        clear();
        for (const T& item : items)
            push_back(item);
        return *this;
    }

    size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    T* data() { return Items; }
    const T* data() const { return Items; }
    T* begin() { return Items; }
    T* end() { return Items + Count; }
    const T* begin() const { return Items; }
    const T* end() const { return Items + Count; }
    T& operator[](size_t index) { return Items[index]; }
    const T& operator[](size_t index) const { return Items[index]; }
    T& back() { return Items[Count - 1]; }
    const T& back() const { return Items[Count - 1]; }

    void push_back(const T& item)
    {
        if (Items == Inline && Count < N) [[likely]]
            Inline[Count++] = item;
        else
            PushOnHeap(item);
    }
    // A new value-initialised item, for the caller to fill in field by field: an item built
    // elsewhere and copied in is read back whole from where it was built, a read that waits for
    // the separate stores of its fields to land.
    [[gnu::always_inline]] T& emplace_back()
    {
        if (Items == Inline && Count < N) [[likely]]
        {
            Inline[Count] = T{};
            return Inline[Count++];
        }
        PushOnHeap(T{});
        return back();
    }
    // New items are value.
    void resize(size_t count, const T& value)
    {
        if (Items == Inline && count <= N)
        {
            if (count > Count)
                std::fill(Inline + Count, Inline + count, value);
            Count = static_cast<uint32_t>(count);
            return;
        }
        std::vector<T> all(begin(), begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(count, Count)));
        all.resize(count, value);
        Spilled = std::move(all);
        Count = static_cast<uint32_t>(count);
        Items = Spilled.data();
        // Short enough again: back inside.
        if (count <= N)
        {
            std::copy(Spilled.begin(), Spilled.end(), Inline);
            Items = Inline;
            Spilled.clear();
        }
    }
    void reserve(size_t count)
    {
        if (count > N && Items == Inline)
            Spilled.reserve(count);
    }
    // The heap's room, if any, is kept for the next time the list grows past N.
    void clear()
    {
        Count = 0;
        Items = Inline;
        Spilled.clear();
    }

  private:
    [[gnu::noinline]] void PushOnHeap(const T& item)
    {
        if (Items == Inline)
            Spilled.assign(Inline, Inline + Count);
        Spilled.push_back(item);
        Items = Spilled.data();
        ++Count;
    }

    T* Items = Inline; // Inline, or past N Spilled's items, all of them
    uint32_t Count = 0;
    T Inline[N] = {};
    std::vector<T> Spilled;
};
