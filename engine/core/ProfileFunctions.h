#pragma once
// Windows-style profile functions over SimpleIni: sections and keys compare without regard to
// ASCII case, white space around keys and values is dropped, lines beginning with ';' or '#'
// are comments, a repeated key keeps its last value and a line without '=' is ignored.
// A file that cannot be read prints "Error Opening INI File: <path>" to standard error.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

// Every entry of the section, in SimpleIni's key order, whatever its size. False when the
// file cannot be read; a missing section gives true and no entries.
bool GetPrivateProfileSectionEntries(const std::string& section, ProfileEntries& entries,
                                     const std::string& file);

// Writes the section's entries into buffer as "key=value" texts, each followed by a zero
// byte, stopping when the buffer is full (the entry that does not fit is cut to the space
// left, its zero included). Returns the bytes used; 0 for a missing section or file.
int GetPrivateProfileSection(const std::string& section, char* buffer, int size, const std::string& file);

// The key's value, or defaultValue when the section or key is missing, into out; returns
// its length. A file that cannot be read leaves out as it was and returns 0.
int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultValue, std::string& out, const std::string& file);

// atof of the value read with the default "0" (so a missing key gives 0); defaultValue when
// the value is empty or the file cannot be read. A non-finite number gives 0.
float GetPrivateProfileFloat(const std::string& section, const std::string& key, float defaultValue,
                             const std::string& file);

// "red,green,blue,alpha" (missing numbers are 0; default "0,0,0,0") packed as red in the low
// byte, then green, blue and alpha in the high byte.
uint32_t GetPrivateProfileRGBA(const std::string& section, const std::string& key, const std::string& file);

// Sets the key in an existing file and stores the file again (written beside it and renamed
// into place). True only when the file was read and stored.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file);
bool WritePrivateProfileFloat(const std::string& section, const std::string& key, float value,
                              const std::string& file);
bool WritePrivateProfileInt(const std::string& section, const std::string& key, int value,
                            const std::string& file);
