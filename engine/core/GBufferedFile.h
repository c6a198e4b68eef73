#pragma once
// A whole file (plain or inside a mod archive) held in memory, with a line reader.

#include <cstdint>
#include <string>

class GBufferedFile
{
  public:
    GBufferedFile() = default;
    virtual ~GBufferedFile();
    GBufferedFile(const GBufferedFile&) = delete;
    GBufferedFile& operator=(const GBufferedFile&) = delete;

    // Reads the whole file into memory; true on success.
    bool Load(const std::string& path);
    // Copies the next line, without its line end, into buffer (at most length - 1 characters
    // and a terminating zero). The caller tests BEndOfFile after processing the line.
    void FGets(char* buffer, int length);
    // The same into a string, whole, with no length limit.
    void FGets(std::string& line);

    int32_t GetSize() const { return Size; }
    const char* GetData() const { return Data; }

    bool BEndOfFile = false;

  private:
    char* Data = nullptr;
    char* Cursor = nullptr;
    int32_t Position = 0;
    int32_t Size = 0;
};
