#pragma once
// A record of a saved game described once: a table of fields, each with its key and the way
// it is written and read. The writer and the reader of a section both walk the same table, in
// its order, so the two cannot drift apart. The order of a table is the order of the lines in
// the file, which is part of the format: the reader takes each key at its first occurrence
// after the previous one.
//
// Most fields are a member of the record's class; the few that need more (a neuron's value
// pushed into its links once read, a slider set through its policy) are written out in full.

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

template <class T> struct SIM_SaveField
{
    const char* Key = "";
    std::function<void(SIM_SaveGame&, const char*, const T&)> Save;
    std::function<void(SIM_LoadGame&, const char*, T&)> Load;
};

template <class T> using SIM_SaveTable = std::vector<SIM_SaveField<T>>;

template <class T> void SIM_SaveFields(SIM_SaveGame& writer, const SIM_SaveTable<T>& table, const T& record)
{
    for (const SIM_SaveField<T>& field : table)
        field.Save(writer, field.Key, record);
}

template <class T> void SIM_LoadFields(SIM_LoadGame& reader, const SIM_SaveTable<T>& table, T& record)
{
    for (const SIM_SaveField<T>& field : table)
        field.Load(reader, field.Key, record);
}

// Where the values of a list can lie, asked when the list is read: some follow from the data.
struct SIM_ValueRange
{
    float Lowest = -FLT_MAX;
    float Highest = FLT_MAX;
};

// Field makers. A member of a base class may be named through the record's class.
namespace SIM_Fields
{
template <class T>
SIM_SaveField<T> Custom(const char* key, std::function<void(SIM_SaveGame&, const char*, const T&)> save,
                        std::function<void(SIM_LoadGame&, const char*, T&)> load)
{
    return {key, std::move(save), std::move(load)};
}

template <class T> SIM_SaveField<T> Int(const char* key, int32_t T::*member)
{
    return {key, [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, r.*member); },
            [member](SIM_LoadGame& l, const char* k, T& r) { l.LoadInt(&(r.*member), k); }};
}

// A whole number of the game's own range: a saved one outside it refuses the file.
template <class T>
SIM_SaveField<T> Ranged(const char* key, int32_t T::*member, int32_t lowest, int32_t highest)
{
    return {key, [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, r.*member); },
            [member, lowest, highest](SIM_LoadGame& l, const char* k, T& r)
            {
                const int32_t value = l.ReadInt(k);
                if (value >= lowest && value <= highest)
                    r.*member = value;
                else if (!l.IsRefused())
                    l.Refuse(std::string("the whole number <") + k + "> " + std::to_string(value) +
                             " is outside " + std::to_string(lowest) + ".." + std::to_string(highest));
            }};
}

// A count: never below 0.
template <class T> SIM_SaveField<T> Count(const char* key, uint32_t T::*member)
{
    return {key,
            [member](SIM_SaveGame& w, const char* k, const T& r)
            { w.SaveKeyValue(k, static_cast<int32_t>(std::min<uint32_t>(r.*member, INT32_MAX))); },
            [member](SIM_LoadGame& l, const char* k, T& r)
            { r.*member = static_cast<uint32_t>(std::max<int32_t>(0, l.ReadInt(k))); }};
}

template <class T> SIM_SaveField<T> Flag(const char* key, bool T::*member)
{
    return {key,
            [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, r.*member ? 1 : 0); },
            [member](SIM_LoadGame& l, const char* k, T& r) { r.*member = l.ReadInt(k) != 0; }};
}

template <class T> SIM_SaveField<T> Float(const char* key, float T::*member)
{
    return {key, [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, r.*member); },
            [member](SIM_LoadGame& l, const char* k, T& r) { l.LoadFloat(&(r.*member), k); }};
}

template <class T> SIM_SaveField<T> Text(const char* key, std::string T::*member, bool trimmed = true)
{
    return {key, [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, r.*member); },
            [member, trimmed](SIM_LoadGame& l, const char* k, T& r)
            { l.LoadString(&(r.*member), k, trimmed); }};
}

// A text under a rule of its own (TextFault): one that breaks it refuses the file, naming what.
template <class T>
SIM_SaveField<T> CheckedText(const char* key, std::string T::*member, GTextRule rule, bool required, const char* what)
{
    return {key, [member](SIM_SaveGame& w, const char* k, const T& r) { w.SaveKeyValue(k, r.*member); },
            [member, rule, required, what](SIM_LoadGame& l, const char* k, T& r)
            { l.LoadText(&(r.*member), k, rule, required, what); }};
}

// N numbers, each followed by a comma; on reading exactly N, missing ones 0, and each within
// the range, else the file is refused.
template <class T, size_t N>
SIM_SaveField<T> FloatList(const char* key, float (T::*member)[N], int decimals,
                           std::function<SIM_ValueRange()> range)
{
    return {key,
            [member, decimals](SIM_SaveGame& w, const char* k, const T& r)
            {
                w.OpenValue(k);
                w.AppendFloatList(r.*member, static_cast<int>(N), decimals);
                w.CloseValue(k);
            },
            [member, range, decimals](SIM_LoadGame& l, const char* k, T& r)
            {
                // Written with that many decimals, a value at an end of its range may read back
                // up to half the last decimal past it.
                const float rounding = 0.5f * std::pow(10.0f, static_cast<float>(-decimals));
                const SIM_ValueRange within = range();
                l.LoadFloatList(k, r.*member, static_cast<int>(N), within.Lowest - rounding,
                                within.Highest + rounding);
            }};
}

template <class T, size_t N>
SIM_SaveField<T> FloatList(const char* key, float (T::*member)[N], int decimals, SIM_ValueRange range)
{
    return FloatList<T, N>(key, member, decimals, [range] { return range; });
}

template <class T, size_t N> SIM_SaveField<T> IntList(const char* key, int32_t (T::*member)[N])
{
    return {key,
            [member](SIM_SaveGame& w, const char* k, const T& r)
            { w.SaveRawValue(k, SIM_SaveGame::IntList(r.*member, static_cast<int>(N))); },
            [member](SIM_LoadGame& l, const char* k, T& r)
            { l.LoadIntList(k, r.*member, static_cast<int>(N)); }};
}

// A neuron's 33 values ("%.3f," each) or active flags ("%d," each).
template <class T> SIM_SaveField<T> History(const char* key)
{
    return {key, [](SIM_SaveGame& w, const char* k, const T& r) { w.SaveHistory(&r, k); },
            [](SIM_LoadGame& l, const char* k, T& r) { l.LoadHistory(&r, k); }};
}

template <class T> SIM_SaveField<T> ActiveHistory(const char* key)
{
    return {key, [](SIM_SaveGame& w, const char* k, const T& r) { w.SaveActiveHistory(&r, k); },
            [](SIM_LoadGame& l, const char* k, T& r) { l.LoadActiveHistory(&r, k); }};
}
} // namespace SIM_Fields
