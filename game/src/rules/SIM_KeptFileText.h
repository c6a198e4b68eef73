#pragma once

#include "GBufferedFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The model is rebuilt from the same files at every reload: what a file says (a T filled by
// `read`, with a `Version` member) is kept for the whole program (each turn's job runs on a
// thread of its own) while the file's text is the one kept in memory, and read afresh once it
// changes. A file the buffer does not keep (version 0) is read every time.
template <typename T, typename Read>
std::shared_ptr<const T> SIM_ReadKeptFileText(const std::string& path, Read read)
{
    static constexpr size_t KEPT_LIMIT = 4096;
    static std::mutex lock;
    static std::unordered_map<std::string, std::shared_ptr<const T>> kept;
    const uint64_t version = GBufferedFile::KeptVersionOf(path);
    if (version != 0)
    {
        const std::lock_guard<std::mutex> guard(lock);
        const auto found = kept.find(path);
        if (found != kept.end() && found->second->Version == version)
            return found->second;
    }
    auto text = std::make_shared<T>();
    text->Version = version;
    read(*text);
    if (version != 0)
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (kept.size() >= KEPT_LIMIT)
            kept.clear();
        kept[path] = text;
    }
    return text;
}
