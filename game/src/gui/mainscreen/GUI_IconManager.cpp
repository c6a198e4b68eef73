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
#include "LibTextEngine.h"
#include "SIM_Neuron.h"

#include <algorithm>
#include <cmath>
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
    // The lit icons (the one pointed at and the ends of its lines) stay in sight: every label
    // keeps off them.
    std::vector<std::pair<const GUI_IconBase*, Obstacle>> lit;
    for (const GUI_IconBase* icon : All)
        if (icon->BHighlight)
            lit.emplace_back(icon, ObstacleOf(*icon));
    std::vector<RECT> placed;
    for (GUI_IconBase* icon : order)
    {
        GUI_Tooltip* label = icon->PTooltip;
        // A strip of the voter panel writes its name itself and never draws its tooltip.
        if (!label || label->Opacity <= 0 || !icon->IsRound())
            continue;
        const std::string whole = icon->PNeuron ? icon->PNeuron->GUIName
                                  : label->Lines.empty() ? std::string()
                                                         : label->Lines.front();
        label->SetText(whole.c_str());
        icon->PlaceLabel();
        std::vector<Spot> spots = LabelSpots(icon->Rect, label->Width + 2 * GUI_Tooltip::MARGIN,
                                             label->Height + 2 * GUI_Tooltip::MARGIN);
        const size_t oneLine = spots.size();
        // Only a neuron's name is split: it is the label's whole text every frame.
        const std::vector<std::string> two = icon->PNeuron ? TwoLines(whole) : std::vector<std::string>();
        auto setTwoLines = [&]
        {
            label->SetText(two[0].c_str());
            label->AddText(two[1]);
        };
        if (!two.empty())
        {
            setTwoLines();
            label->Calculate();
            for (Spot spot : LabelSpots(icon->Rect, label->Width + 2 * GUI_Tooltip::MARGIN,
                                        label->Height + 2 * GUI_Tooltip::MARGIN))
            {
                spot.Cost += TWO_LINES_COST;
                spots.push_back(spot);
            }
        }
        // The see-through windows above the web (the voter panel) are kept clear as the labels
        // placed before are: a label drawn over one would cover its texts.
        std::vector<RECT> taken = placed;
        const std::vector<RECT> windows = SeeThroughWindows(*icon);
        taken.insert(taken.end(), windows.begin(), windows.end());
        std::vector<Obstacle> icons;
        for (const auto& [other, obstacle] : lit)
            if (other != icon)
                icons.push_back(obstacle);
        const std::optional<size_t> chosen = FreeSpot(spots, taken, icons);
        // Gone at once, so that it does not come back faded when the window closes.
        if (!chosen || UnderAWindow(*icon, spots[*chosen].Panel))
        {
            label->SetText(whole.c_str());
            label->Opacity = 0;
            continue;
        }
        if (*chosen < oneLine)
            label->SetText(whole.c_str());
        else
            setTwoLines();
        const RECT& panel = spots[*chosen].Panel;
        label->ReCalcPosition(float(panel.left + GUI_Tooltip::MARGIN), float(panel.top + GUI_Tooltip::MARGIN));
        placed.push_back(LabelPanel(*label));
    }
}

bool GUI_IconManager::Obstacle::Meets(const RECT& panel) const
{
    if (!BRound)
        return ::Meets(panel, Box);
    // The disc meets the panel where the panel's point nearest its centre lies within it.
    const float cx = float(Box.left + Box.right) / 2, cy = float(Box.top + Box.bottom) / 2;
    const float r = float(Box.right - Box.left) / 2;
    const float dx = std::clamp(cx, float(panel.left), float(panel.right)) - cx;
    const float dy = std::clamp(cy, float(panel.top), float(panel.bottom)) - cy;
    return dx * dx + dy * dy < r * r;
}

GUI_IconManager::Obstacle GUI_IconManager::ObstacleOf(const GUI_IconBase& icon)
{
    if (!icon.IsRound())
        return Obstacle{icon.Rect, false};
    const int half = int(std::ceil(float(icon.Width) * GUI_IconBase::BASE_SCALE / 2));
    const int cx = int(std::lround(icon.CentreX())), cy = int(std::lround(icon.CentreY()));
    return Obstacle{RECT{cx - half, cy - half, cx + half, cy + half}, true};
}

std::vector<GUI_IconManager::Spot> GUI_IconManager::LabelSpots(const RECT& square, int w, int h)
{
    std::vector<Spot> spots;
    const int width = square.right - square.left, height = square.bottom - square.top;
    const int cx = (square.left + square.right) / 2, cy = (square.top + square.bottom) / 2;
    // Under the icon the label's top reaches a little into the square, as PlaceLabel puts it;
    // above, its bottom as far; beside, it keeps LABEL_GAP off the disc.
    const int rise = int(float(height) / GUI_IconBase::LABEL_RISE_SHARE);
    const int disc = int(std::ceil(float(width) * GUI_IconBase::BASE_SCALE / 2));
    const int below = square.bottom - rise - GUI_Tooltip::MARGIN, above = square.top + rise + GUI_Tooltip::MARGIN - h;
    const int right = cx + disc + LABEL_GAP, left = cx - disc - LABEL_GAP - w;
    auto slides = [&](int reach, int cost, auto place)
    {
        for (int slide = 0; slide <= reach; slide += LABEL_SLIDE)
            for (const int sign : {1, -1})
            {
                if (slide == 0 && sign < 0)
                    continue;
                Spot spot;
                spot.Panel = place(sign * slide);
                spot.Cost = cost + slide;
                spots.push_back(spot);
            }
    };
    // Along the top or bottom it still reaches the icon's middle; beside, its middle stays
    // within the icon's height.
    const int x0 = cx - w / 2, y0 = cy - h / 2;
    // Under and above, also clear of the square itself, the foot it reaches into costing as much.
    const int foot = rise + GUI_Tooltip::MARGIN;
    for (const int away : {0, foot})
    {
        slides(w / 2, away, [&](int d) { return RECT{x0 + d, below + away, x0 + d + w, below + away + h}; });
        slides(w / 2, ABOVE_COST + away,
               [&](int d) { return RECT{x0 + d, above - away, x0 + d + w, above - away + h}; });
    }
    slides(height / 2, SIDE_COST, [&](int d) { return RECT{right, y0 + d, right + w, y0 + d + h}; });
    slides(height / 2, SIDE_COST, [&](int d) { return RECT{left, y0 + d, left + w, y0 + d + h}; });
    return spots;
}

std::optional<size_t> GUI_IconManager::FreeSpot(const std::vector<Spot>& spots, const std::vector<RECT>& placed,
                                                const std::vector<Obstacle>& icons)
{
    // The screen below the top strip, whose buttons a label would hide.
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    const RECT room{0, GUI_TopStrip::TOPSTRIPHEIGHT, mode.Width, mode.Height};
    std::optional<size_t> best;
    for (size_t i = 0; i < spots.size(); ++i)
    {
        const RECT& spot = spots[i].Panel;
        if (best && spots[*best].Cost <= spots[i].Cost)
            continue;
        RECT inside, apart = spot;
        InflateRect(&apart, LABEL_GAP, LABEL_GAP);
        if (IntersectRect(&inside, &spot, &room) && EqualRect(&inside, &spot) &&
            std::none_of(placed.begin(), placed.end(), [&](const RECT& other) { return Meets(apart, other); }) &&
            std::none_of(icons.begin(), icons.end(), [&](const Obstacle& icon) { return icon.Meets(spot); }))
            best = i;
    }
    return best;
}

std::vector<std::string> GUI_IconManager::TwoLines(const std::string& name)
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    std::vector<std::string> best;
    int narrowest = 0;
    for (size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1))
    {
        const std::string first = name.substr(0, at), second = name.substr(at + 1);
        if (first.empty() || second.empty())
            continue;
        const int wider = std::max(text.GetStringLength(first), text.GetStringLength(second));
        if (best.empty() || wider < narrowest)
        {
            best = {first, second};
            narrowest = wider;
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
