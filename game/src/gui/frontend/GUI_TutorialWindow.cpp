#include "GUI_TutorialWindow.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_IconBase.h"
#include "GUI_IconConnector.h"
#include "GUI_NeuralEffect.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

GUI_TutorialWindow::GUI_TutorialWindow(GUI_TutorialEvent* event) : PEvent(event)
{
    PTheWindow = this;
    BodyText = event->Text;
    std::string jobTitle;
    if (SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        jobTitle = mission->JobTitle;
    GTranslation::ReplaceToken(BodyText, "<PRESIDENT>", jobTitle);
    if (BodyText.size() > GUI_Tutorial::MAX_TEXT)
        BodyText.resize(GUI_Tutorial::MAX_TEXT);

    AdvisorSprite.SetTexture(PICTURE);
    AdvisorSprite.width = AdvisorSprite.height = float(PICTURE_SIZE);

    PNextButton = new GUI_ButtonText("TUTORIAL_NEXT", Next, 0);
    PNextButton->SetName(GUI_Tutorial::NEXT_NAME);
    AddButton(PNextButton);
    if (!event->BShowNext)
    {
        PNextButton->BVisible = false;
        PNextButton->BEnabled = false;
    }
    PQuitButton = new GUI_ButtonText("TUTORIAL_QUIT", Quit, 0);
    AddButton(PQuitButton);

    AddToGUI();
    if (event->BModal)
        SetModal(true);
    // A page beside the game is read while the player goes on: Escape is for the game's own
    // windows, and closing the page with it would leave its thread half done (the page stays on
    // screen through the wipe of a window just closed, so Escape seemed to do nothing). A
    // modal page holds all input, and Escape closes it.
    BEscapePassesOver = !event->BModal;
    Background.AddShadow();
    Background.SetTexture(BACKGROUND);
    Resize();
}

GUI_TutorialWindow::~GUI_TutorialWindow()
{
    // Cleared first, so that a finish script that starts a thread opens a window of its own.
    if (BBandTaken)
    {
        // The window under it takes back the band. The page is still on the manager's lists:
        // marked dying, it is not taken for the window under itself.
        BDying = true;
        GUI_GetWindowManager().PageBand = 0;
        if (GUI_WindowBase* under = WindowUnder())
            under->Resize();
    }
    LeaveTheWindow();
    if (PEvent)
        PEvent->Finish();
}

void GUI_TutorialWindow::Create(GUI_TutorialEvent* event)
{
    Replace(event);
}

void GUI_TutorialWindow::Next(unsigned long)
{
    GUI_GetTutorial().NextEvent();
}

void GUI_TutorialWindow::Quit(unsigned long)
{
    GUI_GetTutorial().CancelTutorial();
}

GUI_WindowBase* GUI_TutorialWindow::WindowUnder()
{
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    auto topmost = [](const std::vector<GUI_WindowBase*>& list, bool dialogsOnly) -> GUI_WindowBase*
    {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it != PTheWindow && (*it)->BVisible && !(*it)->BDying && (!dialogsOnly || (*it)->IsDialog()))
                return *it;
        return nullptr;
    };
    if (GUI_WindowBase* modal = topmost(manager.Modals, false))
        return modal;
    if (GUI_WindowBase* dialog = topmost(manager.Windows, true))
        return dialog;
    if (GUI_WindowBase* full = topmost(manager.Fullscreens, false))
        return full;
    return topmost(manager.Windows, false);
}

RECT GUI_TutorialWindow::SeenPart(const GUI_BaseElement* element)
{
    // A list's last row may reach past its window, which the clip then cuts off.
    const GUI_WindowBase* window = dynamic_cast<const GUI_WindowBase*>(element);
    if (const auto* button = dynamic_cast<const GUI_ButtonBase*>(element))
        window = button->POwner;
    while (window && window->PParent)
        window = window->PParent;
    RECT seen = element->Rect;
    if (window && window != element)
    {
        seen.bottom = std::min(seen.bottom, window->Rect.bottom);
        seen.top = std::min(seen.top, seen.bottom);
    }
    // A card of a scrolled grid shows only what its clip lets through.
    if (const auto* clipped = dynamic_cast<const GUI_WindowBase*>(element); clipped && clipped->BClipped)
    {
        seen.bottom = std::min(seen.bottom, clipped->ClipRect.bottom);
        seen.top = std::max(seen.top, clipped->ClipRect.top);
        seen.top = std::min(seen.top, seen.bottom);
    }
    return seen;
}

std::vector<RECT> GUI_TutorialWindow::KeepClear(std::vector<Line>* lines) const
{
    if (lines)
        lines->clear();
    std::vector<RECT> rects;
    if (!PEvent)
        return rects;
    const std::string& filter = GUI_GetTutorialHighlighter().HighlightFilter;
    const std::string& awaited = GUI_GetTutorial().PendingNotificationName;
    const std::vector<std::string>& named = PEvent->KeepClear;
    // A web icon the pointer rests on shows lines to what it moves, and the web fades the other
    // icons: while they show, the page keeps clear of that icon and where its lines end, and
    // steps aside from them rather than from icons the player no longer sees.
    auto linesOf = [](GUI_BaseElement* element) -> const GUI_IconConnector*
    {
        auto* icon = dynamic_cast<GUI_IconBase*>(element);
        if (!icon || icon->POwner || !icon->PConnector)
            return nullptr;
        const std::vector<GUI_NeuralEffect*>& lines = icon->PConnector->Effects;
        return std::any_of(lines.begin(), lines.end(), [](const GUI_NeuralEffect* line) { return line->Alpha > 0; })
                   ? icon->PConnector
                   : nullptr;
    };
    std::vector<GUI_BaseElement*> kept;
    for (GUI_BaseElement* element : GUI_BaseElement::NamedElements)
    {
        const std::string& name = element->Name;
        const bool wanted = (!filter.empty() && name.find(filter) != std::string::npos) ||
                            (!awaited.empty() && name == awaited) ||
                            std::find(named.begin(), named.end(), name) != named.end();
        if (!wanted || element->Rect.right <= element->Rect.left || element->Rect.bottom <= element->Rect.top ||
            !GUI_TutorialHighlighter::IsShown(element))
            continue;
        if (auto* button = dynamic_cast<GUI_ButtonBase*>(element); button && button->POwner == this)
            continue;
        kept.push_back(element);
    }
    const auto pointed = std::find_if(kept.begin(), kept.end(), [&](GUI_BaseElement* e) { return linesOf(e); });
    for (GUI_BaseElement* element : kept)
        if (pointed == kept.end() || element == *pointed || !dynamic_cast<GUI_IconBase*>(element))
            rects.push_back(SeenPart(element));
    if (pointed != kept.end())
        for (const GUI_NeuralEffect* line : linesOf(*pointed)->Effects)
            if (line->Alpha > 0)
            {
                for (const GUI_IconBase* end : {line->PSourceIcon, line->PTargetIcon})
                    if (end && end != *pointed)
                        rects.push_back(end->Rect);
                if (lines && line->PSourceIcon && line->PTargetIcon)
                    lines->push_back(Line{line->PSourceIcon->CentreX(), line->PSourceIcon->CentreY(),
                                          line->PTargetIcon->CentreX(), line->PTargetIcon->CentreY()});
            }
    // The way out of the window under the page, its title and its tabs, which tell the player
    // where they are; other windows' close buttons are named in the step's list.
    std::function<void(const GUI_WindowBase*)> ownParts = [&](const GUI_WindowBase* window)
    {
        if (window->TitleBox.right > window->TitleBox.left)
            rects.push_back(window->TitleBox);
        for (const GUI_ButtonBase* button : window->Buttons)
            if (button->BVisible && (button->BTab || dynamic_cast<const GUI_CloseButton*>(button)))
                rects.push_back(button->Rect);
        for (const GUI_WindowBase* child : window->Children)
            if (child->BVisible)
            {
                if (child->BTab)
                    rects.push_back(child->Rect);
                ownParts(child);
            }
    };
    if (const GUI_WindowBase* under = WindowUnder())
        ownParts(under);
    return rects;
}

float GUI_TutorialWindow::LengthWithin(const Line& line, const RECT& r)
{
    // The line's parameter range inside each pair of edges, narrowed edge by edge.
    float t0 = 0, t1 = 1;
    const float dx = line.X2 - line.X1, dy = line.Y2 - line.Y1;
    auto clip = [&](float p, float q)
    {
        if (p == 0)
            return q >= 0;
        const float t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!clip(-dx, line.X1 - float(r.left)) || !clip(dx, float(r.right) - line.X1) ||
        !clip(-dy, line.Y1 - float(r.top)) || !clip(dy, float(r.bottom) - line.Y1))
        return 0;
    return (t1 - t0) * std::sqrt(dx * dx + dy * dy);
}

GUI_TutorialWindow::Placement GUI_TutorialWindow::Place(int preferredX, int preferredY, int width,
                                                       const std::function<int(int, Shape)>& heightFor,
                                                       const std::vector<RECT>& keepClear, int screenWidth,
                                                       int screenHeight, const std::vector<Line>& lines)
{
    struct Spot
    {
        Placement Where;
        long long Covered = -1, Distance = 0;
    } best;
    std::vector<RECT> clear = keepClear;
    for (RECT& r : clear)
        InflateRect(&r, GAP, GAP);
    // The shapes in the order they are liked: the page as written, narrower with its picture;
    // then a band across the screen, its buttons beside the text; then a column without the
    // picture. The text is wrapped to each width.
    std::vector<std::pair<int, Shape>> shapes;
    auto widths = [&](int from, int to, Shape shape)
    {
        for (int w = std::min(from, screenWidth);; w = std::max(to, w - WIDTH_STEP))
        {
            shapes.emplace_back(w, shape);
            if (w <= to)
                break;
        }
    };
    widths(width, MIN_WIDTH, Shape::Picture);
    widths(BAND_WIDTH, MIN_BAND_WIDTH, Shape::Band);
    widths(MAX_COLUMN_WIDTH, MIN_COLUMN_WIDTH, Shape::Column);
    // And each shape as wide as the room beside a rectangle, from it to the screen's edge.
    for (const RECT& r : clear)
        for (const int room : {int(r.left), int(screenWidth - r.right)})
            for (const auto& [from, to, shape] : {std::tuple{width, MIN_WIDTH, Shape::Picture},
                                                  std::tuple{BAND_WIDTH, MIN_BAND_WIDTH, Shape::Band},
                                                  std::tuple{MAX_COLUMN_WIDTH, MIN_COLUMN_WIDTH, Shape::Column}})
                if (room >= to && room < std::min(from, screenWidth))
                    shapes.emplace_back(room, shape);
    std::stable_sort(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [w, shape] : shapes)
    {
        const int h = heightFor(w, shape);
        if (h > screenHeight && best.Covered >= 0)
            continue;
        auto clampX = [&](int x) { return std::max(0, std::min(x, screenWidth - w)); };
        auto clampY = [&](int y) { return std::max(0, std::min(y, screenHeight - h)); };
        // The edges of the screen and of every rectangle are where a free spot nearest to the
        // wanted one begins.
        std::vector<int> xs{preferredX, 0, screenWidth - w}, ys{preferredY, 0, screenHeight - h};
        for (const RECT& r : clear)
        {
            xs.insert(xs.end(), {r.right, r.left - w});
            ys.insert(ys.end(), {r.bottom, r.top - h});
        }
        // Between lines at any angle, spots on a grid.
        if (!lines.empty())
        {
            for (int x = 0; x < screenWidth - w; x += LINE_SPOT_STEP)
                xs.push_back(x);
            for (int y = 0; y < screenHeight - h; y += LINE_SPOT_STEP)
                ys.push_back(y);
        }
        const int wantedX = clampX(preferredX), wantedY = clampY(preferredY);
        for (int x : xs)
            for (int y : ys)
            {
                Spot spot;
                spot.Where.Rect = RECT{clampX(x), clampY(y), clampX(x) + w, clampY(y) + h};
                spot.Where.PageShape = shape;
                spot.Covered = 0;
                for (const RECT& r : clear)
                {
                    RECT common;
                    if (IntersectRect(&common, &spot.Where.Rect, &r))
                        spot.Covered += (long long)(common.right - common.left) * (common.bottom - common.top);
                }
                if (!lines.empty())
                {
                    RECT band = spot.Where.Rect;
                    InflateRect(&band, LINE_HALF + GAP, LINE_HALF + GAP);
                    for (const Line& line : lines)
                        spot.Covered += (long long)std::ceil(LengthWithin(line, band) * float(2 * LINE_HALF));
                }
                spot.Distance = std::abs(spot.Where.Rect.left - wantedX) + std::abs(spot.Where.Rect.top - wantedY);
                spot.Where.Covered = spot.Covered;
                if (best.Covered < 0 || spot.Covered < best.Covered ||
                    (spot.Covered == best.Covered && spot.Distance < best.Distance))
                    best = spot;
            }
        if (best.Covered == 0)
            return best.Where;
    }
    return best.Where;
}

void GUI_TutorialWindow::Resize()
{
    if (!PEvent)
        return;
    const GEngine* engine = GEngine::GetEngine();
    const int screenWidth = engine->CurrentMode.Width, screenHeight = engine->CurrentMode.Height;
    int x = int(PEvent->X), y = int(PEvent->Y);
    if (x < 0)
        x += screenWidth;
    if (y < 0)
        y += screenHeight;
    // The window under a page that holds the band has made room at the bottom: the page stands
    // there, not higher over what that window moved out of the way.
    if (BBandTaken)
        y = screenHeight;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    auto heightFor = [this](int w, Shape shape)
    {
        const int text = int(std::ceil(GetTextEngine().GetWrappedHeight(BodyText.c_str(), float(w - TextRoom(shape)))));
        switch (shape)
        {
        case Shape::Picture: return std::max(MIN_HEIGHT, text + EXTRA_HEIGHT);
        case Shape::Column: return std::max(MIN_COLUMN_HEIGHT, text + EXTRA_HEIGHT);
        case Shape::Band: break;
        }
        return std::max(MIN_BAND_HEIGHT, text + BAND_BODY_Y + BAND_TEXT_BELOW);
    };
    PlacedFor = KeepClear(&PlacedForLines);
    Placement where = Place(x, y, PEvent->Width, heightFor, PlacedFor, screenWidth, screenHeight, PlacedForLines);
    GUI_WindowManager& manager = GUI_GetWindowManager();
    // Lines that leave no free spot show only while the pointer rests: the page then covers
    // the least of them where it can, and takes no band for them.
    if (where.Covered > 0 && !BBandTaken && PlacedForLines.empty())
        if (GUI_WindowBase* under = WindowUnder())
        {
            // No room on the screen: the page takes a band at its bottom, and the window under
            // it lays itself out above the band (if it can) while the page stands.
            BBandTaken = true;
            manager.PageBand = heightFor(std::min(screenWidth, int(BAND_WIDTH)), Shape::Band) + GAP;
            under->Resize();
            PlacedFor = KeepClear(&PlacedForLines);
            where = Place(x, screenHeight, PEvent->Width, heightFor, PlacedFor, screenWidth, screenHeight,
                          PlacedForLines);
        }
    Rect = where.Rect;
    PageShape = where.PageShape;
    Width = Rect.right - Rect.left;
    Height = Rect.bottom - Rect.top;
    AdvisorSprite.PlaceLocal(float(Rect.left + PICTURE_X), float(Rect.top + PICTURE_Y));
    if (PageShape == Shape::Band)
    {
        // The buttons stand one over the other beside the text.
        const int left = Rect.right - BUTTON_INSET - QUIT_WIDTH;
        PNextButton->SetPosition(float(left), float(Rect.bottom - 2 * BUTTON_RAISE), float(Rect.right - BUTTON_INSET),
                                 float(Rect.bottom - BUTTON_RAISE - BUTTON_INSET));
        PQuitButton->SetPosition(float(left), float(Rect.bottom - BUTTON_RAISE), float(Rect.right - BUTTON_INSET),
                                 float(Rect.bottom - BUTTON_INSET));
    }
    else
    {
        // On a narrow column Next starts beside Quit rather than at the middle.
        const int nextLeft = std::max((Rect.left + Rect.right) / 2, int(Rect.left) + 2 * BUTTON_INSET + QUIT_WIDTH);
        PNextButton->SetPosition(float(nextLeft), float(Rect.bottom - BUTTON_RAISE),
                                 float(Rect.right - BUTTON_INSET), float(Rect.bottom - BUTTON_INSET));
        PQuitButton->SetPosition(float(Rect.left + BUTTON_INSET), float(Rect.bottom - BUTTON_RAISE),
                                 float(Rect.left + BUTTON_INSET + QUIT_WIDTH), float(Rect.bottom - BUTTON_INSET));
    }
    Background.SetPosition(Rect, float(BORDER), true);
    GUI_WindowBase::Resize();
}

bool GUI_TutorialWindow::CheckClick(float x, float y)
{
    // The base may delete the page (Next, Quit): nothing of it is read after a taken click.
    if (GUI_WindowBase::CheckClick(x, y))
        return true;
    if (!BModalForWindow)
        return false;
    const std::vector<GUI_WindowBase*>& modals = GUI_GetWindowManager().Modals;
    const auto self = std::find(modals.begin(), modals.end(), this);
    if (self == modals.end() || self == modals.begin())
        return false;
    return (*(self - 1))->CheckClick(x, y);
}

void GUI_TutorialWindow::FollowModalWindows()
{
    if (PEvent->BModal)
        return;
    // While a modal window holds the clicks, the page stands on the modal list above it so that
    // its own buttons work, and passes the rest of the clicks down to it.
    const std::vector<GUI_WindowBase*>& modals = GUI_GetWindowManager().Modals;
    const bool modalUnder = std::any_of(modals.begin(), modals.end(), [this](GUI_WindowBase* w) { return w != this; });
    if (modalUnder != BModalForWindow)
    {
        BModalForWindow = modalUnder;
        SetModal(modalUnder);
    }
}

void GUI_TutorialWindow::Draw()
{
    if (!PEvent)
        return;
    FollowModalWindows();
    if (BModal)
        GUI_GetWindowManager().MakeModalTopmost(this);
    std::vector<Line> lines;
    const std::vector<RECT> keepClear = KeepClear(&lines);
    if (!std::equal(keepClear.begin(), keepClear.end(), PlacedFor.begin(), PlacedFor.end(),
                    [](const RECT& a, const RECT& b) { return EqualRect(&a, &b); }) ||
        lines != PlacedForLines)
        Resize();
    if (RevealTimer.BPaused)
        RevealTimer.StartTimer();
    Background.Draw();
    if (PageShape == Shape::Picture)
        AdvisorSprite.Draw();
    GUI_WindowBase::Draw();
    GetTextEngine().ProcessTextQueue(-1);

    RevealTimer.Update();
    // The texts type themselves out, the title first.
    const int glyphs = int(RevealTimer.GetTotalTime() / MS_PER_GLYPH);
    const int w = Rect.right - Rect.left, room = TextRoom(PageShape);
    const bool picture = PageShape == Shape::Picture;
    const int titleX = picture ? TITLE_X : TEXT_INSET, bodyX = picture ? BODY_X : TEXT_INSET;
    const int titleY = PageShape == Shape::Band ? BAND_TITLE_Y : TITLE_Y;
    const int bodyY = PageShape == Shape::Band ? BAND_BODY_Y : BODY_Y;
    GetGame().SetFont(APP_Game::FONT_BOLD);
    GetTextEngine().AddQueueString(PEvent->Title, float(Rect.left + titleX), float(Rect.top + titleY),
                                   GetGame().ColorBlack, float(w - room), LibTextEngine::ALIGN_CENTER);
    const int titleGlyphs = GetTextEngine().GetQueuedCount() / 4;
    GetTextEngine().ProcessTextQueue(glyphs);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddWrappedString(BodyText, float(Rect.left + bodyX), float(Rect.top + bodyY),
                                     float(w - room), GetGame().ColorBlack, -1);
    GetTextEngine().ProcessTextQueue(std::max(0, glyphs - titleGlyphs));
}
