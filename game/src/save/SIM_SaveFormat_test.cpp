// The saved-game format as written down, checked by a reader of its own: a game of the fixture
// country with the campaign pack, a term in, is saved and its lines are walked against the list
// of sections, records and keys below, written out by hand rather than taken from the field
// tables the writer and the reader share. A key misspelt or moved in a shared table fails here.

#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_SpinEvent.h"
#include "SIM_SpinManager.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SaveTestSupport.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace
{
// The lines a container holds, in order: a key or a record's tag; "tag*" for any number of
// records, "#" for the mission's options (keys "0", "1", ... in order). A record's own lines
// are listed under "container/record".
const std::map<std::string, std::string> FORMAT = {
    {"", "header load_data mission hashtable parties voters policies situations dilemmas simvalues votertypes "
         "grudges events finances ministers ministermanager election polls lastattack pressuregroups simulation "
         "globaleconomy gameplay politicalcapital inherited effects effecthistories issues changelog "
         "compass_progress stats manifesto_current manifesto_potential fundraising perceptions spin"},
    {"header", "version"},
    {"load_data", "date"},
    {"mission", "name termlimit termlength difficulty apathy socialism liberalism num_options #"},
    {"hashtable", "hashes"},
    {"parties", "party*"},
    {"parties/party", "guiname status type memberslastturn member_history activist_history"},
    {"voters", "voter*"},
    {"voters/voter", "milit invotech inincome insocial inliberal radical gender oppsymp playsymp lastvote sur fore "
                     "value party orgs groups"},
    {"voter/orgs", "org*"},
    {"orgs/org", "name"},
    {"policies", "policy*"},
    {"policies/policy", "name imp targ val history activehistory active cost_mult incom_mult costhistory "
                        "incomehistory earn_scalar cost_scalar"},
    {"situations", "situation*"},
    {"situations/situation", "name val active history activehistory"},
    {"dilemmas", "dilemma*"},
    {"dilemmas/dilemma", "name blocked"},
    {"simvalues", "simvalue*"},
    {"simvalues/simvalue", "name value history"},
    {"votertypes", "votertype*"},
    {"votertypes/votertype", "name value history perc_history freqval income cynic complacency"},
    {"grudges", "grudge*"},
    {"grudges/grudge", "name guiname decay value target"},
    {"events", "turnssincelastevent event*"},
    {"events/event", "name Value triggered"},
    {"finances", "0 1 2 3 4 5 6 incomehist exphist debthist inthist creditrating turns_since_credit"},
    {"ministers", "minister*"},
    {"ministers/minister", "fullname exp sym1 sym2 job gender loyalty volatility status suits value portrait "
                           "lastmess campaign"},
    {"minister/suits", "suit*"},
    {"suits/suit", "grp val"},
    {"ministermanager", "turnssinceresignation churn spawn"},
    {"election", "turnsuntilelection currentterm"},
    {"polls", "potentialvoterate peakvoterate history"},
    {"pressuregroups", "pressuregroup*"},
    {"pressuregroups/pressuregroup", "name status memberslastturn threat rawstrength"},
    {"simulation", "0 0_hist 1 1_hist 2 2_hist 3 3_hist 4 4_hist 5 5_hist 6 6_hist 7 7_hist 8 8_hist"},
    {"globaleconomy", "pos years intens"},
    {"gameplay", "currentturn"},
    {"politicalcapital", "points max"},
    {"inherited", "ival*"},
    {"inherited/ival", "name val"},
    {"effects", "effect*"},
    {"effects/effect", "throttle"},
    {"effecthistories", "effect*"},
    {"effecthistories/effect", "effecthistory"},
    {"issues", "issue*"},
    {"issues/issue", "type object title text dyn_name dyn_desc"},
    {"changelog", "ev*"},
    {"changelog/ev", "data targets"},
    {"compass_progress", "en*"},
    {"compass_progress/en", "turn soc lib"},
    {"stats", "stat*"},
    {"stats/stat", "name val"},
    {"manifesto_current", "pledge*"},
    {"manifesto_current/pledge", "amount initial status target targval turns type"},
    {"manifesto_potential", "pledge*"},
    {"manifesto_potential/pledge", "amount initial status target targval turns type"},
    {"fundraising", "player opponent vacant_timer_0 vacant_timer_1 vacant_timer_2 vacant_timer_3 donor* "
                    "playerdonor opponentdonor"},
    {"fundraising/donor", "name profile gen hap gender sym1 sym2"},
    {"perceptions", "0 history 1 history 2 history"},
    {"spin", "event_spun*"},
    {"spin/event_spun", "name"},
};

// Splits on runs of blanks, so in the table a string continued on the next line needs a blank at
// the join, or two keys would become one word. The empty words that Follows could not take the
// last character of never come out.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// One line of the save, or for a container the lines up to its closing tag. Children are held by
// pointer so that a node keeps its address while its parent's list grows; the parser's stack of
// open containers relies on that.
struct Node
{
    std::string Tag;
    // Set for a tag alone on its line. A container with nothing in it is still one and is checked;
    // a value line is a leaf, however empty its value.
    bool BContainer = false;
    std::vector<std::unique_ptr<Node>> Children;
};

// Whether the children's tags follow the pattern; the reason when they do not.
bool Follows(const std::vector<std::string>& tags, const std::vector<std::string>& pattern, std::string& why)
{
    // The first tag not yet matched. It only moves forward, so order counts as much as presence.
    size_t at = 0;
    for (const std::string& word : pattern)
    {
        // Takes 0, 1, 2 and so on, stopping at the first tag that is not the next number. With 0 1
        // 3 the 3 is left over and fails against the next word or at the end; no options at all
        // also passes.
        if (word == "#")
        {
            for (int index = 0; at < tags.size() && tags[at] == std::to_string(index); ++index)
                ++at;
            continue;
        }
        // Takes the whole run of records, which may be none, and never gives one back. That an
        // expected record is missing is therefore noticed only by the test's last loop, through
        // the kinds met.
        if (word.back() == '*')
        {
            while (at < tags.size() && tags[at] == word.substr(0, word.size() - 1))
                ++at;
            continue;
        }
        if (at >= tags.size() || tags[at] != word)
        {
            why = "expected <" + word + "> but found <" + (at < tags.size() ? tags[at] : "end") + ">";
            return false;
        }
        ++at;
    }
    // The pattern is used up but tags remain: a key was added to the writer, or a record stands
    // outside its run.
    if (at < tags.size())
    {
        why = "<" + tags[at] + "> is not in the format";
        return false;
    }
    return true;
}

// Walks a node against the format; every record kind met is noted.
void Check(const Node& node, const std::string& parent, std::set<std::string>& met)
{
    // The key joins the tag to its direct parent only, not the whole path: an org inside voters,
    // voter, orgs is looked up as orgs/org. The root has an empty tag and its sections an empty
    // parent, so both are looked up by the bare tag.
    const std::string key = parent.empty() || node.Tag.empty() ? node.Tag : parent + "/" + node.Tag;
    auto found = FORMAT.find(key);
    // A nested container without an entry for its pair is held to the entry of its bare tag.
    if (found == FORMAT.end())
        found = FORMAT.find(node.Tag);
    // Leaves only this call: what lies below the unknown container is not walked, but its siblings
    // still are.
    ASSERT_NE(found, FORMAT.end()) << "no container <" << key << "> in the format";
    // Noted under the table's own key, which may be the bare tag, since the test's last loop looks
    // for exactly those keys.
    met.insert(found->first);
    std::vector<std::string> tags;
    for (const auto& child : node.Children)
        tags.push_back(child->Tag);
    std::string why;
    // A wrong order here does not stop the walk, so one run reports the faults of the deeper
    // containers too.
    EXPECT_TRUE(Follows(tags, Words(found->second), why)) << "in <" << key << ">: " << why;
    for (const auto& child : node.Children)
        if (child->BContainer)
            Check(*child, node.Tag, met);
}
} // namespace

class SaveFormatTest : public testsupport::SaveTest
{
  protected:
    // Set in the constructor, which runs before SetUp, so that the base class's SetUp already
    // finds it.
    SaveFormatTest() { BCampaign = true; }

    void SetUp() override
    {
        SaveTest::SetUp();
        ReadSpinActions();
    }
};

TEST_F(SaveFormatTest, AGameIsWrittenInTheFormatsSectionsRecordsAndKeys)
{
    // A fatal failure inside the helper only returns from the helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(PlayToFirstPledge());
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    ASSERT_FALSE(SIM_GetSpinManager().Events.empty());
    SIM_GetSpinManager().Events.front()->Trigger();
    // The fixture's voters join no pressure group within a term: one does now.
    ASSERT_FALSE(SIM_GetPressureGroups().Groups.empty());
    SIM_Voter* voter = SIM_GetVoterManager().Voters.front();
    SIM_PressureGroupBase* group = SIM_GetPressureGroups().Groups.front();
    // Membership is entered on both sides, in the voter's list and through the group's Join, and
    // only if missing, so the voter is not listed twice.
    if (!voter->IsInOrganisation(group))
    {
        voter->Organisations.push_back(group);
        group->Join(voter);
    }
    // Built in memory by the same section writers as a real save; no file is written.
    const std::string text = SIM_GetSaveGame().SaveToText();

    // Lines into a tree: a container line alone, a value line "<key>value</key>".
    Node root;
    // The containers not yet closed, innermost last. The root stays at the bottom and is never
    // popped.
    std::vector<Node*> open = {&root};
    std::istringstream lines(text);
    std::string line;
    bool ended = false;
    while (std::getline(lines, line))
    {
        ASSERT_FALSE(ended) << "a line after </xml>: " << line;
        // The shortest tag, such as <a>, has three characters. The check also keeps front and back
        // off an empty line.
        ASSERT_GE(line.size(), 3u) << line;
        ASSERT_EQ(line.front(), '<') << line;
        ASSERT_EQ(line.back(), '>') << line;
        // Always found, as the line ends in one. The first one closes the opening tag: in
        // <date>...</date> it is at 5, and the tag is the 4 characters from 1.
        const size_t close = line.find('>');
        const std::string tag = line.substr(1, close - 1);
        if (close + 1 == line.size())
        {
            // The closing xml line has no opening partner in the text, so it is taken apart from
            // the others, and only with every section closed. With one still open it falls through
            // and fails the match below.
            if (tag == "/xml" && open.size() == 1)
            {
                ended = true;
                continue;
            }
            if (tag[0] == '/')
            {
                ASSERT_GT(open.size(), 1u) << line;
                ASSERT_EQ("/" + open.back()->Tag, tag) << "closes what is not open";
                open.pop_back();
                continue;
            }
            auto child = std::make_unique<Node>();
            child->Tag = tag;
            child->BContainer = true;
            // Taken before the move, which leaves child null.
            Node* next = child.get();
            open.back()->Children.push_back(std::move(child));
            open.push_back(next);
            continue;
        }
        // The closing tag is three characters longer than the tag. A line that gets here has at
        // least one character after its opening tag, so the subtraction cannot wrap. The value
        // itself is not looked at.
        ASSERT_EQ(line.substr(line.size() - tag.size() - 3), "</" + tag + ">") << line;
        auto child = std::make_unique<Node>();
        child->Tag = tag;
        open.back()->Children.push_back(std::move(child));
    }
    EXPECT_TRUE(ended) << "no </xml> at the end";
    EXPECT_EQ(open.size(), 1u);

    std::set<std::string> met;
    Check(root, "", met);
    // Every kind of record was there to be checked.
    for (const auto& [kind, lines] : FORMAT)
        EXPECT_TRUE(met.count(kind)) << "the game wrote no <" << kind << ">";
}
