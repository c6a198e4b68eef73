#pragma once
// Small text helpers shared by the data readers.

#include <cstdarg>
#include <string>

// printf's formatting into a string of whatever length it needs; "" when the format fails.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatTextV(const char* format, va_list args);

// True for the C library's white space in the default locale: space, tab, LF, vertical tab,
// form feed and CR. Bytes of 128 and above are never white space.
bool IsWhiteSpace(char c);

// Whether the text ends with end.
bool EndsWith(const std::string& text, const std::string& end);
// '0' to '9' only, whatever the locale.
bool IsDigit(char c);

// A copy without trailing spaces, CR and LF; tabs and other white space stay.
std::string TrimEnd(const std::string& text);

// A copy with every space character removed, wherever it stands.
std::string StripSpaces(const std::string& text);

// False when the line holds no '='. Otherwise key is the text before the first '=' and value
// the text after it less its leading spaces, both with TrimEnd applied.
bool SplitKeyValue(const std::string& line, std::string& key, std::string& value);

// atoi of the text, with numbers beyond the int range clamped to it.
int TextToInt(const std::string& text);
// atof of the text as a float. A NaN, an infinity or a number beyond the float range is read
// as 0 and reported in the error log with the context (and the file and line being read, when
// a GDataSource names them), so no non-finite number enters the game and a broken mod is seen.
float TextToFloat(const std::string& text, const std::string& context);

// What a player can type into a one-line text box, so all that a typed name (a party's) may
// hold: the box and every reader of such a name share these.
// The longest text a name's box takes.
constexpr size_t TYPED_NAME_MAX_LENGTH = 999;
// Whether a typed character is taken: letters, digits, the pound sign (Windows-1252) and a few
// marks; with fileName, none of the marks a file name cannot hold. A space is not among them:
// it comes from its own key.
bool IsTypedCharacter(char c, bool fileName = false);
// Whether the text could have been typed as a name: no longer than TYPED_NAME_MAX_LENGTH, and
// nothing but typed characters and spaces.
bool IsTypedName(const std::string& text);

// The rule for every name and text that comes back from a player's file (a saved game, a mod's
// declaration) into the game, so that nothing the game could not have made itself (a name of
// 65,536 characters, a BEL or an ESC) reaches the screens, the logs or the next save.
enum class GTextRule
{
    // A person's or party's name: IsTypedName.
    TypedName,
    // Words the screens show or the data names things by (a card's title and text, a grudge's
    // cause, a neuron's name): any character of Windows-1252, which the data files are written
    // in, but the control characters, up to SHOWN_TEXT_MAX_LENGTH.
    ShownText,
};
// The longest of the game's texts is a translated line with a name or two put into it: a few
// hundred characters. Eight times a typed name leaves room for every translation and mod, and
// is still a few windows of text at most.
constexpr size_t SHOWN_TEXT_MAX_LENGTH = 8 * TYPED_NAME_MAX_LENGTH;
// What is wrong with the text under the rule, to follow its field's name in a message ("is
// empty", "is 65536 characters long, more than 999", "holds the character 7, which a name
// cannot hold"); "" when nothing is. An empty text is wrong only when required.
std::string TextFault(const std::string& text, GTextRule rule, bool required);

// Names, for as long as it lives, the file and line this thread is reading, for the reports
// of the numbers read meanwhile. Scopes nest; the innermost counts.
class GDataSource
{
  public:
    explicit GDataSource(std::string where);
    ~GDataSource();
    GDataSource(const GDataSource&) = delete;
    GDataSource& operator=(const GDataSource&) = delete;

    // "" when no scope is open on this thread.
    static const std::string& Current();

  private:
    std::string Where;
    const GDataSource* Outer;
};
