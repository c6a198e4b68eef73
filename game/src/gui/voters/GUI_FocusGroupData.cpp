#include "GUI_FocusGroupData.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Party.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_Voter.h"
#include "Utilities.h"

namespace
{
constexpr const char* LABEL_KEYS[GUI_FocusGroupData::FACT_COUNT] = {
    "GUI_VOTER_NAME",       "GUI_VOTER_OPINION", "GUI_VOTER_PARTY",
    "GUI_VOTER_VOTECHANCE", "GUI_VOTER_INCOME",  "GUI_VOTER_PRESSUREGROUP"};
// Name, opinion and party in the first pair of columns; pressure groups, vote chance and income
// in the second, each top to bottom.
constexpr GUI_FocusGroupData::FACT LEFT_FACTS[3] = {
    GUI_FocusGroupData::FACT_NAME, GUI_FocusGroupData::FACT_OPINION, GUI_FocusGroupData::FACT_PARTY};
constexpr GUI_FocusGroupData::FACT RIGHT_FACTS[3] = {GUI_FocusGroupData::FACT_PRESSUREGROUP,
                                                     GUI_FocusGroupData::FACT_VOTECHANCE,
                                                     GUI_FocusGroupData::FACT_INCOME};
} // namespace

GUI_FocusGroupData::GUI_FocusGroupData()
{
    for (int i = 0; i < FACT_COUNT; ++i)
        Labels[i] = GTranslation::GetString(LABEL_KEYS[i]);
    BSolid = false;
    BRaiseOnClick = false;
}

void GUI_FocusGroupData::SetVoter(SIM_Voter* voter)
{
    PVoter = voter;
    for (std::string& value : Values)
        value.clear();
    if (voter)
    {
        const std::string none = GTranslation::GetString("GUI_VOTER_PARTY_NONE");
        Values[FACT_OPINION] = GTranslation::GetValueName(voter->Approval, OPINION_SECTION);
        // Worked out for the showing: the screen leaves the voter as the model left it.
        Values[FACT_VOTECHANCE] = SIM_Format("%.0f%%", double(voter->GetVoteChance()) * 100);
        Values[FACT_PARTY] = voter->PParty ? voter->PParty->Name : none;
        std::string groups;
        for (const SIM_PressureGroupBase* group : voter->Organisations)
        {
            if (!group)
                continue;
            if (!groups.empty())
                groups += ", ";
            groups += group->GUIName;
        }
        Values[FACT_PRESSUREGROUP] = groups.empty() ? none : groups;
        Values[FACT_NAME] = voter->GetFullName();
        const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
        const double low = mission ? mission->MinIncome : 0, high = mission ? mission->MaxIncome : 0;
        const long income = long(low + double(voter->Income) * (high - low));
        // The missions' currencies carry the space that GetGUIAmount puts before a number.
        std::string currency = mission ? mission->Currency : "";
        while (!currency.empty() && currency.back() == ' ')
            currency.pop_back();
        Values[FACT_INCOME] = SIM_Format("%s %s", currency.c_str(), NumToDelimitedChar(income).c_str());
    }
    Resize();
}

void GUI_FocusGroupData::Resize()
{
    GetGame().SetFont(APP_Game::FONT_BOLD);
    LibTextEngine& text = GetTextEngine();
    const int room = Width / 4 - CROP_MARGIN;
    for (int i = 0; i < FACT_COUNT; ++i)
    {
        CroppedLabels[i] = text.GetCroppedToDots(room, Labels[i]);
        CroppedValues[i] = text.GetCroppedToDots(room, Values[i]);
    }
    GUI_WindowBase::Resize();
}

void GUI_FocusGroupData::Draw()
{
    if (PVoter)
    {
        GetGame().SetFont(APP_Game::FONT_BOLD);
        LibTextEngine& text = GetTextEngine();
        GEngine* engine = GEngine::GetEngine();
        engine->ClipViewport(Rect);
        const int q = Width / 4;
        const float l = float(Rect.left), t = float(Rect.top);
        for (int row = 0; row < 3; ++row)
        {
            const float y = t + float(row * LINE_HEIGHT);
            const FACT a = LEFT_FACTS[row], b = RIGHT_FACTS[row];
            text.AddQueueString(CroppedLabels[a], l, y, TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT);
            text.AddQueueString(CroppedValues[a], l + float(q), y, TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT);
            text.AddQueueString(CroppedLabels[b], l + float(2 * q), y, TEXT_COLOUR, 0,
                                LibTextEngine::ALIGN_LEFT);
            text.AddQueueString(CroppedValues[b], l + float(3 * q), y, TEXT_COLOUR, 0,
                                LibTextEngine::ALIGN_LEFT);
        }
        text.ProcessTextQueue(-1);
        engine->RestoreViewport();
    }
    DrawChildren();
}
