// What the budget and cabinet screens name of the game's own data: their texts with the tokens
// the screens fill in, their pictures, and a layer picture for every layer a minister's
// portrait can be given.

#include "ContentSupport.h"
#include "GTranslation.h"
#include "IniLoader.h"
#include "SIM_Format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using content::ContentTest;
using content::NamesUnder;

// A lookup that gives back the key itself counts as missing, just like an empty text. The second
// half searches the same texts for the tokens, so a token needs both its key in the first list and
// a row in the second.
TEST_F(ContentTest, TheBudgetAndCabinetTextsArePresentWithTheirTokens)
{
    const char* keys[] = {
        "CAB_SHOWPOT", "CABINET_RESHUFFLE", "CABINET_RESHUFFLE_CAPITAL", "CABINET_RESHUFFLE_TT", "CABCAP_TITLE",
        "CABCAP_DESC", "CABCAP_PERTURN", "CABCAP_CURRENT", "CABCAP_MAX", "CABSEL_DESIRED", "CABSEL_CAPITAL",
        "CABSEL_LOYALTY", "CABSEL_EXPERIENCE", "CABSEL_SYMPATHIES", "CABSEL_NAME", "CABSEL_EFFECTIVENESS",
        "ELECTION_MINISTER_CAMPAIGN", "CABINET_HIRE", "CABINET_FIRE", "CABINET_FIRE_CAPITAL", "NEW_MINISTER_TITLE",
        "POTENTIAL_MINISTERS", "MINISTER_WARNING_LOYALTY", "MINISTER_WARNING_TITLE", "MINISTER_LOW_LOYALTY_DIALOG",
        "MINISTER_LOW_LOYALTY_HAPPY", "FINANCE_EXPENSES_TAB", "FINANCE_INCOME_TAB", "FINANCE_CHART_TAB",
        "DEBT_INTEREST", "DEBT_INTEREST2", "GRAPH_OTHER", "OTHER", "GOVERNMENT_BORROWING",
        "FINANCE_EFFECTIVENESS_EXPENSES", "FINANCE_EFFECTIVENESS_EXPENSES_TT", "FINANCE_EFFECTIVENESS_INCOME",
        "FINANCE_EFFECTIVENESS_INCOME_TT", "FIN_DEBT", "FIN_RESERVES", "FIN_INCOME", "FIN_EXPENDITURE",
        "FIN_GLOBALECONOMY", "FIN_INTEREST_RATE", "FIN_GDP", "FIN_CREDITRATING", "FIN_INTERESTRATE", "FIN_RATIO",
        "QTR", "CHART_TURN"};
    for (const char* key : keys)
    {
        // Held as a std::string, so the comparison with key below is by content and not by
        // pointer.
        const std::string text = GTranslation::GetString(key);
        EXPECT_TRUE(!text.empty() && text != key) << key << " has no text";
    }
    // One row per token, so a key comes back for each token its text must hold:
    // MINISTER_LOW_LOYALTY_DIALOG has four rows. Only presence is checked, so a token may stand
    // anywhere in the text and more than once.
    const std::pair<const char*, const char*> tokens[] = {
        {"NEW_MINISTER_TITLE", "<JOB>"},           {"DEBT_INTEREST", "<DEBT>"},
        {"CHART_TURN", "<TURN>"},
        {"MINISTER_LOW_LOYALTY_DIALOG", "<NAME>"}, {"MINISTER_LOW_LOYALTY_DIALOG", "<JOB>"},
        {"MINISTER_LOW_LOYALTY_DIALOG", "<GROUP1>"}, {"MINISTER_LOW_LOYALTY_DIALOG", "<GROUP2>"},
        {"MINISTER_LOW_LOYALTY_HAPPY", "<NAME>"},  {"MINISTER_LOW_LOYALTY_HAPPY", "<JOB>"},
        {"MINISTER_LOW_LOYALTY_HAPPY", "<GROUP1>"}, {"MINISTER_LOW_LOYALTY_HAPPY", "<GROUP2>"},
    };
    for (const auto& [key, token] : tokens)
        EXPECT_NE(GTranslation::GetString(key).find(token), std::string::npos) << key << " lacks " << token;
}

TEST_F(ContentTest, EveryPortraitLayerAndChartPictureExists)
{
    const std::set<std::string> pictures = NamesUnder("data/bitmaps");
    // A set's count is 0 or 1, so 1 means that the name is there.
    for (const char* name : {"money_pie.dds", "chartkey.dds", "minister_unknown.jpg"})
        EXPECT_EQ(pictures.count(name), 1u) << name;

    // Each layer kind of each gender, numbered from 1 to the count of its kind.
    IniLoader varieties;
    varieties.LoadSection("varieties", "data/minister_colors.ini");
    // Format takes the layer's number through its single %d; Count is the key in the varieties
    // section that says how many there are. Kinds that are numbered together share a key: with
    // male_faces at 3, the m_face, m_whites and m_eyes rows each need pictures 1 to 3, nine files
    // in all.
    struct Kind
    {
        const char* Format;
        const char* Count;
    };
    const Kind kinds[] = {
        {"m_jacket_%d.dds", "male_suits"},       {"m_skin_%d.dds", "male_suits"},
        {"m_shirt_%d.dds", "male_suits"},        {"m_tie_%d.dds", "male_suits"},
        {"m_face_%d.dds", "male_faces"},         {"m_whites_%d.dds", "male_faces"},
        {"m_eyes_%d.dds", "male_faces"},         {"m_hair_%d.dds", "male_hair"},
        {"m_glasses_%d.dds", "male_glasses"},    {"f_hairback_%d.dds", "female_hair"},
        {"f_jacket_%d.dds", "female_suits"},     {"f_skin_%d.dds", "female_suits"},
        {"f_shirt_%d.dds", "female_suits"},      {"f_tie_%d.dds", "female_suits"},
        {"f_face_%d.dds", "female_faces"},       {"f_whites_%d.dds", "female_faces"},
        {"f_eyes_%d.dds", "female_faces"},       {"f_hair_%d.dds", "female_hair"},
        {"f_glasses_%d.dds", "female_glasses"},  {"f_earrings_%d.dds", "female_earrings"},
    };
    const std::set<std::string> layers = NamesUnder("data/bitmaps/ministers");
    // Counts the names looked up, found or not, as it advances in the inner loop's header together
    // with n.
    int checked = 0;
    for (const Kind& kind : kinds)
    {
        const int count = varieties.GetValueI(kind.Count);
        // With a count of 0 the loop below would run no check for this kind and pass silently, so
        // that is a failure here.
        EXPECT_GE(count, 1) << kind.Count;
        for (int n = 1; n <= count; ++n, ++checked)
        {
            const std::string name = SIM_Format(kind.Format, n);
            // An EXPECT rather than an ASSERT, so one run lists every missing layer.
            EXPECT_EQ(layers.count(name), 1u) << name;
        }
    }
    // Guards against counts that have shrunk overall while each is still at least 1. Over the
    // twenty kinds, a count of 7 each gives 140 and fails, 8 each gives 160 and passes.
    EXPECT_GT(checked, 150);
}
