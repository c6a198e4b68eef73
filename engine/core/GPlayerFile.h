#pragma once
// The one rule for opening a file from the player's folders (saves and their lists, the user
// files, the mods folder): its real path lies inside the folder (no link out), it is opened
// without waiting (a named pipe would block the open) and must be a regular file (a pipe, a
// device or a folder never ends or is no file), and it is no larger than a limit. Every refusal
// is logged as "Refused to open <path>: <reason>".

#include <cstddef>
#include <cstdint>
#include <string>

struct stat;

class GPlayerFile
{
  public:
    // Far above any save or user file (a few megabytes at most).
    static constexpr size_t MAX_SIZE = size_t(64) << 20;
    // A mod archive may be large; a larger one is no mod.
    static constexpr size_t MAX_ARCHIVE_SIZE = size_t(1) << 30;

    // A descriptor (blocking again, close-on-exec) of the file at path, which must really lie
    // inside folder and be a regular file of at most sizeLimit bytes; -1 when refused, with
    // the refusal logged and, when asked, its reason given.
    static int Open(const std::string& path, const std::string& folder, size_t sizeLimit = MAX_SIZE,
                    std::string* reason = nullptr);

    // The file's bytes, opened by Open: at most readLimit of them (the beginning only), else the
    // whole file, refused should it grow past sizeLimit while it is read. False, data empty,
    // when refused or unreadable.
    static bool Read(const std::string& path, const std::string& folder, std::string& data,
                     size_t sizeLimit = MAX_SIZE, size_t readLimit = SIZE_MAX, std::string* reason = nullptr);

    // The open itself, for every reader of files the player may have put there (the archive
    // layer's too): flags opened without waiting, then a descriptor only for a regular file,
    // its status in info; else -1 with errno EISDIR for a folder, ENXIO for a pipe or a device.
    static int OpenRegular(const char* path, int flags, struct stat& info);

    // The refusal line for path with reason, as logged.
    static std::string RefusalMessage(const std::string& path, const std::string& reason);
};
