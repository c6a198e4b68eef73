// Grudges (made anew from their records), events (found by name, with the turns since the last
// one) and the budget figures with their histories.

#include "SIM_SaveSections.h"

#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Simulation.h"

namespace
{
// A grudge as written: it is created whole from these.
struct GrudgeRecord
{
    // SaveGrudges fills this struct by position, so the order of the members matters. Swapping
    // Decay and Value, or the two names, would still compile but would save each under the other's
    // key.
    std::string Name;
    std::string GUIName;
    float Decay = 0;
    float Value = 0;
    std::string Target;
};

// The flag after the text rule tells whether the text must be present: the target passes true, as
// a grudge cannot be made without its neuron, while both names pass false.
const SIM_SaveTable<GrudgeRecord>& GrudgeFields()
{
    using G = GrudgeRecord;
    static const SIM_SaveTable<G> table = {
        // Every grudge acts on a neuron; its names may be empty (a minister's grudges bear the
        // minister's neuron name, which is).
        SIM_Fields::CheckedText<G>("name", &G::Name, GTextRule::ShownText, false, "the grudge's name"),
        SIM_Fields::CheckedText<G>("guiname", &G::GUIName, GTextRule::ShownText, false, "the grudge's shown name"),
        SIM_Fields::Float<G>("decay", &G::Decay),
        SIM_Fields::Float<G>("value", &G::Value),
        SIM_Fields::CheckedText<G>("target", &G::Target, GTextRule::ShownText, true, "the grudge's target"),
    };
    return table;
}

// The event's name is missing from this table on purpose. LoadEvents has to read it first to find
// the event that these fields then fill.
const SIM_SaveTable<SIM_Event>& EventFields()
{
    using E = SIM_Event;
    // The triggered flag is brought to 0 or 1 in both directions: a saved 5 loads as 1, and a
    // saved 0 stays 0.
    static const SIM_SaveTable<E> table = {
        SIM_Fields::Float<E>("Value", &E::Value),
        SIM_Fields::Custom<E>(
            "triggered",
            [](SIM_SaveGame& w, const char* k, const E& r) { w.SaveKeyValue(k, r.Triggered ? 1 : 0); },
            [](SIM_LoadGame& l, const char* k, E& r) { r.Triggered = l.ReadInt(k) != 0 ? 1 : 0; }),
    };
    return table;
}

// The seven current figures are stored under the bare keys "0" to "6". The number is the figure's
// identity in the file, so a new figure needs a new key and must not shift the old ones.
const SIM_SaveTable<SIM_FinanceManager>& FinanceFields()
{
    using F = SIM_FinanceManager;
    static const SIM_SaveTable<F> table = {
        SIM_Fields::Float<F>("0", &F::Balance),
        SIM_Fields::Float<F>("1", &F::Expenditure),
        SIM_Fields::Float<F>("2", &F::Income),
        SIM_Fields::Float<F>("3", &F::InterestRate),
        SIM_Fields::Float<F>("4", &F::InterestPayment),
        SIM_Fields::Float<F>("5", &F::Debt),
        SIM_Fields::Float<F>("6", &F::DebtRatio),
        // Income and spending are sums of amounts that are never below 0; a debt is negative
        // when it is savings.
        SIM_Fields::FloatList<F>("incomehist", &F::IncomeHistory, 3, SIM_ValueRange{0, F::MONEY_LIMIT}),
        SIM_Fields::FloatList<F>("exphist", &F::ExpenditureHistory, 3, SIM_ValueRange{0, F::MONEY_LIMIT}),
        SIM_Fields::FloatList<F>("debthist", &F::DebtHistory, 3, SIM_ValueRange{-F::MONEY_LIMIT, F::MONEY_LIMIT}),
        SIM_Fields::FloatList<F>("inthist", &F::InterestRateHistory, 3,
                                 []
                                 {
                                     // The range is passed as a function because this table is
                                     // built just once: a plain value would freeze the limits that
                                     // held at that moment.
                                     SIM_ValueRange range;
                                     SIM_GetFinanceManager().InterestRateRange(range.Lowest, range.Highest);
                                     return range;
                                 }),
        SIM_Fields::Ranged<F>("creditrating", &F::CreditRating, F::RATING_AAA, F::RATING_C),
        SIM_Fields::Int<F>("turns_since_credit", &F::RatingTurnCounter),
    };
    return table;
}
} // namespace

void SIM_SaveGame::SaveGrudges()
{
    SaveString("<grudges>");
    for (const SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
    {
        // The grudge is copied into a record so that saving and loading share one table. The
        // record is also all that LoadGrudges needs to create the grudge again.
        const GrudgeRecord record{grudge->Name, grudge->GUIName, grudge->Decay, grudge->Value,
                                  grudge->Target};
        SaveString("<grudge>");
        SIM_SaveFields(*this, GrudgeFields(), record);
        SaveString("</grudge>");
    }
    SaveString("</grudges>");
}

// Grudges are added to those the manager already holds; nothing is cleared here. The target
// neurons must exist by now, and this must run before LoadMinisters, which searches the manager's
// list for the grudges bearing each serving minister's name.
void SIM_LoadGame::LoadGrudges()
{
    Seek("grudges");
    while (CheckNextTag("grudge"))
    {
        Seek("grudge");
        GrudgeRecord record;
        SIM_LoadFields(*this, GrudgeFields(), record);
        // The whole record has been read before this test, so skipping a grudge leaves the reader
        // in the right place for the closing tag. Note the order of the call's arguments: shown
        // name before name, and value before decay, unlike the record.
        if (!SIM_GetSimulation().GetNeuronByName(record.Target))
            ReportSkipped("ptarget", "Saved grudge [" + record.GUIName + "] acts on [" + record.Target +
                                         "], which the game does not have; the grudge is skipped");
        else
            SIM_GetGrudgeManager().SCR_CreateGrudge(record.GUIName, record.Name, record.Target, record.Value,
                                                    record.Decay);
        Seek("/grudge");
    }
    Seek("/grudges");
}

void SIM_SaveGame::SaveEvents()
{
    SaveString("<events>");
    // The counter is stored inside the section but ahead of the first event, and LoadEvents reads
    // it before it starts looking for events.
    SaveKeyValue("turnssincelastevent", SIM_GetEventManager().TurnsSinceLastEvent);
    for (const SIM_Event* event : SIM_GetEventManager().Events)
    {
        SaveString("<event>");
        SaveKeyValue("name", event->Name);
        SIM_SaveFields(*this, EventFields(), *event);
        SaveString("</event>");
    }
    SaveString("</events>");
}

void SIM_LoadGame::LoadEvents()
{
    Seek("events");
    SIM_EventManager& events = SIM_GetEventManager();
    LoadInt(&events.TurnsSinceLastEvent, "turnssincelastevent");
    while (CheckNextTag("event"))
    {
        Seek("event");
        // The name passes through FixupGermanName before the lookup, so the search and the skip
        // report both use the adjusted name.
        const std::string name = FixupGermanName(ReadText("name", false));
        if (SIM_Event* event = events.GetEvent(name))
            SIM_LoadFields(*this, EventFields(), *event);
        else
        {
            ReportSkipped("pevent",
                          "Saved event [" + name + "] is not in the game's data; its record is skipped");
            // The fields of an unknown event have not been read, so the reader is moved beyond the
            // whole record. The "continue" then matters: the closing tag is already behind, and
            // the seek below would look for another one.
            SkipPast("/event");
            continue;
        }
        Seek("/event");
    }
    Seek("/events");
}

void SIM_SaveGame::SaveFinance()
{
    SaveString("<finances>");
    SIM_SaveFields(*this, FinanceFields(), SIM_GetFinanceManager());
    SaveString("</finances>");
}

void SIM_LoadGame::LoadFinances()
{
    Seek("finances");
    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    SIM_LoadFields(*this, FinanceFields(), finance);
    // The peak is not in the file but worked out from the histories, so this has to follow the
    // loading of the fields.
    finance.CalculateHistoryPeak();
    Seek("/finances");
}
