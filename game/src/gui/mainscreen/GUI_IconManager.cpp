#include "GUI_IconManager.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconBase.h"
#include "GUI_InputManager.h"
#include "GUI_TextOwner.h"
#include "GUI_Tooltip.h"
#include "GUI_TopStrip.h"
#include "GUI_WindowManager.h"
#include "GVertexBuffer.h"
#include "SIM_Neuron.h"

#include <algorithm>
#include <optional>

namespace
{
bool Meets(const RECT& a, const RECT& b)
{
    RECT common;
    return IntersectRect(&common, &a, &b);
}

// The voter-group strips draw their own faces: they have no picture in the cache.
bool HasCachedPicture(const GUI_IconBase* icon)
{
    return icon->PNeuron && icon->PNeuron->Type != NEURON_VOTERTYPE;
}
} // namespace

void GUI_IconManager::AddIcon(GUI_IconBase* icon)
{
    All.push_back(icon);
}

void GUI_IconManager::RemoveIcon(GUI_IconBase* icon)
{
    All.erase(std::remove(All.begin(), All.end(), icon), All.end());
}

GUI_IconBase* GUI_IconManager::GetIcon(const SIM_Neuron* neuron) const
{
    for (GUI_IconBase* icon : All)
        if (icon->PNeuron == neuron)
            return icon;
    return nullptr;
}

void GUI_IconManager::Release()
{
    // Each icon leaves the list in its destructor.
    while (!All.empty())
        delete All.front();
}

void GUI_IconManager::PreUpdateFadeMode()
{
    FadeTimer.Update();
    const float t = float(FadeTimer.TotalTime) / FadeTime;
    switch (FadeMode)
    {
    case FADE_OUT:
        Fade = t > 1.0f ? 0.0f : 1.0f - std::max(t, 0.0f);
        break;
    case FADE_IN:
        Fade = std::clamp(t, 0.0f, 1.0f);
        if (Fade >= 1.0f)
            FadeMode = FADE_STEADY;
        break;
    default:
        Fade = 1.0f;
        break;
    }
}

void GUI_IconManager::PostUpdateFadeMode()
{
    // Each fade starts from the brightness the other one had reached.
    if (!BNoHighlight && FadeMode != FADE_OUT)
    {
        FadeMode = FADE_OUT;
        FadeTimer.StartTimer();
        if (Fade != 1.0f)
            FadeTimer.TotalTime = double((1.0f - Fade) * FadeTime);
    }
    else if (BNoHighlight && FadeMode == FADE_OUT)
    {
        FadeMode = FADE_IN;
        FadeTimer.StartTimer();
        if (Fade != 0.0f)
            FadeTimer.TotalTime = double(Fade * FadeTime);
    }
}

void GUI_IconManager::Draw()
{
    PreUpdateFadeMode();
    BNoHighlight = true;
    // By index: the lists are not changed during the pass, but an icon may be added by a
    // window opened from a hover in a later issue; indexes stay valid where iterators would not.
    for (size_t i = 0; i < All.size(); ++i)
        All[i]->UnHighlight();
    for (size_t i = 0; i < All.size(); ++i)
        All[i]->Update();
    ArrangeLabels();
    for (size_t i = 0; i < All.size(); ++i)
    {
        GUI_TextOwner owner(All[i]);
        All[i]->Draw();
    }
    BaseSprites.Draw(true);
    if (!BCacheValid)
        CacheIcons();
    NewDraw();
    RingSprites.Draw(true);
    PostUpdateFadeMode();
}

void GUI_IconManager::ArrangeLabels()
{
    // The label of the icon under the pointer is placed first: it is the one the player asked for.
    const float mx = GUI_GetInput().MouseX, my = GUI_GetInput().MouseY;
    std::vector<GUI_IconBase*> order(All.begin(), All.end());
    std::stable_partition(order.begin(), order.end(), [&](GUI_IconBase* icon) { return icon->PointInside(mx, my); });
    std::vector<RECT> placed;
    // The lit icon under the pointer stays in sight: the labels of its lines' ends keep off it.
    std::vector<const GUI_IconBase*> pointed;
    for (GUI_IconBase* icon : order)
        if (icon->PointInside(mx, my) && icon->BHighlight)
            pointed.push_back(icon);
    for (GUI_IconBase* icon : order)
    {
        GUI_Tooltip* label = icon->PTooltip;
        if (!label || label->Opacity <= 0)
            continue;
        icon->PlaceLabel();
        const RECT natural = LabelPanel(*label);
        // The see-through windows above the web (the voter panel) are kept clear as the labels
        // placed before are: a label drawn over one would cover its texts.
        std::vector<RECT> taken = placed;
        for (const GUI_IconBase* lit : pointed)
            if (lit != icon)
                taken.push_back(lit->Rect);
        const std::vector<RECT> windows = SeeThroughWindows(*icon);
        taken.insert(taken.end(), windows.begin(), windows.end());
        const std::optional<RECT> panel = FreeSpot(natural, taken);
        // Gone at once, so that it does not come back faded when the window closes; a label with
        // no free spot left is not piled on the others.
        if (!panel || UnderAWindow(*icon, *panel))
        {
            label->Opacity = 0;
            continue;
        }
        if (!EqualRect(&*panel, &natural))
            label->ReCalcPosition(float(label->Rect.left + panel->left - natural.left),
                                  float(label->Rect.top + panel->top - natural.top));
        placed.push_back(*panel);
    }
}

std::optional<RECT> GUI_IconManager::FreeSpot(const RECT& natural, const std::vector<RECT>& placed)
{
    // The screen below the top strip, whose buttons a label would hide.
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    const RECT room{0, GUI_TopStrip::TOPSTRIPHEIGHT, mode.Width, mode.Height};
    auto free = [&](const RECT& spot)
    {
        RECT inside;
        return IntersectRect(&inside, &spot, &room) && EqualRect(&inside, &spot) &&
               std::none_of(placed.begin(), placed.end(), [&](const RECT& other) { return Meets(spot, other); });
    };
    if (free(natural))
        return natural;
    // Beside one of the rectangles placed before: the free spot nearest its own.
    const int w = natural.right - natural.left, h = natural.bottom - natural.top;
    std::optional<RECT> best;
    long nearest = -1;
    for (const RECT& other : placed)
    {
        const POINT corners[4] = {{natural.left, other.bottom + LABEL_GAP},
                                  {natural.left, other.top - LABEL_GAP - h},
                                  {other.right + LABEL_GAP, natural.top},
                                  {other.left - LABEL_GAP - w, natural.top}};
        for (const POINT& corner : corners)
        {
            const RECT spot{corner.x, corner.y, corner.x + w, corner.y + h};
            const long dx = spot.left - natural.left, dy = spot.top - natural.top;
            if ((nearest < 0 || dx * dx + dy * dy < nearest) && free(spot))
            {
                best = spot;
                nearest = dx * dx + dy * dy;
            }
        }
    }
    return best;
}

std::vector<RECT> GUI_IconManager::SeeThroughWindows(const GUI_IconBase& icon)
{
    std::vector<RECT> found;
    const GUI_WindowBase* own = icon.POwner;
    while (own && own->PParent)
        own = own->PParent;
    const GUI_WindowManager& windows = GUI_GetWindowManager();
    for (const std::vector<GUI_WindowBase*>* list : {&windows.Windows, &windows.Modals})
        for (const GUI_WindowBase* window : *list)
            if (window != own && window->BVisible && !window->BSolid)
                found.push_back(window->Rect);
    return found;
}

RECT GUI_IconManager::LabelPanel(const GUI_Tooltip& label)
{
    RECT panel = label.Rect;
    InflateRect(&panel, GUI_Tooltip::MARGIN, GUI_Tooltip::MARGIN);
    return panel;
}

bool GUI_IconManager::UnderAWindow(const GUI_IconBase& icon, const RECT& label)
{
    // The window that holds the icon (a voter-group strip's) is not in its way.
    const GUI_WindowBase* own = icon.POwner;
    while (own && own->PParent)
        own = own->PParent;
    const POINT centre{int32_t(icon.CentreX()), int32_t(icon.CentreY())};
    const GUI_WindowManager& windows = GUI_GetWindowManager();
    for (const std::vector<GUI_WindowBase*>* list : {&windows.Windows, &windows.Modals})
        for (const GUI_WindowBase* window : *list)
        {
            if (window == own || !window->BVisible || !window->BSolid)
                continue;
            const RECT& r = window->Rect;
            if (Meets(label, r) || PtInRect(&r, centre))
                return true;
        }
    return false;
}

bool GUI_IconManager::CheckClick()
{
    const float x = GUI_GetInput().MouseX, y = GUI_GetInput().MouseY;
    GUI_FeatureManager& gate = GUI_GetFeatureManager();
    for (size_t i = 0; i < All.size(); ++i)
    {
        GUI_IconBase* icon = All[i];
        if (!icon->PointInside(x, y))
            continue;
        if (gate.IsButtonAllowed(icon->Name) || !gate.IsDisabled("ICON_MOUSEOVERS"))
        {
            // The click may rebuild the icons: nothing of the list is read afterwards.
            icon->Click();
            return true;
        }
    }
    return false;
}

void GUI_IconManager::CacheIcons()
{
    BCacheValid = true;
    GEngine* engine = GEngine::GetEngine();
    GEngine::IRenderTarget* pold = engine->GetCurrentRenderTarget(0);
    GAssert(pold != nullptr, __FILE__, __LINE__, "%s", "pold");
    GEngine::ITexture* ptex = engine->GetTexture(CACHE_TARGET);
    GAssert(ptex != nullptr, __FILE__, __LINE__, "%s", "ptex");
    // Without the target to return to, or the cache to draw into, the pictures stay out.
    GEngine::IRenderTarget* cache = pold && ptex ? ptex->GetRenderTarget() : nullptr;
    if (cache)
    {
        engine->SetCurrentRenderTarget(0, cache);
        engine->ClearScreen(0);
        for (GUI_IconBase* icon : All)
        {
            if (!HasCachedPicture(icon))
                continue;
            icon->Icon.SetVertexColor(0xff000000);
            icon->Icon.Draw();
        }
        engine->SetCurrentRenderTarget(0, pold);
        cache->Release();
    }
    if (ptex)
        ptex->Release();
    if (pold)
        pold->Release();
}

void GUI_IconManager::NewDraw()
{
    GEngine* engine = GEngine::GetEngine();
    if (!engine->HasTexture(CACHE_TARGET))
        return;
    GVertexBuffer& batch = GVertexBuffer::GlobalVB;
    // Whatever a full batch flushes on the way must be drawn with the cache bound too.
    batch.SetLazyTexture(nullptr);
    engine->SetTextureByName(CACHE_TARGET);
    for (GUI_IconBase* icon : All)
        if (HasCachedPicture(icon))
            icon->DrawCachedIcon();
    batch.DrawCopiedIn();
}

void GUI_IconManager::DrawIcon(BaseSprite& sprite)
{
    const APP_Game& game = GetGame();
    if (game.RenderTargetWidth <= 0 || game.RenderTargetHeight <= 0)
        return;
    _D3DTLVERTEX saved[4];
    std::copy(std::begin(sprite.vertices), std::end(sprite.vertices), saved);
    const float width = float(game.RenderTargetWidth), height = float(game.RenderTargetHeight);
    // OpenGL keeps a render target's rows bottom first, so the screen's y runs down the
    // texture from v = 1.
    for (_D3DTLVERTEX& v : sprite.vertices)
    {
        v.u = v.x / width;
        v.v = 1.0f - v.y / height;
    }
    sprite.DrawToVB();
    std::copy(std::begin(saved), std::end(saved), sprite.vertices);
}

GUI_IconManager& GUI_GetIconManager()
{
    static GUI_IconManager manager;
    return manager;
}
