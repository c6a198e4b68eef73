/*
 * Shows one link of the simulation as a row with a name, a bar and an inertia figure, and opens
 * the named neuron's details on a click. The constructor picks the neuron and the bar's mode, then
 * SetValues stores clamped values, their colours and the tooltip text. Initialise has to follow
 * once the rectangle is set, since it derives the bar, label and tooltip areas from it. Signed
 * bars are laid out again in every Draw from the stored values, while multiplier bars keep the
 * layout Initialise gave them. ProcessInput sets the highlight that Draw shows, and CheckClick may
 * end with the strip deleted.
 */
#include "GUI_EffectStrip.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ChangeSense.h"
#include "GUI_FeatureManager.h"
#include "GUI_Game.h"
#include "GUI_Inertia.h"
#include "GUI_InputManager.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_PolicyDetails.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_VoterDetails.h"
#include "LibTextEngine.h"
#include "SIM_DilemmaManager.h"
#include "SIM_EventManager.h"
#include "SIM_Grudge.h"
#include "SIM_MinisterManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"

#include <algorithm>
#include <cstdio>

namespace
{
// A texture rectangle in fractions of the texture. U0 may be greater than U1, which draws the
// piece turned left to right, as TURNED_CAP_UV does.
struct UV
{
    float U0, V0, U1, V1;
};
// The background and each bar are three pieces: a start, a stretched middle, an end.
constexpr int PIECES = 3;
// In a texture 32 texels high, 0.8125 covers 26 of them, which is BACKGROUND_HEIGHT, so the piece
// is not scaled vertically. The bar's 0.65625 gives 21 (BAR_HEIGHT) and the icon's 0.6875 gives 22
// (ICON_SIZE) in the same way, so change these fractions and those sizes together.
constexpr UV BACKGROUND_UV[PIECES] = {{0, 0, 0.25f, 0.8125f}, {0.25f, 0, 0.5f, 0.8125f}, {0.75f, 0, 1, 0.8125f}};
// The signed bar's start piece, body and end cap.
constexpr UV BAR_UV[PIECES] = {{0, 0, 0.125f, 0.65625f}, {0.25f, 0, 0.5f, 0.65625f}, {0.5f, 0, 1, 0.65625f}};
// The multiplier bar starts with the end cap turned round.
constexpr UV TURNED_CAP_UV{1, 0, 0.5f, 0.65625f};
constexpr UV ICON_UV{0, 0, 0.6875f, 0.6875f};

// The mark may stand anywhere in the name, as in "grudge_manifesto_pledge_3". A null host is
// simply no pledge.
bool IsPledgeGrudge(const SIM_Neuron* host)
{
    return host && host->Type == NEURON_GRUDGE &&
           host->Name.find(GUI_EffectStrip::PLEDGE_MARK) != std::string::npos;
}

// Takes the centre of the sprite, not its corner. The size has to be set before PlaceLocal, and
// the snapping to pixels comes last because it adjusts the corners just placed: a width of 4
// centred on 452 ends with corners at 450.5 and 454.5.
void Place(BaseSprite& sprite, float width, float height, float cx, float cy)
{
    sprite.width = width;
    sprite.height = height;
    sprite.PlaceLocal(cx, cy);
    sprite.ClampTexelsToPixels();
}
} // namespace

// The order matters here: SetValues needs DisplayMode for the colours, and both tooltips and their
// two captions for the text, so all of these are set up before it is called.
GUI_EffectStrip::GUI_EffectStrip(SIM_NeuralEffect* link, bool showHost, bool invert)
    : PEffect(link), BShowHost(showHost), BInvert(invert)
{
    for (LibColor* colour : {&CurrentTop, &CurrentBottom, &FinalTop, &FinalBottom})
        *colour = LibColor(255, 255, 255, 255);
    PTargetNeuron = showHost ? link->PHost : link->PTarget;
    GAssert(PTargetNeuron != nullptr, "GUI_EffectStrip", 98, "%s", "PTargetNeuron");
    DisplayMode = PTargetNeuron && PTargetNeuron->Mode == 1 ? MODE_MULTIPLY : MODE_SIGNED;
    // A policy's money neuron is named after its policy, so "Tax_income" leads to the policy
    // "Tax". Without the suffix, find gives npos and the whole name is looked up. The flag on the
    // policy then overrides the mode taken from the neuron.
    if (link->PTarget && link->PTarget->Type == NEURON_POLICY_MONEY)
    {
        const std::string& name = link->PTarget->Name;
        const SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(name.substr(0, name.find("_income")));
        if (policy && policy->IsFlagSet("MULTIPLYINCOME"))
            DisplayMode = MODE_MULTIPLY;
    }
    // CheckClick passes this name to the feature manager to ask whether the strip may be used.
    SetName(NAME_PREFIX + (PTargetNeuron ? PTargetNeuron->Name : std::string()));
    const std::string fullName = PTargetNeuron ? PTargetNeuron->GUIName : std::string();
    PTooltips[0] = new GUI_Tooltip(fullName.c_str(), TOOLTIP_DELAY);
    PTooltips[1] = new GUI_Tooltip("", TOOLTIP_DELAY);
    for (GUI_Tooltip* tooltip : PTooltips)
        tooltip->BAutoPosition = 1;
    CurrentText = GTranslation::GetString("EFFECTSRIP_CURRENT");
    FinalText = GTranslation::GetString("EFFECTSTRIP_FINAL");

    const float v = BInvert ? -link->GetEffect() : link->GetEffect();
    // Forced, because both stored values start at 0: an effect of 0 would otherwise count as no
    // change and leave the bars white and the value tooltip empty.
    SetValues(v, v, true);
    Label = fullName;

    BackgroundTexture.SetTexture(BACKGROUND_TEXTURE);
    HighlightTexture.SetTexture(BACKGROUND_TEXTURE);
    BarTexture.SetTexture(BAR_TEXTURE);
    for (int k = 0; k < PIECES; ++k)
    {
        const UV& uv = BACKGROUND_UV[k];
        // The loop relies on the left, middle and right entries of SPRITES following one another
        // in the same order as BACKGROUND_UV.
        Sprites[BG_LEFT + k].SetUV(uv.U0, uv.V0, uv.U1, uv.V1);
        Sprites[SHADE_LEFT + k].SetUV(uv.U0, uv.V0, uv.U1, uv.V1);
        Sprites[SHADE_LEFT + k].SetVertexColor(SHADE_COLOUR);
        Sprites[BG_LEFT + k].height = BACKGROUND_HEIGHT;
    }
    Sprites[BG_LEFT].width = Sprites[BG_RIGHT].width = CAP_WIDTH;
    for (int k = CURRENT_START; k <= FINAL_END; ++k)
        Sprites[k].height = BAR_HEIGHT;
    PInertia = AddNewChild<GUI_Inertia>(link->InertialDrag);

    CalculateClickable();
    UpdateTooltips();
    // Until here both values equal the present effect. An active policy has a setting it may still
    // be moving towards, so its final value is replaced by the prediction.
    if (link->PHost && link->PHost->Type == NEURON_POLICY && link->PHost->BActive)
        UpdateEffect();

    // The first match wins, and what the link changes is asked before what causes it: a grudge
    // acting on a group's income gets the income icon, not the one for its event or dilemma.
    const char* icon = nullptr;
    const SIM_Neuron* target = link->PTarget;
    const SIM_Neuron* host = link->PHost;
    if (target && (target->Type == NEURON_POLICY_MONEY || target->Type == NEURON_GROUP_INCOME))
        icon = ICON_INCOME;
    else if (target && (target->Type == NEURON_GROUP_FREQUENCY || target->Name == "_global_socialism" ||
                        target->Name == "_global_liberalism"))
        icon = ICON_MEMBERSHIP;
    else if (host && host->Type == NEURON_GRUDGE)
    {
        const auto* grudge = dynamic_cast<const SIM_Grudge*>(host);
        if (grudge && SIM_GetMinisters().IsMinisterialGrudge(grudge))
            icon = ICON_MINISTER;
        else if (SIM_GetDilemmaManager().GetDilemma(host->Name))
            icon = ICON_DILEMMA;
        else if (SIM_GetEventManager().GetEvent(host->Name))
            icon = ICON_EVENT;
    }
    if (icon)
    {
        BHasIcon = true;
        Icon.SetTexture(icon);
        Icon.SetVertexColor(ICON_TINT);
        Icon.width = Icon.height = ICON_SIZE;
        Icon.SetUV(ICON_UV.U0, ICON_UV.V0, ICON_UV.U1, ICON_UV.V1);
    }
}

// Deletes just the two tooltips made with new in the constructor. The link is not owned, and
// PInertia was added as a child window.
GUI_EffectStrip::~GUI_EffectStrip()
{
    delete PTooltips[0];
    delete PTooltips[1];
}

// Decides by the type of the neuron named, which must also be active. The pledge test looks at the
// link's host instead, whichever end the strip names, and outranks the rest: an inactive pledge
// acting on the year is clickable although the year itself is not.
void GUI_EffectStrip::CalculateClickable()
{
    BClickable = false;
    if (PTargetNeuron)
    {
        switch (PTargetNeuron->Type)
        {
        case NEURON_SITUATION:
        case NEURON_SIMVALUE:
        case NEURON_VOTERTYPE:
        case NEURON_POLICY:
        case NEURON_PERCEPTION:
            BClickable = PTargetNeuron->BActive && PTargetNeuron->Name != YEAR_NEURON;
            break;
        default:
            break;
        }
    }
    if (IsPledgeGrudge(PEffect->PHost))
        BClickable = true;
}

// Stores both values and refreshes what depends on them. Values are clamped before the comparison,
// so going from 2.0 to 3.0 is no change: both are stored as 1.0. With force set, colours and
// tooltip are redone even for equal values.
void GUI_EffectStrip::SetValues(float current, float final, bool force)
{
    current = std::clamp(current, -1.0f, 1.0f);
    final = std::clamp(final, -1.0f, 1.0f);
    const bool multiply = DisplayMode == MODE_MULTIPLY;
    // Green for an effect that is good for the neuron it changes, red for a bad one; grey for a
    // multiplier and for a neuron where neither way is good.
    auto judged = [&](float value)
    {
        // Judged by the neuron the link changes, even where the strip names the host: in a list of
        // causes, the colour tells what the cause does to the subject.
        return multiply ? GUI_ChangeSense::NEUTRAL
                        : GUI_ChangeSense::Of(PEffect ? PEffect->PTarget : nullptr, value);
    };
    bool changed = force;
    if (current != CurrentValue || force)
    {
        CurrentValue = current;
        const GUI_ChangeSense::JUDGEMENT judgement = judged(current);
        CurrentTop = GUI_ChangeSense::Pick(judgement, POSITIVE_CURRENT_TOP, NEGATIVE_CURRENT_TOP,
                                           MULTIPLY_CURRENT_TOP);
        CurrentBottom = GUI_ChangeSense::Pick(judgement, POSITIVE_CURRENT_BOTTOM, NEGATIVE_CURRENT_BOTTOM,
                                              MULTIPLY_CURRENT_BOTTOM);
        changed = true;
    }
    if (final != FinalValue || force)
    {
        FinalValue = final;
        const GUI_ChangeSense::JUDGEMENT judgement = judged(final);
        FinalTop =
            GUI_ChangeSense::Pick(judgement, POSITIVE_FINAL_TOP, NEGATIVE_FINAL_TOP, MULTIPLY_FINAL_TOP);
        FinalBottom = GUI_ChangeSense::Pick(judgement, POSITIVE_FINAL_BOTTOM, NEGATIVE_FINAL_BOTTOM,
                                            MULTIPLY_FINAL_BOTTOM);
        changed = true;
    }
    if (changed)
        UpdateTooltips();
    for (int k = FINAL_START; k <= FINAL_END; ++k)
        Sprites[k].SetColorGradient(FinalTop, FinalBottom);
    for (int k = CURRENT_START; k <= CURRENT_END; ++k)
        Sprites[k].SetColorGradient(CurrentTop, CurrentBottom);
}

// The sign is tested before the mode, so a multiplier of 0 or below is written as a percentage
// too. 0.12 gives "+12.00%" when signed, 0.5 gives "X 0.50" as a multiplier, and -0.25 gives
// "-25.00%" in both modes.
std::string GUI_EffectStrip::ValueText(float value, int mode)
{
    char text[32];
    if (value <= 0)
        std::snprintf(text, sizeof text, "%.2f%%", double(value * 100));
    else if (mode == MODE_SIGNED)
        std::snprintf(text, sizeof text, "+%.2f%%", double(value * 100));
    else
        std::snprintf(text, sizeof text, "X %.2f", double(value));
    return text;
}

void GUI_EffectStrip::UpdateTooltips()
{
    GAssert(PTooltips[1] != nullptr, "GUI_EffectStrip", 201, "%s", "PTooltips[1]");
    if (!PTooltips[1])
        return;
    const std::string current = ValueText(CurrentValue, DisplayMode);
    // An exact comparison, the same one Draw uses to choose between one bar and two, so the text
    // shows two values just when two bars are drawn.
    if (CurrentValue == FinalValue)
        PTooltips[1]->SetText(current.c_str());
    else
    {
        const std::string text =
            CurrentText + ": " + current + " " + FinalText + ": " + ValueText(FinalValue, DisplayMode);
        PTooltips[1]->SetText(text.c_str());
    }
}

// Needs a link with a host. The host's "_input" neuron, where there is one, supplies the input to
// predict from; otherwise the host's own value does.
void GUI_EffectStrip::UpdateEffect()
{
    const SIM_Neuron* host = PEffect->PHost;
    const SIM_Neuron* input = SIM_Neuron::GetNeuronFromName(host->Name + "_input");
    // The model's prediction, which leaves the link and its host as they are.
    float p = PEffect->EffectForInput(input ? input->Value : host->Value);
    if (BInvert)
        p = -p;
    // CurrentValue was already inverted and clamped when it was stored, so it goes back unchanged,
    // and p alone had to be negated above.
    SetValues(CurrentValue, p, false);
}

// Needs Rect to be set and has to run again whenever it, LabelColumn or LeastBar changes. With a
// strip from 100 to 605 and no chosen column, the label takes 250 pixels and the bar runs from 350
// to 550.
void GUI_EffectStrip::Initialise()
{
    const int w = Rect.right - Rect.left, h = Rect.bottom - Rect.top;
    BarRect = RECT{Rect.left + ColumnFor(w, LabelColumn, LeastBar), Rect.top + BAR_INSET_Y, Rect.right - BAR_RIGHT,
                   Rect.bottom - BAR_INSET_Y};
    const float barWidth = float(BarRect.right - BarRect.left);
    const float midY = float((BarRect.top + BarRect.bottom) / 2);
    // One pixel wider than the room between the caps, so that the pieces overlap instead of
    // leaving a seam: a 200-pixel bar gets a middle of 200 - 64 + 1 = 137.
    Place(Sprites[BG_MIDDLE], barWidth - 2 * CAP_WIDTH + 1, BACKGROUND_HEIGHT,
          float(BarRect.left) + barWidth / 2, midY);
    Place(Sprites[BG_LEFT], CAP_WIDTH, BACKGROUND_HEIGHT, float(BarRect.left) + CAP_WIDTH / 2, midY);
    Place(Sprites[BG_RIGHT], CAP_WIDTH, BACKGROUND_HEIGHT, float(BarRect.right) - CAP_WIDTH / 2, midY);

    // As tall as the strip, so that its number stands on the label's line and inside it.
    PInertia->SetPosition(float(Rect.right - INERTIA_LEFT), float(Rect.top),
                          float(Rect.right - INERTIA_INSET), float(Rect.bottom));

    const float centreY = float(Rect.top) + float(h) / 2;
    // The shade's ends are squares of the strip's height and the middle takes the rest: 505 by 32
    // gives two ends of 32 and a middle of 441.
    Place(Sprites[SHADE_LEFT], float(h), float(h), float(Rect.left) + float(h) / 2, centreY);
    Place(Sprites[SHADE_RIGHT], float(h), float(h), float(Rect.right) - float(h) / 2, centreY);
    Place(Sprites[SHADE_MIDDLE], float(w - 2 * h), float(h), float(Rect.left) + float(w) / 2, centreY);

    // Both gaps count the label's left offset and leave 10 pixels before the bar: 20 - 10 without
    // an icon, 52 - 42 with one.
    const int labelWidth = BarRect.left - Rect.left - (BHasIcon ? LABEL_GAP_ICON : LABEL_GAP);
    if (BHasIcon)
    {
        Icon.PlaceLocal(float(Rect.left) + ICON_X, float(Rect.top) + ICON_Y);
        Icon.ClampTexelsToPixels();
    }
    // The two areas share the bar's left edge. PtInRect leaves out the right edge of a rectangle,
    // so the shared column of pixels belongs to ValueRect alone.
    NameRect = RECT{Rect.left, Rect.top, BarRect.left, Rect.bottom};
    ValueRect = RECT{BarRect.left, Rect.top, BarRect.right, Rect.bottom};

    // Set before cropping, so that the label is measured in the font Draw writes it with.
    GetGame().SetFont(APP_Game::FONT_BOLD);
    // Cut from the full name each time, so that a wider layout shows more of it again. A name
    // that even the widest column cannot hold ends in "...": its tooltip gives it whole.
    Label = GetTextEngine().GetCroppedToDots(labelWidth, PTargetNeuron ? PTargetNeuron->GUIName : Label);
    LabelCache.Clear();

    if (DisplayMode == MODE_MULTIPLY)
    {
        // Draw lays out signed bars only, so the pieces of a multiplier bar stay as placed here
        // until the next Initialise.
        FinalValue = PEffect->PredictInertialessEffect();
        PositionMultiply(CurrentValue, CURRENT_START, CURRENT_BODY, CURRENT_END);
        PositionMultiply(FinalValue, FINAL_START, FINAL_BODY, FINAL_END);
    }
}

// Measures the full name rather than Label, which Initialise may have cut; otherwise a column once
// narrow could not grow again. Leaves the bold font set.
int GUI_EffectStrip::LabelNeed() const
{
    GetGame().SetFont(APP_Game::FONT_BOLD);
    const std::string& name = PTargetNeuron ? PTargetNeuron->GUIName : Label;
    return GetTextEngine().GetStringLength(name) + (BHasIcon ? LABEL_GAP_ICON : LABEL_GAP);
}

// The inner max keeps the upper limit from falling below the lower one, which std::clamp requires.
// At width 700 the limits are 250 and 700 - 55 - 160 = 485, so 300 stays 300 and 600 becomes 485.
// At width 300 both limits are 150, whatever is wanted.
int GUI_EffectStrip::ColumnFor(int width, int wanted, int leastBar)
{
    const int usual = std::min(width / 2, MAX_LABEL_WIDTH);
    return std::clamp(wanted, usual, std::max(usual, width - BAR_RIGHT - leastBar));
}

// An empty list gives the usual column. The result can go through ColumnFor again in Initialise
// unchanged, provided the strip has the same width and least bar.
int GUI_EffectStrip::SharedLabelColumn(const std::vector<GUI_EffectStrip*>& strips, int width, int leastBar)
{
    int wanted = 0;
    for (const GUI_EffectStrip* strip : strips)
        wanted = std::max(wanted, strip->LabelNeed());
    return ColumnFor(width, wanted, leastBar);
}

void GUI_EffectStrip::UpdateSprites()
{
    PrepareSpriteBar(CurrentValue, CURRENT_START, CURRENT_BODY, CURRENT_END);
    PrepareSpriteBar(FinalValue, FINAL_START, FINAL_BODY, FINAL_END);
}

// The end cap takes its width first, the start piece joins from 20 pixels on, and the body gets
// what is left. Since 4 + 16 = 20, the three widths add up to the bar's length. On a 200-pixel
// bar, 0.5 is 50 pixels, split 4, 30 and 16; 0.15 is 15, all of it cap; 0.19 is 19, split 0, 3 and
// 16.
void GUI_EffectStrip::PrepareSpriteBar(float value, int start, int body, int end)
{
    const int half = (BarRect.right - BarRect.left) / 2;
    const float length = float(half) * value;
    const float y = float(BarRect.top + BarRect.bottom) / 2;
    const float x0 = float(BarRect.left + half);
    const bool negative = value < 0;
    const float magnitude = negative ? -length : length;
    const float a = magnitude >= float(START_PIECE_FROM) ? float(START_PIECE) : 0;
    const float c = std::min(magnitude, float(END_CAP));
    const float b = std::max(0.0f, magnitude - c - a);
    const int pieces[PIECES] = {start, body, end};
    const float widths[PIECES] = {a, b, c};
    // Laid out from the centre outwards: rightwards for a rise, leftwards, mirrored, for a fall.
    float along = 0;
    for (int k = 0; k < PIECES; ++k)
    {
        BaseSprite& sprite = Sprites[pieces[k]];
        // Set afresh on every pass, so that the mirroring for an earlier negative value does not
        // stay on the sprite.
        sprite.SetUV(BAR_UV[k].U0, BAR_UV[k].V0, BAR_UV[k].U1, BAR_UV[k].V1);
        if (negative)
            sprite.MirrorLeftRight();
        const float centre = along + widths[k] / 2;
        Place(sprite, widths[k], BAR_HEIGHT, negative ? x0 - centre : x0 + centre, y);
        along += widths[k];
    }
}

// Splits the length into whole pixels. On a 200-pixel bar, 0.2 is 40 pixels, split 16, 8 and 16;
// 0.1 is 20, with an end cap of 4 and no body; 0.05 is 10, the turned cap alone.
void GUI_EffectStrip::PositionMultiply(float value, int start, int body, int end)
{
    const int p = int(float(BarRect.right - BarRect.left) * value);
    const float y = float(BarRect.top + BarRect.bottom) / 2;
    UV uvs[PIECES] = {TURNED_CAP_UV, BAR_UV[1], BAR_UV[2]};
    float widths[PIECES] = {0, 0, 0};
    if (p >= 2 * MULTIPLY_CAP)
    {
        widths[0] = widths[2] = float(MULTIPLY_CAP);
        widths[1] = float(p - 2 * MULTIPLY_CAP);
    }
    else if (p >= MULTIPLY_CAP)
    {
        widths[0] = float(MULTIPLY_CAP);
        widths[2] = float(p - MULTIPLY_CAP);
        // The cap's texture is cut in step with its width, so that it is cropped rather than
        // squeezed: 4 of 16 pixels end at 0.5 + 0.25 * 0.5 = 0.625.
        uvs[2].U1 = 0.5f + float(p - MULTIPLY_CAP) / float(MULTIPLY_CAP) * 0.5f;
    }
    else
    {
        // A negative product has no length: the width stays below 1 and nothing is drawn.
        widths[0] = float(p);
        // The turned cap runs from 1 down to 0.5, so the cut counts downwards: 10 of 16 pixels end
        // at 1 - 0.625 * 0.5 = 0.6875.
        uvs[0].U1 = 1 - float(p) / float(MULTIPLY_CAP) * 0.5f;
    }
    const int pieces[PIECES] = {start, body, end};
    float x = float(BarRect.left);
    for (int k = 0; k < PIECES; ++k)
    {
        BaseSprite& sprite = Sprites[pieces[k]];
        sprite.SetUV(uvs[k].U0, uvs[k].V0, uvs[k].U1, uvs[k].V1);
        Place(sprite, widths[k], BAR_HEIGHT, x + widths[k] / 2, y);
        // A negative width must not pull the pieces after it to the left of the bar.
        x += std::max(widths[k], 0.0f);
    }
}

// Short bars leave some pieces with no width, and a negative multiplier gives its first piece a
// negative one; both are skipped here.
void GUI_EffectStrip::MaybeDrawSprite(int index)
{
    if (Sprites[index].width > 0)
        Sprites[index].Draw();
}

void GUI_EffectStrip::DrawHighlight()
{
    HighlightTexture.Set();
    for (int k = SHADE_LEFT; k <= SHADE_RIGHT; ++k)
        Sprites[k].Draw();
}

// The highlight is worked out anew on every pass and needs a clickable strip and a mouse that is
// not captured. The tooltips do not depend on that, so a strip that cannot be clicked still shows
// its name and values.
void GUI_EffectStrip::ProcessInput()
{
    BHighlight = false;
    const GUI_InputManager& input = GUI_GetInput();
    if (BClickable && MouseInside() && !input.BMouseCaptured)
    {
        SetCursorClickable();
        BHighlight = true;
    }
    const POINT mouse{int(input.MouseX), int(input.MouseY)};
    if (PtInRect(&NameRect, mouse))
        PTooltips[0]->Ping(false);
    else if (PtInRect(&ValueRect, mouse))
        PTooltips[1]->Ping(false);
    GUI_WindowBase::ProcessInput();
}

void GUI_EffectStrip::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        engine->FillRect(&Rect, 0xffffffff);
    // Point filtering is for the strip's own sprites, which sit on whole pixels. Linear filtering
    // is set again before the children and the text are drawn.
    engine->SetPointFilter();
    if (BHighlight)
        DrawHighlight();
    // Has to come before the bars are drawn, as it turns the stored values into the sprites'
    // places for this frame.
    if (DisplayMode == MODE_SIGNED)
        UpdateSprites();
    BackgroundTexture.Set();
    Sprites[BG_LEFT].Draw();
    Sprites[BG_RIGHT].Draw();
    Sprites[BG_MIDDLE].Draw();
    BarTexture.Set();
    if (CurrentValue != FinalValue)
    {
        // The longer bar underneath, so that both show.
        const bool finalFirst = std::abs(CurrentValue) <= std::abs(FinalValue);
        // For 0.12 now and 0.30 to come, the final bar goes first and the current one covers its
        // inner part. Adding k to the start piece relies on start, body and end being consecutive
        // in SPRITES.
        const int first = finalFirst ? FINAL_START : CURRENT_START;
        const int second = finalFirst ? CURRENT_START : FINAL_START;
        for (int k = 0; k < PIECES; ++k)
            MaybeDrawSprite(first + k);
        for (int k = 0; k < PIECES; ++k)
            MaybeDrawSprite(second + k);
    }
    else
        for (int k = CURRENT_START; k <= CURRENT_END; ++k)
            MaybeDrawSprite(k);
    if (BHasIcon)
        Icon.Draw();
    engine->SetLinearFilter();
    DrawChildren();
    GetGame().SetFont(APP_Game::FONT_BOLD);
    LabelCache.AddQueueString(Label, float(Rect.left) + (BHasIcon ? LABEL_X_ICON : LABEL_X),
                              float(Rect.top) + LABEL_Y, GetGame().ColorDarkGrey, float(Width),
                              LibTextEngine::ALIGN_LEFT);
    LabelCache.Draw();
    // Drawn last, so that the tooltips lie over the bar and the label.
    PTooltips[0]->Draw();
    PTooltips[1]->Draw();
}

// Returns true once the strip has taken the click, even if no details open. A clickable strip
// turns down a click outside it or one the feature manager does not allow.
bool GUI_EffectStrip::CheckClick(float x, float y)
{
    if (!BClickable)
        return GUI_WindowBase::CheckClick(x, y);
    if (!PtInside(x, y) || !GUI_GetFeatureManager().IsButtonAllowed(Name))
        return false;
    // Closing the details windows below deletes the list that owns this strip: everything
    // needed afterwards is taken now, and nothing of the strip is touched after step 7.
    const bool pledge = IsPledgeGrudge(PEffect->PHost);
    SIM_Neuron* const neuron = PTargetNeuron;
    Click();
    const float effect = PEffect->GetEffect();

    GUI_Transition& transition = GUI_GetTransition();
    transition.InitiateTransition();
    // The transition is held while windows close and open, and each way out from here has to
    // release it.
    transition.BHoldTransition = true;
    // The policy window can refuse to close, so it is asked before any other is touched: a refusal
    // leaves the remaining windows as they were.
    if (GUI_PolicyDetails::PTheWindow && !GUI_PolicyDetails::PTheWindow->AttemptToClose())
    {
        transition.BHoldTransition = false;
        return true;
    }
    GUI_SimValueDetails::Close(0);
    GUI_VoterDetails::Close(0);
    GUI_SituationDetails::Close(0);
    if (GUI_Campaigncraft::PTheWindow)
    {
        GUI_PerceptionInputs::Hide();
        GUI_Campaigncraft::Close();
        GUI_Campaigncraft::BRecover = true;
    }
    // The strip may be gone by now, so this choice uses the local copies and not the members.
    if (pledge)
    {
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(1);
        // The dialog is back already: left set, the flag would open it again once the player
        // closes it.
        GUI_Campaigncraft::BRecover = false;
    }
    else
        GUI_GetGame().ShowDetails(neuron, effect);
    transition.BHoldTransition = false;
    return true;
}
