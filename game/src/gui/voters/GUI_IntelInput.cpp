/*
 * Shows one policy as an icon over a two-part gauge, with a tooltip, and opens a policy window
 * when clicked. Whether the policy is active decides the look: the constructor picks the colours
 * and tooltip text, Resize splits the gauge at the policy's level or fills it with one faint
 * gradient, and Draw paints the lower part only for an active policy. A click leads to the
 * policy's details if it is active, otherwise to the new policies window.
 */
#include "GUI_IntelInput.h"

#include "GTranslation.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_Percent.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyGroup.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "SIM_Policy.h"

#include <algorithm>

GUI_IntelInput::GUI_IntelInput(SIM_Policy* policy) : PPolicy(policy)
{
    // Owned by this object and deleted in the destructor, whereas the policy is only pointed to.
    PTooltip = new GUI_Tooltip(policy->GUIName.c_str(), 0);
    PTooltip->BAutoPosition = 1;
    UpperGauge.SetTexture(GAUGE_PICTURE);
    LowerGauge.SetTexture(GAUGE_PICTURE);
    Icon.SetTexture(policy->IconFile);
    if (InForce())
    {
        UpperColour = RED;
        LowerColour = GREEN;
        IconTint = ICON;
        UpperGauge.SetVertexColor(UpperColour);
        LowerGauge.SetVertexColor(LowerColour);
        PTooltip->AddText(GUI_Percent(policy->Value));
    }
    else
    {
        UpperColour = FAINT_TOP;
        LowerColour = FAINT_BOTTOM;
        IconTint = FAINT_ICON;
        PTooltip->AddText(GTranslation::GetString("MOD_STATUS_DISABLED"));
    }
    Icon.SetVertexColor(IconTint);
}

GUI_IntelInput::~GUI_IntelInput()
{
    delete PTooltip;
}

bool GUI_IntelInput::InForce() const
{
    return PPolicy->BActive;
}

float GUI_IntelInput::Level() const
{
    // The clamp keeps the split inside the rectangle: a value of 1.2 counts as 1, which leaves the
    // upper part with no height.
    return std::clamp(PPolicy->Value, 0.0f, 1.0f);
}

void GUI_IntelInput::Resize()
{
    const float left = float(Rect.left), top = float(Rect.top);
    const float w = float(Width), h = float(Height);
    if (InForce())
    {
        const float v = Level();
        // Screen y grows downwards, so the lower part's share is v. With top 100, height 80 and
        // level 0.75 the split is at 120: 20 pixels above it and 60 below. The texture is cut at
        // the same fraction, 0.25, so the two parts join as one undistorted picture.
        const float split = top + h * (1 - v);
        UpperGauge.PlaceVerts(left, top, left + w, split);
        UpperGauge.SetUV(0, 0, 1, 1 - v);
        LowerGauge.PlaceVerts(left, split, left + w, top + h);
        LowerGauge.SetUV(0, 1 - v, 1, 1);
        UpperGauge.width = LowerGauge.width = w;
        UpperGauge.height = split - top;
        LowerGauge.height = top + h - split;
    }
    else
    {
        UpperGauge.PlaceVerts(left, top, left + w, top + h);
        UpperGauge.SetUV(0, 0, 1, 1);
        UpperGauge.width = w;
        UpperGauge.height = h;
        UpperGauge.SetColorGradient(UpperColour, LowerColour);
        LowerGauge.width = LowerGauge.height = 0;
        LowerGauge.PlaceVerts(left, top, left, top);
    }
    Icon.width = w * ICON_SHARE;
    Icon.height = h * ICON_SHARE;
    Icon.PlaceLocal(left + w / 2, top + h / 2);
    Icon.SetVertexColor(IconTint);
    GUI_WindowBase::Resize();
}

void GUI_IntelInput::Draw()
{
    UpperGauge.Draw();
    if (InForce())
        LowerGauge.Draw();
    Icon.Draw();
    PTooltip->Draw();
}

void GUI_IntelInput::ProcessInput()
{
    if (BVisible && MouseInside())
    {
        PTooltip->Ping(false);
        SetCursorClickable();
    }
    GUI_WindowBase::ProcessInput();
}

bool GUI_IntelInput::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    // Copied to a local because opening the other window may destroy this object, so no member is
    // touched after either Create call.
    SIM_Policy* policy = PPolicy; // this window may go with the one it opens
    if (policy->BActive)
    {
        GUI_PolicyDetails::Create(policy, false);
        return true;
    }
    GUI_NewPolicies::Create();
    GUI_PolicyGroupManager* sectors = GUI_PolicyGroupManager::PTheWindow;
    GUI_PolicyGroup* sector = sectors ? sectors->GetGroup(policy->PGroup) : nullptr;
    // Without a matching group or an open window the click still counts as handled, but no
    // department is preselected.
    if (sector && GUI_NewPolicies::PTheWindow)
    {
        GUI_NewPolicies::PTheWindow->SetCurrentGroup(sector->PGroup);
        // A policy the mission does not allow is shown on its department but never chosen, so
        // that it cannot be introduced from here.
        if (policy->IsAllowed() && GUI_NewPolicies::PTheWindow->PDetails)
            GUI_NewPolicies::PTheWindow->PDetails->SetPolicy(policy);
    }
    return true;
}
