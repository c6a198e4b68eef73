/*
 * Lays out and draws one pressure group's row: badge square, name, then threat bar at the right
 * edge. Initialise fixes the bar's width first, crops the name to what is left and places the
 * sprites, so it has to run again when the rectangle, LabelRoom or the threat changes. Draw only
 * paints that result.
 */
#include "GUI_VoterIntelStrip.h"

#include "APP_Game.h"
#include "LibTextEngine.h"
#include "SIM_PressureGroupBase.h"

#include <algorithm>

bool GUI_VoterIntelStrip::IsExtremist() const
{
    return PGroup->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST;
}

void GUI_VoterIntelStrip::Initialise()
{
    const float w = float(Width), h = float(Height);
    const float bar = BarWidth(w, LabelRoom > 0 ? LabelRoom : NameWidth() + float(LABEL_GAP) + h);
    LibTextEngine& text = GetTextEngine();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float size = text.Size;
    text.Size = size * LABEL_SCALE;
    Label = text.GetCroppedToDots(int((w - float(LABEL_GAP) - h) - bar), PGroup->GUIName);
    text.Size = size;
    const char* picture = IsExtremist() ? EXTREMIST_PICTURE : PROTEST_PICTURE;
    BarBack.SetTexture(picture);
    BarFill.SetTexture(picture);
    const float fill = std::clamp(PGroup->Threat, 0.0f, 1.0f);
    // The texture is cut at the same share as the width below, so the picture is cropped, not
    // squeezed: a threat of 0.25 shows its left quarter.
    BarFill.SetUV(0, 0, fill, 1);
    BarBack.SetVertexColor(BACK_TINT);
    const float middle = float(Rect.top) + h * 0.5f;
    if (IsExtremist())
    {
        Badge.SetTexture(BADGE_PICTURE);
        Badge.SetVertexColor(BADGE_TINT);
        Badge.width = Badge.height = h;
        Badge.PlaceLocal(float(Rect.left) + h * 0.5f, middle);
    }
    BarBack.width = bar;
    BarBack.height = h - float(BAR_INSET);
    BarBack.PlaceLocal(float(Rect.right) - bar * 0.5f, middle);
    const float backLeft = float(Rect.right) - bar;
    // Sprites are placed by their centre. With the bar from 200 to 300 and a fill of 0.25, the
    // centre is 212.5 and the fill spans 200 to 225.
    BarFill.width = fill * bar;
    BarFill.height = h - float(BAR_INSET);
    BarFill.PlaceLocal(backLeft + BarFill.width * 0.5f, middle);
}

float GUI_VoterIntelStrip::NameWidth() const
{
    LibTextEngine& text = GetTextEngine();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float size = text.Size;
    text.Size = size * LABEL_SCALE;
    const float width = float(text.GetStringLength(PGroup->GUIName));
    text.Size = size;
    return width;
}

// In a row 265 wide the upper limit is 132.5 - 30 = 102.5: a need of 100 gives 102.5, 200 gives 65
// and 260 gives 24. The inner max keeps the upper limit from falling below the lower one, which
// std::clamp requires, in rows narrower than 108.
float GUI_VoterIntelStrip::BarWidth(float width, float need)
{
    return std::clamp(width - need, SHORTEST_BAR,
                      std::max(SHORTEST_BAR, width * BAR_SHARE - float(BAR_LESS)));
}

void GUI_VoterIntelStrip::Draw()
{
    BarBack.Draw();
    BarFill.Draw();
    if (IsExtremist())
        Badge.Draw();
    LibTextEngine& text = GetTextEngine();
    const float size = text.Size;
    text.Size = size * LABEL_SCALE;
    text.AddQueueString(Label, float(Rect.left + LABEL_GAP + Height), float(Rect.top + LABEL_DROP),
                        GetGame().ColorBlack, float(Width - LABEL_GAP - Height), LibTextEngine::ALIGN_LEFT);
    text.Size = size;
}
