#include "GUI_PolicyList.h"

#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"

#include <algorithm>

GUI_PolicyList::GUI_PolicyList()
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
}

GUI_PolicyList::~GUI_PolicyList()
{
    ClearStrips();
}

void GUI_PolicyList::Initialise()
{
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

void GUI_PolicyList::Refresh(SIM_PolicyGroup* group)
{
    PGroup = group;
    PScrollBar->SetScrollPos(0);
    Populate();
}

void GUI_PolicyList::ClearStrips()
{
    // Placed strips are children, the others are not: take them all out first, then delete.
    for (GUI_NewPolicyStrip* strip : Strips)
        if (strip->PParent == this)
            RemoveChild(strip);
    GDeleteAll(Strips);
    VisibleStrips.clear();
    PLastMouseover = nullptr;
}

void GUI_PolicyList::Populate()
{
    GAssert(PGroup != nullptr, __FILE__, __LINE__, "%s", "PGroup");
    ClearStrips();
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    std::vector<GUI_NewPolicyStrip*> unaffordable;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        if (policy->BActive || !policy->IsAllowed() || !PGroup || policy->PGroup != PGroup)
            continue;
        // The order follows the points held, not the capital option (only the strips' colours
        // do): a display order, not a question of whether the player can pay.
        auto* strip = new GUI_NewPolicyStrip(policy);
        (capital >= policy->IntroduceCost ? Strips : unaffordable).push_back(strip);
    }
    Strips.insert(Strips.end(), unaffordable.begin(), unaffordable.end());
    ArrangeIcons();
    GUI_NewPolicies* window = GUI_NewPolicies::PTheWindow;
    if (!Strips.empty() && window && window->PDetails)
        window->PDetails->SetPolicy(Strips.front()->PPolicy);
}

void GUI_PolicyList::ArrangeIcons()
{
    for (GUI_NewPolicyStrip* strip : VisibleStrips)
        if (strip->PParent == this)
            RemoveChild(strip);
    VisibleStrips.clear();
    const RECT& r = ListRect;
    const int left = r.left + STRIP_INSET, right = r.right - STRIP_INSET;
    // Each row as high as its strip (a name of two lines takes a line more) and the gap under it.
    auto pitch = [&](const GUI_NewPolicyStrip* strip) { return strip->HeightFor(right - left) + STRIP_GAP; };
    const int top = r.top + FIRST_TOP;
    // A row counts as shown when it ends as far above the bottom as a one-line row does that
    // starts SHOWN_ROOM above it.
    const int wholeBottom = r.bottom - 1 - (SHOWN_ROOM - PITCH);
    int y = top, shown = 0;
    for (size_t i = size_t(std::max(0, PScrollBar->GetScrollPos())); i < Strips.size() && y <= r.bottom - 1; ++i)
    {
        GUI_NewPolicyStrip* strip = Strips[i];
        const int step = pitch(strip);
        strip->SetPosition(float(left), float(y + STRIP_TOP), float(right), float(y + STRIP_TOP + step - STRIP_GAP));
        // The part of a strip past the list's clip is not drawn, so it takes no pointer either.
        strip->SetClipRect(ClipRect);
        strip->Resize();
        AddChild(strip);
        VisibleStrips.push_back(strip);
        if (y + step <= wholeBottom)
            ++shown;
        y += step;
    }
    // The bar scrolls no further than the first row from which the rest all stand shown.
    size_t last = Strips.size();
    for (int room = wholeBottom - top; last > 0 && room >= pitch(Strips[last - 1]); --last)
        room -= pitch(Strips[last - 1]);
    PScrollBar->Setup(float(Strips.size()), float(shown));
    PScrollBar->SetMaxScrollPos(int(last));
    PScrollBar->BVisible = PScrollBar->GetMaxScrollPos() > 0;
}

void GUI_PolicyList::Resize()
{
    PScrollBar->SetPosition(float(Rect.left + SCROLL_LEFT), float(Rect.top + SCROLL_INSET),
                            float(Rect.left + SCROLL_RIGHT), float(Rect.bottom - SCROLL_INSET));
    ListRect = RECT{Rect.left + LIST_LEFT, Rect.top, Rect.right, Rect.bottom};
    ClipRect = RECT{Rect.left, Rect.top, Rect.right, Rect.bottom - CLIP_BOTTOM};
    Background.SetPosition(ListRect, GUI_WindowBackground::PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_PolicyList::UpdateMouseover()
{
    for (GUI_NewPolicyStrip* strip : VisibleStrips)
    {
        if (!strip->MouseInside() || strip == PLastMouseover)
            continue;
        PLastMouseover = strip;
        GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, GUI_Sounds::MOUSEOVER_VOLUME);
        return;
    }
}

void GUI_PolicyList::Draw()
{
    UpdateMouseover();
    Background.Draw();
    if (PScrollBar->TakeChange())
        ArrangeIcons();
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(ClipRect);
    DrawChildren();
    engine->RestoreViewport();
}
