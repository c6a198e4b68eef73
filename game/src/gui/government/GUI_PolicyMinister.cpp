/*
 * Shows a department's minister and how that minister alters a policy's money, effects and
 * implementation time. The constructor works out all the texts once, so later changes to the
 * minister or policy do not reach a panel already built. Draw stacks the heading, name and rows
 * from those strings, and an empty money value is its sign to leave that row out. Name wrapping
 * and label fitting are measured at each draw in the font set there.
 */
#include "GUI_PolicyMinister.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Minister.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Minister.h"
#include "SIM_Policy.h"

#include <sstream>

GUI_PolicyMinister::GUI_PolicyMinister(SIM_Minister* minister, SIM_Policy* policy) : PMinister(minister)
{
    PCard = AddNewChild<GUI_Minister>(minister);
    EffectivenessLabel = GTranslation::GetString("GUI_POLICYSUMMARY_EFFECTIVENESS");
    CostLabel = GTranslation::GetString("POLICY_MINISTER_COST");
    IncomeLabel = GTranslation::GetString("POLICY_MINISTER_INCOME");
    Heading = GTranslation::GetString("GUI_POLICYSUMMARY_MINISTER");
    // With no minister the values and both impact labels stay empty, so no figures are drawn.
    if (!minister)
    {
        Name = GTranslation::GetString("GUI_POLICYSUMMARY_NOMINISTER");
    }
    else
    {
        // The minister's competence in this post, from which the model takes the policy's money
        // multipliers.
        EffectivenessValue = SIM_Format("%.0f%%", double(minister->Effectiveness * 100));
        Name = minister->FullName;
        // A policy without a cost at present leaves CostValue empty, and Draw then skips the row.
        // Income works the same way.
        if (policy->GetCost() > 0)
            CostValue = ChangeText(policy->Finance.CostMultiplier);
        if (policy->GetIncome() > 0)
            IncomeValue = ChangeText(policy->Finance.IncomeMultiplier);
        const float m = minister->MinisterialEffect;
        // The magnitude has no sign of its own; the format strings supply it, opposite ways for
        // the two rows. A MinisterialEffect of 1.15 gives "+15%" effect and "-15%" implementation,
        // and 0.9 gives "-10%" and "+10%".
        const double magnitude = m >= 1 ? double(m - 1) * 100 : double(1 - m) * 100;
        // A stronger effect is put in place more slowly, a weaker one sooner.
        EffectImpactValue = SIM_Format(m >= 1 ? "+%.0f%%" : "-%.0f%%", magnitude);
        ImplementationImpactValue = SIM_Format(m >= 1 ? "-%.0f%%" : "+%.0f%%", magnitude);
        EffectImpactLabel = GTranslation::GetString("MINISTER_EFFECT_IMPACT");
        ImplementationImpactLabel = GTranslation::GetString("MINISTER_IMP_IMPACT");
    }
    Background.SetTexture("window_background.dds");
    Background.AddShadow();
}

std::string GUI_PolicyMinister::ChangeText(float multiplier)
{
    const double change = double(multiplier - 1) * 100;
    // A falling multiplier needs no sign in the format because the number brings its own minus.
    return SIM_Format(multiplier >= 1 ? "+%.0f%%" : "%.0f%%", change);
}

void GUI_PolicyMinister::Resize()
{
    PCard->SetPosition(float(Rect.left + CARD_LEFT), float(Rect.top + CARD_TOP),
                       float(Rect.left + CARD_LEFT + CARD_SIZE), float(Rect.top + CARD_TOP + CARD_SIZE));
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

std::vector<std::string> GUI_PolicyMinister::NameLines(const std::string& name, int room)
{
    const LibTextEngine& text = GetTextEngine();
    std::vector<std::string> lines;
    std::istringstream words(name);
    std::string word;
    // Reading by words drops extra spaces, and an empty name gives no lines at all. The first word
    // is taken without measuring. Later ones join the current line while they fit, and once the
    // second line is begun the rest join it regardless of width.
    while (words >> word)
    {
        if (lines.empty())
            lines.push_back(word);
        else if (text.GetStringLength(lines.back() + " " + word) <= room || int(lines.size()) == NAME_LINES)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

void GUI_PolicyMinister::Draw()
{
    Background.Draw();
    DrawChildren();
    APP_Game& game = GetGame();
    // Set before NameLines and the row lengths are measured, as both depend on the current font.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const unsigned grey = game.ColorDarkGrey;
    const RECT& card = PCard->Rect;
    const float nameX = float(card.right + NAME_GAP);
    // The name starts 20 + 72 + 8 = 100 from the panel's left and stops 76 short of its right, so
    // a 300 wide panel leaves it 124.
    const float nameRoom = float(Rect.right - CLOSE_ROOM) - nameX;
    text.AddQueueStringFitted(Heading, nameX, float(card.top + HEADING_Y), grey, 0, LibTextEngine::ALIGN_LEFT,
                              nameRoom);
    float nameY = float(card.top + NAME_Y);
    for (const std::string& line : NameLines(Name, int(nameRoom)))
    {
        // A line that NameLines left wider than the room is fitted to it here.
        text.AddQueueStringFitted(line, nameX, nameY, grey, 0, LibTextEngine::ALIGN_LEFT, nameRoom);
        nameY += NAME_LINE;
    }
    float y = float(card.bottom + ROWS_GAP);
    const float left = float(Rect.left + ROW_INSET), width = float(Rect.right - ROW_INSET) - left;
    // Each call moves y down by one row, so a skipped money row leaves no gap. The value is
    // measured first and the label gets what remains: in a width of 260, a value 40 wide leaves
    // the label 210.
    auto row = [&](const std::string& label, const std::string& value)
    {
        const float room = width - float(text.GetStringLength(value)) - VALUE_GAP;
        text.AddQueueStringFitted(label, left, y, grey, 0, LibTextEngine::ALIGN_LEFT, room);
        text.AddQueueString(value, left, y, grey, width, LibTextEngine::ALIGN_RIGHT);
        y += ROW_HEIGHT;
    };
    row(EffectivenessLabel, EffectivenessValue);
    if (!IncomeValue.empty())
        row(IncomeLabel, IncomeValue);
    if (!CostValue.empty())
        row(CostLabel, CostValue);
    row(EffectImpactLabel, EffectImpactValue);
    row(ImplementationImpactLabel, ImplementationImpactValue);
    text.ProcessTextQueue(-1);
}
