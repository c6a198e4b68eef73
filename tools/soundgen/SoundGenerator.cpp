/*
 * Turns a data folder's content into a full set of encoded sound files, first in memory and then
 * on disk. OutputPaths fixes the list and its order from the two tables below plus the names found
 * in the content; Generate walks that list, synthesises each entry and encodes it as Ogg or WAV;
 * WriteFiles stores the result. The list's order matters beyond looks, since each file's place in
 * it becomes its Ogg stream serial. Problems with content names go to the notes and don't stop a
 * run, while a failed synthesis, encoding or write returns false with an error text.
 */
#include "SoundGenerator.h"

#include "Effects.h"
#include "Music.h"
#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace soundgen
{
namespace
{
// Listed in output order. Adding or moving an entry shifts the serials of the files after it, so
// their Ogg bytes change even when their sound doesn't.
const char* const INTERFACE_SOUNDS[] = {
    "qz_gui_click.ogg",    "qz_mouseover.ogg",   "qz_heavy_click.ogg",       "qz_gui_scroll.ogg",
    "qz_transition.ogg",   "qz_screenshot.ogg",  "qz_firework_1.ogg",        "qz_firework_3bangs.ogg",
    "qz_firework_loudbang.ogg", "qz_firework_firecracker.ogg", "qz_intel.ogg",
    // Election night: the count's loop and the crowd at the outcome.
    "qz_votecount.ogg", "qz_crowd_angry_2.ogg", "qz_crowd_cheer.ogg",
    // A speech's crowd: three long takes whose volumes follow the speech.
    "speech_boo.ogg", "speech_applause.ogg", "speech_cheer.ogg",
    // The result of a spin action: booed or applauded.
    "qz_boo.ogg", "qz_crowd_applause.ogg",
};

struct MusicFile
{
    const char* Name;
    Piece Which;
};
const MusicFile MUSIC[] = {
    {"qz_loop_normal.ogg", Piece::LoopNormal}, {"qz_loop_good.ogg", Piece::LoopGood},
    {"qz_loop_bad.ogg", Piece::LoopBad},       {"qz_theme.ogg", Piece::Theme},
    {"qz_election_win.ogg", Piece::ElectionWin}, {"qz_failure.ogg", Piece::Failure},
};

// Keeps a content value from leading out of the sounds folder, as it is joined to "sounds/"
// unchanged. The backslash is refused too because Windows treats it as a separator.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Stripping "\r" lets files with Windows line ends work, since getline removes just the "\n". Text
// made of blanks alone gives an empty string.
std::string Trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The size test must come first: with a shorter text the unsigned subtraction would wrap round and
// compare would throw.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and -32768 is
// never produced. Louder input is clamped instead of wrapping.
int16_t ToPcm(float value)
{
    float clamped = std::clamp(value, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

// The match is case-sensitive, so every name not ending in lower-case ".wav" becomes Ogg. Quality
// and serial have no effect on a WAV.
std::string Encode(const std::string& name, const Stereo& sound, float quality, int serial)
{
    if (EndsWith(name, ".wav"))
        return EncodeWav(sound.L, sound.R);
    return EncodeOgg(sound.L, sound.R, quality, serial);
}
} // namespace

std::vector<std::string> ContentSoundNames(const std::string& dataFolder, std::vector<std::string>& notes)
{
    // The set both sorts the names and drops repeats across files and kinds.
    std::set<std::string> names;
    for (const char* kind : {"events", "attacks"})
    {
        std::filesystem::path folder = std::filesystem::path(dataFolder) / "simulation" / kind;
        std::error_code ec;
        // A missing folder just adds no names; passing the error code keeps the test from
        // throwing.
        if (!std::filesystem::is_directory(folder, ec))
            continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        {
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                files.push_back(entry.path());
        }
        // Directory order is unspecified, so sorting keeps the order of the notes the same from
        // run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
        {
            std::ifstream in(file);
            std::string line;
            while (std::getline(in, line))
            {
                // Splits at the first '=', so "GUISound = thunder.ogg" gives the key "GUISound"
                // and the value "thunder.ogg". Section headings are not tracked: the key counts
                // wherever it stands in the file.
                size_t equals = line.find('=');
                if (equals == std::string::npos || Trim(line.substr(0, equals)) != "GUISound")
                    continue;
                std::string value = Trim(line.substr(equals + 1));
                if (value.empty())
                    continue;
                if (IsPlainName(value))
                    names.insert(value);
                else
                    notes.push_back("not a plain sound name in " + file.string() + ": " + value);
            }
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> OutputPaths(const std::string& dataFolder, std::vector<std::string>& notes)
{
    std::vector<std::string> paths;
    // Seeded with the interface names so that content naming one of them doesn't list the same
    // path twice.
    std::set<std::string> effects(std::begin(INTERFACE_SOUNDS), std::end(INTERFACE_SOUNDS));
    for (const char* name : INTERFACE_SOUNDS)
        paths.push_back(std::string("sounds/") + name);
    for (const std::string& name : ContentSoundNames(dataFolder, notes))
    {
        if (effects.insert(name).second)
            paths.push_back("sounds/" + name);
    }
    for (const MusicFile& music : MUSIC)
        paths.push_back(std::string("sounds/music/") + music.Name);
    return paths;
}

// Files are appended as they are made, so after a failure the vector still holds the earlier ones,
// and use of it should depend on the result.
bool Generate(const std::string& dataFolder, std::vector<OutputFile>& files, std::vector<std::string>& notes,
              std::string& error)
{
    int serial = 1;
    for (const std::string& path : OutputPaths(dataFolder, notes))
    {
        std::string name = path.substr(path.rfind('/') + 1);
        const MusicFile* music = nullptr;
        for (const MusicFile& m : MUSIC)
        {
            // Compares the whole path, not the bare name: a content sound called "qz_theme.ogg"
            // would lie directly in "sounds/" and be made as an effect.
            if (path == std::string("sounds/music/") + m.Name)
                music = &m;
        }
        Stereo sound = music ? ComposeMusic(music->Which) : MakeEffect(name);
        if (sound.Frames() == 0)
        {
            error = "nothing synthesised for " + path;
            return false;
        }
        // The serial advances for WAV files as well, so it follows the position in the list alone.
        files.push_back({path, Encode(name, sound, music ? 0.3f : 0.4f, serial++)});
        if (files.back().Bytes.empty())
        {
            error = "encoding failed for " + path;
            return false;
        }
    }
    return true;
}

bool WriteFiles(const std::string& dataFolder, const std::vector<OutputFile>& files, std::string& error)
{
    for (const OutputFile& file : files)
    {
        std::filesystem::path target = std::filesystem::path(dataFolder) / file.Path;
        std::error_code ec;
        std::filesystem::create_directories(target.parent_path(), ec);
        {
            // The inner scope closes the reader before the rename below, which Windows may refuse
            // while the target is open.
            std::ifstream existing(target, std::ios::binary);
            if (existing)
            {
                std::ostringstream bytes;
                bytes << existing.rdbuf();
                if (bytes.str() == file.Bytes)
                {
                    // Unchanged: only its time moves on, so the build sees it as fresh.
                    std::filesystem::last_write_time(target, std::filesystem::file_time_type::clock::now(), ec);
                    continue;
                }
            }
        }
        // Staying in the target's folder keeps the rename within one file system, and the old file
        // stays whole until the new bytes replace it.
        std::filesystem::path temporary = target;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(file.Bytes.data(), static_cast<std::streamsize>(file.Bytes.size()));
            if (!out)
            {
                error = "cannot write " + temporary.string();
                return false;
            }
        }
        std::filesystem::rename(temporary, target, ec);
        if (ec)
        {
            error = "cannot rename " + temporary.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// Both channels must have equal length, as the left one's size drives the loop. Returns an empty
// string when the encoder rejects the settings, which Generate reports as a failure.
std::string EncodeOgg(const std::vector<float>& left, const std::vector<float>& right, float quality, int serial)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, RATE, quality) != 0)
    {
        vorbis_info_clear(&info);
        return "";
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "palvane");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string out;
    // Copies at once, because a page points into the stream's own buffers, which later calls
    // reuse.
    auto append = [&out](const ogg_page& page)
    {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the three header packets out now, as Vorbis requires the audio to begin on a
    // fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);

    // The same samples as 16-bit PCM would carry, so a decoded file matches a WAV of it.
    const size_t chunk = 4096;
    size_t done = 0;
    bool finished = false;
    while (!finished)
    {
        // For 10000 frames the counts run 4096, 4096, 1808, 0. The final zero tells the encoder
        // that the input has ended, which makes it release its last blocks and mark the end of the
        // stream.
        size_t count = std::min(chunk, left.size() - done);
        if (count == 0)
            vorbis_analysis_wrote(&dsp, 0);
        else
        {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
            {
                buffer[0][i] = ToPcm(left[done + i]) / 32768.0f;
                buffer[1][i] = ToPcm(right[done + i]) / 32768.0f;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    append(page);
                    if (ogg_page_eos(&page))
                        finished = true;
                }
            }
        }
        if (count == 0)
            finished = true;
    }
    // Writes out whatever packets pageout was still holding back for a fuller page.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::string EncodeWav(const std::vector<float>& left, const std::vector<float>& right)
{
    // Writes the low byte first, as RIFF demands, whatever the machine's byte order: 44100
    // (0xAC44) in four bytes becomes 44 AC 00 00.
    auto put = [](std::string& out, uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    // Each frame takes 4 bytes, two channels of 16 bits. The 36 added below covers the header
    // after the RIFF size field, so 3 frames give 12 data bytes, a RIFF size of 48 and a file of
    // 56 bytes.
    uint32_t dataBytes = static_cast<uint32_t>(left.size() * 4);
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 2, 2);
    put(out, RATE, 4);
    put(out, RATE * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (size_t i = 0; i < left.size(); ++i)
    {
        put(out, static_cast<uint16_t>(ToPcm(left[i])), 2);
        put(out, static_cast<uint16_t>(ToPcm(right[i])), 2);
    }
    return out;
}
} // namespace soundgen
