#pragma once
// A saved game held whole in memory for the reader, with the position of the next character to
// read and a mark to go back to. The position never passes the end of the data.

#include <cstdint>
#include <string>

class SIM_LoadFileBuffer
{
  public:
    // Far above any real save (a few megabytes); a larger file is refused unread.
    static constexpr size_t MAX_SIZE = size_t(64) << 20;

    // Reads the whole file, replacing what the buffer held. False, reported, when the file
    // cannot be opened or read, is not a regular file (a pipe would hang the load, a device never
    // end), is larger than MAX_SIZE, or, with a folder given, really lies outside that folder (a
    // symbolic link out of it); the buffer is then empty. With a limit, only the first that many
    // bytes are read.
    bool Load(const std::string& path, const std::string& within = std::string(), size_t limit = MAX_SIZE);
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
