#pragma once
// How texts and numbers are spelled in a saved game. A value line is "<key>value</key>" and a
// value ends at the first "<", so every text is escaped on writing: "&", "<" and ">" as
// "&amp;", "&lt;" and "&gt;", and the characters a reader would drop or that would break the
// line (control characters, blanks at the end) as "&#N;". A text inside a comma list (a name
// in the change log or the name table) is an item: its commas and double quotes are escaped
// too, so that the list splits where the writer put the separators. Reading undoes exactly
// these; a "&" that begins none of them is an ordinary character, as it was in older saves.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A text as the value of a line.
std::string SIM_EscapeSaveText(const std::string& text);
// A text as one item of a comma list.
std::string SIM_EscapeSaveItem(const std::string& text);
// Whether the text is its own escape as the value of a line: nothing in it to escape.
bool SIM_IsPlainSaveText(std::string_view text);
// Undoes either escape.
std::string SIM_UnescapeSaveText(const std::string& text);

// "%d".
std::string SIM_SaveInt(int32_t value);
// A float with that many decimals ("%.8f" for values, "%.3f" in histories). A value that is
// not a finite number is written as 0; the caller learns of it through nonFinite.
std::string SIM_SaveFloat(float value, int decimals, bool* nonFinite = nullptr);
// The same, appended to out: a save writes its numbers straight into its text.
void SIM_AppendSaveInt(std::string& out, int32_t value);
void SIM_AppendSaveFloat(std::string& out, float value, int decimals, bool* nonFinite = nullptr);
// The same written at out, for a finite float below 2^32 with at most nine decimals (every
// number the game saves); the end of the text, at most SIM_SAVE_FLOAT_ROOM characters on. Null,
// with nothing written, for any other value.
constexpr size_t SIM_SAVE_FLOAT_ROOM = 24;
char* SIM_WriteSaveFloat(char* out, float value, int decimals);

// A save name that is a plain file name: not empty, no "/" or "\", not beginning with ".", and
// no control characters.
bool SIM_IsValidSaveName(const std::string& name);
