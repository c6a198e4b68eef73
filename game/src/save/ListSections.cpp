// The lists the rules keep between turns: the notices of the next report, the change log, the
// game's trail on the political compass, and the two statistics of the current term.

#include "SIM_SaveSections.h"

#include "CSV.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_CompassProgress.h"
#include "SIM_Event.h"
#include "SIM_Format.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SIM_SaveText.h"
#include "SIM_Statistics.h"

namespace
{
// An issue as written: it is made anew from these, its object found by the name.
struct IssueRecord
{
    int32_t Type = ISSUE_DILEMMA;
    std::string Object;
    std::string Title;
    std::string Text;
    std::string DynamicName;
    std::string DynamicDescription;

    IssueRecord() = default;
    // This constructor serves saving, and the default one serves loading. The object is reduced to
    // its save name, because a pointer would mean nothing in a later run.
    explicit IssueRecord(const SIM_Issue& issue)
        : Type(issue.Type), Object(issue.GetSaveName()), Title(issue.Title), Text(issue.Text),
          DynamicName(issue.DynamicName), DynamicDescription(issue.DynamicDescription)
    {
        // An event that names itself when it happens keeps the name and text it was given.
        if (issue.Type == ISSUE_EVENT && issue.PObject)
        {
            // The cast relies on the test above: an issue of type ISSUE_EVENT has a SIM_Event as
            // its object. Testing the pointer alone would not be enough, as other types have other
            // objects.
            const SIM_Event* event = static_cast<const SIM_Event*>(issue.PObject);
            if (event->BDynamic)
            {
                // The event's current name and text replace those copied from the issue in the
                // initialiser list.
                DynamicName = event->GUIName;
                DynamicDescription = event->Description;
            }
        }
    }
};

const SIM_SaveTable<IssueRecord>& IssueFields()
{
    using I = IssueRecord;
    static const SIM_SaveTable<I> table = {
        SIM_Fields::Int<I>("type", &I::Type),
        // Most cards take their words from their object and save none: each may be empty.
        SIM_Fields::Text<I>("object", &I::Object),
        SIM_Fields::CheckedText<I>("title", &I::Title, GTextRule::ShownText, false, "the issue's title"),
        SIM_Fields::CheckedText<I>("text", &I::Text, GTextRule::ShownText, false, "the issue's text"),
        SIM_Fields::CheckedText<I>("dyn_name", &I::DynamicName, GTextRule::ShownText, false, "the event's name"),
        SIM_Fields::CheckedText<I>("dyn_desc", &I::DynamicDescription, GTextRule::ShownText, false,
                                   "the event's text"),
    };
    return table;
}

// A change-log entry whose kind the game does not know is not restored.
constexpr int32_t LAST_CHANGE_TYPE = SIM_ChangeEvent::CHANGE_SITUATION_ENDED;

// Each entry is saved as two comma-separated lists, "data" and "targets". The reader splits at the
// commas before it undoes the escaping, so names must be written through SIM_EscapeSaveItem for a
// comma inside one not to be taken for a separator.
const SIM_SaveTable<SIM_ChangeEvent>& ChangeFields()
{
    using C = SIM_ChangeEvent;
    static const SIM_SaveTable<C> table = {
        // "turn,kind,name".
        SIM_Fields::Custom<C>(
            "data",
            [](SIM_SaveGame& w, const char* k, const C& r)
            {
                // An entry of turn 12, kind 3 and name Tax is written as "12,3,Tax". The kind is
                // stored as its number, so the existing enumerators must keep their values for old
                // saves to mean the same.
                w.SaveRawValue(k, std::to_string(r.Turn) + "," +
                                      std::to_string(static_cast<int32_t>(r.Type)) + "," +
                                      SIM_EscapeSaveItem(r.Name));
            },
            [](SIM_LoadGame& l, const char* k, C& r)
            {
                // LoadVar leaves the raw text in l.Value, which the list then splits. The items
                // must be taken in the order they were written, since each call moves on to the
                // next.
                l.LoadVar(k);
                CSV list;
                list.Initialise(l.Value, ',');
                // A turn of the game: within the turns a save can hold, as "currentturn" is.
                r.Turn = l.ToWhole(list.GetNextView(), k);
                if (r.Turn < 0)
                    l.Refuse(SIM_Format("the turn <%s> %d is before the first", k, r.Turn));
                // An unknown kind is let through at this point. LoadChangelog judges it once the
                // whole record is read and can then drop that one entry.
                r.Type = static_cast<SIM_ChangeEvent::CHANGETYPE>(l.ToWhole(list.GetNextView(), k));
                r.Name = SIM_UnescapeSaveText(list.GetNextString());
                // The check comes after the unescaping, so it judges the text as the game will
                // show it and not its escaped form.
                l.CheckText(r.Name, k, GTextRule::ShownText, false, "the change's name");
            }),
        // Each target followed by a comma.
        SIM_Fields::Custom<C>(
            "targets",
            [](SIM_SaveGame& w, const char* k, const C& r)
            {
                // Targets A and B give "A,B,", and an entry without targets gives an empty text.
                std::string list;
                for (const std::string& target : r.Targets)
                    list += SIM_EscapeSaveItem(target) + ",";
                w.SaveRawValue(k, list);
            },
            [](SIM_LoadGame& l, const char* k, C& r)
            {
                l.LoadVar(k);
                CSV list;
                list.Initialise(l.Value, ',');
                r.Targets.clear();
                // The number of targets is not stored; items are taken until the list runs out,
                // and each is checked as soon as it is added.
                while (!list.Finished())
                {
                    r.Targets.push_back(SIM_UnescapeSaveText(list.GetNextString()));
                    l.CheckText(r.Targets.back(), k, GTextRule::ShownText, false, "the change's target");
                }
            }),
    };
    return table;
}

// One point of the trail: the turn and the position on the two axes. The order of the points is
// not stored apart, it is simply their order in the file.
const SIM_SaveTable<SIM_CompassProgress::Entry>& CompassFields()
{
    using E = SIM_CompassProgress::Entry;
    static const SIM_SaveTable<E> table = {
        SIM_Fields::Int<E>("turn", &E::Turn),
        SIM_Fields::Float<E>("soc", &E::Socialism),
        SIM_Fields::Float<E>("lib", &E::Liberalism),
    };
    return table;
}

// SaveStats and LoadStats use this for one statistic at a time. The name is part of the record, so
// the loader does not depend on the order of TERM_STATISTICS.
const SIM_SaveTable<SIM_Statistics::Statistic>& StatFields()
{
    using S = SIM_Statistics::Statistic;
    static const SIM_SaveTable<S> table = {
        SIM_Fields::Text<S>("name", &S::Name),
        SIM_Fields::Float<S>("val", &S::Value),
    };
    return table;
}

// The statistics of the current term, which a game carries with it.
const char* const TERM_STATISTICS[] = {"ELECTIONS_APATHY", "MINISTERS_FIRED_PER_TERM"};
} // namespace

void SIM_SaveGame::SaveIssues()
{
    SaveString("<issues>");
    for (const auto& issue : SIM_GetIssueManager().Issues)
    {
        SaveString("<issue>");
        // The temporary record gathers the texts to save, including those of an event that names
        // itself, and lives until the fields are written.
        SIM_SaveFields(*this, IssueFields(), IssueRecord(*issue));
        SaveString("</issue>");
    }
    SaveString("</issues>");
}

void SIM_LoadGame::LoadIssues()
{
    // The load's preparation released every issue.
    Seek("issues");
    while (CheckNextTag("issue"))
    {
        Seek("issue");
        IssueRecord record;
        SIM_LoadFields(*this, IssueFields(), record);
        // The manager rebuilds the issue from the record: the object goes in by its save name, so
        // the game's objects must be in place before this section is loaded.
        SIM_GetIssueManager().LoadIssue(static_cast<ISSUETYPE>(record.Type), record.Object, record.Title,
                                        record.Text, record.DynamicName, record.DynamicDescription);
        Seek("/issue");
    }
    Seek("/issues");
}

void SIM_SaveGame::SaveChangelog()
{
    SaveString("<changelog>");
    for (const SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
    {
        SaveString("<ev>");
        SIM_SaveFields(*this, ChangeFields(), entry);
        SaveString("</ev>");
    }
    SaveString("</changelog>");
}

void SIM_LoadGame::LoadChangelog()
{
    Seek("changelog");
    SIM_Changelog& log = SIM_GetChangelog();
    // Entries are appended below, so the log is emptied first and ends up holding just what the
    // file gives.
    log.Clear();
    while (CheckNextTag("ev"))
    {
        Seek("ev");
        SIM_ChangeEvent entry;
        SIM_LoadFields(*this, ChangeFields(), entry);
        // The kind is copied out as a plain number so that it can be compared with both limits and
        // named in the report.
        const int32_t type = entry.Type;
        // Kinds from 0 to LAST_CHANGE_TYPE are kept, both ends included; -1 or one above the last
        // is reported and dropped. A kind added after CHANGE_SITUATION_ENDED needs that constant
        // moved, or its entries will be lost on loading.
        if (type >= 0 && type <= LAST_CHANGE_TYPE)
            log.Entries.push_back(std::move(entry));
        else
            ReportSkipped("type", "Saved change of the unknown kind " + std::to_string(type) + " is skipped");
        // Kept or skipped, the entry has been read in full, so both cases go on to the same
        // closing tag.
        Seek("/ev");
    }
    Seek("/changelog");
}

void SIM_SaveGame::SaveCompassProgress()
{
    SaveString("<compass_progress>");
    for (const SIM_CompassProgress::Entry& entry : SIM_GetCompassProgress().Entries)
    {
        SaveString("<en>");
        SIM_SaveFields(*this, CompassFields(), entry);
        SaveString("</en>");
    }
    SaveString("</compass_progress>");
}

void SIM_LoadGame::LoadCompassProgress()
{
    SIM_CompassProgress& compass = SIM_GetCompassProgress();
    // Clearing comes before the search for the section, so a save without one ends with an empty
    // trail and not with the trail of the game played before.
    compass.Clear();
    // Passing true makes the section optional: Seek then returns false when it is absent, and the
    // load goes on.
    if (!Seek("compass_progress", true))
        return;
    while (CheckNextTag("en"))
    {
        Seek("en");
        SIM_CompassProgress::Entry entry;
        SIM_LoadFields(*this, CompassFields(), entry);
        compass.Entries.push_back(entry);
        Seek("/en");
    }
    Seek("/compass_progress");
}

void SIM_SaveGame::SaveStats()
{
    SaveString("<stats>");
    for (const char* name : TERM_STATISTICS)
    {
        // The value is fetched by name into a temporary record. Statistics outside TERM_STATISTICS
        // are not written to the save.
        const SIM_Statistics::Statistic statistic{name, SIM_GetStatistics().GetStatistic(name)};
        SaveString("<stat>");
        SIM_SaveFields(*this, StatFields(), statistic);
        SaveString("</stat>");
    }
    SaveString("</stats>");
}

void SIM_LoadGame::LoadStats()
{
    // Without this section the term statistics stay as they are, which after LoadElection means 0.
    if (!Seek("stats", true))
        return;
    while (CheckNextTag("stat"))
    {
        Seek("stat");
        SIM_Statistics::Statistic statistic;
        SIM_LoadFields(*this, StatFields(), statistic);
        // Kept in memory: the statistics file is written by the rules, not by a load.
        if (!SIM_GetStatistics().RestoreStatistic(statistic.Name, statistic.Value))
            ReportSkipped(nullptr, "Saved statistic [" + statistic.Name + "] cannot be kept; it is skipped");
        Seek("/stat");
    }
    Seek("/stats");
}
