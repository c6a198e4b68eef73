#pragma once
// The translation table: key/text pairs from one INI section, in buckets chosen by the first
// and last characters of the key. Keys compare exactly (case-sensitive); within a bucket
// entries keep their load order and lookups take the first match, so merged sections never
// override what was loaded earlier. Not locked: its owner guards it.

#include <array>
#include <string>
#include <vector>

class GHashTable
{
  public:
    struct KeyValue
    {
        std::string Key;
        std::string Value;
    };

    static constexpr size_t NumBuckets = 54;

    GHashTable() = default;
    virtual ~GHashTable() = default;

    // Loads every entry of the section (read with the profile functions), however large.
    // Keys lose every white-space character; texts are decoded: a backslash arms an escape,
    // and a double quote, '=' or line feed is kept only right after an armed escape.
    // Unless merging, the table is emptied first.
    void LoadSection(const std::string& section, const std::string& file, bool merge);
    void AddEntry(const std::string& key, const std::string& value);
    // The text of the key; "" when it is missing (an empty key is never found).
    std::string GetValue(const std::string& key) const;
    void Clear();

    bool IsLoaded() const { return BLoaded; }
    size_t GetNumEntries() const;

    // f(first) + f(last), f being a letter's place in the alphabet ignoring case, 26 otherwise.
    static size_t BucketOf(const std::string& key);
    // The two conversions applied to each entry of a loaded section.
    static std::string CleanKey(const std::string& key);
    static std::string DecodeText(const std::string& text);

  private:
    std::array<std::vector<KeyValue>, NumBuckets> Buckets;
    std::string SectionName;
    std::string FileName;
    bool BLoaded = false;
};
