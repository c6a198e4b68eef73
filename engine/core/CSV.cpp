#include "CSV.h"

#include "TextHelpers.h"

void CSV::Initialise(std::string_view line, char separator)
{
    Line.assign(line);
    Length = static_cast<uint32_t>(Line.size());
    Cursor = 0;
    Separator = separator;
    Token.clear();
}

const std::string& CSV::GetNextToken()
{
    const std::string_view token = GetNextView();
    if (token.data() != Token.data())
        Token.assign(token);
    return Token;
}

std::string_view CSV::GetNextView()
{
    Token.clear();
    if (Cursor > Length)
        return Token;
    // A token without a quote, the common one, is the line's own text up to its separator.
    uint32_t end = Cursor;
    while (end < Length && Line[end] != Separator && Line[end] != '"')
        ++end;
    if (end >= Length || Line[end] != '"')
    {
        const std::string_view token = std::string_view(Line).substr(Cursor, end - Cursor);
        Cursor = end + 1; // past the separator, or one past the end of the line
        return token;
    }
    bool quoted = false;
    while (Cursor < Length)
    {
        char c = Line[Cursor];
        if (!quoted && c == Separator)
            break;
        if (c == '"')
        {
            quoted = !quoted;
            if (BKeepQuotes)
                Token += c;
        }
        else
        {
            Token += c;
        }
        ++Cursor;
    }
    ++Cursor; // past the separator, or one past the end of the line
    return Token;
}

std::string CSV::GetNextString()
{
    return TrimEnd(GetNextToken());
}

int CSV::GetNextInt()
{
    return TextToInt(TrimEnd(GetNextToken()));
}

float CSV::GetNextFloat()
{
    return TextToFloat(TrimEnd(GetNextToken()), "CSV field");
}
