// The game-wide objects: the election timer, the polls, the pressure groups with the last
// attack's turn, the nine hidden global neurons, the world economy, and the turn counter with
// political capital and the values inherited at the start of the game.

#include "SIM_SaveSections.h"

#include "SIM_AttackManager.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_GlobalEconomy.h"
#include "SIM_MissionOptions.h"
#include "SIM_Neuron.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PollsManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_Simulation.h"
#include "SIM_Statistics.h"

#include <algorithm>
#include <iterator>

namespace
{
// The table is a function-local static, built on the first call and shared by SaveElections and
// LoadElection, so both sides use the same keys in the same order. Renaming or reordering an entry
// changes the file format.
const SIM_SaveTable<SIM_ElectionManager>& ElectionFields()
{
    using E = SIM_ElectionManager;
    static const SIM_SaveTable<E> table = {
        SIM_Fields::Int<E>("turnsuntilelection", &E::TurnsUntilElection),
        SIM_Fields::Int<E>("currentterm", &E::CurrentTerm),
    };
    return table;
}

// One table serves both SavePolls and LoadPolls. The history's range lies a little outside 0 to 1,
// so a new game's noisy share such as 1.01 still falls within it.
const SIM_SaveTable<SIM_PollsManager>& PollFields()
{
    using P = SIM_PollsManager;
    static const SIM_SaveTable<P> table = {
        SIM_Fields::Float<P>("potentialvoterate", &P::PotentialVoteRate),
        SIM_Fields::Float<P>("peakvoterate", &P::PeakVoteRate),
        // Shares of the voters, a new game's with up to 0.02 of noise either side.
        SIM_Fields::FloatList<P>("history", &P::VoteRateHistory, 6, SIM_ValueRange{-0.02f, 1.02f}),
    };
    return table;
}

// These are the fields of one group. The group's name is not among them: the named-record helpers
// deal with it, since it is what finds the group on loading.
const SIM_SaveTable<SIM_PressureGroupBase>& PressureGroupFields()
{
    using G = SIM_PressureGroupBase;
    // The status limits are enumerators, so they rely on TREND_ROSE being the lowest trend and
    // TREND_UNCHANGED the highest. A new trend outside that span would need the limits moved.
    static const SIM_SaveTable<G> table = {
        SIM_Fields::Ranged<G>("status", &G::Trend, G::TREND_ROSE, G::TREND_UNCHANGED),
        SIM_Fields::Count<G>("memberslastturn", &G::MembersLastTurn),
        SIM_Fields::Float<G>("threat", &G::Threat),
        SIM_Fields::Float<G>("rawstrength", &G::Strength),
    };
    return table;
}

// Slot i's value under "i" and its history under "i_hist"; the slot order is the format's.
const SIM_SaveTable<SIM_Simulation>& SimulationFields()
{
    // Both key arrays are sized by NUM_GLOBALS. If that constant grew without new keys here, the
    // extra entries would be null pointers and not a compile error, so the three must change
    // together.
    static const char* const VALUE_KEYS[SIM_Simulation::NUM_GLOBALS] = {"0", "1", "2", "3", "4",
                                                                        "5", "6", "7", "8"};
    static const char* const HISTORY_KEYS[SIM_Simulation::NUM_GLOBALS] = {
        "0_hist", "1_hist", "2_hist", "3_hist", "4_hist", "5_hist", "6_hist", "7_hist", "8_hist"};
    // A lambda called on the spot fills the table once, which lets the table itself be const. The
    // entries alternate: "0", "0_hist", "1", "1_hist" and so on, so a slot's value stands before
    // its history.
    static const SIM_SaveTable<SIM_Simulation> table = []
    {
        SIM_SaveTable<SIM_Simulation> fields;
        for (int slot = 0; slot < SIM_Simulation::NUM_GLOBALS; ++slot)
        {
            // The slot is captured by value because these functions run long after the loop
            // variable is gone.
            fields.push_back(SIM_Fields::Custom<SIM_Simulation>(
                VALUE_KEYS[slot],
                [slot](SIM_SaveGame& w, const char* k, const SIM_Simulation& r)
                {
                    // An empty slot is written as 0, so its key is in the file whether or not the
                    // slot has a neuron.
                    const SIM_Neuron* global = r.Globals[slot];
                    w.SaveKeyValue(k, global ? global->Value : 0.0f);
                },
                [slot](SIM_LoadGame& l, const char* k, SIM_Simulation& r)
                {
                    // The value is read before the slot is looked at, so the key is taken from the
                    // file even when there is no neuron to receive it.
                    const float value = l.ReadFloat(k);
                    if (SIM_Neuron* global = r.Globals[slot])
                        global->Value = value;
                }));
            fields.push_back(SIM_Fields::Custom<SIM_Simulation>(
                HISTORY_KEYS[slot],
                [slot](SIM_SaveGame& w, const char* k, const SIM_Simulation& r)
                {
                    if (const SIM_Neuron* global = r.Globals[slot])
                        w.SaveHistory(global, k);
                    else
                    {
                        // An empty slot gets a full-length list of zeros, which keeps the set of
                        // keys the same in every save.
                        static const float none[SIM_Neuron::HISTORY_SIZE] = {};
                        w.SaveRawValue(k, w.FloatList(none, SIM_Neuron::HISTORY_SIZE, 3));
                    }
                },
                [slot](SIM_LoadGame& l, const char* k, SIM_Simulation& r)
                {
                    SIM_Neuron* global = r.Globals[slot];
                    if (!global)
                        return;
                    // The history goes straight into the neuron the model already made; nothing
                    // here creates a global.
                    l.LoadHistory(global, k);
                    // The file holds no active flags for these: a global is active or not for the
                    // whole game, as the model makes it, and its links average only the turns
                    // their source was active.
                    std::fill(std::begin(global->ActiveHistory), std::end(global->ActiveHistory),
                              global->BActive);
                    // This comes last because it needs the restored state: the slot's value was
                    // set by the table entry before this one, and the history and active flags
                    // just above.
                    global->UpdateOutputs();
                }));
        }
        return fields;
    }();
    return table;
}

const SIM_SaveTable<SIM_GlobalEconomy>& EconomyFields()
{
    using E = SIM_GlobalEconomy;
    static const SIM_SaveTable<E> table = {
        SIM_Fields::Float<E>("pos", &E::Position),
        SIM_Fields::Float<E>("years", &E::CycleLength),
        SIM_Fields::Float<E>("intens", &E::Intensity),
    };
    return table;
}

// The turn is limited to 0 and up, as no turn comes before the first. The same upper limit,
// WHOLE_LIMIT, bounds the minister pool's counters.
const SIM_SaveTable<SIM_Gameplay>& GameplayFields()
{
    using G = SIM_Gameplay;
    static const SIM_SaveTable<G> table = {
        SIM_Fields::Ranged<G>("currentturn", &G::CurrentTurn, 0, SIM_LoadGame::WHOLE_LIMIT),
    };
    return table;
}

const SIM_SaveTable<SIM_PoliticalCapital>& CapitalFields()
{
    using C = SIM_PoliticalCapital;
    static const SIM_SaveTable<C> table = {
        SIM_Fields::Int<C>("points", &C::CurrentPoints),
        SIM_Fields::Int<C>("max", &C::Maximum),
    };
    return table;
}

// This table describes one inherited value, not the list. SaveGameplay and LoadGameplay apply it
// once for each "ival" record.
const SIM_SaveTable<SIM_Gameplay::InheritedValue>& InheritedFields()
{
    using I = SIM_Gameplay::InheritedValue;
    static const SIM_SaveTable<I> table = {
        SIM_Fields::Text<I>("name", &I::Name),
        SIM_Fields::Float<I>("val", &I::Value),
    };
    return table;
}
} // namespace

void SIM_SaveGame::SaveElections()
{
    SaveString("<election>");
    SIM_SaveFields(*this, ElectionFields(), SIM_GetElections());
    SaveString("</election>");
}

// The election state is first set as for a new term, then the saved fields are laid over it. The
// mission options must already be those of the loaded game, since the term length and limit are
// taken from them and not from this section.
void SIM_LoadGame::LoadElection()
{
    Seek("election");
    // As a new term starts, but the lifetime statistics file is not written from here: the two
    // statistics of the term come back with the statistics section.
    SIM_ElectionManager& election = SIM_GetElections();
    const SIM_MissionOptions& options = SIM_GetMissionOptions();
    election.TermLength = options.TermLength;
    election.TermLimit = options.TermLimit;
    // These two are starting values: both are in ElectionFields, so the saved countdown and term
    // replace them below. TermLength and TermLimit are not in the table and keep what the options
    // gave.
    election.TurnsUntilElection = election.TermLength;
    election.CurrentTerm = 0;
    SIM_Statistics& statistics = SIM_GetStatistics();
    // Both term statistics are zeroed here, so this must run before LoadStats; the other way
    // round, the zeros would wipe out the restored figures. They also stand as the values for a
    // save that has no statistics section.
    statistics.RestoreStatistic("MINISTERS_FIRED_PER_TERM", 0);
    statistics.RestoreStatistic("ELECTIONS_APATHY", 0);
    SIM_LoadFields(*this, ElectionFields(), election);
    Seek("/election");
}

void SIM_SaveGame::SavePolls()
{
    SaveString("<polls>");
    SIM_SaveFields(*this, PollFields(), SIM_GetPollsManager());
    SaveString("</polls>");
}

void SIM_LoadGame::LoadPolls()
{
    Seek("polls");
    SIM_LoadFields(*this, PollFields(), SIM_GetPollsManager());
    Seek("/polls");
}

void SIM_SaveGame::SavePressureGroups()
{
    // The last attack's turn is written ahead of the group list, outside its tags.
    // LoadPressureGroups tests for it at that same place, so the two must stay in step.
    SaveKeyValue("lastattack", SIM_GetAttackManager().LastAttackTurn);
    SIM_SaveNamedRecords(*this, "pressuregroups", "pressuregroup", SIM_GetPressureGroups().Groups,
                         PressureGroupFields());
}

void SIM_LoadGame::LoadPressureGroups()
{
    // Older saves have no last attack: the turn then stays as the new model set it.
    if (CheckNextTag("lastattack"))
        LoadInt(&SIM_GetAttackManager().LastAttackTurn, "lastattack");
    // Groups are found by name among those the model already has, so they must exist before this
    // runs. The empty function means that a group needs no further work once its fields are read.
    SIM_LoadNamedRecords(
        *this, "pressuregroups", "pressuregroup", PressureGroupFields(),
        [](const std::string& name) { return SIM_GetPressureGroups().GetGroup(name); },
        [](SIM_PressureGroupBase&) {}, "pgroup");
}

void SIM_SaveGame::SaveSimulation()
{
    SaveString("<simulation>");
    SIM_SaveFields(*this, SimulationFields(), SIM_GetSimulation());
    SaveString("</simulation>");
}

// The values go into the existing global neurons, so the model has to be built before this section
// is read.
void SIM_LoadGame::LoadSimulation()
{
    Seek("simulation");
    SIM_LoadFields(*this, SimulationFields(), SIM_GetSimulation());
    Seek("/simulation");
}

void SIM_SaveGame::SaveGlobalEconomy()
{
    SaveString("<globaleconomy>");
    SIM_SaveFields(*this, EconomyFields(), SIM_GetGlobalEconomy());
    SaveString("</globaleconomy>");
}

void SIM_LoadGame::LoadGlobalEconomy()
{
    Seek("globaleconomy");
    SIM_LoadFields(*this, EconomyFields(), SIM_GetGlobalEconomy());
    Seek("/globaleconomy");
}

// Three sections are written one after the other: the turn, the political capital and the
// inherited values. LoadGameplay seeks them in this same order.
void SIM_SaveGame::SaveGameplay()
{
    const SIM_Gameplay& gameplay = SIM_GetGameplay();
    SaveString("<gameplay>");
    SIM_SaveFields(*this, GameplayFields(), gameplay);
    SaveString("</gameplay>");
    SaveString("<politicalcapital>");
    SIM_SaveFields(*this, CapitalFields(), SIM_GetPoliticalCapital());
    SaveString("</politicalcapital>");
    SaveString("<inherited>");
    for (const SIM_Gameplay::InheritedValue& value : gameplay.InheritedValues)
    {
        SaveString("<ival>");
        SIM_SaveFields(*this, InheritedFields(), value);
        SaveString("</ival>");
    }
    SaveString("</inherited>");
}

void SIM_LoadGame::LoadGameplay()
{
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    Seek("gameplay");
    SIM_LoadFields(*this, GameplayFields(), gameplay);
    Seek("/gameplay");
    Seek("politicalcapital");
    SIM_LoadFields(*this, CapitalFields(), SIM_GetPoliticalCapital());
    Seek("/politicalcapital");
    // The loop below appends, so the list is emptied first; otherwise values already held would
    // stay beside the loaded ones.
    gameplay.InheritedValues.clear();
    Seek("inherited");
    // No count is stored: the loop runs as long as another "ival" comes next. With two records it
    // appends two values, and with an empty section it leaves the list empty.
    while (CheckNextTag("ival"))
    {
        Seek("ival");
        // A fresh value is made on each pass, so nothing carries over from the record before.
        SIM_Gameplay::InheritedValue value;
        SIM_LoadFields(*this, InheritedFields(), value);
        gameplay.InheritedValues.push_back(value);
        Seek("/ival");
    }
    Seek("/inherited");
}
