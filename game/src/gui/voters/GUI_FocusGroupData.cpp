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

#include <algorithm>

namespace
{
constexpr const char* LABEL_KEYS[GUI_FocusGroupData::FACT_COUNT] = {
    "GUI_VOTER_NAME",       "GUI_VOTER_OPINION", "GUI_VOTER_PARTY",
    "GUI_VOTER_VOTECHANCE", "GUI_VOTER_INCOME",  "GUI_VOTER_PRESSUREGROUP"};
// Name, opinion and party in the first pair of columns; pressure groups, vote chance and income
// in the second, each top to bottom.
constexpr int ROWS = 3;
constexpr GUI_FocusGroupData::FACT LEFT_FACTS[ROWS] = {
    GUI_FocusGroupData::FACT_NAME, GUI_FocusGroupData::FACT_OPINION, GUI_FocusGroupData::FACT_PARTY};
constexpr GUI_FocusGroupData::FACT RIGHT_FACTS[ROWS] = {GUI_FocusGroupData::FACT_PRESSUREGROUP,
                                                        GUI_FocusGroupData::FACT_VOTECHANCE,
                                                        GUI_FocusGroupData::FACT_INCOME};
constexpr const GUI_FocusGroupData::FACT* HALF_FACTS[GUI_FocusGroupData::HALVES] = {LEFT_FACTS, RIGHT_FACTS};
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
    const float size = text.Size;
    // The widest text of a column of the given facts at a share of the font's size, with the
    // gap to the next column.
    auto widest = [&](const FACT* facts, const std::string* texts, float scale)
    {
        text.Size = size * scale;
        int width = 0;
        for (int row = 0; row < ROWS; ++row)
            width = std::max(width, text.GetStringLength(texts[facts[row]]) + CROP_MARGIN);
        text.Size = size;
        return width;
    };
    // Each label column as wide as its labels (a quarter at most); the first values as wide as
    // theirs, leaving the second values the room of their vote chance and income (a list of
    // pressure groups may still end in "...").
    const int firstLabels = std::min(widest(LEFT_FACTS, Labels, LABEL_SCALE), Width / LABEL_SHARE);
    const int secondLabels = std::min(widest(RIGHT_FACTS, Labels, LABEL_SCALE), Width / LABEL_SHARE);
    const int figures =
        std::max(text.GetStringLength(Values[FACT_VOTECHANCE]), text.GetStringLength(Values[FACT_INCOME])) +
        CROP_MARGIN;
    const int second =
        std::min(firstLabels + widest(LEFT_FACTS, Values, 1.0f), Width - secondLabels - figures);
    ColumnLeft[0] = 0;
    ColumnLeft[1] = firstLabels;
    ColumnLeft[2] = std::max(second, firstLabels);
    ColumnLeft[3] = ColumnLeft[2] + secondLabels;
    for (int side = 0; side < HALVES; ++side)
    {
        const int labelRoom = ColumnLeft[2 * side + 1] - ColumnLeft[2 * side] - CROP_MARGIN;
        const int valueRoom = (side == 0 ? ColumnLeft[2] : Width) - ColumnLeft[2 * side + 1] - CROP_MARGIN;
        for (int row = 0; row < ROWS; ++row)
        {
            const FACT fact = HALF_FACTS[side][row];
            CroppedValues[fact] = text.GetCroppedToDots(valueRoom, Values[fact]);
            text.Size = size * LABEL_SCALE;
            CroppedLabels[fact] = text.GetCroppedToDots(labelRoom, Labels[fact]);
            text.Size = size;
        }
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
        for (int side = 0; side < HALVES; ++side)
        {
            for (int row = 0; row < ROWS; ++row)
            {
                const float y = float(Rect.top + row * LINE_HEIGHT);
                const FACT fact = HALF_FACTS[side][row];
                const float size = text.Size;
                text.Size = size * LABEL_SCALE;
                text.AddQueueString(CroppedLabels[fact], float(Rect.left + ColumnLeft[2 * side]),
                                    y + float(LABEL_DROP), TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT);
                text.Size = size;
                text.AddQueueString(CroppedValues[fact], float(Rect.left + ColumnLeft[2 * side + 1]), y,
                                    TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT);
            }
        }
        text.ProcessTextQueue(-1);
        engine->RestoreViewport();
    }
    DrawChildren();
}
