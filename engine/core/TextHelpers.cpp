/*
 * Formats, trims, splits and parses text, and decides which characters a name or a shown text may
 * hold. TextFault applies the length and character rules and words the complaint; IsTypedName
 * merely asks whether that complaint is empty. GDataSource objects form a chain for each thread,
 * linked through Outer, and TextToFloat takes the innermost one to say where a bad number came
 * from.
 */
#include "TextHelpers.h"

#include "GDebugEngine.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

std::string FormatTextV(const char* format, va_list args)
{
    // vsnprintf uses up its argument list, so the measuring pass works on a copy and leaves args
    // for the writing pass.
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return std::string();
    // One byte more for the terminator, which the resize then drops: "abc" gives n = 3, a buffer
    // of 4 and a string of 3.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = FormatTextV(format, args);
    va_end(args);
    return out;
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test must come first, or the unsigned subtraction would wrap for a text shorter
    // than end. An empty end matches every text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string TrimEnd(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return text.substr(0, end);
}

std::string StripSpaces(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

bool SplitKeyValue(const std::string& line, std::string& key, std::string& value)
{
    size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    // Later '=' signs belong to the value: "a = b = c" gives "a" and "b = c". Without any '=' the
    // function has already returned, leaving key and value untouched.
    key = TrimEnd(line.substr(0, equals));
    size_t start = equals + 1;
    while (start < line.size() && line[start] == ' ')
        ++start;
    value = TrimEnd(line.substr(start));
    return true;
}

int TextToInt(const std::string& text)
{
    // strtol stops at the first character that is no digit, gives 0 when there is no number, and
    // stops at the limits of long. The tests below narrow that to int where long is wider.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool IsTypedCharacter(char c, bool fileName)
{
    static constexpr const char* ALWAYS_ALLOWED = "!$%()+,-=[]^_@";
    static constexpr const char* NOT_IN_FILE_NAMES = "*./:<>?\\";
    static constexpr unsigned char POUND_SIGN = 0xA3;
    // char may be signed, which would make the pound sign negative and the comparisons with 0xA3
    // and 128 fail.
    const unsigned char code = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    if (code == POUND_SIGN)
        return true;
    // strchr also finds the terminator of its string, so a zero byte has to be turned away before
    // the searches.
    if (code == 0 || code >= 128)
        return false;
    if (std::strchr(ALWAYS_ALLOWED, c))
        return true;
    return !fileName && std::strchr(NOT_IN_FILE_NAMES, c);
}

bool IsTypedName(const std::string& text)
{
    // Not required, so an empty text passes as a name.
    return TextFault(text, GTextRule::TypedName, false).empty();
}

std::string TextFault(const std::string& text, GTextRule rule, bool required)
{
    if (text.empty())
        return required ? "is empty" : "";
    const bool name = rule == GTextRule::TypedName;
    const size_t longest = name ? TYPED_NAME_MAX_LENGTH : SHOWN_TEXT_MAX_LENGTH;
    // Length is judged before content, so an overlong text is reported as such even if it also
    // holds a bad character.
    if (text.size() > longest)
        return FormatText("is %zu characters long, more than %zu", text.size(), longest);
    const auto taken = [name](char c)
    {
        const unsigned char code = static_cast<unsigned char>(c);
        if (name)
            return c == ' ' || IsTypedCharacter(c);
        // Bytes from 0x80 up all pass.
        return code >= 0x20 && code != 0x7f;
    };
    const auto bad = std::find_if_not(text.begin(), text.end(), taken);
    if (bad == text.end())
        return "";
    // Names the first offender by its byte value; the cast keeps it between 0 and 255.
    return FormatText("holds the character %d, which %s cannot hold", static_cast<unsigned char>(*bad),
                      name ? "a name" : "a text");
}

namespace
{
thread_local const GDataSource* InnermostSource = nullptr;
} // namespace

// Outer takes the previous innermost scope before the body puts this one in its place.
GDataSource::GDataSource(std::string where) : Where(std::move(where)), Outer(InnermostSource)
{
    InnermostSource = this;
}

GDataSource::~GDataSource()
{
    // Correct only when scopes end in the reverse order of their creation, as local variables do,
    // and on the thread that opened them.
    InnermostSource = Outer;
}

const std::string& GDataSource::Current()
{
    static const std::string none;
    // The reference into a scope is good only as long as that scope lives.
    return InnermostSource ? InnermostSource->Where : none;
}

float TextToFloat(const std::string& text, const std::string& context)
{
    double value = std::atof(text.c_str());
    // Checked while still a double, before narrowing: 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38, and 1e400 is already infinite.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX))
    {
        const std::string& source = GDataSource::Current();
        GetDebug().Error("%s%s%s: number '%s' is not a finite float, read as 0", source.c_str(),
                         source.empty() ? "" : ": ", context.c_str(), text.c_str());
        return 0.0f;
    }
    return static_cast<float>(value);
}
