#pragma once
// What the sound generator writes: every interface sound, firework and event sound into
// "sounds/", the loops, theme and jingles into "sounds/music/", each encoded as the name's
// extension says (".wav" 16-bit PCM, otherwise Ogg Vorbis), at 44100 Hz in stereo.

#include <string>
#include <vector>

namespace soundgen
{
struct OutputFile
{
    std::string Path;  // relative to the data folder
    std::string Bytes;
};

// The sound names ("GUISound") of the content's events and attacks under the data folder's
// "simulation", sorted, each once; names that are not plain file names are left out with a
// note.
std::vector<std::string> ContentSoundNames(const std::string& dataFolder, std::vector<std::string>& notes);

// Every file the generator writes, in a fixed order.
std::vector<std::string> OutputPaths(const std::string& dataFolder, std::vector<std::string>& notes);
bool Generate(const std::string& dataFolder, std::vector<OutputFile>& files, std::vector<std::string>& notes,
              std::string& error);
// Writes each file through a temporary file beside it; a file whose bytes are already there
// is left untouched.
bool WriteFiles(const std::string& dataFolder, const std::vector<OutputFile>& files, std::string& error);

std::string EncodeOgg(const std::vector<float>& left, const std::vector<float>& right, float quality,
                      int serial);
std::string EncodeWav(const std::vector<float>& left, const std::vector<float>& right);
} // namespace soundgen
