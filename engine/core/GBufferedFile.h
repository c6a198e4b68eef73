#pragma once
// A whole file (plain or inside a mod archive) held in memory, with a line reader.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class GBufferedFile
{
  public:
    GBufferedFile() = default;
    virtual ~GBufferedFile();
    GBufferedFile(const GBufferedFile&) = delete;
    GBufferedFile& operator=(const GBufferedFile&) = delete;

    // Reads the whole file into memory; true on success. A UTF-8 byte-order mark at the start
    // is dropped from the data. A data file (a real file outside the player's folders and
    // outside any archive) is kept in memory after its first read and served from there while
    // it is the same file, unchanged: same device, inode, size and modification and change
    // times. Only files changed at least KeptFileMinimumAge seconds before they were read are
    // kept, so that a file changed again within the file system's clock tick is never taken for
    // the one kept.
    bool Load(const std::string& path);
    // The age above, lowered by tests to have the files they have just written kept.
    static void SetKeptFileMinimumAge(double seconds);
    static constexpr double KEPT_FILE_MINIMUM_AGE = 2.0;
    // Copies the next line, without its line end, into buffer (at most length - 1 characters
    // and a terminating zero; the rest of a longer line is dropped and the cut logged). The
    // caller tests BEndOfFile after processing the line. At the end the buffer is left as it is.
    void FGets(char* buffer, int length);
    // The same into a string, whole, with no length limit.
    void FGets(std::string& line);
    // The same as a view into the data, valid until the next Load; "" at the end. Readers that
    // pass over most lines need not copy them.
    std::string_view ReadLineView();

    // A number that names the text of a kept data file, given when the file is served from
    // memory or kept as it is read: the same number, the same text, for the program's run. 0
    // for a file that is not kept.
    uint64_t GetKeptVersion() const { return KeptVersion; }
    // The version a Load of that path would give now from memory, without reading the text: 0
    // when the file is not kept or has changed since it was kept. Readers that keep what they
    // made of a file's text check with it that the text is still the same.
    static uint64_t KeptVersionOf(const std::string& path);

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
    uint64_t KeptVersion = 0;
};
