// A short, fixed run of the core readers' fuzz entries over their corpus and damaged copies of
// it: each input is read as far as it goes, all under the sanitizers, and nothing hangs.

#include "CoreFuzz.h"

#include "ArchiveFixtures.h"
#include "LoggedTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using testsupport::ReadFile;

namespace
{
// The same damage on every machine.
class Damage : public testsupport::FixedDraws
{
  public:
    using FixedDraws::FixedDraws;

    // One of several kinds of harm at a random place; structure-blind, so it suits archives and
    // text alike.
    std::string Apply(std::string bytes)
    {
        static const std::string JUNK[] = {"\xff\xff\xff\xff", "PK\x01\x02", "PK\x05\x06", "\"", ",,,",
                                           "[",                "=",          "\r",         {"\0\0", 2}, "nan"};
        const size_t at = Below(bytes.size());
        switch (Below(5))
        {
        case 0: // bytes changed
            for (int i = 0; i < 8 && !bytes.empty(); ++i)
                bytes[Below(bytes.size())] = static_cast<char>(Below(256));
            break;
        case 1: // cut short
            bytes.resize(at);
            break;
        case 2: // a stretch repeated
            bytes.insert(at, bytes.substr(at, Below(4000)));
            break;
        case 3: // a stretch removed
            bytes.erase(at, Below(64));
            break;
        default: // junk thrown in: archive signatures, all-ones sizes, separators
            for (int i = 0; i < 4; ++i)
            {
                bytes.insert(Below(bytes.size() + 1), JUNK[Below(std::size(JUNK))]);
            }
            break;
        }
        return bytes;
    }

};

using Entry = void (*)(const uint8_t*, size_t);

// Each file of the corpus as it is, then damaged copies, the damage piling up for a few rounds.
void RunOver(Entry entry, const std::vector<std::string>& corpus, uint32_t seed, int copies)
{
    ASSERT_FALSE(corpus.empty());
    Damage damage(seed);
    for (const std::string& path : corpus)
    {
        const std::string original = ReadFile(path);
        entry(reinterpret_cast<const uint8_t*>(original.data()), original.size());
        std::string bytes = original;
        for (int i = 0; i < copies; ++i)
        {
            bytes = i % 4 == 0 ? damage.Apply(original) : damage.Apply(bytes);
            entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        }
    }
    // The empty input too.
    entry(nullptr, 0);
}

std::vector<std::string> Corpus(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        files.push_back(file.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class CoreFuzzTest : public testsupport::LoggedTest
{
};
} // namespace

TEST_F(CoreFuzzTest, ArchiveScan)
{
    // Archives made at test time by zip and Python's zipfile, with and without folder entries.
    testsupport::TempFolder work;
    ASSERT_TRUE(testsupport::MakeArchives(work.Path));
    RunOver(&GFuzzArchiveScan,
            {work / "withdirs.zip", work / "nodirs.zip", work / "greens.qzmod", work / "py.zip"}, 63, 50);
}

TEST_F(CoreFuzzTest, CSV)
{
    RunOver(&GFuzzCSV, Corpus(std::string(PALVANE_FUZZ_CORPUS) + "/csv"), 17, 120);
}

TEST_F(CoreFuzzTest, Ini)
{
    RunOver(&GFuzzIni, Corpus(std::string(PALVANE_FUZZ_CORPUS) + "/ini"), 29, 120);
}
