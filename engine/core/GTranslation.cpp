/*
 * Turns keys into texts read from ini sections and fills the marks in those texts. Keyed lookups
 * go through one hash table that is loaded on first use; random and graded texts come from loaders
 * kept for each section and file. All of this sits in one state object behind one mutex, which the
 * public lookups take and the helpers expect to be held. The functions that only edit a given
 * string use none of that state.
 */
#include "GTranslation.h"

#include "GDebugEngine.h"
#include "GHashTable.h"
#include "GRand.h"
#include "IniLoader.h"
#include "Utilities.h"

#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct TranslationState
{
    // Not recursive: a method that holds it must call the helpers, never another public lookup.
    std::mutex Lock;
    GHashTable HashTable;
    std::vector<GStringToken> TokenList;
    // Held by pointer so that a loader stays at its address when the vector grows.
    std::vector<std::unique_ptr<IniLoader>> LoadedSections;
};

TranslationState& State()
{
    // Built on the first call; the language makes that safe when two threads arrive together.
    static TranslationState state;
    return state;
}

// The caller holds the lock.
void EnsureLoaded(TranslationState& state)
{
    if (!state.HashTable.IsLoaded())
        state.HashTable.LoadSection("strings", GTranslation::StringsFile, false);
}

// The caller holds the lock.
std::string LookUp(TranslationState& state, const std::string& key)
{
    if (key.empty())
        return std::string();
    EnsureLoaded(state);
    std::string text = state.HashTable.GetValue(key);
    return text.empty() ? key : text;
}

// Splits at the first '=' and the next ',', so a value cannot hold a comma. "A=1,B=2" gives only
// A, since B's comma is missing.
void ParseTokens(const std::string& tokens, std::vector<GStringToken>& list)
{
    list.clear();
    size_t position = 0;
    while (position < tokens.size())
    {
        size_t equals = tokens.find('=', position);
        if (equals == std::string::npos)
            break;
        size_t comma = tokens.find(',', equals + 1);
        if (comma == std::string::npos)
            break; // a pair is only taken once its ',' is reached
        list.push_back(GStringToken{tokens.substr(position, equals - position),
                                    tokens.substr(equals + 1, comma - equals - 1)});
        position = comma + 1;
    }
}
} // namespace

std::string GTranslation::GetString(const std::string& key)
{
    if (key.empty())
        return std::string();
    TranslationState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    return LookUp(state, key);
}

std::string GTranslation::GetTokenisedString(const std::string& key, const std::string& tokens)
{
    TranslationState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    ParseTokens(tokens, state.TokenList);
    // An unknown key comes back as its own text, so marks inside the key are filled too.
    const std::string text = LookUp(state, key);

    std::string out;
    out.reserve(text.size());
    size_t position = 0;
    while (position < text.size())
    {
        size_t open = text.find('<', position);
        if (open == std::string::npos)
        {
            out.append(text, position, std::string::npos);
            break;
        }
        out.append(text, position, open - position);
        size_t close = text.find('>', open + 1);
        if (close == std::string::npos)
            break; // an unclosed '<' drops the rest
        std::string name = text.substr(open + 1, close - open - 1);
        bool found = false;
        for (const GStringToken& token : state.TokenList)
        {
            if (token.Name == name)
            {
                // The value goes straight to the output and is not searched again, so a '<' in it
                // stays as it is.
                out += token.Value;
                found = true;
                break;
            }
        }
        if (!found)
            GetDebug().Debug("failed to find token:%s", name.c_str());
        position = close + 1;
    }
    return out;
}

void GTranslation::AddStrings(const std::string& section, const std::string& file)
{
    TranslationState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    // The first of two equal keys wins, so the main strings must be in the table before the added
    // ones.
    EnsureLoaded(state);
    state.HashTable.LoadSection(section, file, true);
}

std::string GTranslation::GetRandomString(const std::string& section)
{
    return GetRandomString(section, StringsFile);
}

std::string GTranslation::GetRandomString(const std::string& section, const std::string& file)
{
    // Held until the value is read, because the loader belongs to the shared cache.
    std::lock_guard<std::mutex> guard(State().Lock);
    IniLoader& loader = GetLoader(section, file);
    size_t count = loader.GetNumEntries();
    if (count == 0)
    {
        GetDebug().DebugOut("WARNING - No random translation keys found");
        return std::string();
    }
    // Relies on keys numbered from 0 without gaps: with 3 entries a draw of 7 reads key "1". A
    // section with other keys gives an empty text.
    return loader.GetValue(std::to_string(static_cast<size_t>(GRand()) % count));
}

std::string GTranslation::GetValueName(float x, const std::string& section)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    IniLoader& loader = GetLoader(section, StringsFile);
    const size_t count = loader.GetNumEntries();
    if (count == 0)
        return std::string();
    // In single precision, as the names' boundaries were set: 10 x 0.7f rounds to 7 there,
    // where a double product stays below it. Clamped before the conversion, so no x (not even
    // NaN) makes an out-of-range index.
    const float scaled = static_cast<float>(count) * x;
    // Stays 0 for a negative x and for NaN, which fails both comparisons. With 5 names, 0.39
    // scales to 1.95 and gives 1, while 1 scales to 5 and gives 4.
    size_t index = 0;
    if (scaled >= static_cast<float>(count))
        index = count - 1;
    else if (scaled > 0.0f)
        index = static_cast<size_t>(scaled);
    return loader.GetValue(std::to_string(index));
}

IniLoader& GTranslation::GetLoader(const std::string& section, const std::string& file)
{
    TranslationState& state = State();
    for (const auto& loader : state.LoadedSections)
        if (loader->GetFileName() == file && loader->SectionName == section)
            return *loader;
    auto loader = std::make_unique<IniLoader>();
    loader->LoadSection(section, file);
    // Kept whatever the load gave, so a missing section is not looked for again until Close.
    state.LoadedSections.push_back(std::move(loader));
    return *state.LoadedSections.back();
}

void GTranslation::ReplaceToken(std::string& buffer, const std::string& token, const std::string& text)
{
    // An empty token is found at every position, so the loop below would never end.
    if (token.empty())
        return;
    size_t position = 0;
    while ((position = buffer.find(token, position)) != std::string::npos)
    {
        buffer.replace(position, token.size(), text);
        // Steps over the inserted text; otherwise replacing "a" by "aa" would find its own result
        // for ever.
        position += text.size();
    }
}

void GTranslation::ReplaceToken(std::string& buffer, const std::string& token, long number)
{
    ReplaceToken(buffer, token, NumToDelimitedChar(number));
}

// Copies what lies outside the marks into a new string. A '>' with no '<' before it is ordinary
// text: "a>b<c>" becomes "a>b".
void GTranslation::ClearTokens(std::string& buffer)
{
    std::string out;
    out.reserve(buffer.size());
    size_t position = 0;
    while (position < buffer.size())
    {
        size_t open = buffer.find('<', position);
        if (open == std::string::npos)
        {
            out.append(buffer, position, std::string::npos);
            break;
        }
        out.append(buffer, position, open - position);
        size_t close = buffer.find('>', open + 1);
        if (close == std::string::npos)
            break;
        position = close + 1;
    }
    buffer = std::move(out);
}

std::string GTranslation::Crop(const std::string& text, int n)
{
    // At least 3, so that the unsigned subtraction below cannot wrap around.
    const size_t length = static_cast<size_t>(n < 3 ? 3 : n);
    if (text.size() <= length)
        return text;
    return text.substr(0, length - 3) + "...";
}

void GTranslation::Close()
{
    TranslationState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    state.TokenList.clear();
    // Unlike the table, these sections are loaded again when next asked for.
    state.LoadedSections.clear();
    state.HashTable.Clear();
}
