// The data tree a player gets, checked file by file with the game's own readers: every name the
// rules look up is there, every reference points at something that exists, every formula and
// script fits its language, and the counts and limits of each format hold.

#include "ContentSupport.h"
#include "GTranslation.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using content::Cells;
using content::ContentTest;
using content::Files;
using content::Rows;
using content::Section;
using content::SplitCells;
using content::Value;

namespace
{
// The whole text has to be consumed: "0.5" passes, while "0.5x" stops at the x and fails. strtod
// skips leading blanks, so " 0.5" passes, but a trailing blank does not.
bool IsNumber(const std::string& text)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    strtod(text.c_str(), &end);
    return end && *end == '\0';
}

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Keeps the extension, so the name of a mission file is compared with its folder's name plus
// ".txt".
std::string BaseName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// A closed range of values; the arithmetic of the formula language on ranges gives a range that
// holds every value the formula can take while its operands stay in theirs.
struct Range
{
    // Low must not exceed High: Apply passes both to std::clamp, which is undefined for bounds in
    // the wrong order.
    double Low = 0, High = 0;
};

// Needs at least one value, because the range starts from the first. The order of the values does
// not matter, so callers may pass results whose signs they do not know: 1, -2 and 3 give -2 to 3.
Range Hull(std::initializer_list<double> values)
{
    Range range{*values.begin(), *values.begin()};
    for (double value : values)
    {
        range.Low = std::min(range.Low, value);
        range.High = std::max(range.High, value);
    }
    return range;
}

// Takes the two operands as independent of each other, so x - x over 0 to 1 gives -1 to 1. The
// result can therefore be wider than what the formula really reaches. An operator it does not know
// gives 0 to 0.
Range Apply(char op, Range a, Range b)
{
    switch (op)
    {
    case '+':
        return {a.Low + b.Low, a.High + b.High};
    case '-':
        // The smallest difference takes away the largest b: 0 to 1 minus 0 to 2 is -2 to 1.
        return {a.Low - b.High, a.High - b.Low};
    case '*':
        // Negative ends can swap which product is largest, so all four corners are tried: -1 to 2
        // times -3 to 1 gives 3, -1, -6 and 2, hence -6 to 3.
        return Hull({a.Low * b.Low, a.Low * b.High, a.High * b.Low, a.High * b.High});
    case '/':
        // A divisor that can be zero leaves the quotient without a bound. The wide range stands
        // for that, and the clamp in FormulaRange cuts the final value back to -1 to 1.
        if (b.Low <= 0 && b.High >= 0)
            return {-1e9, 1e9};
        return Hull({a.Low / b.Low, a.Low / b.High, a.High / b.Low, a.High / b.High});
    case '^':
    {
        // Sampled: the data raises small ranges to fixed powers, where the ends and zero hold
        // the extremes; a power that is not a number is left out, as the clamp lets it pass.
        std::vector<double> values;
        // The third base is zero, or the end nearest to it when the range does not contain zero.
        // Without it, x^2 over -1 to 1 would give 1 at both ends and miss its minimum of 0.
        for (double base : {a.Low, a.High, std::clamp(0.0, a.Low, a.High)})
            for (double exponent : {b.Low, b.High})
            {
                const double value = std::pow(base, exponent);
                if (std::isfinite(value))
                    values.push_back(value);
            }
        // min_element and max_element on an empty list return its end, which must not be
        // dereferenced.
        if (values.empty())
            return {0, 0};
        return {*std::min_element(values.begin(), values.end()),
                *std::max_element(values.begin(), values.end())};
    }
    default:
        return {0, 0};
    }
}

// Everything of the content that a link cell, a formula, a script or a condition may name.
class ContentDataTest : public ContentTest
{
  protected:
    void SetUp() override
    {
        // Runs before each test of this fixture. It only collects and checks nothing, because a
        // cell may name a row, an event or a dilemma that is read later; Names has to be complete
        // before Known can answer.
        ContentTest::SetUp();
        Departments = content::FirstCells(Rows("data/simulation/policygroups.csv"));
        Policies = Rows("data/simulation/policies.csv");
        Values = Rows("data/simulation/simulation.csv");
        Situations = Rows("data/simulation/situations.csv");
        Groups = Rows("data/simulation/votertypes.csv");
        // A policy brings four names: for one called Tax they are Tax, Tax_cost, Tax_income and
        // Tax_input. The empty suffix adds the policy itself.
        for (const Cells& row : Policies)
            for (const char* suffix : {"", "_cost", "_income", "_input"})
                Names.insert(row.at(1) + suffix);
        for (const Cells& row : Values)
            Names.insert(row.at(1));
        for (const Cells& row : Situations)
            Names.insert(row.at(1));
        // A voter group brings five names, its own and four with a suffix. RangeOf goes through
        // the same suffixes, so one added here needs a range there too.
        for (const Cells& row : Groups)
            for (const char* suffix : {"", "_freq", "_income", "_cynicism", "_perc"})
                Names.insert(row.at(1) + suffix);
        // These names come from no table or file read here. A link to a global that is not in this
        // list is reported as naming an unknown neuron.
        for (const char* global : {"_global_socialism", "_global_liberalism", "_security_", "_winning_",
                                   "_effectivedebt_", "_globaleconomy_", "_global_interest_rates_", "_year",
                                   "_percept_trust", "_percept_strength", "_percept_compassion"})
            Names.insert(global);
        // Events, dilemmas and attacks go by the name written inside the file, not by the file's
        // own name.
        for (const std::string& file : Files("data/simulation/events/*.txt"))
            Events.push_back(Value(file, "config", "Name"));
        for (const std::string& file : Files("data/simulation/dilemmas/*.txt"))
            Dilemmas.push_back(Value(file, "dilemma", "name"));
        // Attack names stay out of Names, so a link cell that names an attack is a fault; scripts
        // look attacks up in Attacks instead.
        Names.insert(Events.begin(), Events.end());
        Names.insert(Dilemmas.begin(), Dilemmas.end());
        for (const std::string& file : Files("data/simulation/attacks/*.txt"))
            Attacks.push_back(Value(file, "config", "Name"));
    }

    bool Known(const std::string& name) const { return Names.count(name) > 0; }

    // A formula as the links store it: at most 31 characters once blanks and parentheses go,
    // starting with a digit or a sign, three or four operands of at most 15 characters each
    // joined by known operators, every operand a number, the input x or a neuron.
    std::string FormulaFault(const std::string& formula) const
    {
        // The result is the reason for the refusal, or an empty text when the formula fits. Tests
        // compare it with "" so that a failure prints the reason itself.
        std::string kept;
        for (char c : formula)
            if (c != ' ' && c != '(' && c != ')')
                kept += c;
        if (kept.empty() || kept.size() > 31)
            return "is empty or longer than 31 characters";
        if (!isdigit(static_cast<unsigned char>(kept[0])) && kept[0] != '+' && kept[0] != '-')
            return "does not start with a digit or a sign";
        // An operator ends an operand only when that operand already has characters; otherwise it
        // is taken as a sign. "-0.2+0.4*x" gives -0.2, 0.4 and x, and "0+-1*x" gives 0, -1 and x.
        std::vector<std::string> operands(1);
        for (char c : kept)
        {
            const bool op = c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
            if (op && !operands.back().empty())
                operands.emplace_back();
            else
                operands.back() += c;
        }
        // "0+x" has two operands and is refused, although its value would be plain. FormulaRange
        // likewise needs a second operator to work with.
        if (operands.size() != 3 && operands.size() != 4)
            return "does not have three or four operands";
        for (const std::string& operand : operands)
        {
            // An operator at the very end leaves an empty last operand: "0+0.5*" splits into 0,
            // 0.5 and nothing.
            if (operand.empty() || operand.size() > 15)
                return "has an empty operand or one longer than 15 characters";
            bool numeric = true;
            for (char c : operand)
                numeric =
                    numeric && (isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-');
            // A name is looked up only when the operand holds something other than digits, points
            // and signs, and x is let through as the link's own input.
            if (!numeric && operand != "x" && !Known(operand))
                return "names an unknown neuron " + operand;
        }
        return "";
    }

    // A link cell: a neuron's name, a formula and an optional inertia of 0 to 32 turns; in an
    // input cell also one of the keywords.
    std::string CellFault(const std::string& cell, bool input) const
    {
        const std::vector<std::string> fields = SplitCells(cell);
        if (fields.size() < 2)
            return "has no formula";
        // The keywords are tested before the names because Names does not hold them. In an effect
        // cell input is false, so a keyword falls through and is reported as an unknown neuron.
        if (input && fields[0] == "_random_")
            return fields.size() == 3 && IsNumber(fields[1]) && IsNumber(fields[2]) ? ""
                                                                                    : "bad _random_ range";
        if (input && fields[0] == "_default_")
            return IsNumber(fields[1]) ? "" : "bad _default_";
        // Only the name after the keyword is looked at; a prerequisite carries no formula, so
        // FormulaFault is not reached.
        if (input && fields[0] == "_prereq_")
            return Known(fields[1]) ? "" : "unknown prerequisite";
        if (!Known(fields[0]))
            return "names an unknown neuron " + fields[0];
        // The inertia is optional, so a cell of two fields skips this. The number test comes first
        // because atoi reads text without digits as 0, which would pass as a valid inertia.
        if (fields.size() > 2 &&
            (!IsNumber(fields[2]) || atoi(fields[2].c_str()) < 0 || atoi(fields[2].c_str()) > 32))
            return "has an inertia outside 0 to 32";
        return FormulaFault(fields[1]);
    }

    // The width of the random term among a row's input cells (those before the "#" cell); 0
    // without one.
    static double RandomSpan(const Cells& row, size_t first)
    {
        // Only the first random cell counts, and the search ends at the "#" cell, since what
        // follows are effects. "_random_,-0.05,0.05" gives 0.1.
        for (size_t i = first; i < row.size() && (row[i].empty() || row[i][0] != '#'); ++i)
        {
            CSV cell;
            cell.Initialise(row[i], ',');
            if (cell.GetNextString() != "_random_")
                continue;
            // The low end is read in a statement of its own: each call moves on to the next field,
            // and C++ does not fix which operand of a subtraction is evaluated first.
            const double low = cell.GetNextFloat();
            return cell.GetNextFloat() - low;
        }
        return 0;
    }

    // The link cells of a row from the first cell on: inputs until a cell that begins with '#',
    // effects after it; cells shorter than 3 characters are passed over, as the game does.
    void CheckLinkCells(const Cells& row, size_t first, const std::string& where) const
    {
        // Starts as true and turns false at the first marker, never back. A list passed from
        // beyond its marker is therefore read as inputs throughout.
        bool inputs = true;
        for (size_t i = first; i < row.size(); ++i)
        {
            if (row[i].empty())
                continue;
            // Tested before the length, since a marker of "#" alone has fewer than 3 characters
            // and would be passed over without ending the inputs.
            if (row[i][0] == '#')
            {
                inputs = false;
                continue;
            }
            if (row[i].size() < 3)
                continue;
            // EXPECT lets the loop go on, so one run lists every bad cell of the row.
            EXPECT_EQ(CellFault(row[i], inputs), "") << where << ": " << row[i];
        }
    }

    // A script: instructions ended by ';' with nothing between them, each a known function with
    // its arguments (grudges on known neurons, events and attacks by their names).
    void CheckScript(const std::string& script, const std::string& where) const
    {
        // The argument is either the instructions themselves or the path of a file that holds
        // them; ".txt" anywhere in it decides for the file. An empty script has no pieces and
        // passes.
        std::string text = script;
        if (script.find(".txt") != std::string::npos)
        {
            // A fatal failure here leaves only this function; the calling test goes on with its
            // next script.
            ASSERT_TRUE(std::filesystem::exists(script)) << where;
            text.clear();
            for (std::string line : content::Lines(testsupport::ReadFile(script)))
            {
                // Blanks and carriage returns at the end are dropped first, so a file with Windows
                // line ends still shows its ';' as the last character.
                while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
                    line.pop_back();
                EXPECT_TRUE(line.empty() || line.back() == ';') << where << ": a line without its ';'";
                // The lines are joined with nothing between them. A line that lacks its ';' would
                // run into the next one and the two would be read as a single instruction.
                text += line;
            }
        }
        CSV pieces;
        pieces.BKeepQuotes = true;
        pieces.Initialise(text, ';');
        while (!pieces.Finished())
        {
            std::string piece = pieces.GetNextString();
            // The first opening and the last closing parenthesis bound the arguments, so a
            // parenthesis inside an argument stays part of it.
            const size_t open = piece.find('(');
            const size_t close = piece.rfind(')');
            ASSERT_TRUE(open != std::string::npos && close != std::string::npos && close > open)
                << where << ": " << piece;
            // The name must match exactly. The chain below ends in a comparison with "PlaySound",
            // so a function it does not know fails there with its name in the message.
            const std::string function = piece.substr(0, open);
            const std::vector<std::string> arguments = SplitCells(piece.substr(open + 1, close - open - 1));
            if (function == "CreateGrudge")
            {
                ASSERT_EQ(arguments.size(), 5u) << where << ": " << piece;
                // In "CreateGrudge(a,b,GDP,0.1,0.9)" the third argument is the neuron the grudge
                // acts on, and the last is the decay, which has to lie above 0 and may reach 1.
                EXPECT_TRUE(Known(arguments[2])) << where << ": grudge on " << arguments[2];
                EXPECT_TRUE(IsNumber(arguments[3]) && IsNumber(arguments[4])) << where << ": " << piece;
                const float decay = strtof(arguments[4].c_str(), nullptr);
                EXPECT_TRUE(decay > 0 && decay <= 1) << where << ": " << piece;
            }
            else if (function == "SpendAdjusted")
                EXPECT_TRUE(arguments.size() == 1 && IsNumber(arguments[0])) << where << ": " << piece;
            else if (function == "TriggerEvent")
                EXPECT_TRUE(arguments.size() == 1 && Contains(Events, arguments[0]))
                    << where << ": " << piece;
            else if (function == "GameOver")
                EXPECT_TRUE(arguments.size() == 1 && Contains(Attacks, arguments[0]))
                    << where << ": " << piece;
            else
                EXPECT_EQ(function, "PlaySound") << where << ": " << piece;
        }
    }

    // What the missions checked so far have shown, for the checks across them.
    struct MissionsSeen
    {
        // Sets fold equal values together, so the caller can learn from their sizes alone: as many
        // wealth values as names means that no two missions share one.
        std::set<std::string> Names, Wealth, Terms, Difficulties;
    };

    // One mission folder: its only file, named as the folder and the mission; its country's
    // texts, economy, term and starting policies; its names file (a country of the game's own
    // keeps one of its own beside it); and its scripts.
    void CheckMission(const std::string& folder, bool gameOwn, MissionsSeen& seen) const
    {
        // The ASSERTs below return from this function only. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that a broken mission also ends the test.
        std::set<std::string> policies = content::FirstCells(Policies);
        // The game takes the first ".txt" listed as the mission file, so it must be the only one:
        // whatever the listing order, nothing else can be taken for the mission.
        const std::vector<std::string> files = Files(folder + "/*.txt");
        ASSERT_EQ(files.size(), 1u) << folder;
        const std::string& file = files.front();
        EXPECT_EQ(BaseName(file), BaseName(folder) + ".txt");
        const std::string name = Value(file, "config", "name");
        // The same name has to appear in three places: the folder, the file and the config
        // section. Other tests build a mission's path from its folder's name alone and depend on
        // that.
        EXPECT_EQ(name, BaseName(folder)) << file;
        // seen is shared by all missions of one test, so a second mission of the same name fails
        // here even when it lies in another folder.
        EXPECT_TRUE(seen.Names.insert(name).second) << name;
        seen.Wealth.insert(Value(file, "config", "wealth_mod"));
        seen.Terms.insert(Value(file, "config", "term_length"));
        const int term = atoi(Value(file, "config", "term_length").c_str());
        EXPECT_TRUE(term == 12 || term == 16 || term == 20) << name;
        EXPECT_GT(atof(Value(file, "config", "wealth_mod").c_str()), 0) << name;
        // The comparison is strict: equal limits would leave no span between them.
        EXPECT_LT(atof(Value(file, "config", "min_gdp").c_str()), atof(Value(file, "config", "max_gdp").c_str()))
            << name;
        for (const char* key : {"guiname", "description", "currency", "jobtitle", "flag", "details_image"})
            EXPECT_FALSE(Value(file, "config", key).empty()) << name << " " << key;
        // The description tells the player how hard the country is, and the details agree.
        const std::string description = Value(file, "config", "description");
        const std::string challenge = Value(file, "stats", "Challenge");
        bool stated = false;
        for (const char* level : {"easy", "medium", "hard"})
        {
            // The sentence is matched as a whole, with its full stop: "Difficulty: hard." counts,
            // while "hard" elsewhere in the description does not.
            if (description.find(std::string("Difficulty: ") + level + ".") == std::string::npos)
                continue;
            stated = true;
            seen.Difficulties.insert(level);
            std::string capital = level;
            // The description writes the level in small letters and the details with a capital, so
            // "hard" is compared as "Hard".
            capital[0] = static_cast<char>(toupper(capital[0]));
            EXPECT_EQ(challenge, capital) << name;
        }
        EXPECT_TRUE(stated) << name << " states no difficulty";
        for (const IniLoader::KeyValue& policy : Section(file, "policies"))
        {
            // A starting policy has to exist in the policy table, and its value is a slider
            // position from 0 to 1.
            EXPECT_TRUE(policies.count(policy.Key)) << name << ": " << policy.Key;
            const float slider = atof(policy.Value.c_str());
            EXPECT_TRUE(slider >= 0 && slider <= 1) << name << ": " << policy.Key;
        }
        const std::string namesFile = Value(file, "config", "names_file");
        // Fatal, since the sections read below come from this file.
        ASSERT_TRUE(std::filesystem::exists(namesFile)) << name << ": " << namesFile;
        if (gameOwn)
        {
            EXPECT_EQ(std::filesystem::path(namesFile).parent_path(), std::filesystem::path(folder)) << name;
        }
        EXPECT_EQ(std::filesystem::path(namesFile).extension(), ".ini") << name;
        for (const auto& [section, least] : std::vector<std::pair<std::string, size_t>>{
                 {"maleforenames", 40}, {"femaleforenames", 40}, {"surnames", 60}})
        {
            // A name that occurs twice fails by itself and also counts only once towards the least
            // number, so repeats cannot fill up a short list.
            std::set<std::string> people;
            for (const IniLoader::KeyValue& entry : Section(namesFile, section))
                EXPECT_TRUE(people.insert(entry.Key).second) << name << " " << section << ": " << entry.Key;
            EXPECT_GE(people.size(), least) << name << " " << section;
        }
        // The path is passed twice, once as the script and once as the label for failures. As it
        // contains ".txt", CheckScript reads the file.
        for (const std::string& script : Files(folder + "/scripts/*.txt"))
            CheckScript(script, script);
    }

    // The values a neuron named in a link can take, as declared by its data or its rule, and
    // whether it can be inactive (its links then carry nothing). Policies act through the
    // minister, who scales their effects by up to 1.2.
    struct HostRange
    {
        // The values the neuron itself can have, before a formula or a minister acts on them.
        Range Values;
        // LinkRange adds 0 to the effect when this is set, since a formula such as 0.2+0.3*x would
        // otherwise seem to give at least 0.2 at all times.
        bool MayBeInactive = false;
        // The largest factor on the effect. LinkRange considers the scaled and the unscaled
        // effect, so 1.2 stands for anything from 1 to 1.2.
        double Scale = 1;
    };

    // Goes through the tables in turn and takes the first exact match. The tables have to be
    // loaded, which SetUp sees to.
    HostRange RangeOf(const std::string& name) const
    {
        // Simulated values declare their own limits in cells 6 and 7. They are not marked
        // inactive, so their formula always applies.
        for (const Cells& row : Values)
            if (row.at(1) == name)
                return {{atof(row[6].c_str()), atof(row[7].c_str())}};
        for (const Cells& row : Policies)
        {
            // Only the policy's own neuron gets the minister's factor; the cost, income and input
            // neurons below have the same range and can be inactive, but are not scaled.
            if (row.at(1) == name)
                return {{0, 1}, true, 1.2};
            for (const char* suffix : {"_cost", "_income", "_input"})
                if (row.at(1) + suffix == name)
                    return {{0, 1}, true};
        }
        for (const Cells& row : Situations)
            if (row.at(1) == name)
                return {{0, 1}, true};
        for (const Cells& row : Groups)
        {
            // A group's own value has a sign, from -1 to 1, while its frequency, income, cynicism
            // and share run from 0 to 1.
            if (row.at(1) == name)
                return {{-1, 1}};
            for (const char* suffix : {"_freq", "_income", "_cynicism", "_perc"})
                if (row.at(1) + suffix == name)
                    return {{0, 1}};
        }
        // Events and dilemmas can both be inactive, but a dilemma's value may be negative,
        // matching the clamp the trigger test uses for each.
        if (Contains(Events, name))
            return {{0, 1}, true};
        if (Contains(Dilemmas, name))
            return {{-1, 1}, true};
        if (name == "_year")
            return {{0, 50}};
        // What remains, such as the other globals, gets the range from -1 to 1 and counts as
        // active. A global with other limits needs a line of its own, as "_year" has.
        return {{-1, 1}};
    }

    // The range of a formula's value (clamped as a link clamps it) with its input in the range x.
    Range FormulaRange(const std::string& formula, Range x) const
    {
        // Splits the formula by the same steps as FormulaFault and keeps the operators as well.
        // The two have to stay alike, or a formula would be checked in one reading and evaluated
        // in another.
        std::string kept;
        for (char c : formula)
            if (c != ' ' && c != '(' && c != ')')
                kept += c;
        std::vector<std::string> operands(1);
        std::string operators;
        for (char c : kept)
        {
            // After the split, operators[i] stands between operands i and i + 1, because a sign at
            // the start of an operand goes into the operand and not into this list.
            const bool op = c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
            if (op && !operands.back().empty())
            {
                operators += c;
                operands.emplace_back();
            }
            else
                operands.back() += c;
        }
        std::vector<Range> ranges;
        for (const std::string& operand : operands)
        {
            // The input is recognised before numbers and names, so x always means the range passed
            // in. A number becomes a range with equal ends.
            if (operand == "x")
                ranges.push_back(x);
            else if (IsNumber(operand))
                ranges.push_back({atof(operand.c_str()), atof(operand.c_str())});
            else
                ranges.push_back(RangeOf(operand).Values);
        }
        // With fewer operands there is no operators[1] to read. Such a formula counts as adding
        // nothing here, and FormulaFault is what reports it.
        if (ranges.size() < 3)
            return {0, 0};
        // The part after the first operand is worked out first, from left to right and without
        // precedence. "0-0.5*x^2" is 0 - ((0.5*x)^2), so x = 1 gives -0.25.
        Range t = Apply(operators[1], ranges[1], ranges[2]);
        if (ranges.size() > 3)
            t = Apply(operators[2], t, ranges[3]);
        // The first operand comes in last. "0.1+0.5*x" with x from 0 to 1 has 0 to 0.5 for the
        // product and 0.1 to 0.6 as the result.
        const Range result = Apply(operators[0], ranges[0], t);
        return {std::clamp(result.Low, -1.0, 1.0), std::clamp(result.High, -1.0, 1.0)};
    }

    // What a link from that host with that formula can add to its target.
    Range LinkRange(const std::string& host, const std::string& formula) const
    {
        // Works in three steps: the formula over the host's range, the minister's factor, and the
        // chance that the host is inactive. Zero is added last so that neither the factor nor the
        // clamp touches it.
        const HostRange range = RangeOf(host);
        Range effect = FormulaRange(formula, range.Values);
        // Both the scaled and the plain ends are kept: 0.2 to 0.5 becomes 0.2 to 0.6, as a factor
        // of 1 is possible too. With negative ends the scaled one is the lower.
        if (range.Scale != 1)
            effect = Hull({effect.Low * range.Scale, effect.High * range.Scale, effect.Low, effect.High});
        // FormulaRange has clamped already, but 0.9 times 1.2 is 1.08 and has to come back to 1.
        effect = {std::clamp(effect.Low, -1.0, 1.0), std::clamp(effect.High, -1.0, 1.0)};
        // An effect of 0.2 to 0.6 becomes 0 to 0.6, since the host may carry nothing at all.
        if (range.MayBeInactive)
            effect = Hull({effect.Low, effect.High, 0.0});
        return effect;
    }

    // The range a trigger's value can reach: its default plus every input it has, from its own
    // input cells and from the effect cells of other rows that name it, within its clamp.
    Range TriggerRange(const std::string& name, const std::vector<std::string>& inputs, Range clamp) const
    {
        // The low ends and the high ends are added up separately, as if all inputs could be at
        // their worst or best at once. A default of -0.2, a random term of 0 to 0.3 and a link of
        // 0 to 0.5 give -0.2 to 0.6.
        Range sum{0, 0};
        bool prerequisite = false;
        auto add = [&sum](Range r)
        {
            sum.Low += r.Low;
            sum.High += r.High;
        };
        for (const std::string& cell : inputs)
        {
            // A cell with a single field has no formula and adds nothing.
            const std::vector<std::string> fields = SplitCells(cell);
            if (fields.size() < 2)
                continue;
            // A random term adds its whole range, a default the same number at both ends.
            if (fields[0] == "_random_" && fields.size() == 3)
                add({atof(fields[1].c_str()), atof(fields[2].c_str())});
            else if (fields[0] == "_default_")
                add({atof(fields[1].c_str()), atof(fields[1].c_str())});
            else if (fields[0] == "_prereq_")
                prerequisite = true;
            else
                add(LinkRange(fields[0], fields[1]));
        }
        // Adds what other rows do to this trigger. With afterMarker false every cell from first on
        // is an effect, as in the policy table; with true, effects start only behind the "#" cell.
        auto effects = [&](const Cells& row, size_t first, bool afterMarker)
        {
            bool effect = !afterMarker;
            for (size_t i = first; i < row.size(); ++i)
            {
                if (!row[i].empty() && row[i][0] == '#')
                {
                    effect = true;
                    continue;
                }
                // Cells before the marker are the row's own inputs and say nothing about this
                // trigger; the limit of 3 characters is the one CheckLinkCells uses.
                if (!effect || row[i].size() < 3)
                    continue;
                CSV csv;
                csv.Initialise(row[i], ',');
                const std::string target = csv.GetNextString();
                const std::string formula = csv.GetNextString();
                // The row's name in cell 1 is the host of the link, so its range and not the
                // target's goes into the formula.
                if (target == name)
                    add(LinkRange(row[1], formula));
            }
        };
        // The starting cells 19, 11 and 13 are those the link checks use for the same three
        // tables. If a table gains a column, both places have to move together.
        for (const Cells& row : Policies)
            effects(row, 19, false);
        for (const Cells& row : Values)
            effects(row, 11, true);
        for (const Cells& row : Situations)
            effects(row, 13, true);
        // The clamp is applied to the finished sum and not to each input, so a strong negative
        // input can still cancel positive ones.
        Range reach{std::clamp(sum.Low, clamp.Low, clamp.High), std::clamp(sum.High, clamp.Low, clamp.High)};
        // A prerequisite adds nothing to the sum but may hold the trigger at 0. With a clamp of -1
        // to 1, a reach of 0.3 to 0.8 becomes 0 to 0.8; a low end already below 0 stays.
        if (prerequisite)
            reach.Low = std::min(reach.Low, std::max(0.0, clamp.Low));
        return reach;
    }

    // The keys of the section are dropped: each value is a complete input cell in the form
    // TriggerRange splits.
    static std::vector<std::string> InfluenceCells(const std::string& file)
    {
        std::vector<std::string> cells;
        for (const IniLoader::KeyValue& influence : Section(file, "influences"))
            cells.push_back(influence.Value);
        return cells;
    }

    // Cell 10 of a policy and cell 4 of a situation have to be one of these; a simulated value may
    // also say HIDDEN.
    std::set<std::string> Departments;
    // The rows as they were read. In each of these tables cell 1 is the name that links use.
    std::vector<Cells> Policies, Values, Situations, Groups;
    // In the order of the files, with duplicates kept, so that two dilemmas of one name can be
    // found by counting.
    std::vector<std::string> Events, Dilemmas, Attacks;
    // Known answers from this set alone. It is filled in SetUp and not changed by the tests.
    std::set<std::string> Names;
};
} // namespace

TEST_F(ContentDataTest, TextFilesArePlainTextWithoutAByteOrderMark)
{
    // Counted so that a wrong working folder or a nearly empty tree cannot pass with nothing
    // checked.
    size_t checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data"))
    {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".txt" && extension != ".csv" && extension != ".ini"))
            continue;
        const std::string bytes = testsupport::ReadFile(entry.path().string());
        // compare looks at no more than the first three bytes, and on a file shorter than that it
        // compares what there is.
        EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << entry.path();
        // The byte has to be unsigned: where plain char is signed, bytes from 0x80 on would be
        // negative and the first comparison would never hold.
        for (unsigned char c : bytes)
        {
            // Windows-1252 would be allowed; the content keeps to ASCII, so no UTF-8 can creep in.
            if (c >= 0x80 || (c < 0x20 && c != '\n' && c != '\r' && c != '\t'))
            {
                // One report for each file is enough, so the loop ends at the first such byte. The
                // cast makes the message show its number and not the character.
                ADD_FAILURE() << entry.path() << " holds the byte " << int(c);
                break;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 100u);
}

TEST_F(ContentDataTest, TheConfigurationHoldsEveryTuningKeyAsANumber)
{
    // The complete list of the section's keys, spelled exactly as the configuration has them; the
    // match has to be letter for letter.
    const std::vector<std::string> keys = {"GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS",
                                           "GLOBAL_ECONOMY_INTENSITY",
                                           "ELECT_PERCEPTION_TOTAL_IMPACT",
                                           "POLICY_POPULARITY_PREDICTION_FUZZINESS",
                                           "MINISTER_RESIGN_THRESHHOLD",
                                           "MILITANCY_RETIRED_SKEW",
                                           "MILITANCY_YOUNG_SKEW",
                                           "VOTER_OPPOSITION_DECREASE_SYMPATHY_ABOVE",
                                           "VOTER_OPPOSITION_INCREASE_SYMPATHY_BELOW",
                                           "VOTER_OPPOSITION_JOIN_THRESHHOLD",
                                           "VOTER_OPPOSITION_LEAVE_THRESHHOLD",
                                           "VOTER_OPPOSITON_SYMPATHY_DECAY",
                                           "VOTER_OPPOSITON_SYMPATHY_GAIN",
                                           "VOTER_PLAYER_DECREASE_SYMPATHY_BELOW",
                                           "VOTER_PLAYER_INCREASE_SYMPATHY_ABOVE",
                                           "VOTER_PLAYER_JOIN_THRESHHOLD",
                                           "VOTER_PLAYER_LEAVE_THRESHHOLD",
                                           "VOTER_PLAYER_SYMPATHY_DECAY",
                                           "VOTER_PLAYER_SYMPATHY_GAIN",
                                           "VOTER_GROUP_MEMBERSHIP_THRESHHOLD",
                                           "MAXIMUM_CYNICISM_EFFECT",
                                           "COMPLACENCY_ABSOLUTE_MAX",
                                           "COMPLACENCY_ACCUMULATOR",
                                           "COMPLACENCY_INCREASE_LEVEL",
                                           "COMPLACENCY_MAX",
                                           "COMPLACENCY_REDUCER",
                                           "COMPLACENCY_REDUCTION_LEVEL",
                                           "COMPLACENCY_TERM_ACCUMULATOR",
                                           "CYNICISM_FLIPFLOP_EFFECT",
                                           "CYNICISM_FLIPFLOP_HISTORY",
                                           "CYNICISM_GRUDGE_DECAY",
                                           "CYNICISM_HAPPINESS_THRESHHOLD",
                                           "CYNICISM_SADNESS_THRESHHOLD",
                                           "ELECTION_AFTER_CYNICAL",
                                           "ELECTION_BEFORE_CYNICAL",
                                           "GLOBAL_ECONOMY_REPORT_SKIP_RANGE",
                                           "POLITICAL_CAPITAL_MAX_MULTIPLIER",
                                           "COST_FIRE_MINISTER_MULTIPLIER",
                                           "MINISTER_DEFAULT_LOYALTY_MAX",
                                           "MINISTER_DEFAULT_LOYALTY_MIN",
                                           "MINISTER_EXPERIENCE_RATE",
                                           "MINISTER_FIRED_GRUDGE_DECAY",
                                           "MINISTER_FIRED_GRUDGE_VALUE",
                                           "MINISTER_FIRED_LOYALTY_CHANGE",
                                           "MINISTER_INEVITABLE_DISLOYALTY_OVER_TIME",
                                           "MINISTER_LOW_LOYALTY",
                                           "MINISTER_LOYALTY_DROP_RATE",
                                           "MINISTER_LOYALTY_DROP_THRESHHOLD_MAX",
                                           "MINISTER_LOYALTY_DROP_THRESHHOLD_MIN",
                                           "MINISTER_LOYALTY_GAINRATE",
                                           "MINISTER_LOYALTY_GAIN_THRESHHOLD_MAX",
                                           "MINISTER_LOYALTY_GAIN_THRESHHOLD_MIN",
                                           "MINISTER_RESIGNS_GRUDGE_DECAY",
                                           "MINISTER_RESIGNS_GRUDGE_VALUE",
                                           "MINISTER_RESIGNS_LOYALTY_CHANGE",
                                           "MINISTER_RESIGN_CHANCE",
                                           "MINISTER_START_EXPERIENCE_MAX",
                                           "MINISTER_START_EXPERIENCE_MIN",
                                           "MINISTER_SYMPATHY_INPUT",
                                           "MINISTER_VOLATILITY_MAX",
                                           "MINISTER_VOLATILITY_MIN",
                                           "MINISTER_VOTER_BOOST",
                                           "POLITICAL_CAPITAL_PER_MINISTER",
                                           "MINISTER_ELECTIONWIN_BOOST",
                                           "ELECT_MINISTERS_TOTAL_IMPACT",
                                           "PARTY_ACTIVIST_MULTIPLIER_EFFECT",
                                           "VOTER_ACTIVIST_HAPPINESS_THRESHHOLD",
                                           "VOTER_ACTIVIST_INNATE_MIN",
                                           "PRESSUREGROUP_JOIN_THRESHHOLD",
                                           "PRESSURE_GROUP_STRENGTH_CAP",
                                           "PRESSURE_GROUP_STRENGTH_MULTIPLIER",
                                           "PROTEST_RADICAL_BELOW_BASEGROUP",
                                           "PROTEST_RADICAL_DECLINES",
                                           "PROTEST_RADICAL_RISES",
                                           "ATTACK_BLOCKED_ABOVE",
                                           "EXTREMIST_GROUP_THREAT_STRENGTH_LIMIT",
                                           "CREDIT_RATING_AAA",
                                           "CREDIT_RATING_AA",
                                           "CREDIT_RATING_A",
                                           "CREDIT_RATING_BBB",
                                           "CREDIT_RATING_BB",
                                           "CREDIT_RATING_B",
                                           "CREDIT_RATING_CCC",
                                           "CREDIT_RATING_CC",
                                           "CREDIT_RATING_C",
                                           "DEBT_TO_GDP_MAX",
                                           "INTEREST_RATE_MAX",
                                           "INTEREST_RATE_MIN",
                                           "ELECT_BROKEN_PROMISE_DECAY",
                                           "ELECT_BROKEN_PROMISE_EFFECT",
                                           "ELECT_CAPITAL_PER_PLEDGE",
                                           "ELECT_MANIFESTO_BROKEN_CYNICISM",
                                           "ELECT_PLEDGE_DECAY",
                                           "ELECT_PLEDGE_EFFECT",
                                           "ELECT_CAPITAL_COST_SPEECH",
                                           "ELECT_SPEECH_DECAY",
                                           "ELECT_SPEECH_EFFECT",
                                           "SPIN_GRUDGE_FAILED_DECAY",
                                           "SPIN_GRUDGE_WORKED_DECAY",
                                           "CAMPAIGN_FUNDS_TOTAL_IMPACT",
                                           "DONOR_BASE_DONATION",
                                           "DONOR_MIN_VACANCY",
                                           "DONOR_NEW_CHANCE",
                                           "DONOR_QUIT_CHANCE",
                                           "DONOR_QUIT_LIMIT",
                                           "ELECT_DONOR_SYMPATHY_INPUT",
                                           "FUNDRAISE_MEMBER_MAX",
                                           "FUNDRAISE_MEMBER_MIN",
                                           "CABINET_RESHUFFLE_COST",
                                           "EXTREMIST_GROUP_MEMBERSHIP_SCALAR"};
    // Guards the list itself: adding or removing a key means changing this number as well.
    ASSERT_EQ(keys.size(), 110u);
    IniLoader config;
    ASSERT_TRUE(config.LoadSection("config", "data/simconfig.txt"));
    for (const std::string& key : keys)
        EXPECT_TRUE(IsNumber(config.GetValue(key))) << key << " = [" << config.GetValue(key) << "]";
    // Once every listed key has been found, an equal count leaves no room for a further entry in
    // the section.
    EXPECT_EQ(config.GetNumEntries(), keys.size()) << "a key that no rule reads";
    // The divisors of the rules.
    for (const char* divisor : {"GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS", "EXTREMIST_GROUP_THREAT_STRENGTH_LIMIT",
                                "DEBT_TO_GDP_MAX", "INTEREST_RATE_MAX"})
        EXPECT_GT(config.GetValueF(divisor, 0), 0.0f) << divisor;
    // The credit ratings are earned below rising thresholds.
    float previous = 0;
    // Listed from the best rating to the worst. Starting from 0 also demands that the first
    // threshold is positive, and two equal thresholds fail, as the comparison is strict.
    for (const char* rating :
         {"CREDIT_RATING_AAA", "CREDIT_RATING_AA", "CREDIT_RATING_A", "CREDIT_RATING_BBB", "CREDIT_RATING_BB",
          "CREDIT_RATING_B", "CREDIT_RATING_CCC", "CREDIT_RATING_CC", "CREDIT_RATING_C"})
    {
        EXPECT_GT(config.GetValueF(rating, 0), previous) << rating;
        previous = config.GetValueF(rating, 0);
    }
}

TEST_F(ContentDataTest, PoliciesBelongToTheSevenDepartmentsWithTheirSliders)
{
    ASSERT_EQ(Departments.size(), 7u);
    // Policies name their slider by the first cell of these rows, so the names are collected
    // before the policies are looked at.
    std::set<std::string> sliders = content::FirstCells(content::SliderRows("data/simulation/sliders.csv"));
    for (const Cells& row : content::SliderRows("data/simulation/sliders.csv"))
    {
        ASSERT_GE(row.size(), 4u) << row.at(1);
        // A discrete slider has four leading cells and then one for each notch: with 5 in cell 3
        // the row needs 9 cells. The ASSERT above keeps the unsigned subtraction from going below
        // zero.
        if (row[2] == "DISCRETE")
            EXPECT_EQ(row.size() - 4, static_cast<size_t>(atoi(row[3].c_str()))) << row[1];
        else
            EXPECT_EQ(row[2], "PERCENTAGE") << row[1];
    }
    ASSERT_GE(Policies.size(), 100u);
    std::map<std::string, int> perDepartment;
    std::set<std::string> names;
    for (const Cells& row : Policies)
    {
        const std::string& name = row.at(1);
        // Cell 18 holds the marker and is read without a check of its own, so the row must have at
        // least 19 cells. A policy without effects ends there.
        ASSERT_GE(row.size(), 19u) << name;
        EXPECT_TRUE(names.insert(name).second) << "two policies named " << name;
        // Cell 3 names the slider and cell 10 the department; both are references into the sets
        // read above.
        EXPECT_TRUE(sliders.count(row[3])) << name << " has no slider " << row[3];
        EXPECT_TRUE(Departments.count(row[10])) << name << " is in no department: " << row[10];
        // The count uses the name as the policy gives it, so a policy with a misspelt department
        // is missing from its real one.
        ++perDepartment[row[10]];
        // These cells have to be numbers of zero or more. The number test comes first, since atof
        // would turn plain text into 0 and let it pass.
        for (size_t cell : {6, 7, 8, 9, 11, 12, 14, 15, 16})
            EXPECT_TRUE(IsNumber(row[cell]) && atof(row[cell].c_str()) >= 0) << name << " cell " << cell;
        EXPECT_EQ(row[18], "#Effects") << name;
        // Each of these two cells holds a whole list of link cells. The list is parted by ';' and
        // the fields of a link by ',', so it is split here once and again in CellFault.
        for (size_t multiplier : {13, 17})
        {
            CSV cells;
            cells.Initialise(row[multiplier], ';');
            while (!cells.Finished())
            {
                const std::string cell = cells.GetNextString();
                // Pieces of one character or none, such as what may follow a closing ';', hold no
                // link and are passed over.
                if (cell.size() > 1)
                {
                    EXPECT_EQ(CellFault(cell, true), "") << name << " multiplier " << cell;
                }
            }
        }
        // The effects start right behind the marker in cell 18.
        CheckLinkCells(row, 19, name);
    }
    // Asking the map for a department that has no policy creates an entry of 0, so an empty
    // department fails here and is not skipped.
    for (const std::string& department : Departments)
        EXPECT_GE(perDepartment[department], 5) << department;
    for (const char* required : {"RecreationalDrugsTax", "MilitarySpending", "ArmedPolice"})
        EXPECT_TRUE(names.count(required)) << required;
}

TEST_F(ContentDataTest, SimulatedValuesAndSituationsAreComplete)
{
    ASSERT_GE(Values.size(), 45u);
    std::set<std::string> values;
    for (const Cells& row : Values)
    {
        // Cell 10 is the last fixed one, and the link cells start at 11, so a value without links
        // has exactly 11 cells.
        ASSERT_GE(row.size(), 11u) << row.at(1);
        EXPECT_TRUE(values.insert(row[1]).second) << row[1];
        EXPECT_TRUE(row[4] == "HIDDEN" || Departments.count(row[4])) << row[1] << ": " << row[4];
        const float base = atof(row[5].c_str());
        // The starting value in cell 5 has to lie within the limits of cells 6 and 7, ends
        // included. RangeOf takes the same two cells as the range of the value.
        EXPECT_TRUE(atof(row[6].c_str()) <= base && base <= atof(row[7].c_str())) << row[1];
        CheckLinkCells(row, 11, row[1]);
    }
    for (const char* required : {"GDP", "Education", "Health", "Unemployment", "CrimeRate", "PovertyRate",
                                 "_LowIncome", "_MiddleIncome", "_HighIncome"})
        EXPECT_TRUE(values.count(required)) << required;

    ASSERT_GE(Situations.size(), 40u);
    int good = 0;
    for (const Cells& row : Situations)
    {
        ASSERT_GE(row.size(), 14u) << row.at(1);
        EXPECT_TRUE(Departments.count(row[4])) << row[1] << ": " << row[4];
        // Anything but 0 in cell 8 marks a good situation; the comparison adds 1 or 0. The rest
        // count as bad ones, and both kinds need at least five.
        good += atoi(row[8].c_str()) != 0;
        // The random term alone must not carry a situation from its start threshold below its stop
        // threshold, or one that hovers on its start starts and ends on alternate turns.
        const double gap = atof(row[9].c_str()) - atof(row[10].c_str());
        // Starting at 0.5 and stopping at 0.4 leaves a gap of about 0.1. A random term from -0.04
        // to 0.04 spans 0.08 and passes, one from -0.1 to 0.1 spans 0.2 and fails.
        EXPECT_GT(gap, RandomSpan(row, 13)) << row[1] << " would start and stop in turn";
        CheckLinkCells(row, 13, row[1]);
    }
    EXPECT_GE(good, 5);
    // The size is cast before the subtraction, since an unsigned result could not go below zero.
    EXPECT_GE(static_cast<int>(Situations.size()) - good, 5);
}

TEST_F(ContentDataTest, VoterGroupsIncludeEveryGroupTheRulesName)
{
    ASSERT_LE(Groups.size(), 21u);
    // Used twice: for the groups the rules need, and for the groups that other groups' adjusters
    // name.
    std::set<std::string> names = content::FirstCells(Groups);
    for (const std::string& required : content::RequiredGroups())
        EXPECT_TRUE(names.count(required)) << required;
    for (const Cells& row : Groups)
    {
        // The "#" in cell 10 is the last fixed cell, and the adjusters follow from 11 on.
        ASSERT_GE(row.size(), 11u) << row.at(1);
        const float share = atof(row[7].c_str());
        EXPECT_TRUE(share >= 0 && share <= 1) << row[1];
        // The colour is one cell with four numbers in it, so it needs a split of its own.
        CSV colour;
        colour.Initialise(row[9], ',');
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(IsNumber(colour.GetNextString())) << row[1];
        EXPECT_EQ(row[10], "#") << row[1];
        for (size_t i = 11; i < row.size(); ++i)
        {
            CSV adjuster;
            adjuster.Initialise(row[i], ',');
            // An adjuster begins with the name of another group. Only voter groups count here, not
            // every neuron Known would accept.
            EXPECT_TRUE(names.count(adjuster.GetNextString())) << row[1] << ": " << row[i];
            // The limit applies to the whole cell, name and number together.
            EXPECT_LE(row[i].size(), 31u) << row[1];
        }
    }
}

TEST_F(ContentDataTest, PressureGroupsAndAttacksNameWhatExists)
{
    const std::vector<Cells> groups = Rows("data/simulation/pressuregroups.csv");
    std::set<std::string> voterGroups = content::FirstCells(Groups);
    // Filled while the rows are read, so in the table a protest group has to stand above the
    // extremist groups that recruit from it.
    std::set<std::string> protest;
    int extremist = 0;
    for (const Cells& row : groups)
    {
        // Cell 14 is read for both kinds: for a protest group it is the first of its influences,
        // for an extremist one the name of the protest group it draws on.
        ASSERT_GE(row.size(), 15u) << row.at(1);
        EXPECT_TRUE(voterGroups.count(row[11])) << row[1];
        if (row[2] == "PROTEST")
        {
            protest.insert(row[1]);
            for (size_t i = 14; i < row.size(); ++i)
            {
                CSV influence;
                influence.Initialise(row[i], ',');
                // The influences run from cell 14 to the end of the row, each beginning with a
                // voter group's name.
                EXPECT_TRUE(voterGroups.count(influence.GetNextString())) << row[1] << ": " << row[i];
            }
        }
        else
        {
            EXPECT_EQ(row[2], "EXTREMIST") << row[1];
            EXPECT_TRUE(protest.count(row[14])) << row[1] << " recruits from " << row[14];
            ++extremist;
        }
    }
    EXPECT_GE(extremist, 2);

    // An attack may be used by a pressure group of either kind, so all rows count here.
    std::set<std::string> users = content::FirstCells(groups);
    ASSERT_GE(Attacks.size(), 4u);
    for (const std::string& file : Files("data/simulation/attacks/*.txt"))
    {
        const std::string name = Value(file, "config", "Name");
        const std::string type = Value(file, "config", "Type");
        EXPECT_TRUE(type == "PLOT" || type == "ASSASSINATION" || type == "ACTION") << name;
        EXPECT_TRUE(users.count(Value(file, "config", "UsedBy"))) << name;
        // Both outcomes are scripts and go through the same check; an empty one passes.
        CheckScript(Value(file, "config", "OnSuccess"), name);
        CheckScript(Value(file, "config", "OnFailure"), name);
        if (type == "ASSASSINATION")
        {
            // The script has to be this one instruction, naming the attack itself: for an attack
            // called Bomb it is "GameOver(Bomb);". Any blank or further instruction fails.
            EXPECT_EQ(Value(file, "config", "OnSuccess"), "GameOver(" + name + ");") << name;
        }
        // The prerequisites are the keys of their section, each the name of another attack; the
        // values are not looked at.
        for (const IniLoader::KeyValue& prerequisite : Section(file, "prereqs"))
            EXPECT_TRUE(Contains(Attacks, prerequisite.Key)) << name << " waits for " << prerequisite.Key;
    }
}

TEST_F(ContentDataTest, EventsAndDilemmasAreWellFormed)
{
    ASSERT_GE(Events.size(), 50u);
    for (const char* required : {"_MinisterialResignation", "CreditRatingDowngraded", "CreditRatingUpgraded",
                                 "GainNewDonor", "LoseDonor"})
    {
        // Presence is checked first: without it the search below would find no file for the name
        // and pass in silence.
        ASSERT_TRUE(Contains(Events, required)) << required;
        for (const std::string& file : Files("data/simulation/events/*.txt"))
        {
            // An event's file can have any name, so the files are gone through until the name
            // inside matches.
            if (Value(file, "config", "Name") == required)
            {
                EXPECT_EQ(Value(file, "config", "Type"), "SPECIAL") << required << " must not fire at random";
            }
        }
    }
    int random = 0;
    for (const std::string& file : Files("data/simulation/events/*.txt"))
    {
        const std::string name = Value(file, "config", "Name");
        EXPECT_FALSE(Value(file, "config", "GUIName").empty()) << name;
        EXPECT_FALSE(Value(file, "config", "Description").empty()) << name;
        EXPECT_FALSE(Value(file, "config", "Texture").empty()) << name;
        CheckScript(Value(file, "config", "OnImplement"), name);
        // An event has influences only, no effects of its own here, so its cells are checked as
        // inputs and may use the keywords.
        for (const IniLoader::KeyValue& influence : Section(file, "influences"))
            EXPECT_EQ(CellFault(influence.Value, true), "") << name << ": " << influence.Value;
        // Every type other than SPECIAL counts as random, the same test by which the trigger test
        // below decides which events to leave out.
        random += Value(file, "config", "Type") != "SPECIAL";
    }
    EXPECT_GE(random, 20);

    ASSERT_GE(Dilemmas.size(), 40u);
    for (const std::string& file : Files("data/simulation/dilemmas/*.txt"))
    {
        const std::string name = Value(file, "dilemma", "name");
        EXPECT_EQ(name.find('_'), std::string::npos) << name << " could not be named by an override";
        // Dilemmas keeps duplicates, so a count of 2 means that two files carry the same name.
        EXPECT_EQ(std::count(Dilemmas.begin(), Dilemmas.end(), name), 1) << name;
        EXPECT_FALSE(Value(file, "dilemma", "guiname").empty()) << name;
        EXPECT_FALSE(Value(file, "dilemma", "description").empty()) << name;
        for (const IniLoader::KeyValue& influence : Section(file, "influences"))
            EXPECT_EQ(CellFault(influence.Value, true), "") << name << ": " << influence.Value;
        IniLoader sections;
        // The number of options is not fixed, so the section names are read first and those with
        // "option" anywhere in them are taken.
        sections.LoadAllSectionNames(file);
        int options = 0;
        for (const std::string& section : sections.GetSectionNames())
        {
            if (section.find("option") == std::string::npos)
                continue;
            ++options;
            EXPECT_FALSE(Value(file, section, "Name").empty()) << name << " " << section;
            EXPECT_FALSE(Value(file, section, "Description").empty()) << name << " " << section;
            // The label joins dilemma and section, so a failure tells which option's script is
            // meant.
            CheckScript(Value(file, section, "OnImplement"), name + " " + section);
        }
        EXPECT_GE(options, 2) << name;
    }
}

// Every random event, dilemma and situation can happen: the largest value its trigger can reach,
// with every neuron it reads anywhere in the range its data or rule allows, passes the threshold
// that fires it (0.7 for an event, above 0.5 for a dilemma, the start threshold of a situation),
// and a situation that starts can also end.
TEST_F(ContentDataTest, EveryEventDilemmaAndSituationCanBeTriggered)
{
    // Collects one line for each trigger that fails, and the comparison with an empty text at the
    // end prints them all together.
    std::string unreachable;
    auto report = [&unreachable](const std::string& name, const Range& reach, const std::string& need)
    {
        unreachable += "\n  " + name + " reaches " + std::to_string(reach.Low) + " to " +
                       std::to_string(reach.High) + ", " + need;
    };
    // A prerequisite is met only by an option the customise screen offers or a mission switches on.
    std::set<std::string> options = {"HURRICANES", "EARTHQUAKES", "COMPULSORY_VOTING", "MONARCHY"};
    // The options of every mission are put together: a prerequisite is met when at least one game
    // can have it, not only when all can.
    for (const std::string& folder : content::Folders("data/missions/*.*"))
        for (const std::string& mission : Files(folder + "/*.txt"))
            for (const IniLoader::KeyValue& option : Section(mission, "options"))
                options.insert(option.Key);
    auto prerequisites = [&](const std::string& name, const std::string& file)
    {
        // An option that cannot be had is reported by name and apart from the reach, since
        // TriggerRange takes prerequisites as something that can be met.
        for (const IniLoader::KeyValue& prerequisite : Section(file, "prereqs"))
            if (!options.count(prerequisite.Key))
                unreachable += "\n  " + name + " waits for " + prerequisite.Key + ", which no game can have";
    };
    for (const std::string& file : Files("data/simulation/events/*.txt"))
    {
        // A special event is not fired by its trigger value, so its reach says nothing.
        if (Value(file, "config", "Type") == "SPECIAL")
            continue;
        const std::string name = Value(file, "config", "Name");
        prerequisites(name, file);
        const Range reach = TriggerRange(name, InfluenceCells(file), {0, 1});
        // Reaching exactly 0.7 is not enough. The negated form would also report a value that is
        // not a number.
        if (!(reach.High > 0.7))
            report(name, reach, "needs above 0.7");
    }
    for (const std::string& file : Files("data/simulation/dilemmas/*.txt"))
    {
        const std::string name = Value(file, "dilemma", "name");
        prerequisites(name, file);
        // Unlike an event, a dilemma's value may go below zero, hence the wider clamp. Only the
        // upper end matters for the threshold.
        const Range reach = TriggerRange(name, InfluenceCells(file), {-1, 1});
        if (!(reach.High > 0.5))
            report(name, reach, "needs above 0.5");
    }
    for (const Cells& row : Situations)
    {
        std::vector<std::string> inputs;
        // Only the cells before the marker feed the situation; those behind it are its effects on
        // others.
        for (size_t i = 13; i < row.size() && (row[i].empty() || row[i][0] != '#'); ++i)
            inputs.push_back(row[i]);
        const Range reach = TriggerRange(row[1], inputs, {0, 1});
        const double start = atof(row[9].c_str()), stop = atof(row[10].c_str());
        // Both halves are needed. With a start of 0.6, a stop of 0.4 and a reach of 0.5 to 0.9 the
        // situation can start but never falls low enough to end.
        if (!(reach.High > start) || !(reach.Low < stop))
            report(row[1], reach,
                   "needs above " + std::to_string(start) + " to start and below " + std::to_string(stop) +
                       " to end");
    }
    // Everything found is in this one text, so a failure lists each trigger with its reach and
    // what it needs.
    EXPECT_EQ(unreachable, "");
}

TEST_F(ContentDataTest, AchievementsIncludeTheElectionsAndEveryBuiltInTest)
{
    const std::vector<Cells> rows = Rows("data/simulation/achievements.csv");
    ASSERT_GE(rows.size(), 40u);
    std::set<std::string> names = content::FirstCells(rows);
    // The built-in tests met in the rows, star included, so that the list at the end can ask
    // whether each one is used by some achievement.
    std::set<std::string> tests;
    for (const Cells& row : rows)
    {
        // Conditions start at cell 5, so a row of 6 cells has room for one.
        ASSERT_GE(row.size(), 6u) << row.at(1);
        for (size_t i = 5; i < row.size(); ++i)
        {
            if (row[i].empty())
                continue;
            // A cell that begins with a star names a built-in test. It has no neuron and no
            // operator and must not be split like the others.
            if (row[i][0] == '*')
            {
                tests.insert(row[i]);
                continue;
            }
            CSV condition;
            condition.Initialise(row[i], ',');
            // A condition reads as neuron, operator and value. The first two are checked, so a
            // name that no table holds fails here.
            std::string neuron = condition.GetNextString();
            const std::string op = condition.GetNextString();
            EXPECT_TRUE(op == ">" || op == "<" || op == "!") << row[1];
            EXPECT_TRUE(Known(neuron)) << row[1] << ": " << neuron;
        }
    }
    for (const char* required : {"electoralsuccess", "landslide", "legitimateruler", "divisiveruler"})
        EXPECT_TRUE(names.count(required)) << required;
    for (const char* test :
         {"*ONEPARTYSTATE", "*LONELY", "*EDUCATIONALFAILURE", "*STABILITY", "*APATHY", "*NARCOTIC",
          "*MILITARY", "*SURVIVOR", "*SOVEREIGNWEALTH", "*ELDERSTATESMAN", "*FILLIBUSTER", "*WORLDSTAGE",
          "*POPULARLEADER", "*CABINETGOVERNMENT", "*BALANCEDBUDGET"})
        EXPECT_TRUE(tests.count(test)) << test;
}

TEST_F(ContentDataTest, MissionsAreCountriesWithTheirNamesPoliciesAndScripts)
{
    const std::vector<std::string> folders = content::Folders("data/missions/*.*");
    ASSERT_GE(folders.size(), 5u);
    // One record for all missions, because the checks after the loop compare them with each other.
    MissionsSeen seen;
    for (const std::string& folder : folders)
        ASSERT_NO_FATAL_FAILURE(CheckMission(folder, true, seen));
    // The countries play differently.
    EXPECT_EQ(seen.Wealth.size(), seen.Names.size());
    // CheckMission allows 12, 16 and 20 turns, so three different terms mean that each of them is
    // used.
    EXPECT_GE(seen.Terms.size(), 3u);
    // Only three levels are ever recorded, so the check asks for at least one easy, one medium and
    // one hard country.
    EXPECT_EQ(seen.Difficulties.size(), 3u);
}

// The end-to-end runs' fixture mod: its missions pass the checks of the game's own, their start
// scripts among them, and each has the twelve-turn term the runs count on.
TEST_F(ContentDataTest, TheEndToEndFixtureMissionsPassTheMissionChecks)
{
    const std::string mod = "tests/fixtures/e2e_mod/data/mods/e2e_missions";
    ASSERT_EQ(Value("tests/fixtures/e2e_mod/data/mods/e2e_missions.txt", "config", "path"),
              "data/mods/e2e_missions");
    const std::vector<std::string> folders = content::Folders(mod + "/data/missions/*.*");
    ASSERT_EQ(folders.size(), 3u);
    // A fresh record, so the fixture's missions are compared among themselves and not with the
    // game's own.
    MissionsSeen seen;
    for (const std::string& folder : folders)
    {
        // With false the names file may lie outside the mission's folder; everything else is
        // checked as for the game's own missions.
        ASSERT_NO_FATAL_FAILURE(CheckMission(folder, false, seen));
        const std::string file = folder + "/" + BaseName(folder) + ".txt";
        EXPECT_EQ(Value(file, "config", "term_length"), "12") << file;
        EXPECT_GT(atoi(Value(file, "config", "GUID").c_str()), 100) << "after the game's own: " << file;
        // CheckMission passes a mission without any scripts, so the one the runs need is asked for
        // here.
        EXPECT_EQ(Files(folder + "/scripts/*.txt").size(), 1u) << "its start script: " << folder;
    }
    // Compared as a whole set, so a renamed mission or one too many fails as well as a missing
    // one.
    EXPECT_EQ(seen.Names, (std::set<std::string>{"e2e_downfall", "e2e_landslide", "e2e_rout"}));
}

TEST_F(ContentDataTest, TheRulesScriptsAndTheCampaignPackAreThere)
{
    // These two hold no link to an event or a mission, so no other test reaches them; they are
    // checked by their path.
    CheckScript("data/simulation/scripts/fire_minister.txt", "fire_minister");
    CheckScript("data/simulation/scripts/reshuffle.txt", "reshuffle");

    // The pack is found under the name and in the folder the campaign rules look for.
    ASSERT_EQ(Value("data/mods/campaigncraft.txt", "config", "name"), "campaigncraft");
    const std::string folder = Value("data/mods/campaigncraft.txt", "config", "path");
    // The path is compared as text, so even another spelling of the same folder fails.
    EXPECT_EQ(folder, content::CampaignFolder());
    for (const char* script : {"pledgemet", "pledgebroken", "flipflop", "elect_fire_minister",
                               "elect_minister_resign", "survived_attack"})
        CheckScript(folder + "/data/simulation/scripts/" + script + ".txt", script);
    const std::set<std::string> groups = content::FirstCells(Groups);
    const std::vector<IniLoader::KeyValue> opposites = Section(folder + "/data/opposites.ini", "opposites");
    EXPECT_GE(opposites.size(), 8u);
    // Both sides have to be voter groups, and a group cannot be its own opposite. That the pair
    // also stands the other way round is not asked.
    for (const IniLoader::KeyValue& pair : opposites)
        EXPECT_TRUE(groups.count(pair.Key) && groups.count(pair.Value) && pair.Key != pair.Value) << pair.Key;
    std::map<std::string, int> targets;
    for (const std::string& file : Files(folder + "/data/spin/*.txt"))
    {
        // The first use of a target creates its count at 0, so the size of the map is the number
        // of different targets.
        ++targets[Value(file, "config", "Target")];
        const float chance = atof(Value(file, "config", "SuccessChance").c_str());
        EXPECT_TRUE(chance > 0 && chance <= 1) << file;
        EXPECT_GT(atof(Value(file, "config", "Impact").c_str()), 0) << file;
    }
    // Exactly three targets, and each of the three below at least twice: together they leave no
    // room for a misspelt one.
    EXPECT_EQ(targets.size(), 3u);
    for (const char* target : {"TRUSTWORTHY", "STRONG", "COMPASSIONATE"})
        EXPECT_GE(targets[target], 2) << target;
}

TEST_F(ContentDataTest, TextsCoverEveryKeyAndListOfTheModelAndRules)
{
    // The check rests on a missing text coming back as its own key. A text that happened to equal
    // its key would fail too.
    for (const char* key : {"GLOBALSOCIALISM",
                            "GLOBALLIBERALISM",
                            "GLOBALECONOMY",
                            "PERCEPT_TRUSTWORTHINESS",
                            "PERCEPT_TRUST_DESC",
                            "PERCEPT_STRENGTH",
                            "PERCEPT_STRONG_DESC",
                            "PERCEPT_COMPASSION",
                            "PERCEPT_COMPAS_DESC",
                            "POLICY_COST_INBRACKETS",
                            "POLICY_INCOME_INBRACKETS",
                            "VOTERGROUP_CYNICISM",
                            "VOTER_GROUP_PERC_EXP",
                            "VOTER_GROUP_MEMBERSHIP_EXP",
                            "VOTER_GROUP_INCOME_EXP",
                            "COMPLACENCY",
                            "CR_AAA",
                            "CR_AA",
                            "CR_A",
                            "CR_BBB",
                            "CR_BB",
                            "CR_B",
                            "CR_CCC",
                            "CR_CC",
                            "CR_C",
                            "MINISTER_RESIGNS_GUINAME",
                            "MINISTER_RESIGNS_DESCRIPTION",
                            "MINISTER_RESIGNS_HAPPY",
                            "MINISTER_RESIGNS_GRUDGE_NAME",
                            "MINISTER_FIRED_GRUDGE_NAME",
                            "ELECT_PLEDGE_MADE",
                            "ELECT_PLEDGE_BROKEN",
                            "ELECT_SPEECH_GRUDGE",
                            "REPORT_ECONOMY_TITLE",
                            "REPORT_BUDGET_TITLE",
                            "REPORT_POLLS_TITLE",
                            "REPORT_ELECTION_TITLE",
                            "REPORT_INTEL_TITLE",
                            "REPORT_CABINET_TITLE",
                            "REPORT_ELECTION_PLAYER_BIGGERPARTY",
                            "REPORT_ELECTION_OPP_BIGGERPARTY",
                            "REPORT_ELECTION_PARTYS_SIMILAR",
                            "CABINET_REPORT_LOYALTY",
                            "CABINET_REPORT_EFFECTIVE",
                            "CABINET_REPORT_ANGRY",
                            "INTEL_MEMBERSHIP_MINIMAL"})
        EXPECT_NE(GTranslation::GetString(key), key) << key;
    for (const std::string& department : Departments)
    {
        // The keys are put together from the department's name, so a new department needs these
        // two texts.
        EXPECT_NE(GTranslation::GetString("POLICY_NAME_" + department), "POLICY_NAME_" + department);
        EXPECT_NE(GTranslation::GetString("GUI_CABINET_" + department), "GUI_CABINET_" + department);
    }
    // Texts that are joined to others keep the blank between them.
    EXPECT_EQ(GTranslation::GetString("POLICY_COST_INBRACKETS").front(), ' ');
    // The three parts of the cabinet's paragraph are joined without anything between them: the
    // blank is at the end of the first and at the start of the last.
    EXPECT_EQ(GTranslation::GetString("CABINET_REPORT_LOYALTY").back(), ' ');
    EXPECT_EQ(GTranslation::GetString("CABINET_REPORT_ANGRY").front(), ' ');
    // Lists the rules draw from at random: any numbered entry can come up.
    for (const char* section :
         {"REPORT_SUMMARYCREDITRATING", "REPORT_SUMMARY_DEFICIT_SMALL", "REPORT_SUMMARY_DEFICIT",
          "REPORT_SUMMARY_SURPLUS_SMALL", "REPORT_SUMMARY_SURPLUS", "REPORT_SUMMARY_LOWAPPROVAL",
          "REPORT_SUMMARY_HIGHAPPROVAL", "REPORT_SUMMARY_AVERAGEAPPROVAL"})
    {
        const std::vector<IniLoader::KeyValue> entries = Section("data/strings.ini", section);
        ASSERT_GE(entries.size(), 3u) << section;
        // The keys have to be 0, 1, 2 and so on in the order of the file. A gap would mean that a
        // number drawn below the count finds no text.
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_EQ(entries[i].Key, std::to_string(i)) << section;
            EXPECT_FALSE(entries[i].Value.empty()) << section << " " << i;
        }
    }
    // Lists the rules read at a value: every entry must be shown for some value the rule can
    // pass. The world economy is reported at (g + 1) / 2 for a cycle value g within the
    // configured intensity and its 10 % noise, and only outside the quiet band; the election is
    // reported from half the term on, while turns remain; the cabinet's means lie in 0..1.
    IniLoader config;
    ASSERT_TRUE(config.LoadSection("config", "data/simconfig.txt"));
    // An intensity of 0.5 gives a swing of 0.55. With a quiet band of 0.1 the economy is reported
    // from 0.225 to 0.45 and from 0.55 to 0.775.
    const float swing = config.GetValueF("GLOBAL_ECONOMY_INTENSITY", 0) * 1.1f;
    const float quiet = config.GetValueF("GLOBAL_ECONOMY_REPORT_SKIP_RANGE", 0);
    struct ValueList
    {
        std::string Section;
        // Pairs of low and high, both included. A range with equal ends stands for a single value,
        // as the 0.5 of the world economy does.
        std::vector<std::pair<float, float>> Ranges;
    };
    const std::vector<ValueList> valueLists = {
        {"report_global_economy",
         {{(1 - swing) / 2, (1 - quiet) / 2}, {0.5f, 0.5f}, {(1 + quiet) / 2, (1 + swing) / 2}}},
        {"report_election_time", {{0.5f, 0.999f}}},
        {"minister_loyalty", {{0, 1}}},
        {"minister_effectiveness", {{0, 1}}}};
    for (const ValueList& list : valueLists)
    {
        const std::vector<IniLoader::KeyValue> entries = Section("data/strings.ini", list.Section);
        ASSERT_GE(entries.size(), 1u) << list.Section;
        std::set<std::string> shown;
        // Each range is sampled at 1001 points and the texts that come up are gathered. An entry
        // that covers less than a thousandth of a range could fall between two points.
        for (const auto& [low, high] : list.Ranges)
            for (int step = 0; step <= 1000; ++step)
                shown.insert(GTranslation::GetValueName(low + (high - low) * step / 1000.0f, list.Section));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_EQ(entries[i].Key, std::to_string(i)) << list.Section;
            EXPECT_FALSE(entries[i].Value.empty()) << list.Section << " " << i;
            // Compared by text and not by number, so two entries with the same words count as
            // shown when either one is.
            EXPECT_TRUE(shown.count(entries[i].Value)) << list.Section << " " << i << " is never shown";
        }
    }
    // The tokens each section's texts must carry.
    for (const auto& [section, token] :
         std::vector<std::pair<std::string, std::string>>{{"REPORT_SUMMARYCREDITRATING", "<RATING>"},
                                                          {"REPORT_SUMMARY_DEFICIT", "<DEFICIT>"},
                                                          {"REPORT_SUMMARY_DEFICIT_SMALL", "<DEFICIT>"},
                                                          {"REPORT_SUMMARY_SURPLUS", "<SURPLUS>"},
                                                          {"REPORT_SUMMARY_SURPLUS_SMALL", "<SURPLUS>"},
                                                          {"REPORT_SUMMARY_LOWAPPROVAL", "<PERCENT>"},
                                                          {"REPORT_SUMMARY_HIGHAPPROVAL", "<PERCENT>"},
                                                          {"REPORT_SUMMARY_AVERAGEAPPROVAL", "<PERCENT>"},
                                                          {"report_election_time", "<PARTYNAME>"},
                                                          {"report_election_time", "<PARTYSIZE>"}})
        for (const IniLoader::KeyValue& entry : Section("data/strings.ini", section))
            EXPECT_NE(entry.Value.find(token), std::string::npos) << section << " " << entry.Key;
}

// The tokens a text carries, such as "<PARTYNAME>" or "<SPENDADJUST:900>".
std::vector<std::string> Tokens(const std::string& text)
{
    // Tokens are returned with their brackets and in the order they stand, repeats included.
    std::vector<std::string> tokens;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1))
    {
        // A '<' without a '>' after it, or one not followed by a letter as in "< 5", is plain text
        // and is passed over.
        const size_t close = text.find('>', open);
        if (close != std::string::npos && open + 1 < text.size() &&
            isalpha(static_cast<unsigned char>(text[open + 1])))
            tokens.push_back(text.substr(open, close - open + 1));
    }
    return tokens;
}

// Every text of the data reads cleanly where it is shown: no doubled blanks and no blank before
// a stop, also once tokens and money are filled in and texts are joined; every token is one
// that the rule showing the text replaces; a currency written as letters keeps its own blank
// before the amount ("Kr 900.00 Mn").
TEST_F(ContentDataTest, TextsReadCleanlyWhereTheyAreShown)
{
    // Takes the text as the player would see it, so callers fill in money and join parts before
    // they pass it on.
    auto clean = [](const std::string& text, const std::string& where)
    {
        EXPECT_EQ(text.find("  "), std::string::npos) << where << ": [" << text << "]";
        for (const char* stop : {" .", " ,", " ;", " :", " !", " ?"})
            EXPECT_EQ(text.find(stop), std::string::npos) << where << ": [" << text << "]";
    };
    auto tokensWithin =
        [](const std::string& text, const std::set<std::string>& allowed, const std::string& where)
    {
        for (const std::string& token : Tokens(text))
        {
            // The money token carries its amount, so "<SPENDADJUST:900>" is looked up as
            // "<SPENDADJUST>". Every other token has to match letter for letter.
            const std::string kind = token.rfind("<SPENDADJUST", 0) == 0 ? "<SPENDADJUST>" : token;
            EXPECT_TRUE(allowed.count(kind)) << where << " shows " << token << " as it stands";
        }
    };

    // The translations, with the tokens each key's rule replaces.
    const std::map<std::string, std::set<std::string>> tokensOfKey = {
        {"MINISTER_RESIGNS_GUINAME", {"<JOBTITLE>"}},
        {"MINISTER_RESIGNS_DESCRIPTION", {"<JOBTITLE>", "<FULLNAME>"}},
        {"MINISTER_RESIGNS_HAPPY", {"<JOBTITLE>", "<FULLNAME>"}},
        {"MINISTER_RESIGNS_GRUDGE_NAME", {"<NAME>"}},
        {"MINISTER_FIRED_GRUDGE_NAME", {"<NAME>"}},
        {"MINISTER_MESSAGE", {"<NAME>"}},
        {"CHART_TURN", {"<TURN>"}},
        {"NEWGAME_BRIEFING", {"<JOBTITLE>", "<TERMLENGTH>", "<POPULATION>"}},
        {"CABINET_REPORT_LOYALTY", {"<LOYALTY>"}},
        {"CABINET_REPORT_EFFECTIVE", {"<EFFECTIVE>"}},
        {"REPORT_SUMMARYCREDITRATING", {"<RATING>"}},
        {"REPORT_SUMMARY_DEFICIT", {"<DEFICIT>"}},
        {"REPORT_SUMMARY_DEFICIT_SMALL", {"<DEFICIT>"}},
        {"REPORT_SUMMARY_SURPLUS", {"<SURPLUS>"}},
        {"REPORT_SUMMARY_SURPLUS_SMALL", {"<SURPLUS>"}},
        {"REPORT_SUMMARY_LOWAPPROVAL", {"<PERCENT>"}},
        {"REPORT_SUMMARY_HIGHAPPROVAL", {"<PERCENT>"}},
        {"REPORT_SUMMARY_AVERAGEAPPROVAL", {"<PERCENT>"}},
        {"report_election_time", {"<PARTYNAME>", "<PARTYSIZE>"}},
        {"DEBT_INTEREST", {"<DEBT>"}},
        {"NEW_MINISTER_TITLE", {"<JOB>"}},
        {"MINISTER_LOW_LOYALTY_DIALOG", {"<NAME>", "<JOB>", "<GROUP1>", "<GROUP2>"}},
        {"MINISTER_LOW_LOYALTY_HAPPY", {"<NAME>", "<JOB>", "<GROUP1>", "<GROUP2>"}},
        {"ELECTION_SHAREOFVOTE", {"<SHARE>"}},
        {"POSTELECTION_TURNOUT", {"<SHARE>"}},
        {"MOD_REFUSED_REASON", {"<REASON>"}}};
    IniLoader sections;
    sections.LoadAllSectionNames("data/strings.ini");
    for (const std::string& section : sections.GetSectionNames())
        for (const IniLoader::KeyValue& entry : Section("data/strings.ini", section))
        {
            const std::string where = "strings.ini [" + section + "] " + entry.Key;
            // Texts that are joined to others carry the blank between them at one end only.
            std::string text = entry.Value;
            // Works on a copy: the blank that joins the text to another is taken off for this
            // check, and the joined paragraphs are checked further down.
            if (!text.empty() && text.front() == ' ')
                text.erase(0, 1);
            if (!text.empty() && text.back() == ' ')
                text.pop_back();
            clean(text, where);
            // In the section "strings" each key has its own tokens, while in the lists all entries
            // share those of their section. The map therefore holds both kinds of name.
            const auto allowed = tokensOfKey.find(section == "strings" ? entry.Key : section);
            // A key or section that is not in the map may carry no token at all. A new text with a
            // token needs its entry there first.
            tokensWithin(entry.Value,
                         allowed == tokensOfKey.end() ? std::set<std::string>{} : allowed->second, where);
        }
    // The joined texts: the cabinet's paragraph and the election's ("%s %s").
    const std::string cabinet = GTranslation::GetString("CABINET_REPORT_LOYALTY") +
                                GTranslation::GetString("CABINET_REPORT_EFFECTIVE") +
                                GTranslation::GetString("CABINET_REPORT_ANGRY");
    // Checked as one text, so a blank that both neighbours bring, or a stop that follows one, is
    // found at the seams.
    clean(cabinet, "the cabinet's paragraph");
    for (const IniLoader::KeyValue& time : Section("data/strings.ini", "report_election_time"))
        for (const char* comparison : {"REPORT_ELECTION_PLAYER_BIGGERPARTY",
                                       "REPORT_ELECTION_OPP_BIGGERPARTY", "REPORT_ELECTION_PARTYS_SIMILAR"})
            clean(time.Value + " " + GTranslation::GetString(comparison), "the election's paragraph");

    // Money: the currency, then the amount, then a blank and the unit; a dilemma's money token
    // is followed by one blank of the rule's own.
    std::vector<std::string> currencies;
    for (const std::string& folder : content::Folders("data/missions/*.*"))
    {
        const std::string file = folder + "/" + BaseName(folder) + ".txt";
        const std::string currency = Value(file, "config", "currency");
        ASSERT_FALSE(currency.empty()) << file;
        // A currency that ends in a letter or digit needs its own blank: "Kr" fails, "Kr " and "$"
        // pass. The ASSERT above makes back() valid.
        EXPECT_FALSE(isalnum(static_cast<unsigned char>(currency.back())))
            << file << ": the amount would follow " << currency << " without its blank";
        clean(currency + "900.00 Mn", file + " currency");
        // Kept for the dilemmas below, whose money is shown in whichever country is played.
        currencies.push_back(currency);
        for (const char* key : {"guiname", "description", "jobtitle"})
        {
            clean(Value(file, "config", key), file + " " + key);
            // Descriptions of missions are allowed no tokens, which the empty set expresses.
            tokensWithin(Value(file, "config", key), {}, file + " " + key);
        }
    }
    for (const std::string& file : Files("data/simulation/dilemmas/*.txt"))
    {
        const std::string description = Value(file, "dilemma", "description");
        std::vector<std::string> tokens;
        for (const std::string& token : Tokens(description))
            if (token.rfind("<SPENDADJUST", 0) == 0)
                tokens.push_back(token);
        tokensWithin(description, {"<SPENDADJUST>"}, file);
        // A second money token would be shown to the player as it stands.
        EXPECT_LE(tokens.size(), 1u) << file << ": only the first money token is filled in";
        std::string shown = description;
        if (!tokens.empty())
        {
            const size_t at = shown.find(tokens.front());
            // "It costs <SPENDADJUST:900>to build" is shown as "It costs $900.00 Mn to build". A
            // blank written after the token would be doubled by the rule's own and fails.
            for (const std::string& currency : currencies)
                clean(shown.substr(0, at) + currency + "900.00 Mn" + " " +
                          shown.substr(at + tokens.front().size()),
                      file + " description");
            // With the token at the very end nothing would follow the blank that comes after the
            // money.
            EXPECT_TRUE(at + tokens.front().size() < shown.size())
                << file << ": the money's blank would end the description";
        }
        else
            clean(shown, file + " description");
        clean(Value(file, "dilemma", "guiname"), file + " guiname");
        tokensWithin(Value(file, "dilemma", "guiname"), {}, file + " guiname");
        // The same search for option sections as in the test of the dilemmas' form.
        IniLoader options;
        options.LoadAllSectionNames(file);
        for (const std::string& section : options.GetSectionNames())
        {
            if (section.find("option") == std::string::npos)
                continue;
            for (const char* key : {"Name", "Description"})
            {
                clean(Value(file, section, key), file + " " + section);
                // Options may name a person, which a dilemma's description may not.
                tokensWithin(Value(file, section, key), {"<MaleName>", "<FemaleName>"}, file + " " + section);
            }
        }
    }
    for (const std::string& file : Files("data/simulation/events/*.txt"))
    {
        clean(Value(file, "config", "GUIName"), file);
        clean(Value(file, "config", "Description"), file);
        tokensWithin(Value(file, "config", "GUIName"), {}, file);
        tokensWithin(Value(file, "config", "Description"), {"<CREDITRATING>"}, file);
    }
    // The texts of the spreadsheets are shown as they stand.
    for (const std::string& sheet : Files("data/simulation/*.csv"))
        for (const Cells& row : Rows(sheet))
            for (const std::string& cell : row)
            {
                // Every cell goes through, formulas and numbers included, so no cell of these
                // tables may hold doubled blanks or a token.
                clean(cell, sheet + " " + row.at(1));
                tokensWithin(cell, {}, sheet + " " + row.at(1));
            }
}

// A text shown in one country's game never names another country: its name (and the words made
// from it, such as its people's), or its capital. The shared texts (quotes, events, dilemmas,
// the tables, the campaign pack) are shown in every mission, so they name none; a mission's own
// files name only their country.
TEST_F(ContentDataTest, NoTextShownInAMissionNamesAnotherCountry)
{
    namespace fs = std::filesystem;
    // Keyed by the canonical path, so that the prefix test below compares paths of one form.
    std::map<std::string, std::vector<std::string>> names; // mission folder -> its names
    for (const std::string& folder : content::Folders("data/missions/*.*"))
    {
        const std::string key = fs::path(folder).filename().string();
        const std::string file = folder + "/" + key + ".txt";
        std::string name = key;
        // The country's name is taken from the folder: "atlantis" becomes "Atlantis". The search
        // respects capitals, so the lower-case name in paths and keys is not a find.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        names[fs::weakly_canonical(folder).string()] = {name, Value(file, "stats", "Capital")};
    }
    // With no missions there would be nothing forbidden and the test would pass without looking.
    ASSERT_GE(names.size(), 5u);
    std::string found;
    auto scan = [&found](const fs::path& path, const std::string& shownIn,
                         const std::vector<std::string>& forbidden)
    {
        std::ifstream in(path);
        int number = 0;
        for (std::string line; std::getline(in, line);)
        {
            // Raised before the search, so the first line of a file is reported as 1.
            ++number;
            // The word may stand anywhere in a line, so longer words built on a country's name are
            // found too. An empty word would be found in every line, hence the test for it.
            for (const std::string& word : forbidden)
                if (!word.empty() && line.find(word) != std::string::npos)
                    found += "\n  " + path.string() + ":" + std::to_string(number) + " names " + word +
                             " and is shown in " + shownIn;
        }
    };
    auto text = [](const fs::path& path)
    {
        const std::string extension = path.extension().string();
        return extension == ".txt" || extension == ".csv" || extension == ".ini";
    };
    for (const auto& entry : fs::recursive_directory_iterator("data"))
    {
        if (!entry.is_regular_file() || !text(entry.path()))
            continue;
        const std::string path = fs::weakly_canonical(entry.path()).string();
        std::string owner; // the mission folder the file belongs to; none for a shared one
        // Asks whether the path begins with the folder. The slash at the end keeps a folder "ab"
        // from claiming the files of "abc".
        for (const auto& [folder, own] : names)
            if (path.rfind(folder + "/", 0) == 0)
                owner = folder;
        std::vector<std::string> forbidden;
        // For a shared file owner is empty and equals no folder, so the names of every country are
        // forbidden in it.
        for (const auto& [folder, own] : names)
            if (folder != owner)
                forbidden.insert(forbidden.end(), own.begin(), own.end());
        scan(entry.path(), owner.empty() ? "every mission" : owner, forbidden);
    }
    EXPECT_EQ(found, "");
}

// The quarterly report draws every quote in every country, so a quote (its words or its
// speaker's trade) may speak of a climate or a landscape only when every country's description
// gives it one: a hurricane is out of place in a cold northern kingdom, a harbour in an inland one.
TEST_F(ContentDataTest, NoQuoteSpeaksOfAClimateOrLandscapeSomeCountryLacks)
{
    struct Landscape
    {
        const char* Name;
        // Words of a description that give the country the landscape, and words of a quote that
        // speak of it; "stem*" matches any word it begins.
        std::vector<std::string> Markers, Words;
    };
    // Both word lists use the same patterns. The markers decide which countries have the
    // landscape, the words which quotes speak of it, so "coral" may stand in both.
    const std::vector<Landscape> landscapes = {
        {"tropical storms and heat",
         {"tropic*", "hurricane*", "coral"},
         {"hurricane*", "typhoon*", "cyclone*", "monsoon*", "tropic*", "palm*", "coral*", "lagoon*"}},
        {"hard winters",
         {"cold", "northern", "fjord*", "arctic"},
         {"snow*", "frost*", "fjord*", "blizzard*", "glacier*", "sleet*", "icebound", "reindeer"}},
        {"the sea",
         {"coast*", "port", "ports", "fjord*", "island*", "beach*"},
         {"island*", "harbour*", "beach*", "coast*", "sea", "seas", "seaside", "fisher*", "sailor*"}},
    };
    auto words = [](const std::string& text)
    {
        std::vector<std::string> found;
        std::string word;
        // The added blank closes the last word, which would otherwise be lost when a text ends in
        // a letter. "Snow-covered hills" gives snow, covered and hills.
        for (const char c : text + " ")
            if (std::isalpha(static_cast<unsigned char>(c)))
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            else if (!word.empty())
            {
                found.push_back(word);
                word.clear();
            }
        return found;
    };
    auto matches = [](const std::string& word, const std::string& pattern)
    {
        // "tropic*" matches tropic and tropical. Without the star the whole word has to be equal,
        // so "port" leaves out portable, and ports is listed by itself.
        if (!pattern.empty() && pattern.back() == '*')
            return word.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
        return word == pattern;
    };
    // Which countries lack each landscape, from their descriptions.
    std::map<std::string, std::vector<std::string>> lacking; // landscape -> missions
    for (const std::string& folder : content::Folders("data/missions/*.*"))
    {
        const std::string name = std::filesystem::path(folder).filename().string();
        const std::vector<std::string> described =
            words(Value(folder + "/" + name + ".txt", "config", "description"));
        // A country without a description would seem to lack every landscape and make quotes fail
        // for the wrong reason.
        ASSERT_FALSE(described.empty()) << name;
        for (const Landscape& landscape : landscapes)
        {
            // One marker anywhere in the description is enough to give the country the landscape.
            bool has = false;
            for (const std::string& marker : landscape.Markers)
                for (const std::string& word : described)
                    has = has || matches(word, marker);
            if (!has)
                lacking[landscape.Name].push_back(name);
        }
    }
    std::string found;
    for (const Cells& quote : Rows("data/quotes.csv"))
    {
        ASSERT_GE(quote.size(), 3u);
        // The quote and its speaker's trade are searched together, so a sailor counts even when
        // his words do not mention the sea.
        const std::vector<std::string> said = words(quote[1] + " " + quote[2]);
        for (const Landscape& landscape : landscapes)
            for (const std::string& word : said)
                for (const std::string& pattern : landscape.Words)
                    if (matches(word, pattern) && !lacking[landscape.Name].empty())
                        found += "\n  \"" + quote[1] + "\" (" + quote[2] + ") speaks of " + landscape.Name +
                                 " with '" + word + "', which " + lacking[landscape.Name].front() + " lacks";
    }
    // Each entry names the quote, the word and the first country that lacks the landscape; others
    // may lack it too.
    EXPECT_EQ(found, "");
}

TEST_F(ContentDataTest, TheSmallerFilesHoldWhatTheirReadersExpect)
{
    EXPECT_GE(Section("data/partynames.txt", "names").size(), 2u);
    for (const char* colours :
         {"skin", "blackskin", "hair", "blackhair", "tie", "shirt", "eyes", "jacket", "femalejacket"})
    {
        const std::vector<IniLoader::KeyValue> entries = Section("data/minister_colors.ini", colours);
        EXPECT_FALSE(entries.empty()) << colours;
        for (const IniLoader::KeyValue& entry : entries)
        {
            CSV rgb;
            // The colour is the key of the entry and not its value. It is split at its commas into
            // three channels.
            rgb.Initialise(entry.Key, ',');
            for (int i = 0; i < 3; ++i)
            {
                const int channel = rgb.GetNextInt();
                EXPECT_TRUE(channel >= 0 && channel <= 255) << colours << ": " << entry.Key;
            }
        }
    }
    for (const char* variety : {"male_faces", "male_suits", "male_glasses", "male_hair", "female_faces",
                                "female_suits", "female_glasses", "female_hair", "female_earrings"})
        EXPECT_GE(atoi(Value("data/minister_colors.ini", "varieties", variety).c_str()), 1) << variety;
    // A male face 4 or 11 takes suit and hair 4; the counts must reach that far.
    EXPECT_GE(atoi(Value("data/minister_colors.ini", "varieties", "male_faces").c_str()), 11);
    // Quotes need words in cell 1 and a speaker's trade in cell 2; the climate test above reads
    // the same two cells.
    const std::vector<Cells> quotes = Rows("data/quotes.csv");
    EXPECT_GE(quotes.size(), 20u);
    for (const Cells& quote : quotes)
        EXPECT_TRUE(quote.size() >= 3 && !quote[1].empty() && !quote[2].empty());
}

namespace
{
// Steps of a voter's party rule at one approval until its party is the one wanted: the number of
// steps, or -1 when that does not happen within the steps given.
int StepsUntil(SIM_Voter* voter, float approval, const SIM_Party* wanted, int steps)
{
    // The approval stays the same for all steps, so only the voter's sympathies move. They stay
    // changed after the call, and the next call goes on from there.
    voter->Approval = approval;
    for (int step = 1; step <= steps; ++step)
    {
        // One step at a time, so that the exact step of the change can be told; a null party as
        // the goal means having left.
        voter->ConsiderPartyMembership(1);
        if (voter->PParty == wanted)
            return step;
    }
    return -1;
}
} // namespace

// The game's tuning of the party rule: a voter who approves strongly at a new game joins the
// government's party from the new game's ten steps; one who turns against the government leaves
// it within a few turns and joins the opposition within a term, and leaves that too when it comes
// round; a voter of middling approval joins neither.
TEST_F(ContentTest, VotersJoinAndLeaveThePartiesAsTheirApprovalTurns)
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    // The parties have to exist before the voter can join one.
    parties.Initialise();
    SIM_Voter* voter = SIM_GetVoterFactory().CreateVoter();
    ASSERT_NE(voter, nullptr);
    constexpr int TERM = 16;

    // Ten steps in a single call, as at a new game, while StepsUntil makes its steps one by one.
    voter->Approval = 0.9f;
    voter->ConsiderPartyMembership(10);
    // Fatal, because every later stage starts from a member of the government's party.
    ASSERT_EQ(voter->PParty, parties.PlayerParty) << "sympathy " << voter->PlayerSympathy;
    // The term is 16 turns, so a member may leave after 2 turns at the earliest and 8 at the
    // latest. A voter who never leaves gives -1 and fails the lower bound.
    const int left = StepsUntil(voter, 0.1f, nullptr, TERM);
    EXPECT_GT(left, 1) << "a member leaves at once";
    EXPECT_LE(left, TERM / 2) << "a member stays long after turning away";
    // The order matters: this goes on from the voter who has just left, with the sympathies of
    // that time, and the next line needs the member this one leaves behind.
    EXPECT_GT(StepsUntil(voter, 0.1f, parties.OppositionParty, TERM), 0) << "never joins the opposition";
    EXPECT_GT(StepsUntil(voter, 0.9f, nullptr, TERM), 0) << "never leaves the opposition";

    // Wipes out what the swings above left behind, so that the middling approvals start without a
    // leaning to either side.
    voter->PlayerSympathy = voter->OppositionSympathy = 0;
    for (float approval : {0.4f, 0.5f, 0.6f})
    {
        // StepsUntil watches for the government's party only; the check that follows makes sure
        // that after the full term the voter is not in the opposition either.
        EXPECT_EQ(StepsUntil(voter, approval, parties.PlayerParty, TERM), -1) << approval;
        EXPECT_EQ(voter->PParty, nullptr) << approval;
    }
    // The voters go before the parties, since a voter's PParty points at one of them. The pointer
    // to the voter must not be used after this.
    SIM_GetVoterFactory().Clear();
    parties.Release();
}
