/*
 * Keeps the key and text pairs of profile sections in buckets chosen by a key's first and last
 * characters. LoadSection strips white space from each key, decodes its text and adds the pair;
 * GetValue searches one bucket for an exact match, so its key must come already stripped and in
 * the same case.
 */
#include "GHashTable.h"

#include "ProfileFunctions.h"
#include "TextHelpers.h"

namespace
{
// Gives 0 to 25 for letters of either case and 26 for anything else, so BucketOf returns at most
// 52: "Name" gives 13 + 4 = 17.
size_t LetterIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<size_t>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<size_t>(c - 'a');
    return 26;
}
} // namespace

size_t GHashTable::BucketOf(const std::string& key)
{
    if (key.empty())
        return 0;
    return LetterIndex(key.front()) + LetterIndex(key.back());
}

std::string GHashTable::CleanKey(const std::string& key)
{
    std::string out;
    out.reserve(key.size());
    for (char c : key)
        if (!IsWhiteSpace(c))
            out += c;
    return out;
}

// A backslash is dropped and lets a following quote, '=' or newline through; without one those are
// dropped: "a\=b" gives "a=b", while "a=b" gives "ab".
std::string GHashTable::DecodeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    bool armed = false;
    for (char c : text)
    {
        if (c == '\\')
        {
            armed = true;
        }
        else if (c == '"' || c == '=' || c == '\n')
        {
            if (armed)
                out += c;
            armed = false;
        }
        else
        {
            out += c;
        }
    }
    return out;
}

void GHashTable::LoadSection(const std::string& section, const std::string& file, bool merge)
{
    BLoaded = true;
    if (!merge)
        Clear();
    SectionName = section;
    FileName = file;
    ProfileEntries entries;
    GetPrivateProfileSectionEntries(section, entries, file);
    for (const auto& [key, text] : entries)
    {
        std::string cleanKey = CleanKey(key);
        if (!cleanKey.empty())
            AddEntry(cleanKey, DecodeText(text));
    }
}

// A repeated key is added again, not replaced; GetValue finds the earlier entry, also after a
// merge.
void GHashTable::AddEntry(const std::string& key, const std::string& value)
{
    Buckets[BucketOf(key)].push_back(KeyValue{key, value});
}

std::string GHashTable::GetValue(const std::string& key) const
{
    if (key.empty())
        return std::string();
    for (const KeyValue& entry : Buckets[BucketOf(key)])
        if (entry.Key == key)
            return entry.Value;
    return std::string();
}

void GHashTable::Clear()
{
    for (auto& bucket : Buckets)
        bucket.clear();
}

size_t GHashTable::GetNumEntries() const
{
    size_t count = 0;
    for (const auto& bucket : Buckets)
        count += bucket.size();
    return count;
}
