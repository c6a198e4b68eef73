#include "SIM_SaveText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Escape(const std::string& text, bool item)
{
    // Blanks at the end would be trimmed by the reader.
    size_t keep = text.size();
    while (keep > 0 && IsBlank(text[keep - 1]))
        --keep;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c)
        {
        case '&':
            out += "&amp;";
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0x7f || i >= keep || (item && (c == ',' || c == '"')))
            out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        else
            out += static_cast<char>(c);
    }
    return out;
}

// The character an entity at text[at] stands for, and its length; 0 when it is none.
size_t Entity(const std::string& text, size_t at, char& out)
{
    static const struct
    {
        const char* Name;
        char Character;
    } NAMED[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
    for (const auto& named : NAMED)
    {
        if (text.compare(at, std::char_traits<char>::length(named.Name), named.Name) == 0)
        {
            out = named.Character;
            return std::char_traits<char>::length(named.Name);
        }
    }
    if (text.compare(at, 2, "&#") != 0)
        return 0;
    size_t i = at + 2;
    int value = 0;
    size_t digits = 0;
    while (i < text.size() && digits < 3 && text[i] >= '0' && text[i] <= '9')
    {
        value = value * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= text.size() || text[i] != ';' || value > 255)
        return 0;
    out = static_cast<char>(static_cast<unsigned char>(value));
    return i + 1 - at;
}
} // namespace

bool SIM_IsPlainSaveText(std::string_view text)
{
    // As Escape judges each character of a line's value.
    if (!text.empty() && IsBlank(text.back()))
        return false;
    for (const char c : text)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '&' || c == '<' || c == '>')
            return false;
    }
    return true;
}

std::string SIM_EscapeSaveText(const std::string& text)
{
    return Escape(text, false);
}

std::string SIM_EscapeSaveItem(const std::string& text)
{
    return Escape(text, true);
}

std::string SIM_UnescapeSaveText(const std::string& text)
{
    if (text.find('&') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        char c = 0;
        const size_t length = text[i] == '&' ? Entity(text, i, c) : 0;
        if (length > 0)
        {
            out += c;
            i += length;
        }
        else
            out += text[i++];
    }
    return out;
}

std::string SIM_SaveInt(int32_t value)
{
    std::string text;
    SIM_AppendSaveInt(text, value);
    return text;
}

void SIM_AppendSaveInt(std::string& out, int32_t value)
{
    // to_chars writes exactly what "%d" writes.
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, end);
}

namespace
{
// Two decimal digits at a time: half the divisions of one at a time.
constexpr char DIGIT_PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// Writes the lowest count digits of number before at, zeros in front as needed; the new start.
// Numbers of 32 bits, as nearly all are, take the cheaper arithmetic.
template <class Number> [[gnu::always_inline]] inline char* WriteDigits(char* at, Number number, int count)
{
    for (; count >= 2; count -= 2)
    {
        const size_t pair = static_cast<size_t>(number % 100) * 2;
        number /= 100;
        at -= 2;
        at[0] = DIGIT_PAIRS[pair];
        at[1] = DIGIT_PAIRS[pair + 1];
    }
    if (count > 0)
        *--at = static_cast<char>('0' + number % 10);
    return at;
}
} // namespace

namespace
{
constexpr uint64_t SCALES[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// "%.*f" of a float of magnitude below 2^32 with at most nine decimals, worked out exactly in
// whole numbers: the float is m x 2^e, so the value times 10^decimals is m x 10^decimals x 2^e,
// rounded to the nearest whole number and a tie to the even one, as printf rounds. Decimals is
// an int, or a constant for the counts a save writes most: with the scale known, its divisions
// become multiplications.
template <class Decimals> char* WriteFixed(char* out, float value, Decimals decimals)
{
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t field = (bits >> 23) & 0xff;
    uint64_t mantissa = bits & 0x7fffff;
    int exponent = -149; // of a subnormal's last bit
    if (field != 0)
    {
        mantissa |= 0x800000;
        exponent = static_cast<int>(field) - 150;
    }
    const uint64_t scale = SCALES[decimals];
    const uint64_t product = mantissa * scale; // below 2^54
    uint64_t whole = 0;
    if (exponent >= 0)
        whole = product << exponent; // the value is below 2^32: below 2^62
    else if (exponent > -64)
    {
        const unsigned shift = static_cast<unsigned>(-exponent);
        whole = product >> shift;
        const uint64_t rest = product & ((uint64_t(1) << shift) - 1);
        const uint64_t half = uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1)))
            ++whole;
    }
    // Else below 2^-10 before the shift: 0. Written from its end, once its length is known.
    const uint64_t integer = whole / scale;
    int count = 1;
    for (uint64_t rest = integer / 10; rest > 0; rest /= 10)
        ++count;
    const bool negative = (bits >> 31) != 0;
    char* const end = out + (negative ? 1 : 0) + count + (decimals > 0 ? decimals + 1 : 0);
    // The decimals are below 10^9, within 32 bits.
    char* at = WriteDigits(end, static_cast<uint32_t>(whole - integer * scale), decimals);
    if (decimals > 0)
        *--at = '.';
    at = integer <= UINT32_MAX ? WriteDigits(at, static_cast<uint32_t>(integer), count)
                               : WriteDigits(at, integer, count);
    if (negative)
        *--at = '-';
    return end;
}
} // namespace

char* SIM_WriteSaveFloat(char* out, float value, int decimals)
{
    if (decimals < 0 || decimals > 9 || !(std::fabs(value) < 4294967296.0f))
        return nullptr;
    switch (decimals)
    {
    case 3:
        return WriteFixed(out, value, std::integral_constant<int, 3>());
    case 6:
        return WriteFixed(out, value, std::integral_constant<int, 6>());
    case 8:
        return WriteFixed(out, value, std::integral_constant<int, 8>());
    default:
        return WriteFixed(out, value, decimals);
    }
}

std::string SIM_SaveFloat(float value, int decimals, bool* nonFinite)
{
    std::string text;
    SIM_AppendSaveFloat(text, value, decimals, nonFinite);
    return text;
}

void SIM_AppendSaveFloat(std::string& out, float value, int decimals, bool* nonFinite)
{
    if (!std::isfinite(value))
    {
        if (nonFinite)
            *nonFinite = true;
        value = 0;
    }
    char fixed[SIM_SAVE_FLOAT_ROOM];
    if (char* end = SIM_WriteSaveFloat(fixed, value, decimals))
    {
        out.append(fixed, end);
        return;
    }
    // std::to_chars with a precision writes exactly what printf's "%.*f" writes, at a fraction
    // of its cost: a save writes tens of thousands of numbers.
    char buffer[96];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value),
                                            std::chars_format::fixed, decimals);
    if (error == std::errc())
    {
        out.append(buffer, end);
        return;
    }
    const int length = snprintf(nullptr, 0, "%.*f", decimals, static_cast<double>(value));
    if (length <= 0)
        return;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(length) + 1);
    snprintf(out.data() + at, static_cast<size_t>(length) + 1, "%.*f", decimals, static_cast<double>(value));
    out.resize(at + static_cast<size_t>(length));
}

bool SIM_IsValidSaveName(const std::string& name)
{
    if (name.empty() || name[0] == '.')
        return false;
    for (char c : name)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}
