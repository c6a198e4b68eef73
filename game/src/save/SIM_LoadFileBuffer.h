#pragma once
// A saved game held whole in memory for the reader, with the position of the next character to
// read and a mark to go back to. The position never passes the end of the data.

#include "GPlayerFile.h"

#include <cstdint>
#include <string>

class SIM_LoadFileBuffer
{
  public:
    // Far above any real save (a few megabytes); a larger file is refused unread.
    static constexpr size_t MAX_SIZE = GPlayerFile::MAX_SIZE;

    // Reads the whole file, from the player's folder within, by the rule for the player's files
    // (GPlayerFile), replacing what the buffer held; false, reported, when refused or
    // unreadable, the buffer then empty, and the reason given when asked. With a limit, only the
    // first that many bytes are read.
    bool Load(const std::string& path, const std::string& within, size_t limit = MAX_SIZE,
              std::string* reason = nullptr);
    // Takes the text as if it had been read from a file.
    void LoadText(std::string text);
    void Release();

    // The character at the position, which then moves on by one; NUL, without moving, at the
    // end of the data.
    char GetChar()
    {
        if (Position >= Size)
            return '\0';
        return Data[Position++];
    }
    bool AtEnd() const { return Position >= Size; }

    size_t Position = 0;
    size_t Mark = 0;
    std::string Data;
    size_t Size = 0;
};
