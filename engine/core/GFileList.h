#pragma once
// Names collected by wildcard patterns, from folders and from inside archives.

#include <string>
#include <vector>

class GFileList
{
  public:
    void AddFiles(const std::string& pattern);
    void AddDirectories(const std::string& pattern);
    std::string GetRandom() const;
    void Clear() { Files.clear(); }

    std::vector<std::string> Files;
    bool BFullPath = false;

  private:
    std::string Prefix;
};
