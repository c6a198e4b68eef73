#pragma once
// Runs the program in the test process under its own Xvfb server, drives it through SDL's
// event queue on a fixed clock and checks what it drew. See README.md beside this file.

#include "Utilities.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <source_location>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

class GUI_ButtonText;
class GUI_IconBase;

namespace uitest
{
struct Colour
{
    int R = 0, G = 0, B = 0;
};

// A pixel of the last frame that should have a colour, within a tolerance per channel.
struct Probe
{
    int X, Y;
    Colour Expected;
    int Tolerance = 8;
};

// Runs the body in a child process of its own (the program's services are process-wide) and
// returns what it returned. Every check that fails in the child, on any of its threads, fails
// the test at its own place; the child runs the leak check (at the program's close, else at its
// end), and a leak, a crash or any other abnormal end of the child fails the test too.
std::string RunInChild(const std::function<std::string()>& body);

class UIHarness
{
  public:
    // Starts an Xvfb screen of that size and a fresh user folder; the program is not started.
    UIHarness(int screenWidth = 1280, int screenHeight = 800);
    // Ends a program still running through the window close, checks the reports and stops
    // the server.
    ~UIHarness();
    UIHarness(const UIHarness&) = delete;
    UIHarness& operator=(const UIHarness&) = delete;

    const std::string& Home() const { return HomeFolder; }
    // Writes a file into the user folder before the start.
    void WriteHomeFile(const std::string& name, const std::string& text);
    // A "prefs.ini" for a windowed or full-screen start.
    void WritePrefs(int width, int height, int display, bool windowed);

    // Every tutorial page counts as seen after the start (in memory; the user folder's file is
    // left alone), so that screens show unveiled, unless a test sets this before Start.
    bool BShowTutorial = false;

    // Runs the program's start-up with these arguments; true when its loop would run.
    bool Start(const std::vector<std::string>& arguments = {});
    int StartStatus() const { return Status; }
    bool Running() const;

    // Steps: loop passes, and the input that runs them. Each pass first lets a running worker
    // job finish, unless jobs are held, and is worked out whole (input, layout, the strings the
    // layout check notes, render targets), but none is drawn into the window unless the test
    // asks: a step given Frames::Drawn draws its last pass (RunUntil every pass, since the one in
    // which the condition comes true is known only after it), the frame the test then looks at.
    // Asking for the pixels of a frame that was not drawn (Frame(), PixelAt, CheckProbes,
    // SaveShot) fails the test, naming the step that ended in it and its caller's line.
    enum class Frames
    {
        NotDrawn,
        Drawn
    };
    using Where = std::source_location;
    void StepFrames(int count, Frames frames = Frames::NotDrawn, Where caller = Where::current());
    // Passes until the condition holds; false when it did not within the number of passes.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames, Frames frames = Frames::NotDrawn,
                  Where caller = Where::current());
    // Gives the window that size and passes until the engine has taken it; fails the test when
    // it has not within 60 passes.
    void ResizeTo(int width, int height, Where caller = Where::current());
    // The debug log holds a line containing the text.
    bool LogHas(const std::string& text) const;
    std::string Log() const;
    std::string ErrorLog() const;

    // Input through SDL's queue, each followed by passes; only the last pass of each can be
    // drawn (a click's pointer move and press never are).
    void MoveMouse(int x, int y, Frames frames = Frames::NotDrawn, Where caller = Where::current());
    void Click(int x, int y, int button = SDL_BUTTON_LEFT, Frames frames = Frames::NotDrawn,
               Where caller = Where::current());
    void Click(int x, int y, Frames frames, Where caller = Where::current());
    // A tap, as a touch screen or a tablet delivers it: the motion to the spot and the left
    // press in one pass, the release in the next, with the pointer not warped first.
    void Tap(int x, int y, Frames frames = Frames::NotDrawn, Where caller = Where::current());
    // Clicks the centre of the named element; fails the test (listing the names) when there
    // is none, or when it is hidden or off screen.
    void ClickByName(const std::string& name, Frames frames = Frames::NotDrawn,
                     Where caller = Where::current());
    // The visible text buttons whose label has that translation key, in every window the
    // window manager holds (and their children), topmost window first.
    static std::vector<GUI_ButtonText*> TextButtons(const std::string& labelKey);
    // Clicks the centre of the index-th of them; fails the test when there is none such.
    void ClickTextButton(const std::string& labelKey, size_t index = 0, Frames frames = Frames::NotDrawn,
                         Where caller = Where::current());
    void ClickTextButton(const std::string& labelKey, Frames frames, Where caller = Where::current());
    void PressKey(SDL_Scancode scancode, SDL_Keymod modifiers = KMOD_NONE, Frames frames = Frames::NotDrawn,
                  Where caller = Where::current());
    void PressKey(SDL_Scancode scancode, Frames frames, Where caller = Where::current());
    void TypeText(const std::string& text, Frames frames = Frames::NotDrawn, Where caller = Where::current());
    void Wheel(int vertical, Frames frames = Frames::NotDrawn, Where caller = Where::current());
    // Puts an event into SDL's queue without running a pass.
    static void Push(const SDL_Event& event);
    // Puts a mouse button's press or release there into SDL's queue, without running a pass.
    static void PushButton(int x, int y, bool down, int button = SDL_BUTTON_LEFT);
    static SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0);

    // Closes the window, runs passes until the loop ends, then the shut-down; its status.
    int Close();

    // A wipe between screens that starts in a pass not drawn into the window does not draw the
    // screen it wipes from (a whole frame's work), unless this is set: a frame drawn during
    // such a wipe cannot show it, and a look at one fails the test. A test that looks at a wipe
    // under way sets it before the step that starts the wipe.
    bool BDrawWipeStarts = false;

    // Jobs stay running until released (false).
    void HoldJobs(bool hold) { BHoldJobs = hold; }

    // A new game of the game's own content through the turn driver's job, as the mission
    // screens start one: the mission with its own term and a party name each, the seed, the
    // pointer in the top-left corner, then the click into the main screen, its wipe, the
    // briefing's OK button and its wipe, and one frame after it (the step's last pass, drawn when
    // asked). True when the main screen shows the game with nothing covering it. A check at the
    // briefing runs while it shows, after a pass that was not drawn.
    bool StartNewGame(const std::string& mission = "varnholm", int seed = 1,
                      const std::function<void()>& atBriefing = {}, Frames frames = Frames::NotDrawn,
                      Where caller = Where::current());
    // The icon of the main screen that shows the neuron of that internal name, or null. The
    // icons share their element names ("POLICYICON", "SIMICON", "SITICON"), so they are found
    // by their neuron rather than by name.
    static GUI_IconBase* IconOf(const std::string& neuronName);

    // The last frame: RGB rows from the top (its size that of the last frame drawn). Each look at
    // it fails the test, at the look's line, when the frame was not drawn. The game's own
    // screenshot (F8, the report's) is taken in the next frame drawn.
    int FrameWidth() const { return ShotWidth; }
    int FrameHeight() const { return ShotHeight; }
    const std::vector<uint8_t>& Frame(Where look = Where::current()) const;
    Colour PixelAt(int x, int y, Where look = Where::current()) const;
    // Checks every probe against the last frame, reporting the colour found.
    void CheckProbes(const std::vector<Probe>& probes, Where look = Where::current()) const;
    // Writes the last frame as PNG into the build's screenshot folder (not when it was not
    // drawn); the path.
    std::string SaveShot(const std::string& name, Where look = Where::current()) const;

    // Writes an RGBA picture (rows from the top) as PNG; false when it could not.
    static bool WritePicture(const std::string& path, int width, int height,
                             const std::vector<uint8_t>& rgba);

    // The layout check. Switched on (before or after the start), the text engine notes every
    // string each frame draws, with the box its glyphs' ink covers and the element that queued
    // it; the game records nothing otherwise.
    void RecordLayout(bool on = true);
    // An element as it was when a frame drew it: its class, name and rectangle, described in
    // words only when a finding or a test asks (every frame notes every string, and describing
    // each was most of a recorded frame's time).
    struct ElementNote
    {
        const std::type_info* Type = nullptr; // null for the screen mode
        std::string Name;
        RECT Rect{0, 0, 0, 0};
        bool BGone = false; // deleted after it queued the string
        std::string Describe() const;
    };
    // A string of the last frame drawn: its text, its ink's box, the box it must lie in (its
    // window's, the window of the button that queued it, a tooltip's panel, else the screen),
    // the window whose strings must keep apart (null for those of the screen mode) and the
    // element that queued it.
    struct DrawnText
    {
        enum class BoundKind
        {
            Screen,
            OwnWindow,
            ButtonsWindow,
            TooltipPanel
        };
        std::string Text;
        RECT Ink{0, 0, 0, 0};
        RECT Bound{0, 0, 0, 0};
        const void* Window = nullptr;
        int Group = 0; // the lines of one wrapped text share it
        ElementNote OwnerNote;
        BoundKind BoundBy = BoundKind::Screen;
        ElementNote ButtonsWindow; // for BoundKind::ButtonsWindow
        // The owner's class and name with its rectangle ("an element deleted since" when gone).
        std::string Owner() const { return OwnerNote.Describe(); }
        std::string BoundName() const;
        float Pixels = 0;       // the size it was drawn at
        float FontPixels = 0;   // its font's size, more than Pixels where it was drawn smaller to fit
        std::string Asked;      // the whole string, when a crop of it was drawn
        int AskedWidth = 0;     // the whole string's width at that size
        bool BClipped = false;  // a clip cut its ink short on the left or right
        // The other buttons of its window, where its ink may not lie: one list per window and frame.
        std::shared_ptr<const std::vector<RECT>> Controls;
        // The windows drawn after its own began and before it, that it lies over: it was drawn
        // over a window that stands above its own (for a tooltip's, above its owner's).
        std::vector<ElementNote> Over;
    };
    const std::vector<DrawnText>& LastStrings() const { return Strings; }
    // A picture of the last frame drawn within a window (a textured sprite): its texture, its
    // box on the screen, its top-level window, the element that drew it and how many of the
    // frame's strings were drawn before it.
    struct DrawnPicture
    {
        std::string Texture;
        RECT Box{0, 0, 0, 0};
        const void* Window = nullptr;
        ElementNote OwnerNote;
        size_t StringsBefore = 0;
    };
    const std::vector<DrawnPicture>& LastPictures() const { return Pictures; }
    // What is wrong with the last frame's strings, a readable line each: a string past the
    // box it must lie in or past the screen, two strings of one window over each other (each
    // with 1 px allowed).
    // With `Findings::AsSeen`, also what a player meets: a string cut short without "...", or
    // cut to "..." where its window has room for the whole; text smaller than the smallest
    // readable size; text over another control of its window; text drawn over a window that
    // stands above its own, or a tooltip's text over a window that stands above the tooltip's
    // owner; a tooltip's text and another tooltip's panel over each other; a window or a
    // tooltip's panel past the screen's edge; text that a picture of its own window was drawn
    // over (a picture under the text, or text drawn again above it, is no finding).
    enum class Findings
    {
        Placement,
        AsSeen,
    };
    std::vector<std::string> LayoutFindings(Findings which = Findings::Placement) const;
    // The smallest readable text: the size text is drawn at, in pixels.
    static constexpr float SMALLEST_READABLE_PX = 14;
    // A text drawn smaller than its font to fit its room: below this share of the font's size a
    // player sees it stand smaller than its neighbours (a step of a pixel or two goes unseen).
    static constexpr float LEAST_FIT_SHARE = 0.9f;
    // The kinds of findings as seen, each with the words that tell it and whether `CheckLayout`
    // fails on it already: a kind fails from the day the screens are clear of it.
    struct SeenKind
    {
        std::string Name;
        std::string Words;
        bool BFails;
    };
    static const std::vector<SeenKind>& SeenKinds();
    // Fails the test once for each finding, naming the place in the walk.
    void CheckLayout(const std::string& where = "") const;
    // Takes the strings the text engine noted in the frame just drawn; the frame capture's.
    void NoteStrings();
    static constexpr int LAYOUT_TOLERANCE = 1;

    // A report (GAssert, GError) whose text contains this is expected.
    void ExpectReport(const std::string& text) { Expected.push_back(text); }

    int ScreenWidth, ScreenHeight;
    // Frames drawn since the start (counted by the frame capture), and how many of them were
    // worked out without being drawn into the window.
    int FramesDrawn = 0;
    int FramesNotDrawn = 0;
    // The last frame drawn is what the probes and pictures look at unless switched off: a test
    // that only looks at the layout's strings keeps the frame it last looked at (Frame() then
    // holds the last frame read) while it goes on.
    bool BCaptureFrames = true;

    // For the frame capture: a frame of that size was drawn and shown; it is read back only
    // when a test looks at it.
    void FrameDrawn(int width, int height);
    // For the frame capture: the frame just worked out was not drawn into the window, so there
    // are no pixels to look at until the next drawn one.
    void FrameNotDrawn();
    // For the frame capture: the frame was drawn during a wipe whose start was not, so it lacks
    // the screen the wipe goes from.
    void FrameWithoutWipeStart();

  private:
    // The step a test asked for, named with its caller's line ("Click at file:line"), for the
    // failure that a look at a frame it did not draw makes. Set for the step's passes and put
    // back after it, since a step can run a test's own steps (StartNewGame's check at the
    // briefing).
    class StepScope
    {
      public:
        StepScope(UIHarness& harness, const char* step, Where caller);
        ~StepScope();

      private:
        UIHarness& Harness;
        std::string Outer;
    };
    std::string CurrentStep;
    // The step that ended in the last frame, when that frame was not drawn.
    std::string BlankFrameStep;
    bool BLastFrameBlank = false;
    bool BBlankForWipe = false;
    // The wipe's switch was set (the wipe is made then, under the render lock).
    bool BWipeSwitched = false;
    void SwitchWipeStarts(bool draw);
    // Fails the test once for each undrawn frame a test looks at; false for such a frame.
    bool ExpectDrawnFrame(Where look) const;
    mutable bool BBlankLookReported = false;

    // What the steps are made of: passes whose last is drawn or not, passes until a condition
    // holds, the pointer's move, a click.
    void Passes(int count, bool lastDrawn);
    bool PassesUntil(const std::function<bool()>& condition, int maxFrames, bool drawn);
    void Warp(int x, int y, bool drawn);
    void ClickAt(int x, int y, int button, bool drawn);
    void ClickElement(const std::string& name, bool drawn);
    // A press at the point in one pass and its release in the next.
    void PressAndRelease(int x, int y, int button, bool drawn);
    // One loop pass, drawn into the window or not.
    void Pass(bool drawn);
    // The window's size at the last swap of a drawn pass.
    int SwappedWidth = 0, SwappedHeight = 0;
    void StartServer();
    void StopServer();
    void WaitForJob();

    // When the harness was made, and the seconds its Xvfb server, the program's start-up and its
    // close took; printed at the end of the test with the frames' share.
    std::chrono::steady_clock::time_point Created = std::chrono::steady_clock::now();
    double ServerSeconds = 0, StartSeconds = 0, CloseSeconds = 0;
    std::string HomeFolder;
    pid_t Server = -1;
    int Status = 0;
    bool BStarted = false;
    bool BShutDown = false;
    bool BHoldJobs = false;
    std::vector<std::string> Expected;
    const std::vector<uint8_t>& ConvertedShot() const;
    // Reads the frame shown, when one was drawn since the last read.
    void ReadShownFrame() const;

    // The frame as read back (BGRA rows from the bottom), taken into the RGB rows of Frame()
    // only when a test looks at it.
    mutable std::vector<uint8_t> Captured;
    mutable bool BFrameUnread = false;
    mutable std::vector<uint8_t> Shot;
    mutable bool BShotCurrent = true;
    int ShotWidth = 0, ShotHeight = 0;
    std::vector<std::string> ArgumentText;
    bool BRecordLayout = false;
    std::vector<DrawnText> Strings;
    std::vector<DrawnPicture> Pictures;
    std::vector<ElementNote> WindowsPastTheScreen; // of the last frame noted
    // The findings as seen that the layout checks met, printed and kept at the test's end.
    mutable std::set<std::string> SeenFindings;
    void ReportSeenFindings() const;

    std::vector<char*> Arguments;
};

inline POINT Centre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline void ClickCentre(UIHarness& ui, const RECT& r, UIHarness::Frames frames = UIHarness::Frames::NotDrawn)
{
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, frames);
}

inline bool Near(Colour a, Colour b, int tolerance = 8)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

inline int Brightness(Colour c)
{
    return c.R + c.G + c.B;
}

// The string of that text among those the last frame drew; nullptr when it drew none such.
inline const UIHarness::DrawnText* FindDrawn(const UIHarness& ui, const std::string& text)
{
    for (const UIHarness::DrawnText& drawn : ui.LastStrings())
        if (drawn.Text == text)
            return &drawn;
    return nullptr;
}
} // namespace uitest
