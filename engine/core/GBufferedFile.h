#pragma once
// A whole file (plain or inside a mod archive) held in memory, with a line reader.

#include <cstdint>
#include <memory>
#include <string>

class GBufferedFile
{
  public:
    GBufferedFile() = default;
    virtual ~GBufferedFile();
    GBufferedFile(const GBufferedFile&) = delete;
    GBufferedFile& operator=(const GBufferedFile&) = delete;

    // Reads the whole file into memory; true on success. A UTF-8 byte-order mark at the start
    // is dropped from the data.
    bool Load(const std::string& path);
    // Copies the next line, without its line end, into buffer (at most length - 1 characters
    // and a terminating zero; the rest of a longer line is dropped and the cut logged). The
    // caller tests BEndOfFile after processing the line. At the end the buffer is left as it is.
    void FGets(char* buffer, int length);
    // The same into a string, whole, with no length limit.
    void FGets(std::string& line);

    int32_t GetSize() const { return Size; }
    const char* GetData() const { return Data.get(); }

    bool BEndOfFile = false;

  private:
    // Finds the next line: its start and length, and moves past its line end. False at the end.
    bool NextLine(const char*& start, int32_t& length);

    std::unique_ptr<char[]> Data;
    int32_t Position = 0;
    int32_t Size = 0;
    std::string Path; // for the log line of a cut
    int32_t LineNumber = 0;
};
