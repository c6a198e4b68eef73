/*
 * Shows a progress box whose texts another thread may change while the main thread opens, draws
 * and closes it. PTheWindow is where the threads meet: the constructor sets it, the setters write
 * through it, and Close or the destructor withdraws it, all under Crit1. Draw takes the same lock
 * only for the texts, since the setters touch nothing else in the box.
 */
#include "GUI_PleaseWait.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"

Mutex GUI_PleaseWait::Crit1;

namespace
{
// Holds Crit1 for a scope.
struct Held
{
    Held() { GUI_PleaseWait::Crit1.Lock(); }
    ~Held() { GUI_PleaseWait::Crit1.Unlock(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};
} // namespace

void GUI_PleaseWait::Create()
{
    GAssert(PTheWindow == nullptr, "game/src/GUI_PleaseWait", __LINE__, "!PTheWindow");
    Close();
    // The result of new is dropped because the constructor stores the box in PTheWindow itself.
    new GUI_PleaseWait;
}

void GUI_PleaseWait::Close()
{
    GUI_PleaseWait* box = nullptr;
    {
        Held held;
        box = PTheWindow;
        PTheWindow = nullptr;
    }
    // The destructor takes Crit1 too, so the delete comes after the scope above has released it.
    delete box;
}

void GUI_PleaseWait::SetText(std::string text)
{
    Held held;
    if (PTheWindow)
        PTheWindow->Text = std::move(text);
}

void GUI_PleaseWait::SetDetailsText(std::string text)
{
    Held held;
    if (PTheWindow)
        PTheWindow->DetailsText = std::move(text);
}

GUI_PleaseWait::GUI_PleaseWait() : GUI_Dialog(false)
{
    SetSize(float(WIDTH), float(HEIGHT));
    AnimationTimer.StartTimer();
    LitSegment = 0;
    SetModal(true);
    Resize();
    // Made known to the worker only once the box is whole.
    Held held;
    Text = GTranslation::GetString("GUI_PLEASEWAIT");
    DetailsText.clear();
    PTheWindow = this;
}

GUI_PleaseWait::~GUI_PleaseWait()
{
    // Also when the box is deleted as the topmost dialog, not through Close.
    Held held;
    LeaveTheWindow();
}

void GUI_PleaseWait::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    GUI_BaseElement::SetPosition(float(screen.Width / 2 - Width / 2),
                                 float(screen.Height - ABOVE_BOTTOM - Height));
    UpdateClientArea();
    SetRect(&Bar, ClientArea.left + BAR_INSET, ClientArea.bottom - BAR_TOP_ABOVE_CLIENT_BOTTOM,
            ClientArea.right - BAR_INSET, ClientArea.bottom - BAR_BOTTOM_ABOVE_CLIENT_BOTTOM);
    // Whole pixels per segment: a bar 588 wide gives 588 / 36 = 16, and the 12 pixels left over
    // stay empty at the right end.
    const int step = (Bar.right - Bar.left) / SEGMENTS;
    for (int i = 0; i < SEGMENTS; ++i)
        SetRect(&Segments[i], Bar.left + i * step + SEGMENT_GAP, Bar.top + SEGMENT_INSET,
                Bar.left + (i + 1) * step - SEGMENT_GAP, Bar.bottom - SEGMENT_INSET);
    GUI_WindowBase::Resize();
}

void GUI_PleaseWait::Draw()
{
    GUI_Dialog::Draw();
    AnimationTimer.Update();
    // Restarting the timer drops the time beyond LIGHT_STEP, so a 100 ms frame still moves the
    // light by one segment.
    if (AnimationTimer.TotalTime > LIGHT_STEP)
    {
        LitSegment = (LitSegment + 1) % SEGMENTS;
        AnimationTimer.StartTimer();
    }
    GEngine* engine = GEngine::GetEngine();
    for (int i = 0; i < SEGMENTS; ++i)
        engine->FillRect(&Segments[i], i == LitSegment ? LIT_COLOUR : UNLIT_COLOUR);

    // Held until the queue is processed; a setter called meanwhile waits for the end of the
    // drawing.
    Held held;
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Text, *this, TEXT_BELOW_TOP, GetGame().ColorBlack);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(DetailsText, float(Rect.left), float(Rect.bottom - DETAILS_ABOVE_BOTTOM),
                        GetGame().ColorBlack, float(Width), LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
}
