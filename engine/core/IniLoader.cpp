/*
 * Reads one bracketed section of an INI-style text into an ordered list of entries, answers typed
 * lookups on that list and writes it out again. LoadSection walks the lines, splits those of the
 * wanted section and hands them to AddEntry, which applies the comment and quote rules to entries
 * from files and from code alike. Lookups search from the front, while the GetNext methods share
 * one cursor that LoadSection sets back. Sections of files with a non-zero kept version also go
 * into a store shared by all loaders behind a mutex, so loading the same text again copies entries
 * instead of parsing.
 */
#include "IniLoader.h"

#include "AtomicWrite.h"
#include "CSV.h"
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "GRand.h"
#include "PlatformUtils.h"
#include "TextHelpers.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace
{
// Reads the next line whole, as a view, and cuts it to the limit; true when it was cut. The
// caller logs the cut when the line is one it uses, so nothing is lost unnoticed.
bool ReadLine(GBufferedFile& file, std::string_view& line, size_t limit)
{
    line = file.ReadLineView();
    // A line of exactly the limit is whole and not reported as cut.
    if (line.size() <= limit)
        return false;
    line = line.substr(0, limit);
    return true;
}

// A header line without the white space at its end; its first character stays.
std::string_view TrimHeaderEnd(std::string_view line)
{
    size_t end = line.size();
    // Stopping at 1 keeps the '[' that the callers test for, and an empty line never enters the
    // loop.
    while (end > 1 && IsWhiteSpace(line[end - 1]))
        --end;
    return line.substr(0, end);
}

void LogCut(size_t limit, const std::string& path, int lineNumber)
{
    GetDebug().Debug("Line cut to %zu characters: %s line %d", limit, path.c_str(), lineNumber);
}

void TrimWhiteSpaceEnd(std::string& text, size_t keep)
{
    size_t end = text.size();
    while (end > keep && IsWhiteSpace(text[end - 1]))
        --end;
    text.resize(end);
}

size_t SkipWhiteSpace(const std::string& text, size_t from)
{
    while (from < text.size() && IsWhiteSpace(text[from]))
        ++from;
    return from;
}

// The sections read from kept data files, by file and section, with the version of the text they
// were read from: the model is rebuilt from the same sections at every reload of the autosave,
// and a section read again from the same text gives the same entries. Its cuts were logged when
// it was first read.
class ReadSections
{
  public:
    // Beyond this many sections, those kept start over.
    static constexpr size_t LIMIT = 8192;

    // A section kept under another version counts as not found and leaves entries untouched; the
    // Keep that follows the fresh read then replaces it under the same key.
    bool Find(const std::string& file, const std::string& section, uint64_t version,
              std::vector<IniLoader::KeyValue>& entries)
    {
        std::lock_guard<std::mutex> guard(Lock);
        const auto found = Sections.find(Key(file, section));
        if (found == Sections.end() || found->second.Version != version)
            return false;
        // Copied while the lock is held, since a Keep on another thread may clear the map or
        // replace this very section.
        entries = found->second.Entries;
        return true;
    }

    void Keep(const std::string& file, const std::string& section, uint64_t version,
              const std::vector<IniLoader::KeyValue>& entries)
    {
        std::lock_guard<std::mutex> guard(Lock);
        // The whole map goes at once: with 8192 sections kept, the next call empties it and leaves
        // just the one being added.
        if (Sections.size() >= LIMIT)
            Sections.clear();
        Sections[Key(file, section)] = Read{version, entries};
    }

  private:
    struct Read
    {
        uint64_t Version = 0;
        std::vector<IniLoader::KeyValue> Entries;
    };

    static std::string Key(const std::string& file, const std::string& section)
    {
        std::string key;
        key.reserve(file.size() + 1 + section.size());
        key += file;
        // The zero character marks where the file name ends, so file "ab" with section "c" and
        // file "a" with section "bc" get different keys.
        key += '\0';
        key += section;
        return key;
    }

    std::mutex Lock;
    std::unordered_map<std::string, Read> Sections;
};

ReadSections& GetReadSections()
{
    // Built on the first call, which the language makes thread-safe, and shared by every loader in
    // the process.
    static ReadSections sections;
    return sections;
}
} // namespace

// Linear search from the front, which is what makes the first of several duplicates win in every
// getter. The pointer goes stale once Entries changes.
const IniLoader::KeyValue* IniLoader::Find(const std::string& key) const
{
    for (const KeyValue& entry : Entries)
        if (entry.Key == key)
            return &entry;
    return nullptr;
}

std::string IniLoader::GetValue(const std::string& key) const
{
    const KeyValue* entry = Find(key);
    return entry ? entry->Value : std::string();
}

bool IniLoader::LoadSection(const std::string& section, const std::string& file)
{
    Clear();
    // Set here as well as at the end, because the returns for an unreadable file and for a kept
    // section skip the rest.
    Cursor = 0;
    FileName = file;
    SectionName = section;
    const std::string header = "[" + section + "]";

    GBufferedFile buffered;
    if (!buffered.Load(file))
        return false;
    const uint64_t version = buffered.GetKeptVersion();
    // Version 0 bypasses the store both here and after reading. A kept section may be empty: that
    // a section is missing is remembered too, and gives false again.
    if (version != 0 && GetReadSections().Find(file, section, version, Entries))
        return !Entries.empty();

    // Lines are copied only inside the section: the rest of the file is passed over in place.
    std::string_view view;
    std::string line;
    int lineNumber = 0;
    bool inside = false;
    while (!buffered.BEndOfFile)
    {
        bool cut = ReadLine(buffered, view, MaxLineLength);
        ++lineNumber;
        if (!view.empty() && view[0] == '[')
            view = TrimHeaderEnd(view);

        if (!inside)
        {
            // The sought header only opens the section; the lines up to the next '[' are its
            // content. With section "a", the line "[a] \t" has been trimmed to "[a]" by now and
            // matches.
            inside = view == header;
            continue;
        }
        if (!view.empty() && view[0] == '[')
        {
            // This header is not compared with the one sought: a repeat of the section that
            // follows it directly is skipped.
            inside = false;
            continue;
        }

        // Logged only for content lines, so long lines elsewhere in the file stay silent.
        if (cut)
            LogCut(MaxLineLength, file, lineNumber);
        line.assign(view);
        size_t start = SkipWhiteSpace(line, 0);
        if (start == line.size())
            continue;
        std::string key, value;
        // The first '=' splits the line. In "  key   =   some value  " start is 2 and equals is 8,
        // so the key is cut from "key   " and the value begins at 12.
        size_t equals = line.find('=', start);
        if (equals == std::string::npos)
        {
            // Only the leading white space is gone here: "flag \t" keeps its blank and tab as part
            // of the key.
            key = line.substr(start);
        }
        else
        {
            key = line.substr(start, equals - start);
            TrimWhiteSpaceEnd(key, 0);
            // For "key =" the skip ends at the line's size, where substr still is valid and gives
            // an empty value.
            value = line.substr(SkipWhiteSpace(line, equals + 1));
            TrimWhiteSpaceEnd(value, 0);
        }
        if (key.size() > MaxKeyLength)
        {
            GetDebug().Debug("Key cut to %zu characters: %s line %d", MaxKeyLength, file.c_str(), lineNumber);
            key.resize(MaxKeyLength);
        }
        // A line such as "= value" has no key and is dropped.
        if (!key.empty())
        {
            // AddEntry refuses comment keys. Without this check, a comment's line number would
            // overwrite that of the entry before it.
            const size_t before = Entries.size();
            AddEntry(key, value);
            if (Entries.size() > before)
                Entries.back().Line = lineNumber;
        }
    }
    Cursor = 0;
    // An empty result is kept as well, so a section known to be missing from this text is not
    // searched for again.
    if (version != 0)
        GetReadSections().Keep(file, section, version, Entries);
    return !Entries.empty();
}

void IniLoader::LoadAllSectionNames(const std::string& file)
{
    SectionNames.clear();
    GBufferedFile buffered;
    if (!buffered.Load(file))
        return;
    std::string_view line;
    int lineNumber = 0;
    while (!buffered.BEndOfFile)
    {
        // Only headers matter here, so the limit is the larger one for section names, not that for
        // content lines.
        bool cut = ReadLine(buffered, line, MaxSectionNameLength);
        ++lineNumber;
        if (line.empty() || line[0] != '[')
            continue;
        if (cut)
            LogCut(MaxSectionNameLength, file, lineNumber);
        // The first and last characters go, whatever they are: "[abc" gives "ab".
        std::string name = TrimEnd(std::string(line));
        SectionNames.push_back(name.size() >= 2 ? name.substr(1, name.size() - 2) : std::string());
    }
}

int IniLoader::GetValueI(const std::string& key) const
{
    return TextToInt(GetValue(key));
}

float IniLoader::GetValueF(const std::string& key, float defaultValue) const
{
    // An empty value and a missing key both come back as "", and so both give the default.
    std::string value = GetValue(key);
    if (value.empty())
        return defaultValue;
    const KeyValue* entry = Find(key);
    const std::string line = entry && entry->Line > 0 ? " line " + std::to_string(entry->Line) : std::string();
    return TextToFloat(value, FileName + line + " [" + SectionName + "] " + key);
}

LibColor IniLoader::GetColor(const std::string& key) const
{
    LibColor colour;
    const KeyValue* entry = Find(key);
    if (!entry)
        return colour;
    CSV csv;
    csv.Initialise(entry->Value, ',');
    colour.r = csv.GetNextInt();
    colour.g = csv.GetNextInt();
    colour.b = csv.GetNextInt();
    // Finished is asked after three numbers, so both "5,6,7" and "5,6,7," give alpha 255.
    colour.a = csv.Finished() ? 255 : csv.GetNextInt();
    return colour;
}

bool IniLoader::HasValue(const std::string& key) const
{
    // True also for a key whose value is empty, which GetValue cannot tell from a missing one.
    return Find(key) != nullptr;
}

bool IniLoader::GetNextKey(std::string& key)
{
    if (Cursor >= Entries.size())
        return false;
    // The cursor passes the whole entry, so a GetNextValue after this call returns the value of
    // the following entry, not of this key.
    key = Entries[Cursor++].Key;
    return true;
}

bool IniLoader::GetNextValue(std::string& value)
{
    if (Cursor >= Entries.size())
        return false;
    value = Entries[Cursor++].Value;
    return true;
}

bool IniLoader::GetNextLine(std::string& key, std::string& value)
{
    if (Cursor >= Entries.size())
    {
        key.clear();
        value.clear();
        return false;
    }
    key = Entries[Cursor].Key;
    value = Entries[Cursor].Value;
    ++Cursor;
    return true;
}

std::string IniLoader::GetRandomValue() const
{
    if (Entries.empty())
        return std::string();
    // The empty case has returned already, as a remainder by zero is undefined.
    return Entries[static_cast<size_t>(GRand()) % Entries.size()].Value;
}

void IniLoader::FillVectorFromSection(std::vector<std::string>& list, const std::string& section,
                                      const std::string& file)
{
    // The result is not needed: a failed load leaves Entries empty and nothing is appended. The
    // entries this loader held before are lost.
    LoadSection(section, file);
    for (const KeyValue& entry : Entries)
        if (!entry.Value.empty())
            list.push_back(entry.Value);
}

void IniLoader::AddEntry(const std::string& key, const std::string& value)
{
    // "//" lines are the comments of every INI-style data file.
    if (!key.empty() && key[0] == '/')
        return;
    KeyValue entry{key, value};
    if (!value.empty() && value[0] == '"')
    {
        size_t last = value.rfind('"');
        // With a single quote mark, last is 0 and the rest of the value is taken: "\"open" gives
        // "open". Otherwise anything after the last quote is dropped.
        entry.Value = last > 0 ? value.substr(1, last - 1) : value.substr(1);
    }
    Entries.push_back(std::move(entry));
}

void IniLoader::AddEntry(const std::string& key)
{
    AddEntry(key, std::string());
}

void IniLoader::AddEntry(const std::string& key, int value)
{
    AddEntry(key, std::to_string(value));
}

void IniLoader::AddEntry(const std::string& key, float value)
{
    // Four decimals are stored, so 0.5 becomes "0.5000" and finer digits are rounded away.
    AddEntry(key, FormatText("%.4f", static_cast<double>(value)));
}

void IniLoader::AddEntry(const std::string& key, const RECT& rect)
{
    AddEntry(key, FormatText("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom));
}

void IniLoader::SetValue(const std::string& key, const std::string& value)
{
    RemoveEntry(key);
    // Pushed directly, not through AddEntry, so a leading quote or '/' is stored as given.
    Entries.push_back(KeyValue{key, value});
}

void IniLoader::SetValueI(const std::string& key, int value)
{
    SetValue(key, std::to_string(value));
}

void IniLoader::SetValueF(const std::string& key, float value)
{
    SetValue(key, FormatText("%.4f", static_cast<double>(value)));
}

void IniLoader::RemoveEntry(const std::string& key)
{
    auto found =
        std::find_if(Entries.begin(), Entries.end(), [&](const KeyValue& e) { return e.Key == key; });
    if (found != Entries.end())
        Entries.erase(found);
}

void IniLoader::Clear()
{
    // The names and the cursor stay as they are.
    Entries.clear();
}

bool IniLoader::WriteToFile(FILE* stream) const
{
    if (!stream)
        return false;
    bool ok = fprintf(stream, "[%s]\n", SectionName.c_str()) >= 0;
    for (const KeyValue& entry : Entries)
    {
        // The call stands before "&& ok", so writing goes on after a failure while the result
        // stays false.
        if (entry.Value.empty())
            ok = fprintf(stream, "%s\n", entry.Key.c_str()) >= 0 && ok;
        else
            ok = fprintf(stream, "%s = %s\n", entry.Key.c_str(), entry.Value.c_str()) >= 0 && ok;
    }
    ok = fputs("\n", stream) >= 0 && ok;
    return ok;
}

bool IniLoader::SaveAsFile(const std::string& file) const
{
    return WriteFileAtomically(file, [this](FILE* stream) { return WriteToFile(stream); });
}

bool IniLoader::AddToFile(const std::string& file) const
{
    FILE* stream = PlatformUtils::OpenFile(file, "at");
    if (!stream)
        return false;
    bool ok = WriteToFile(stream);
    // fclose comes first in the expression, so the stream is closed even after a failed write, and
    // an error in flushing the last bytes counts as a failure.
    ok = fclose(stream) == 0 && ok;
    if (!ok)
        GetDebug().Debug("Failed writing file: %s", file.c_str());
    return ok;
}
