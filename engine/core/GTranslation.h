#pragma once
// Every text of the screens, looked up by key in section "strings" of "data/strings.ini"
// (the game's own data, never a mod's), plus random and graded texts drawn from other
// sections of that file and named tokens put into texts.
//
// Lookups run on the main thread and on the worker; the table's first load, the token list
// and the cache of list sections are guarded by one lock, and every result is a string
// returned by value.

#include <string>

class IniLoader;

// One token for GetTokenisedString.
struct GStringToken
{
    std::string Name;
    std::string Value;
};

class GTranslation
{
  public:
    static constexpr const char* StringsFile = "data/strings.ini";

    // "" for an empty key; otherwise the key's text, or the key itself when it is unknown or
    // its text is empty. The first lookup loads the table.
    static std::string GetString(const std::string& key);
    // The key's text with each "<NAME>" replaced by the value of the first token so named.
    // tokens is a run of "NAME=value," pairs; a pair without its final ',' is dropped. An
    // unknown name is logged and replaced by nothing; a '<' without '>' drops the rest.
    static std::string GetTokenisedString(const std::string& key, const std::string& tokens);
    // Loads the table first if needed, then adds the section of the file (earlier keys win).
    static void AddStrings(const std::string& section, const std::string& file);
    // The value of key "<n>" for a random n below the section's number of entries; "" and a
    // warning when the section is empty or missing.
    static std::string GetRandomString(const std::string& section);
    static std::string GetRandomString(const std::string& section, const std::string& file);
    // x from 0 to 1 spread over the section's n names "0" .. "n-1" (x = 1 gives the last;
    // values outside are clamped). "" when the section is empty or missing.
    static std::string GetValueName(float x, const std::string& section);
    // Replaces every occurrence of token in buffer by text, going on after the inserted text,
    // so a text that holds its own token is inserted once per occurrence.
    static void ReplaceToken(std::string& buffer, const std::string& token, const std::string& text);
    // The same with the number written with ',' between groups of three digits.
    static void ReplaceToken(std::string& buffer, const std::string& token, long number);
    // Removes every span from '<' to the next '>' (an unclosed '<' removes the rest).
    static void ClearTokens(std::string& buffer);
    // The text cut to n characters (n at least 3), the last three replaced by "...", when it
    // is longer than n; otherwise unchanged.
    static std::string Crop(const std::string& text, int n);
    // Empties the token list, the cached sections and the table; the table stays marked as
    // loaded, so it is not read again.
    static void Close();

  private:
    // The cached loader of the section of the file; the caller holds the lock.
    static IniLoader& GetLoader(const std::string& section, const std::string& file);
};
