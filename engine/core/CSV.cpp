#include "CSV.h"

#include "TextHelpers.h"

void CSV::Initialise(const std::string& line, char separator)
{
    Line = line;
    Length = static_cast<uint32_t>(Line.size());
    Cursor = 0;
    Separator = separator;
    Token.clear();
}

const std::string& CSV::GetNextToken()
{
    Token.clear();
    if (Cursor > Length)
        return Token;
    // A token without a quote, the common one, is copied whole up to its separator.
    uint32_t end = Cursor;
    while (end < Length && Line[end] != Separator && Line[end] != '"')
        ++end;
    if (end >= Length || Line[end] != '"')
    {
        Token.assign(Line, Cursor, end - Cursor);
        Cursor = end + 1; // past the separator, or one past the end of the line
        return Token;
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
