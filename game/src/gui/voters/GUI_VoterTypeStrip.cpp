/*
 * Paints one voter group as a layered strip and answers the pointer on it. Resize places the
 * sprites and the bar, then calls Refresh, which turns the group's happiness and membership into
 * widths, colours and the arrow's place. Draw paints that stored state from the background up to
 * the label, dimmed by the icon manager's fade. Refresh depends on the rectangles set by Resize,
 * but can run alone when only the figures change.
 */
#include "GUI_VoterTypeStrip.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_Cursor.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconConnector.h"
#include "GUI_IconManager.h"
#include "GUI_InputManager.h"
#include "GUI_Sounds.h"
#include "GUI_ValueBar.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeCluster.h"
#include "LibTextEngine.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>

namespace
{
const LibColor RISE(6, 192, 6, 255);
const LibColor FALL(192, 6, 6, 255);
const LibColor LABEL(61, 61, 61, 255);
constexpr int MEMBERSHIP_GREY = 220;
} // namespace

GUI_VoterTypeStrip::GUI_VoterTypeStrip(SIM_VoterType* group) : PVoterType(group)
{
    GAssert(group != nullptr, __FILE__, __LINE__, "%s", "ptype");
    PHappinessBar = new GUI_ValueBar;
    ArrowSprite.SetTexture(ARROW_TEXTURE);
    ArrowSprite.width = ARROW_SIZE;
    ArrowSprite.height = ARROW_SIZE;
    HighlightBackground.SetTexture(HIGHLIGHT_TEXTURE);
    // Without a group the neuron and name stay unset; Refresh then returns at once and Resize
    // leaves the label empty.
    if (!group)
        return;
    SetNeuron(group);
    SetName(NAME_PREFIX + group->Name);
}

GUI_VoterTypeStrip::~GUI_VoterTypeStrip()
{
    delete PHappinessBar;
}

bool GUI_VoterTypeStrip::PointInside(float x, float y)
{
    return PtInside(x, y);
}

void GUI_VoterTypeStrip::Resize()
{
    BackSprite.width = float(Width);
    BackSprite.height = float(Height);
    BackSprite.PlaceLocal(CentreX(), CentreY());
    PHappinessBar->SetPosition(float(Rect.left + BAR_INSET), float(Rect.bottom - BAR_BOTTOM),
                               float(Rect.right - BAR_INSET), float(Rect.bottom - BAR_TOP));
    // Must follow the placing of the bar, because Refresh positions the arrow from the bar's
    // rectangle.
    Refresh();
    HighlightRect = Rect;
    InflateRect(&HighlightRect, GUI_VoterTypeCluster::STRIP_INSET, GUI_VoterTypeCluster::STRIP_INSET);
    HighlightBackground.SetPosition(HighlightRect, HIGHLIGHT_BORDER, true);
    // Measured in the semibold font though drawn in the bold one, as the layout always was.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    Label = PVoterType ? GetTextEngine().GetCroppedToDots(Width - LABEL_MARGIN, PVoterType->GUIName) : "";
}

void GUI_VoterTypeStrip::Refresh()
{
    if (!PVoterType)
        return;
    const RECT& bar = PHappinessBar->Rect;
    // Going from 0.30 to 0.45 gives 0.15, which is over ARROW_CHANGE and shows the arrow; a fall
    // of 0.05 hides it.
    const double change = double(PVoterType->Value) - double(PVoterType->History[1]);
    BShowArrow = std::fabs(change) > ARROW_CHANGE;
    if (BShowArrow)
    {
        const bool rise = change > 0;
        const LibColor& colour = rise ? RISE : FALL;
        ArrowColour[0] = colour.r;
        ArrowColour[1] = colour.g;
        ArrowColour[2] = colour.b;
        const float y = float(bar.top + bar.bottom) / 2.0f;
        // A rise puts the arrow to the right of the bar, a fall to the left and mirrored. The
        // mirroring is reset first so that the direction from an earlier Refresh does not carry
        // over.
        ArrowSprite.PlaceLocal(rise ? float(bar.right) + ARROW_GAP : float(bar.left) - ARROW_GAP, y);
        ArrowSprite.ResetMirrorLeftRight();
        if (!rise)
            ArrowSprite.MirrorLeftRight();
    }
    MembershipSprite.width = float(Width) * PVoterType->GetPercentage();
    MembershipSprite.height = float(Height);
    // PlaceLocal takes the centre, so half the width is added to keep the fill against the left
    // edge: a share of 0.25 on a 200 pixel strip is 50 wide, centred 25 from the left.
    MembershipSprite.PlaceLocal(float(Rect.left) + MembershipSprite.width / 2.0f, CentreY());
    // Maps happiness from -1..1 to 0..1, so -0.5 fills a quarter of the bar and 0 fills half;
    // values beyond the range are clamped.
    PHappinessBar->SetPercentage(std::clamp((PVoterType->Value + 1.0f) * 0.5f, 0.0f, 1.0f), false);
}

void GUI_VoterTypeStrip::Update()
{
    GUI_InputManager& input = GUI_GetInput();
    // While another element has captured the mouse, the strip neither lights up nor changes the
    // cursor.
    if (!MouseInside() || input.BMouseCaptured)
        return;
    if (input.StillFrames > STILL_FRAMES && LightsWhenPointedAt())
    {
        if (PConnector)
            PConnector->Highlight();
        Highlight();
    }
    GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_HAND);
}

void GUI_VoterTypeStrip::Click()
{
    // Name is the prefixed group name set in the constructor; a refusal here also suppresses the
    // sound.
    if (!GUI_GetFeatureManager().IsButtonAllowed(Name))
        return;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_ButtonBase::Click();
    GUI_VoterDetails::Create(PVoterType);
}

void GUI_VoterTypeStrip::Draw()
{
    const float fade = GUI_GetIconManager().Fade;
    Brightness = BHighlight ? 1.0f : fade;
    // A highlighted strip ignores the fade and stays opaque. Otherwise a fade of 0.5 gives alpha
    // 127, and a fully faded strip draws nothing.
    const int alpha = BHighlight ? 255 : static_cast<int>(fade * 255.0f);
    if (alpha <= 0)
        return;
    if (BHighlight)
    {
        // The frame grows stronger as the icons fade: alpha 191 at a fade of 0.25, and invisible
        // at a fade of 1.
        HighlightBackground.SetColor(LibColor(255, 255, 255, static_cast<int>((1.0f - fade) * 255.0f)));
        HighlightBackground.Draw();
    }
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    BackSprite.SetVertexColor(255, 255, 255, alpha);
    BackSprite.Draw();
    if (MembershipSprite.width > 0)
    {
        MembershipSprite.SetVertexColor(MEMBERSHIP_GREY, MEMBERSHIP_GREY, MEMBERSHIP_GREY, alpha);
        MembershipSprite.Draw();
    }
    PHappinessBar->SetBrightness(Brightness);
    PHappinessBar->Draw();
    if (BShowArrow)
    {
        ArrowSprite.SetVertexColor(ArrowColour[0], ArrowColour[1], ArrowColour[2],
                                   static_cast<int>(Brightness * ARROW_ALPHA));
        ArrowSprite.Draw();
    }
    GetGame().SetFont(APP_Game::FONT_BOLD);
    LabelString.AddQueueString(Label, float(Rect.left), float(Rect.top - 1),
                               LibColor(LABEL.r, LABEL.g, LABEL.b, alpha).Packed(), float(Width),
                               LibTextEngine::ALIGN_CENTER);
    LabelString.Draw();
}
