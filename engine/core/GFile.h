#pragma once
// File tests, deletion, folder creation and path helpers. Paths that contain ".zip" or
// ".qzmod" reach into that archive.

#include <string>

class GFile
{
  public:
    static bool FileExists(const std::string& path);
    static unsigned int GetFileLength(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static void Delete(const std::string& path);
    static void EmptyThisDirectory(const std::string& folder);
    static bool DeleteDirectory(const std::string& folder);
};

// Creates the folder and every missing parent (new folders 0755).
void EnsureDirectoryExists(const std::string& path);

std::string DirName(const std::string& path);
std::string BaseName(const std::string& path);
std::string FileExtension(const std::string& path);
std::string EnsureExtension(const std::string& name, const std::string& extension);
std::string GetSafeFilename(const std::string& base, const std::string& extension);
std::string MakeFilenameSafe(const std::string& text);
std::string G_GetCurrentDirectory();
