/*
 * Reads and changes single settings or whole sections of INI files, keeping nothing between calls:
 * a call loads the file into its own ProfileIni, which is gone when it returns. LoadIni is the
 * common way in. The float and colour readers convert text fetched by GetPrivateProfileString, and
 * the number writers pass text to WritePrivateProfileString, which loads, changes one key and
 * stores the whole file again.
 */
#include "ProfileFunctions.h"

#include "AtomicWrite.h"
#include "CSV.h"
#include "PlatformUtils.h"
#include "TextHelpers.h"

// Texts are single-byte (ASCII or Windows-1252): no character conversion at all.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Not UTF-8, no repeated keys, no multi-line values.
class ProfileIni : public CSimpleIniA
{
  public:
    ProfileIni() : CSimpleIniA(false, false, false) {}
};

bool LoadIni(ProfileIni& ini, const std::string& file)
{
    FILE* stream = fopen(PlatformUtils::CorrectFileName(file).c_str(), "rb");
    // Preset to an error, so a file that cannot be opened takes the same reporting path as one
    // that fails to load.
    SI_Error result = SI_FILE;
    if (stream)
    {
        result = ini.LoadFile(stream);
        fclose(stream);
    }
    if (result < 0)
    {
        fprintf(stderr, "Error Opening INI File: %s\n", file.c_str());
        return false;
    }
    return true;
}
} // namespace

bool GetPrivateProfileSectionEntries(const std::string& section, ProfileEntries& entries,
                                     const std::string& file)
{
    entries.clear();
    ProfileIni ini;
    if (!LoadIni(ini, file))
        return false;
    const CSimpleIniA::TKeyVal* keys = ini.GetSection(section.c_str());
    if (!keys)
        return true;
    // The key and value pointers belong to ini, so they are copied into strings before it goes out
    // of scope.
    entries.reserve(keys->size());
    for (const auto& [key, value] : *keys)
        entries.emplace_back(key.pItem, value ? value : "");
    return true;
}

int GetPrivateProfileSection(const std::string& section, char* buffer, int size, const std::string& file)
{
    if (!buffer || size <= 0)
        return 0;
    ProfileEntries entries;
    if (!GetPrivateProfileSectionEntries(section, entries, file))
        return 0;
    size_t used = 0;
    const size_t capacity = static_cast<size_t>(size);
    for (const auto& [key, value] : entries)
    {
        if (used >= capacity)
            break;
        std::string text = key + "=" + value;
        size_t room = capacity - used;
        // The check above leaves room at 1 or more, so room - 1 cannot wrap and a place for the
        // zero remains. With size 20, "colour=1,2,3,4" uses 15 bytes; the next entry has room 5
        // and keeps 4 characters.
        size_t length = std::min(text.size(), room - 1);
        memcpy(buffer + used, text.data(), length);
        buffer[used + length] = '\0';
        used += length + 1;
    }
    return static_cast<int>(used);
}

int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultValue, std::string& out, const std::string& file)
{
    ProfileIni ini;
    if (!LoadIni(ini, file))
        return 0;
    out = ini.GetValue(section.c_str(), key.c_str(), defaultValue.c_str());
    return static_cast<int>(out.size());
}

float GetPrivateProfileFloat(const std::string& section, const std::string& key, float defaultValue,
                             const std::string& file)
{
    std::string value;
    GetPrivateProfileString(section, key, "0", value, file);
    // The ignored result loses nothing: after a failed load value is still empty, so this test
    // covers both an unreadable file and an empty value.
    if (value.empty())
        return defaultValue;
    return TextToFloat(value, file + " [" + section + "] " + key);
}

uint32_t GetPrivateProfileRGBA(const std::string& section, const std::string& key, const std::string& file)
{
    std::string value = "0,0,0,0";
    GetPrivateProfileString(section, key, "0,0,0,0", value, file);
    CSV csv;
    csv.Initialise(value, ',');
    uint32_t packed = 0;
    // Shifts 0, 8, 16 and 24 place the four numbers, so "1,2,3,4" gives 0x04030201. The mask keeps
    // a number's low byte, so 300 becomes 44 and cannot spill into the next colour.
    for (int shift = 0; shift < 32; shift += 8)
        packed |= (static_cast<uint32_t>(csv.GetNextInt()) & 0xFFu) << shift;
    return packed;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file)
{
    ProfileIni ini;
    if (!LoadIni(ini, file))
        return false;
    // SimpleIni reports an added or updated key with positive codes; negative ones are errors.
    if (ini.SetValue(section.c_str(), key.c_str(), value.c_str()) < 0)
        return false;
    return WriteFileAtomically(file, [&ini](FILE* stream) { return ini.SaveFile(stream) >= 0; });
}

bool WritePrivateProfileFloat(const std::string& section, const std::string& key, float value,
                              const std::string& file)
{
    // std::to_string writes six decimals, so 0.5 is stored as "0.500000" and 0.0000001 as
    // "0.000000".
    return WritePrivateProfileString(section, key, std::to_string(value), file);
}

bool WritePrivateProfileInt(const std::string& section, const std::string& key, int value,
                            const std::string& file)
{
    return WritePrivateProfileString(section, key, std::to_string(value), file);
}
