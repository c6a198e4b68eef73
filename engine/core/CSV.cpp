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
