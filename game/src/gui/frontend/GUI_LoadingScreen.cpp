/*
 * Draws the waiting screen of a background job and times its animation. Initialise prepares the
 * pictures, shuffles the messages and resets the counters; after that each Draw first checks for
 * the job's end, and BReady decides whether the gears turn and messages are added or the click
 * prompt appears. Typing depends on two counters: TotalToReveal grows with each new message, and
 * RevealedCount follows it one character at a time, also after the job has ended. Nothing advances
 * between frames, because the timers are read only while drawing.
 */
#include "GUI_LoadingScreen.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GTranslation.h"
#include "GUI_Cursor.h"
#include "IniLoader.h"
#include "LibTextEngine.h"

#include <algorithm>
#include <utility>

namespace
{
// Corrects by one turn at most, which is enough for the small step of a frame: 359.8 + 0.64 gives
// 360.44 and becomes 0.44, while 0.3 - 0.64 gives -0.34 and becomes 359.66.
float Wrapped(float angle)
{
    if (angle >= 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;
    return angle;
}
} // namespace

GUI_LoadingScreen::GUI_LoadingScreen()
{
    IniLoader messages;
    messages.LoadSection("loading_messages", GTranslation::StringsFile);
    for (const IniLoader::KeyValue& entry : messages.GetEntries())
        Messages.push_back(entry.Value);
}

void GUI_LoadingScreen::LoadPictures()
{
    if (BPicturesLoaded)
        return;
    BPicturesLoaded = true;
    // The textures are made now, which needs the device's context: the lock makes it current.
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    Backdrop.SetTexture("cityscape.jpg");
    LargeGear.SetTexture("loading_gear.dds");
    LargeGear.SetVertexColor(0, 0, 0, GEAR_ALPHA);
    SmallGear.SetTexture("loading_gear.dds");
    SmallGear.SetVertexColor(0, 0, 0, GEAR_ALPHA);
    LargeGear.width = LARGE_GEAR_SIZE;
    LargeGear.height = LARGE_GEAR_SIZE;
    SmallGear.width = SMALL_GEAR_SIZE;
    SmallGear.height = SMALL_GEAR_SIZE;
    // Sizes the backdrop and places all three sprites now, as the screen's size need not change
    // afterwards to bring another Resize.
    Resize();
    engine->UnlockRenderer();
}

void GUI_LoadingScreen::Initialise(Action onFinished, Action onClick)
{
    LoadPictures();
    // Each message changes places with one at an index from 0 to i, possibly itself. Starting at 1
    // leaves an empty or one-message list alone and takes no random number for it.
    for (size_t i = 1; i < Messages.size(); ++i)
        std::swap(Messages[i], Messages[static_cast<size_t>(GInterfaceRandom::Rand()) % (i + 1)]);
    APP_LoadingScreen::Initialise(onFinished, onClick);
    NewestMessage = 0;
    MessageTimer.StartTimer();
    RevealedCount = 0;
    TotalToReveal = 0;
    TypingTimer.StartTimer();
    TotalToReveal = GetTotalText();
}

int GUI_LoadingScreen::GetTotalText() const
{
    int total = 0;
    // NewestMessage keeps counting past the end of the list, hence the second bound: with ten
    // messages and a newest index of 17, the total stays that of all ten.
    for (int i = 0; i <= NewestMessage && i < int(Messages.size()); ++i)
        total += int(Messages[size_t(i)].size());
    return total;
}

int GUI_LoadingScreen::FirstLineShown() const
{
    // With eight lines in view, a newest index of 7 still gives 0, 8 gives 1, and 17 gives 10,
    // which is past the last of ten messages, so no line is drawn.
    return NewestMessage > LINES_SHOWN - 1 ? NewestMessage - (LINES_SHOWN - 1) : 0;
}

void GUI_LoadingScreen::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    // The backdrop stays square and centred: a screen 1280 wide shows the middle of a 2048 square,
    // and one 2560 wide enlarges it to 2560.
    const float side = float(screen.Width > BACKDROP_SIDE ? screen.Width : BACKDROP_SIDE);
    Backdrop.width = side;
    Backdrop.height = side;
    Backdrop.PlaceLocal(float(screen.Width / 2), float(screen.Height / 2));
    GearCentreX = float(screen.Width / 2 - GEAR_LEFT_OF_CENTRE);
    GearCentreY = float(screen.Height - GEAR_ABOVE_BOTTOM);
    // Placed now, so that gears that stand still are where they belong.
    SmallGear.angle = SmallGearAngle;
    LargeGear.angle = LargeGearAngle;
    SmallGear.PlaceLocal(GearCentreX, GearCentreY);
    LargeGear.PlaceLocal(GearCentreX, GearCentreY);
}

void GUI_LoadingScreen::Draw()
{
    // Checked before BReady is read below. The arrow is set only here and lasts because Animate,
    // which sets the wait cursor every frame, is no longer called once BReady holds.
    if (NoticeJobEnd())
        GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_ARROW);

    GEngine* engine = GEngine::GetEngine();
    const GEngine::VideoMode& screen = engine->CurrentMode;
    engine->ClearScreen(BACKGROUND);
    Backdrop.Draw();
    if (!BReady)
        Animate();
    DrawGears();
    DrawMessages();

    LibTextEngine& text = GetTextEngine();
    if (BReady)
    {
        // On a screen 800 high y0 is 380, so the band runs from 360 to 400 and the prompt is
        // placed at 364.
        const int y0 = screen.Height / 2 - BAND_ABOVE_CENTRE;
        RECT band{0, y0 - BAND_HALF_HEIGHT, screen.Width, y0 + BAND_HALF_HEIGHT};
        engine->FillRect(&band, BAND_COLOUR);
        GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
        const std::string prompt = GTranslation::GetString("CLICK_TO_CONTINUE");
        text.AddQueueString(prompt, float(screen.Width / 2 - text.GetStringLength(prompt) / 2),
                            float(y0 - CONTINUE_ABOVE_BAND_CENTRE), CONTINUE_COLOUR, 0,
                            LibTextEngine::ALIGN_LEFT);
    }
    text.ProcessTextQueue(-1);
}

void GUI_LoadingScreen::Animate()
{
    GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_WAIT);
    // The gears share one centre and turn opposite ways by a fixed step per drawn frame, so their
    // speed follows the frame rate.
    SmallGearAngle = Wrapped(SmallGearAngle + GEAR_STEP);
    LargeGearAngle = Wrapped(LargeGearAngle - GEAR_STEP);
    SmallGear.angle = SmallGearAngle;
    LargeGear.angle = LargeGearAngle;
    SmallGear.PlaceLocal(GearCentreX, GearCentreY);
    LargeGear.PlaceLocal(GearCentreX, GearCentreY);
}

void GUI_LoadingScreen::DrawGears()
{
    SmallGear.Draw();
    LargeGear.Draw();
}

void GUI_LoadingScreen::DrawMessages()
{
    if (!BReady)
    {
        MessageTimer.Update();
        if (MessageTimer.TotalTime > MESSAGE_STEP)
        {
            ++NewestMessage;
            TotalToReveal = GetTotalText();
            // Restarting drops the time beyond the step, so even a frame of several seconds adds
            // one message. The index is not held at the list's end, which lets the last lines
            // scroll out.
            MessageTimer.StartTimer();
        }
    }
    // Stands outside the test of BReady, so messages already added are still typed to their end
    // after the job is done.
    if (RevealedCount < TotalToReveal)
    {
        TypingTimer.Update();
        if (TypingTimer.TotalTime > TYPING_STEP)
        {
            ++RevealedCount;
            TypingTimer.StartTimer();
        }
    }

    // The lines are queued and drawn one at a time, each within what is left of the revealed
    // count, so that a long message never makes the queue draw more than was typed.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    // Empties the queue first, so that GetQueuedCount below counts only the message just added.
    text.ProcessTextQueue(-1);
    int budget = RevealedCount;
    // Without messages this is -1 and the loop does not run.
    const int last = std::min(NewestMessage, int(Messages.size()) - 1);
    for (int i = FirstLineShown(), line = 0; i <= last; ++i, ++line)
    {
        text.AddQueueString(Messages[size_t(i)], GearCentreX + TEXT_RIGHT_OF_GEARS,
                            GearCentreY - TEXT_ABOVE_GEARS + LINE_HEIGHT * float(line), TEXT_COLOUR, 0,
                            LibTextEngine::ALIGN_LEFT);
        const int glyphs = text.GetQueuedCount() / 4;
        // The queue holds four entries per glyph. With 30 characters revealed and lines of 25
        // glyphs, the first line draws 25, the second 5 and the third none. Lines that have
        // scrolled out take nothing from the budget.
        const int drawn = std::min(budget, glyphs);
        text.ProcessTextQueue(drawn);
        budget -= drawn;
    }
}

void GUI_LoadingScreen::CheckClick()
{
    Click();
}

GUI_LoadingScreen& GUI_GetLoadingScreen()
{
    // The first call builds the screen and reads its messages; the textures wait for the first
    // Initialise.
    static GUI_LoadingScreen mode;
    return mode;
}
