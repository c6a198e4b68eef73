/*
 * Turns a file name from data into a path with forward slashes, or refuses it with an empty
 * string.
 */
#include "SIM_DataPath.h"

std::string SIM_ResolveDataFile(const std::string& name, const std::string& folder)
{
    std::string path = name;
    for (char& c : path)
    {
        if (c == '\\')
            c = '/';
    }
    if (path.empty() || path[0] == '/')
        return std::string();
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // Only a component of exactly two dots is refused: "a/../b" is, while "a..b/c" passes.
        if (end - start == 2 && path.compare(start, 2, "..") == 0)
            return std::string();
        start = end + 1;
    }
    if (folder.empty())
        return path.compare(0, 5, "data/") == 0 ? path : std::string();
    return folder + "/" + path;
}
