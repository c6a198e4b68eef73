/*
 * Shows one donor as a card with a portrait, labelled rows, sympathy marks and two bars that grow
 * when first drawn. The constructor copies the donor's texts, Initialise picks the bar colours and
 * creates the marks, and Resize turns the current values into rectangles that Draw then paints.
 * Texts and colours therefore stay as they were at creation, while bar lengths are read again at
 * each Resize. The donor is held by plain pointer and must stay alive as long as the card can be
 * resized. Without a donor only the outline is drawn.
 */
#include "GUI_Donor.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_DonorSympathy.h"
#include "LibTextEngine.h"
#include "SIM_Donor.h"
#include "SIM_SimulationConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
std::string Percent(float value)
{
    // Rounds to a whole percentage: 0.256 becomes "26%".
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", double(value) * 100);
    return text;
}

float QuitLimit()
{
    return SIM_GetSimConfig().Get("DONOR_QUIT_LIMIT");
}

float Finite01(float v)
{
    // The finite test comes first because clamp would let NaN through, and converting NaN to an
    // int pixel position is undefined. Infinity gives 0 as well, not 1.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
} // namespace

GUI_Donor::GUI_Donor(SIM_Donor* donor) : PDonor(donor)
{
    NameLabel = GTranslation::GetString("DONOR_NAME");
    HappinessLabel = GTranslation::GetString("DONOR_HAPPINESS");
    GenerosityLabel = GTranslation::GetString("DONOR_GENEROSITY");
    SympathyLabel = GTranslation::GetString("DONOR_SYMPATHY");
    if (!donor)
        return;
    // A donor without a portrait (the pack has too few) keeps an empty frame: nothing asks the
    // texture registry for an empty name.
    BHasPortrait = !donor->Portrait.empty();
    if (BHasPortrait)
        Portrait.SetTexture(donor->Portrait);
    Name = donor->Name;
    HappinessText = Percent(donor->Happiness);
    GenerosityText = Percent(donor->Generosity);
}

unsigned GUI_Donor::GetColor(float value, bool withQuitLimit)
{
    // Without the quit limit the bands cover the whole range from 0 to 1.
    return ColorAbove(value, withQuitLimit ? QuitLimit() : 0.0f);
}

unsigned GUI_Donor::ColorAbove(float value, float q)
{
    // Splits the range from q to 1 into three equal bands. With q = 0.4 a third is 0.2, so 0.5 is
    // red, 0.7 amber and 0.9 green; anything below q is red too.
    const float third = (1 - q) / 3;
    if (value < q + third)
        return RED;
    if (value < 1 - third)
        return AMBER;
    return GREEN;
}

unsigned GUI_Donor::GenerosityColor(float generosity)
{
    // Fixed thresholds here, not thirds. A value equal to a threshold belongs to the higher band.
    if (generosity < GENEROSITY_LOW)
        return RED;
    if (generosity < GENEROSITY_HIGH)
        return AMBER;
    return GREEN;
}

float GUI_Donor::HappinessShare(float happiness, float quitLimit)
{
    // The share counts from the quit limit, not from zero: happiness 0.7 with a limit of 0.4 gives
    // 0.3 / 0.6, half a bar. Happiness below the limit comes out negative and is clamped to 0.
    const float room = 1 - quitLimit;
    // A limit of 1 or more leaves no room above it: no bar rather than a division by zero.
    if (!(room > 0))
        return 0;
    const float share = (happiness - quitLimit) / room;
    return Finite01(share);
}

void GUI_Donor::Initialise()
{
    if (PDonor)
    {
        GenerosityColour = GenerosityColor(PDonor->Generosity);
        HappinessColour = GetColor(PDonor->Happiness, true);
        SIM_VoterType* groups[2] = {PDonor->PSympathyGroup1, PDonor->PSympathyGroup2};
        for (int k = 0; k < 2; ++k)
        {
            // A missing group leaves its slot null, so a lone second group keeps the lower row.
            if (!groups[k])
                continue;
            PMarks[k] = AddNewChild<GUI_DonorSympathy>(groups[k]);
        }
    }
    // Runs after the marks exist, because Resize is what gives them their places.
    Resize();
}

void GUI_Donor::Resize()
{
    Inner = Rect;
    InflateRect(&Inner, -INSET, -INSET);
    if (PDonor)
    {
        // The portrait is a square whose side follows the card's inner height, centred vertically.
        // PortraitFrame uses the same centre and side, so the empty frame stands where the picture
        // would.
        const int p = (Inner.bottom - PORTRAIT_SPARE) - Inner.top;
        const float cx = float(Inner.left + PORTRAIT_LEFT) + float(p) / 2;
        const float cy = float(Inner.top + Inner.bottom) / 2;
        Portrait.width = float(p);
        Portrait.height = float(p);
        Portrait.PlaceLocal(cx, cy);
        PortraitFrame = RECT{int(cx - float(p) / 2), int(cy - float(p) / 2), int(cx + float(p) / 2),
                             int(cy + float(p) / 2)};
        TextLeft = PortraitFrame.right + COLUMN_GAP;
        const int e = Inner.right - RIGHT_GAP;
        // The values start after the widest label (at the middle at most), so that a long name
        // has the room to stand at the rows' size.
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        LibTextEngine& text = GetTextEngine();
        const float size = text.Size;
        // Measured at the scale Draw uses, or the column would not fit the drawn labels. Size
        // belongs to the shared text engine, so it is put back after measuring.
        text.Size = size * TEXT_SCALE;
        int widest = 0;
        for (const std::string* label : {&NameLabel, &SympathyLabel, &GenerosityLabel, &HappinessLabel})
            widest = std::max(widest, text.GetStringLength(*label));
        text.Size = size;
        // With TextLeft 100 and e 300, a label and gap of 80 put the values at 180; one of 130 is
        // capped at 100, putting them at 200.
        ValueLeft = TextLeft + std::min((e - TextLeft) / 2, widest + VALUE_GAP);
        const float span = float(e - ValueLeft);
        const int y0 = Inner.top + BARS_TOP;
        GenerosityBar = RECT{ValueLeft, y0 + BAR_TOP, int(float(ValueLeft) + Finite01(PDonor->Generosity) * span),
                             y0 + BAR_BOTTOM};
        // Bar and text differ on purpose of scale: at a limit of 0.4, happiness 0.7 reads 70%
        // beside a half-length bar.
        HappinessBar = RECT{ValueLeft, y0 + BAR2_TOP,
                            int(float(ValueLeft) + span * HappinessShare(PDonor->Happiness, QuitLimit())),
                            y0 + BAR2_BOTTOM};
        if (PMarks[0])
            PMarks[0]->SetPosition(float(ValueLeft), float(Inner.top + MARK1_TOP), float(Inner.right),
                                   float(Inner.top + MARK2_TOP));
        if (PMarks[1])
            PMarks[1]->SetPosition(float(ValueLeft), float(Inner.top + MARK2_TOP), float(Inner.right),
                                   float(Inner.top + MARK2_BOTTOM));
    }
    GUI_WindowBase::Resize();
}

void GUI_Donor::Draw()
{
    if (!BVisible)
        return;
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    engine->FrameRect(&Inner, OUTLINE);
    if (!PDonor)
        return;
    DrawChildren();
    // The clock starts at the first visible draw, not at construction, so a card built earlier
    // still shows its whole growth.
    if (!BGrowStarted)
    {
        BGrowStarted = true;
        GrowTimer.StartTimer();
    }
    GrowTimer.Update();
    // Milliseconds become a fraction of GROW_SECONDS. Halfway through, a 100-pixel bar is drawn 50
    // wide; the clamp then holds it at full length.
    const float t = std::clamp(float(GrowTimer.GetTotalTime() / 1000.0) / GROW_SECONDS, 0.0f, 1.0f);
    // Cleared again, since drawing the children may have set a texture and the bars are plain
    // colour.
    engine->SetTexture(nullptr);
    for (const auto& [bar, colour] : {std::pair{HappinessBar, HappinessColour}, std::pair{GenerosityBar, GenerosityColour}})
    {
        RECT grown = bar;
        grown.right = bar.left + int(float(bar.right - bar.left) * t);
        if (grown.right > grown.left)
            engine->FillRect(&grown, colour);
    }
    if (BHasPortrait)
        Portrait.Draw();
    else
    {
        engine->SetTexture(nullptr);
        engine->FrameRect(&PortraitFrame, OUTLINE);
    }

    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const uint32_t black = game.ColorBlack;
    const float x1 = float(TextLeft), x2 = float(ValueLeft), yT = float(Inner.top + TEXT_TOP);
    // The rows lie 20 pixels apart: the font's full size would run each into the next. A long
    // label or name is drawn smaller still rather than into its neighbour or over the edge.
    const float size = text.Size;
    // Must match the scale used for measuring in Resize.
    text.Size = size * TEXT_SCALE;
    const float labelRoom = float(ValueLeft - TextLeft - LABEL_GAP);
    const float valueRoom = float(Inner.right - ValueLeft);
    auto label = [&](const std::string& s, float y)
    { text.AddQueueStringFitted(s, x1, y, black, 0, LibTextEngine::ALIGN_LEFT, labelRoom); };
    auto value = [&](const std::string& s, float y)
    { text.AddQueueStringFitted(s, x2, y, black, 0, LibTextEngine::ALIGN_LEFT, valueRoom); };
    label(NameLabel, yT);
    value(Name, yT);
    // This row has no value text: the sympathy marks, drawn as children, fill its value column.
    label(SympathyLabel, yT + SYMPATHY_ROW);
    label(GenerosityLabel, yT + GENEROSITY_ROW);
    value(GenerosityText, yT + GENEROSITY_ROW);
    label(HappinessLabel, yT + HAPPINESS_ROW);
    value(HappinessText, yT + HAPPINESS_ROW);
    // Without this, the next Draw would scale an already reduced size and the text would shrink
    // every frame.
    text.Size = size;
}
