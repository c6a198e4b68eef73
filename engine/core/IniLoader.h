#pragma once
// One bracketed section of an INI-style text file, as an ordered list of key/value entries
// with typed getters, setters and writers.
//
// The reading rules every data file relies on:
//  - a section is the block of lines after a header line equal to "[name]" (exact, case-
//    sensitive; trailing white space of the header ignored) up to the next line beginning
//    with '['. A later block with the same header is read too, unless it follows directly.
//  - "key = value": white space around key and value is dropped; further '=' belong to the
//    value; a line without '=' is a key with an empty value.
//  - keys beginning with '/' are comments ("//"); ';' and '#' are ordinary characters.
//  - a value beginning with a double quote keeps the text up to the last double quote.
//  - keys compare exactly; duplicates are kept and lookups find the first.

#include "LibColor.h"
#include "Utilities.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class IniLoader
{
  public:
    struct KeyValue
    {
        std::string Key;
        std::string Value;
        int Line = 0; // of the file it was read from; 0 for an entry added in code
    };

    // Lines of a section are cut to this many characters, keys to MaxKeyLength and header
    // lines read by LoadAllSectionNames to MaxSectionNameLength; each cut is logged with the
    // file and line.
    static constexpr size_t MaxLineLength = 2047;
    static constexpr size_t MaxKeyLength = 255;
    static constexpr size_t MaxSectionNameLength = 31999;

    IniLoader() = default;
    virtual ~IniLoader() = default;

    // The value of the first entry whose key equals key exactly; "" when there is none.
    virtual std::string GetValue(const std::string& key) const;

    // Replaces the entries with those of the section; true when at least one was read.
    // A missing file or section gives no entries. Plain files and archive members alike. A
    // section of a data file kept in memory (GBufferedFile), read before from the same text, is
    // taken as it was read then; the cuts of its lines were logged that first time.
    bool LoadSection(const std::string& section, const std::string& file);
    // Replaces the section names with those of every header line of the file, in file order.
    void LoadAllSectionNames(const std::string& file);
    const std::vector<std::string>& GetSectionNames() const { return SectionNames; }

    int GetValueI(const std::string& key) const;
    // The default when the value is empty or missing; a value that is no number gives 0.
    float GetValueF(const std::string& key, float defaultValue) const;
    // "red,green,blue[,alpha]"; alpha 255 when absent; a missing key gives 0, 0, 0, 255.
    LibColor GetColor(const std::string& key) const;
    bool HasValue(const std::string& key) const;

    // Iteration over the entries in order; false, leaving the argument alone, after the last.
    bool GetNextKey(std::string& key);
    bool GetNextValue(std::string& value);
    // At the end both are cleared and the result is false.
    bool GetNextLine(std::string& key, std::string& value);

    // The value of a random entry (drawn with GRand); "" when there are none.
    std::string GetRandomValue() const;
    // LoadSection, then appends every non-empty value, in order.
    void FillVectorFromSection(std::vector<std::string>& list, const std::string& section,
                               const std::string& file);

    void AddEntry(const std::string& key, const std::string& value);
    void AddEntry(const std::string& key);
    void AddEntry(const std::string& key, int value);
    void AddEntry(const std::string& key, float value);
    void AddEntry(const std::string& key, const RECT& rect);

    // Removes the first entry with the key (if any) and appends the new value at the end.
    void SetValue(const std::string& key, const std::string& value);
    void SetValueI(const std::string& key, int value);
    void SetValueF(const std::string& key, float value);
    void RemoveEntry(const std::string& key);
    void Clear();

    // "[SectionName]", then "key = value" (or the key alone for an empty value) per entry,
    // then an empty line. Values are written as stored. Each returns true on success.
    bool WriteToFile(FILE* stream) const;
    // Replaces the file as a whole: written beside it and renamed into place.
    bool SaveAsFile(const std::string& file) const;
    // Appends the section to the file (created when missing).
    bool AddToFile(const std::string& file) const;

    const std::vector<KeyValue>& GetEntries() const { return Entries; }
    size_t GetNumEntries() const { return Entries.size(); }
    const std::string& GetFileName() const { return FileName; }

    std::string SectionName;

  private:
    const KeyValue* Find(const std::string& key) const;

    std::vector<std::string> SectionNames;
    uint32_t Cursor = 0;
    std::vector<KeyValue> Entries;
    std::string FileName;
};
