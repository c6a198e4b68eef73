// A short, fixed run of the loader's fuzz entry over damaged copies of a real save: each is
// refused, leaving the game as it was, or loaded whole, all under the sanitizers.

#include "LoadGameFuzz.h"
#include "SaveTestSupport.h"
#include "TestSupport.h"

#include <cstdint>

namespace
{
// The same damage on every machine.
class Damage : public testsupport::FixedDraws
{
  public:
    using FixedDraws::FixedDraws;

    // One of several kinds of harm at a random place.
    std::string Apply(std::string text)
    {
        static const char* const NUMBERS[] = {"nan", "-inf", "1e39", "-2147483649", "99999999999",
                                              "",    "-1",   "0x7f", "3.4e38"};
        static const char* const JUNK[] = {"<",    ">",   "&#", "</voter>", "<voter>",
                                           "&amp", ",,,", "\n", "<xml>"};
        const size_t at = Below(text.size());
        switch (Below(7))
        {
        case 6: // cut short
            text.resize(at);
            break;
        case 0: // bytes changed
            for (int i = 0; i < 16; ++i)
                text[Below(text.size())] = static_cast<char>(Below(256));
            break;
        case 1: // a number replaced
        {
            const size_t open = text.find('>', at);
            const size_t close = open == std::string::npos ? open : text.find('<', open);
            if (close != std::string::npos)
                text.replace(open + 1, close - open - 1, NUMBERS[Below(std::size(NUMBERS))]);
            break;
        }
        case 2: // lines removed
        {
            const size_t end = text.find('\n', at + Below(4000));
            text.erase(at, end == std::string::npos ? 0 : end - at);
            break;
        }
        case 3: // a stretch repeated
            text.insert(at, text.substr(at, Below(20000)));
            break;
        case 4: // markup thrown in
            for (int i = 0; i < 8; ++i)
                text.insert(Below(text.size()), JUNK[Below(std::size(JUNK))]);
            break;
        default: // two lines swapped
        {
            const size_t a = text.find('\n', at);
            const size_t b = text.find('\n', Below(text.size()));
            if (a == std::string::npos || b == std::string::npos || a == b)
                break;
            const size_t first = std::min(a, b) + 1;
            const size_t second = std::max(a, b) + 1;
            const size_t firstEnd = text.find('\n', first);
            const size_t secondEnd = text.find('\n', second);
            if (firstEnd == std::string::npos || secondEnd == std::string::npos || firstEnd >= second)
                break;
            const std::string one = text.substr(first, firstEnd - first);
            const std::string two = text.substr(second, secondEnd - second);
            text.replace(second, two.size(), one);
            text.replace(first, one.size(), two);
            break;
        }
        }
        return text;
    }

};
} // namespace

class LoadGameFuzzTest : public testsupport::SaveTest
{
};

TEST_F(LoadGameFuzzTest, DamagedSavesAreRefusedWithTheGameUnchangedOrLoadedWhole)
{
    NewGame();
    Turns(1);
    const std::string save = SIM_GetSaveGame().SaveToText();
    const std::string before = testsupport::WithoutDate(save);
    Damage damage(20140403);
    int loaded = 0;
    for (int input = 0; input < 12; ++input)
    {
        std::string text = save;
        for (size_t harm = 1 + damage.Below(3); harm > 0; --harm)
            text = damage.Apply(text);
        if (SIM_FuzzLoadGame(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        {
            ++loaded;
            ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(save));
        }
        EXPECT_EQ(testsupport::WithoutDate(SIM_GetSaveGame().SaveToText()), before) << input;
    }
    EXPECT_LE(loaded, 11);
    // The game standing at the end plays on.
    ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    Turns(1);
}
