#pragma once
// A tokenizer over one line with a chosen separator. Double quotes group a field, so a
// separator between them is an ordinary character; the quotes themselves are dropped unless
// BKeepQuotes is set. There is no escape for a quote inside a quoted field.

#include <cstdint>
#include <string>
#include <string_view>

class CSV
{
  public:
    // Copies the line and starts reading at its beginning (replacing any earlier line).
    void Initialise(std::string_view line, char separator);
    // True once the cursor has reached the end of the line: a trailing separator gives no
    // further token, and an empty line is finished at once.
    bool Finished() const { return Cursor >= Length; }

    // The next token, untrimmed; valid until the next read. Past the end: "".
    const std::string& GetNextToken();
    // The same without a copy: a view into the line, or into the token when quotes were
    // dropped from it; valid until the next read.
    std::string_view GetNextView();
    // The next token less its trailing spaces, CR and LF.
    std::string GetNextString();
    int GetNextInt();
    // A non-finite number is read as 0 (and logged), so it never reaches the game.
    float GetNextFloat();
    bool GetNextBool() { return GetNextInt() != 0; }
    void SkipNextToken() { GetNextToken(); }

    bool BKeepQuotes = false;

  private:
    uint32_t Cursor = 0;
    std::string Line;
    std::string Token;
    uint32_t Length = 0;
    char Separator = ',';
};
