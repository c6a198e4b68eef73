#include "UIHarness.h"

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_ButtonBase.h"
#include "GUI_ButtonText.h"
#include "GUI_IconBase.h"
#include "GUI_IconManager.h"
#include "GUI_StartScreen.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "ForkedRun.h"
#include "FullScreenWithdraw.h"
#include "GameMissionSupport.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"
#include "SIM_ThreadManager.h"
#include "TestSupport.h"
#include "app_sdlmain.h"

#include <GL/glew.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <lodepng.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <zlib.h>
#include <typeinfo>
#include <unistd.h>

extern char** environ;

namespace uitest
{
namespace
{
UIHarness* Current = nullptr;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "palvane-ui-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? made : "";
}

std::string TestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return "unnamed";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every step of a UI test keeps a screenshot, deflated quickly: no row filters and zlib's fastest
// level, several times quicker than lodepng's own deflate (which was a tenth of a long walk's
// time); the files stay ordinary PNGs.
unsigned FastDeflate(unsigned char** out, size_t* outSize, const unsigned char* in, size_t inSize,
                     const LodePNGCompressSettings*)
{
    uLongf size = compressBound(uLong(inSize));
    // lodepng frees what it is given with free().
    auto* buffer = static_cast<unsigned char*>(malloc(size));
    if (!buffer)
        return 83; // lodepng's "memory allocation failed"
    if (compress2(buffer, &size, in, uLong(inSize), Z_BEST_SPEED) != Z_OK)
    {
        free(buffer);
        return 111; // lodepng's "custom zlib or inflate decompression failed"
    }
    *out = buffer;
    *outSize = size;
    return 0;
}

bool WriteScreenshot(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height)
{
    LodePNGState state;
    lodepng_state_init(&state);
    state.info_raw.colortype = LCT_RGB;
    state.info_raw.bitdepth = 8;
    state.info_png.color.colortype = LCT_RGB;
    state.info_png.color.bitdepth = 8;
    state.encoder.auto_convert = 0;
    state.encoder.filter_strategy = LFS_ZERO;
    state.encoder.zlibsettings.custom_zlib = FastDeflate;
    unsigned char* png = nullptr;
    size_t size = 0;
    unsigned error = lodepng_encode(&png, &size, rgb.data(), unsigned(width), unsigned(height), &state);
    if (!error)
        error = lodepng_save_file(png, size, path.c_str());
    free(png);
    lodepng_state_cleanup(&state);
    return error == 0;
}
} // namespace

// Called by the frame just before the swap, under the render lock: the finished frame.
void CaptureFrame()
{
    if (!Current)
        return;
    ++Current->FramesDrawn;
    Current->NoteStrings();
    if (!Current->BCaptureFrames)
        return;
    GEngine* engine = GEngine::GetEngine();
    if (!engine->DrawsToWindow())
    {
        Current->FrameNotDrawn();
        return;
    }
    const GUI_Transition& wipe = GUI_GetTransition();
    if (wipe.BInTransition && wipe.BStartNotDrawn)
    {
        Current->FrameWithoutWipeStart();
        return;
    }
    int width = 0, height = 0;
    if (SDL_Window* window = engine->GetWindow())
        SDL_GL_GetDrawableSize(window, &width, &height);
    Current->FrameDrawn(width, height);
}

void UIHarness::FrameDrawn(int width, int height)
{
    BLastFrameBlank = false;
    if (width <= 0 || height <= 0)
        return;
    ShotWidth = width;
    ShotHeight = height;
    BFrameUnread = true;
    BShotCurrent = false;
}

void UIHarness::FrameWithoutWipeStart()
{
    FrameNotDrawn();
    BBlankForWipe = true;
}

void UIHarness::FrameNotDrawn()
{
    BLastFrameBlank = true;
    BBlankForWipe = false;
    BlankFrameStep = CurrentStep.empty() ? "a pass outside the steps" : CurrentStep;
    BBlankLookReported = false;
}

bool UIHarness::ExpectDrawnFrame(Where look) const
{
    if (!BLastFrameBlank)
        return true;
    if (!BBlankLookReported && BBlankForWipe)
    {
        BBlankLookReported = true;
        ADD_FAILURE_AT(look.file_name(), int(look.line()))
            << "the pixels of a frame drawn during a wipe were asked for (the last pass of " << BlankFrameStep
            << "), but the wipe began in a pass that was not drawn, without the screen it wipes from. Set "
               "BDrawWipeStarts before the step that starts the wipe, or wait for the wipe's end.";
    }
    if (!BBlankLookReported)
    {
        BBlankLookReported = true;
        ADD_FAILURE_AT(look.file_name(), int(look.line()))
            << "the pixels of a frame that was not drawn were asked for: it is the last pass of "
            << BlankFrameStep
            << ". Ask that step for a drawn frame (its UIHarness::Frames::Drawn argument) or step a drawn "
               "frame before looking.";
    }
    return false;
}

// Only the frames a test looks at are read back, and only when it looks: reading every frame
// before its swap cost a tenth of each frame's time. Between two passes the back buffer still
// holds the frame just shown, since Mesa's software renderer swaps by copying it to the window
// (its front buffer cannot be read back under Xvfb).
void UIHarness::ReadShownFrame() const
{
    if (!BFrameUnread)
        return;
    BFrameUnread = false;
    // In the window's own format, which Mesa copies as it stands, into a buffer kept from frame
    // to frame.
    Captured.resize(size_t(ShotWidth) * size_t(ShotHeight) * 4);
    GEngine* engine = GEngine::GetEngine();
    if (!engine || !engine->GetWindow())
        return;
    engine->LockRenderer(__FILE__, __LINE__);
    GEngine::ReadBackBuffer(ShotWidth, ShotHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, Captured.data());
    engine->UnlockRenderer();
}

const std::vector<uint8_t>& UIHarness::Frame(Where look) const
{
    ExpectDrawnFrame(look);
    return ConvertedShot();
}

namespace
{
// Bottom-up BGRA rows to top-down RGB. Both buffers are sized for the shot just before the call;
// left unchecked by the sanitizers, which made this loop a twentieth of a long walk's time.
__attribute__((no_sanitize("address", "undefined"))) void ToTopDownRgb(const uint8_t* bgra, uint8_t* rgb,
                                                                        int width, int height)
{
    for (int y = 0; y < height; ++y)
    {
        const uint8_t* from = bgra + size_t(height - 1 - y) * size_t(width) * 4;
        uint8_t* to = rgb + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, from += 4, to += 3)
        {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}
} // namespace

const std::vector<uint8_t>& UIHarness::ConvertedShot() const
{
    if (BShotCurrent)
        return Shot;
    ReadShownFrame();
    BShotCurrent = true;
    Shot.resize(size_t(ShotWidth) * size_t(ShotHeight) * 3);
    if (Captured.size() >= size_t(ShotWidth) * size_t(ShotHeight) * 4)
        ToTopDownRgb(Captured.data(), Shot.data(), ShotWidth, ShotHeight);
    return Shot;
}

namespace
{
// The leak check runs when the program has released everything, just before SDL closes the
// X display (the quit observer): closing it leaves Mesa's per-display state unreachable, and
// Mesa's allocation stacks cannot be unwound, so no suppression could name them. What the
// program itself leaks is unreachable already there. It runs once in a process, whatever calls
// it later: at the first close, else at the end of a child of RunInChild, else at the exit.
void CheckLeaks()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}
} // namespace

std::string RunInChild(const std::function<std::string()>& body)
{
    // A body that closed a program was checked at its close already (a second check does
    // nothing); one that did not is checked here. A leak ends the child with LeakSanitizer's
    // report and status. The child then ends without the exit handlers of the test program.
    return testsupport::RunForked(
               "the child",
               [&]
               {
                   std::string result = body();
                   CheckLeaks();
                   return result;
               },
               _exit)
        .Sent;
}

UIHarness::UIHarness(int screenWidth, int screenHeight) : ScreenWidth(screenWidth), ScreenHeight(screenHeight)
{
    Current = this;
    HomeFolder = MakeTempFolder();
    setenv("PALVANE_HOME", HomeFolder.c_str(), 1);
    setenv("PALVANE_DATA", PALVANE_UI_DATA_FOLDER, 1);
    setenv("PALVANE_NO_DIALOGS", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    GClock::SetFixed(true);
    SetFrameObserver(CaptureFrame);
    SetQuitObserver(CheckLeaks);
    StartServer();
    ServerSeconds = SecondsSince(Created);
}

UIHarness::~UIHarness()
{
    if (BStarted && !BShutDown)
        Close();
    if (BStarted)
    {
        // Every report in "errors.txt" must have been declared by the test.
        std::istringstream lines(ErrorLog());
        std::string line;
        while (std::getline(lines, line))
        {
            if (line.empty())
                continue;
            bool expected = false;
            for (const std::string& text : Expected)
                expected = expected || line.find(text) != std::string::npos;
            EXPECT_TRUE(expected) << "undeclared report: " << line;
        }
    }
    SetFrameObserver(nullptr);
    // The wipe is the process's: a later start without the harness draws every wipe's start.
    if (BWipeSwitched)
        GUI_GetTransition().BDrawStart = true;
    ReportSeenFindings();
    if (BRecordLayout)
        GetTextEngine().SetRecording(false);
    StopServer();
    std::error_code ec;
    std::filesystem::remove_all(HomeFolder, ec);
    Current = nullptr;
    // Where the test's time went; scripts/label-times.py sums these lines over a run.
    double frames = SecondsSince(Created) - ServerSeconds - StartSeconds - CloseSeconds;
    std::printf("UI harness: Xvfb %.2f s, start-up %.2f s, %d frames (%d not drawn) and checks %.2f s, close "
                "%.2f s\n",
                ServerSeconds, StartSeconds, FramesDrawn, FramesNotDrawn, frames, CloseSeconds);
}

void UIHarness::StartServer()
{
    const char* wrapper = getenv("PALVANE_UI_WRAPPER");
    std::string program = wrapper && *wrapper ? wrapper : PALVANE_UI_WRAPPER_PATH;
    std::string size = std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    std::string flag = "--server";
    char* argv[] = {program.data(), flag.data(), size.data(), nullptr};
    Server = fork();
    if (Server == 0)
    {
        // The server goes with the test, also when the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(program.c_str(), argv);
        _exit(127);
    }
    close(out[1]);
    if (Server < 0)
    {
        close(out[0]);
        FAIL() << "cannot start " << program;
    }
    // The server writes its display number once it accepts connections; the minute's bound only
    // turns a server that never starts into a failure.
    std::string number;
    pollfd wait = {out[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&wait, 1, 60000) > 0)
    {
        char buffer[32];
        ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, size_t(got));
    }
    close(out[0]);
    ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb gave no display number";
    number.erase(number.find('\n'));
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

void UIHarness::StopServer()
{
    if (Server <= 0)
        return;
    kill(Server, SIGTERM);
    int status = 0;
    waitpid(Server, &status, 0);
    Server = -1;
}

void UIHarness::WriteHomeFile(const std::string& name, const std::string& text)
{
    testsupport::WriteFile(HomeFolder + "/" + name, text);
}

void UIHarness::WritePrefs(int width, int height, int display, bool windowed)
{
    WriteHomeFile("prefs.ini", "[prefs]\nwidth = " + std::to_string(width) + "\nheight = " +
                                   std::to_string(height) + "\ndisplay = " + std::to_string(display) +
                                   "\nwindowed = " + std::to_string(windowed ? 1 : 0) + "\n\n");
}

bool UIHarness::Start(const std::vector<std::string>& arguments)
{
    ArgumentText.clear();
    ArgumentText.push_back("palvane");
    ArgumentText.insert(ArgumentText.end(), arguments.begin(), arguments.end());
    Arguments.clear();
    for (std::string& text : ArgumentText)
        Arguments.push_back(text.data());
    Arguments.push_back(nullptr);
    BStarted = true;
    const auto started = std::chrono::steady_clock::now();
    bool running = StartUp(int(ArgumentText.size()), Arguments.data(), Status);
    StartSeconds += SecondsSince(started);
    if (!running)
        BShutDown = true; // a failed start-up has already ended everything it began
    else if (!BShowTutorial)
    {
        GUI_Tutorial& tutorial = GUI_GetTutorial();
        for (GUI_TutorialEvent* event : tutorial.Events)
            if (!tutorial.IsSeen(event->Name))
                tutorial.SeenEvents.push_back(event);
    }
    return running;
}

bool UIHarness::Running() const
{
    return BStarted && !BShutDown && BActive;
}

void UIHarness::WaitForJob()
{
    if (!BHoldJobs && SIM_GetThreadManager().IsThreadRunning())
        SIM_GetThreadManager().AbandonThread();
}

UIHarness::StepScope::StepScope(UIHarness& harness, const char* step, Where caller)
    : Harness(harness), Outer(std::move(harness.CurrentStep))
{
    Harness.CurrentStep =
        std::string(step) + " at " + caller.file_name() + ":" + std::to_string(caller.line());
}

UIHarness::StepScope::~StepScope()
{
    Harness.CurrentStep = std::move(Outer);
}

void UIHarness::StepFrames(int count, Frames frames, Where caller)
{
    StepScope step(*this, "StepFrames", caller);
    Passes(count, frames == Frames::Drawn);
}

void UIHarness::Passes(int count, bool lastDrawn)
{
    for (int i = 0; i < count && BActive; ++i)
        Pass(i == count - 1 && lastDrawn);
}

// Only a frame that a test looks at is drawn into the window: the last pass of a step that the
// test asked to draw it. The others are worked out whole (input, layout, the strings the layout
// check notes, render targets) but not drawn, which is most of a frame's time on the software
// renderer.
void UIHarness::Pass(bool drawn)
{
    // With the capture switched off, Frame() keeps the last frame drawn while it was on: read
    // before the next frame covers it.
    if (!BCaptureFrames)
        ReadShownFrame();
    WaitForJob();
    GEngine* engine = GEngine::GetEngine();
    SDL_Window* window = engine ? engine->GetWindow() : nullptr;
    int width = 0, height = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &width, &height);
    // Mesa's software renderer takes a new size of the window into its buffers at a swap, and the
    // frame drawn before that swap is lost (the back buffer read then is blank). A window made or
    // resized during passes that were not drawn is swapped once first, outside any pass.
    if (drawn && window && (width != SwappedWidth || height != SwappedHeight))
    {
        engine->LockRenderer(__FILE__, __LINE__);
        SDL_GL_SwapWindow(window);
        engine->UnlockRenderer();
    }
    if (engine)
        engine->SetWindowDrawing(drawn);
    SwitchWipeStarts(drawn || BDrawWipeStarts);
    mainLoop();
    SwitchWipeStarts(BDrawWipeStarts);
    if (engine)
        engine->SetWindowDrawing(true);
    if (drawn)
    {
        SwappedWidth = width;
        SwappedHeight = height;
    }
    else
        ++FramesNotDrawn;
}

// A wipe's start draws the screen it wipes from only where a frame can show it: in a drawn
// pass, or everywhere when the test asks. Between passes (a test's own call, the loading
// screen's click) it follows the test's choice.
void UIHarness::SwitchWipeStarts(bool draw)
{
    if (!BStarted || BShutDown)
        return;
    if (!BWipeSwitched)
    {
        // The wipe may be made here: it loads its mask, which needs the render lock, as in a frame.
        GEngine* engine = GEngine::GetEngine();
        engine->LockRenderer(__FILE__, __LINE__);
        GUI_GetTransition();
        engine->UnlockRenderer();
        BWipeSwitched = true;
    }
    GUI_GetTransition().BDrawStart = draw;
}

void UIHarness::ResizeTo(int width, int height, Where caller)
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    if (mode.Width == width && mode.Height == height)
        return;
    StepScope step(*this, "ResizeTo", caller);
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), width, height);
    ASSERT_TRUE(PassesUntil([&] { return mode.Width == width && mode.Height == height; }, 60, false))
        << width << " x " << height;
}

bool UIHarness::RunUntil(const std::function<bool()>& condition, int maxFrames, Frames frames, Where caller)
{
    StepScope step(*this, "RunUntil", caller);
    return PassesUntil(condition, maxFrames, frames == Frames::Drawn);
}

bool UIHarness::PassesUntil(const std::function<bool()>& condition, int maxFrames, bool drawn)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (condition())
            return true;
        if (!BActive)
            return false;
        Pass(drawn);
    }
    return condition();
}

std::string UIHarness::Log() const
{
    return ReadWhole(HomeFolder + "/debug/debug.txt");
}

std::string UIHarness::ErrorLog() const
{
    return ReadWhole(HomeFolder + "/debug/errors.txt");
}

bool UIHarness::LogHas(const std::string& text) const
{
    return Log().find(text) != std::string::npos;
}

void UIHarness::Push(const SDL_Event& event)
{
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

SDL_Event UIHarness::WindowEvent(SDL_WindowEventID id, int data1, int data2)
{
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.data1 = data1;
    event.window.data2 = data2;
    if (SDL_Window* window = GEngine::GetEngine()->GetWindow())
        event.window.windowID = SDL_GetWindowID(window);
    return event;
}

void UIHarness::MoveMouse(int x, int y, Frames frames, Where caller)
{
    StepScope step(*this, "MoveMouse", caller);
    Warp(x, y, frames == Frames::Drawn);
}

void UIHarness::Warp(int x, int y, bool drawn)
{
    if (SDL_Window* window = GEngine::GetEngine()->GetWindow())
        SDL_WarpMouseInWindow(window, x, y);
    // One pass lets SDL take the server's report, the next frame reads the new position.
    Passes(2, drawn);
}

void UIHarness::Click(int x, int y, int button, Frames frames, Where caller)
{
    StepScope step(*this, "Click", caller);
    ClickAt(x, y, button, frames == Frames::Drawn);
}

void UIHarness::Click(int x, int y, Frames frames, Where caller)
{
    StepScope step(*this, "Click", caller);
    ClickAt(x, y, SDL_BUTTON_LEFT, frames == Frames::Drawn);
}

void UIHarness::ClickAt(int x, int y, int button, bool drawn)
{
    Warp(x, y, false);
    PressAndRelease(x, y, button, drawn);
}

void UIHarness::Tap(int x, int y, Frames frames, Where caller)
{
    StepScope step(*this, "Tap", caller);
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    Push(motion);
    PressAndRelease(x, y, SDL_BUTTON_LEFT, frames == Frames::Drawn);
}

void UIHarness::PushButton(int x, int y, bool down, int button)
{
    SDL_Event event = {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = Uint8(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void UIHarness::PressAndRelease(int x, int y, int button, bool drawn)
{
    PushButton(x, y, true, button);
    Passes(1, false);
    PushButton(x, y, false, button);
    Passes(1, drawn);
}

void UIHarness::ClickByName(const std::string& name, Frames frames, Where caller)
{
    StepScope step(*this, "ClickByName", caller);
    ClickElement(name, frames == Frames::Drawn);
}

void UIHarness::ClickElement(const std::string& name, bool drawn)
{
    GUI_BaseElement* element = GUI_BaseElement::GetByName(name);
    std::string names;
    for (GUI_BaseElement* named : GUI_BaseElement::NamedElements)
        names += " \"" + named->Name + "\"";
    ASSERT_NE(element, nullptr) << "no element named \"" << name << "\"; registered:" << names;
    const RECT& r = element->Rect;
    int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    ASSERT_TRUE(r.right > r.left && r.bottom > r.top && x >= 0 && y >= 0 && x < screen.Width &&
                y < screen.Height)
        << "element \"" << name << "\" is hidden or off screen at " << r.left << "," << r.top << ","
        << r.right << "," << r.bottom;
    ClickAt(x, y, SDL_BUTTON_LEFT, drawn);
}

std::vector<GUI_ButtonText*> UIHarness::TextButtons(const std::string& labelKey)
{
    std::vector<GUI_ButtonText*> found;
    std::vector<GUI_WindowBase*> seen;
    std::function<void(GUI_WindowBase*)> walk = [&](GUI_WindowBase* window)
    {
        if (!window || !window->BVisible || std::find(seen.begin(), seen.end(), window) != seen.end())
            return;
        seen.push_back(window);
        for (GUI_ButtonBase* button : window->Buttons)
        {
            auto* text = dynamic_cast<GUI_ButtonText*>(button);
            if (text && text->BVisible && text->LabelKey == labelKey)
                found.push_back(text);
        }
        for (GUI_WindowBase* child : window->Children)
            walk(child);
    };
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    for (const std::vector<GUI_WindowBase*>* list : {&manager.Modals, &manager.Windows, &manager.Fullscreens})
        for (size_t i = list->size(); i-- > 0;)
            walk((*list)[i]);
    return found;
}

void UIHarness::ClickTextButton(const std::string& labelKey, Frames frames, Where caller)
{
    ClickTextButton(labelKey, 0, frames, caller);
}

void UIHarness::ClickTextButton(const std::string& labelKey, size_t index, Frames frames, Where caller)
{
    StepScope step(*this, "ClickTextButton", caller);
    const std::vector<GUI_ButtonText*> buttons = TextButtons(labelKey);
    ASSERT_LT(index, buttons.size()) << "no visible text button " << index << " labelled \"" << labelKey
                                     << "\"";
    const RECT& r = buttons[index]->Rect;
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, SDL_BUTTON_LEFT, frames == Frames::Drawn);
}

void UIHarness::PressKey(SDL_Scancode scancode, Frames frames, Where caller)
{
    PressKey(scancode, KMOD_NONE, frames, caller);
}

void UIHarness::PressKey(SDL_Scancode scancode, SDL_Keymod modifiers, Frames frames, Where caller)
{
    StepScope step(*this, "PressKey", caller);
    SDL_Keymod before = SDL_GetModState();
    SDL_SetModState(modifiers);
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = Uint16(modifiers);
    Push(event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    Push(event);
    Passes(1, frames == Frames::Drawn);
    SDL_SetModState(before);
}

void UIHarness::TypeText(const std::string& text, Frames frames, Where caller)
{
    StepScope step(*this, "TypeText", caller);
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    snprintf(event.text.text, sizeof event.text.text, "%s", text.c_str());
    Push(event);
    Passes(1, frames == Frames::Drawn);
}

void UIHarness::Wheel(int vertical, Frames frames, Where caller)
{
    StepScope step(*this, "Wheel", caller);
    SDL_Event event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = vertical;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    // Where the pointer is, as a wheel of the X server reports it.
    SDL_GetMouseState(&event.wheel.mouseX, &event.wheel.mouseY);
#endif
    Push(event);
    Passes(1, frames == Frames::Drawn);
}

bool UIHarness::StartNewGame(const std::string& missionName, int seed,
                             const std::function<void()>& atBriefing, Frames frames, Where caller)
{
    StepScope step(*this, "StartNewGame", caller);
    if (!ChooseGameMission(missionName))
        return false;
    SIM_GetSimulation().ChosenSeed = seed;
    // In the corner, where no icon or strip can be, so that nothing is hovered when the main
    // screen shows.
    Warp(2, 2, false);
    SIM_GetGameplay().NewGame();
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    GEngine* engine = GEngine::GetEngine();
    // A drawn loading screen ends the job in its own frame; without one the job's end is
    // noticed here, on the main thread under the render lock, as that frame would.
    for (int i = 0; i < 600 && !screen.BReady; ++i)
    {
        Passes(1, false);
        engine->LockRenderer(__FILE__, __LINE__);
        screen.NoticeJobEnd();
        engine->UnlockRenderer();
    }
    if (!screen.BReady)
        return false;
    engine->LockRenderer(__FILE__, __LINE__);
    screen.Click();
    engine->UnlockRenderer();
    // The screen wipes over from the loading screen first.
    const auto wiped = [] { return !GUI_GetTransition().BInTransition; };
    PassesUntil(wiped, 600, false);
    // The briefing covers the new game until its button is clicked; then the pointer goes back
    // to the corner.
    if (GUI_StartScreen::PTheWin)
    {
        if (atBriefing)
            atBriefing();
        ClickElement("STARTDIALOG_CLOSE", false);
        PassesUntil(wiped, 600, false);
        Warp(2, 2, false);
    }
    Passes(1, frames == Frames::Drawn);
    return SIM_GetSimulation().BInitialised && GetGame().GameModeNumber == APP_Game::MODE_GAME &&
           !GUI_StartScreen::PTheWin;
}

bool UIHarness::WritePicture(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
        return false;
    return lodepng_encode32_file(path.c_str(), rgba.data(), unsigned(width), unsigned(height)) == 0;
}

GUI_IconBase* UIHarness::IconOf(const std::string& neuronName)
{
    for (GUI_IconBase* icon : GUI_GetIconManager().All)
        if (icon->PNeuron && icon->PNeuron->Name == neuronName)
            return icon;
    return nullptr;
}

int UIHarness::Close()
{
    if (!BStarted || BShutDown)
        return Status;
    const auto started = std::chrono::steady_clock::now();
    if (BActive)
    {
        Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
        for (int i = 0; i < 10 && BActive; ++i)
            mainLoop();
    }
    // The last frame stays readable after the window has gone (when it was drawn): read back
    // now, converted only if the test looks at it.
    if (BFrameUnread && !BLastFrameBlank)
        ReadShownFrame();
    if (GEngine* engine = GEngine::GetEngine())
        WithdrawFullScreenWindow(engine->GetWindow());
    BShutDown = true;
    Status = ShutDown();
    CloseSeconds = SecondsSince(started);
    return Status;
}

Colour UIHarness::PixelAt(int x, int y, Where look) const
{
    const std::vector<uint8_t>& frame = Frame(look);
    if (x < 0 || y < 0 || x >= ShotWidth || y >= ShotHeight)
        return Colour{-1, -1, -1};
    const uint8_t* p = &frame[(size_t(y) * size_t(ShotWidth) + size_t(x)) * 3];
    return Colour{p[0], p[1], p[2]};
}

void UIHarness::CheckProbes(const std::vector<Probe>& probes, Where look) const
{
    for (const Probe& probe : probes)
    {
        Colour found = PixelAt(probe.X, probe.Y, look);
        bool close = std::abs(found.R - probe.Expected.R) <= probe.Tolerance &&
                     std::abs(found.G - probe.Expected.G) <= probe.Tolerance &&
                     std::abs(found.B - probe.Expected.B) <= probe.Tolerance;
        EXPECT_TRUE(close) << "at (" << probe.X << ", " << probe.Y << ") expected " << probe.Expected.R << ","
                           << probe.Expected.G << "," << probe.Expected.B << " found " << found.R << ","
                           << found.G << "," << found.B;
    }
}

namespace
{
std::string Box(const RECT& r)
{
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + "]";
}

UIHarness::ElementNote NoteOf(const GUI_BaseElement* element)
{
    UIHarness::ElementNote note;
    if (element)
    {
        note.Type = &typeid(*element);
        note.Name = element->Name;
        note.Rect = element->Rect;
    }
    return note;
}

const GUI_WindowBase* Root(const GUI_WindowBase* window)
{
    while (window && window->PParent)
        window = window->PParent;
    return window;
}

// A window the manager still holds (a layer noted in a frame may have been closed since).
const GUI_WindowBase* HeldWindow(const void* layer)
{
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    for (const auto* list : {&manager.Windows, &manager.Fullscreens, &manager.Modals})
        for (const GUI_WindowBase* window : *list)
            if (window == layer)
                return window;
    return nullptr;
}

int Overlap(const RECT& a, const RECT& b, bool across)
{
    return across ? std::min(a.right, b.right) - std::max(a.left, b.left)
                  : std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
}

bool Overlaps(const RECT& a, const RECT& b, int tolerance)
{
    return Overlap(a, b, true) > tolerance && Overlap(a, b, false) > tolerance;
}

// What lies past the bound, side by side ("right by 3 px"); empty when nothing does.
std::string SidesPast(const RECT& r, const RECT& bound, int tolerance)
{
    std::string sides;
    auto side = [&](int by, const char* edge)
    {
        if (by > tolerance)
            sides += std::string(sides.empty() ? "" : ", ") + edge + " by " + std::to_string(by) + " px";
    };
    side(bound.left - r.left, "left");
    side(r.right - bound.right, "right");
    side(bound.top - r.top, "top");
    side(r.bottom - bound.bottom, "bottom");
    return sides;
}
} // namespace

// The class and name of an element, with its rectangle.
namespace
{
std::string ClassName(const std::type_info* type)
{
    if (!type)
        return "";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type->name();
    std::free(demangled);
    return name;
}
} // namespace

std::string UIHarness::ElementNote::Describe() const
{
    if (BGone)
        return "an element deleted since";
    if (!Type)
        return "the screen mode";
    std::string text = ClassName(Type);
    if (!Name.empty())
        text += " \"" + Name + "\"";
    return text + " " + Box(Rect);
}

std::string UIHarness::DrawnText::BoundName() const
{
    switch (BoundBy)
    {
    case BoundKind::OwnWindow:
        return "its window";
    case BoundKind::ButtonsWindow:
        return "its button's window " + ButtonsWindow.Describe();
    case BoundKind::TooltipPanel:
        return "its tooltip's panel";
    case BoundKind::Screen:
        break;
    }
    return "the screen";
}

void UIHarness::RecordLayout(bool on)
{
    BRecordLayout = on;
    GetTextEngine().SetRecording(on);
    Strings.clear();
    Pictures.clear();
}

void UIHarness::NoteStrings()
{
    if (!BRecordLayout)
        return;
    Strings.clear();
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    const RECT screen{0, 0, mode.Width, mode.Height};
    // The windows in the order they began drawing, those still open, and any past the screen.
    std::vector<const GUI_WindowBase*> layers;
    WindowsPastTheScreen.clear();
    for (const void* layer : GetTextEngine().TakeLayers())
    {
        const GUI_WindowBase* window = HeldWindow(layer);
        layers.push_back(window);
        if (!window)
            continue;
        if (!SidesPast(window->Rect, screen, LAYOUT_TOLERANCE).empty())
            WindowsPastTheScreen.push_back(NoteOf(window));
    }
    std::map<const GUI_WindowBase*, std::shared_ptr<const std::vector<RECT>>> controls;
    for (LibTextEngine::DrawnString& drawn : GetTextEngine().TakeDrawn())
    {
        DrawnText text;
        text.Text = std::move(drawn.Text);
        text.Ink = drawn.Ink;
        text.Group = drawn.Group;
        text.Pixels = drawn.Pixels;
        text.FontPixels = drawn.FontPixels;
        text.Asked = std::move(drawn.Asked);
        text.AskedWidth = drawn.AskedWidth;
        text.BClipped = drawn.BClipped;
        const auto* owner = static_cast<const GUI_BaseElement*>(drawn.Owner);
        text.OwnerNote = NoteOf(owner);
        text.OwnerNote.BGone = drawn.BOwnerGone;
        text.Bound = screen;
        // A window's strings lie in the window; a button's in the window that holds the button;
        // a tooltip's in its panel; any other on the screen.
        const GUI_WindowBase* window = dynamic_cast<const GUI_WindowBase*>(owner);
        if (const auto* button = dynamic_cast<const GUI_ButtonBase*>(owner))
            window = button->POwner;
        if (window)
        {
            text.Bound = window->Rect;
            if (window == owner)
                text.BoundBy = DrawnText::BoundKind::OwnWindow;
            else
            {
                text.BoundBy = DrawnText::BoundKind::ButtonsWindow;
                text.ButtonsWindow = NoteOf(window);
            }
            text.Window = Root(window);
            auto& buttons = controls[window];
            if (!buttons)
            {
                auto rects = std::make_shared<std::vector<RECT>>();
                for (const GUI_ButtonBase* button : window->Buttons)
                    if (button->BVisible)
                        rects->push_back(button->Rect);
                buttons = std::move(rects);
            }
            text.Controls = buttons;
            // Drawn after windows that began after its own: it lies over those it meets.
            const int drawnAfter = std::min(drawn.Layer, int(layers.size()));
            int own = -1;
            for (int i = 0; i < drawnAfter; ++i)
                if (layers[size_t(i)] == text.Window)
                    own = i;
            if (own >= 0)
                for (int i = own + 1; i < drawnAfter; ++i)
                {
                    const GUI_WindowBase* above = layers[size_t(i)];
                    if (above && above != text.Window && above->BVisible &&
                        Overlaps(text.Ink, above->Rect, LAYOUT_TOLERANCE))
                        text.Over.push_back(NoteOf(above));
                }
        }
        else if (const auto* tooltip = dynamic_cast<const GUI_Tooltip*>(owner))
        {
            text.Bound = tooltip->Rect;
            InflateRect(&text.Bound, GUI_Tooltip::MARGIN, GUI_Tooltip::MARGIN);
            text.BoundBy = DrawnText::BoundKind::TooltipPanel;
            text.Window = tooltip;
            // Drawn after every window, it lies over those that began after it was queued, or
            // after its owner's window where that began later (a voter strip's icon, drawn with
            // the web under every window, belongs to the voter panel).
            const int drawnAfter = std::min(drawn.Layer, int(layers.size()));
            int first = std::max(0, tooltip->QueuedLayer);
            for (int i = first; i < drawnAfter; ++i)
                if (tooltip->OwnerLayer && layers[size_t(i)] == tooltip->OwnerLayer)
                    first = i + 1;
            for (int i = first; i < drawnAfter; ++i)
            {
                const GUI_WindowBase* above = layers[size_t(i)];
                if (above && above->BVisible && Overlaps(text.Ink, above->Rect, LAYOUT_TOLERANCE))
                    text.Over.push_back(NoteOf(above));
            }
        }
        Strings.push_back(std::move(text));
    }
    // Pictures drawn by an element of a window (a button's by its window's).
    Pictures.clear();
    for (LibTextEngine::DrawnPicture& drawn : GetTextEngine().TakePictures())
    {
        const auto* owner = static_cast<const GUI_BaseElement*>(drawn.Owner);
        const GUI_WindowBase* window = dynamic_cast<const GUI_WindowBase*>(owner);
        if (const auto* button = dynamic_cast<const GUI_ButtonBase*>(owner))
            window = button->POwner;
        if (!window || dynamic_cast<const GUI_Tooltip*>(owner))
            continue;
        DrawnPicture picture;
        picture.Texture = std::move(drawn.Texture);
        picture.Box = drawn.Box;
        picture.Window = Root(window);
        picture.OwnerNote = NoteOf(owner);
        picture.StringsBefore = std::min(drawn.StringsBefore, Strings.size());
        Pictures.push_back(std::move(picture));
    }
}

std::vector<std::string> UIHarness::LayoutFindings(Findings which) const
{
    std::vector<std::string> findings;
    const int t = LAYOUT_TOLERANCE;
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    const RECT screen{0, 0, mode.Width, mode.Height};
    // The bound's name is made only for a finding.
    auto past = [&](const DrawnText& text, const RECT& bound, const std::function<std::string()>& name)
    {
        const std::string sides = SidesPast(text.Ink, bound, t);
        if (!sides.empty())
            findings.push_back("\"" + text.Text + "\" " + Box(text.Ink) + " of " + text.Owner() + " runs past " +
                               name() + " " + Box(bound) + ": " + sides);
    };
    const auto theScreen = [] { return std::string("the screen"); };
    for (const DrawnText& text : Strings)
    {
        past(text, text.Bound, [&] { return text.BoundName(); });
        if (text.BoundBy != DrawnText::BoundKind::Screen)
            past(text, screen, theScreen);
    }
    auto sameWindow = [](const DrawnText& a, const DrawnText& b)
    { return a.Window == b.Window && (a.Group == 0 || a.Group != b.Group); };
    for (size_t i = 0; i < Strings.size(); ++i)
        for (size_t j = i + 1; j < Strings.size(); ++j)
        {
            const DrawnText& a = Strings[i];
            const DrawnText& b = Strings[j];
            if (!sameWindow(a, b))
                continue;
            // The same string of the same element drawn again in its place, as the tutorial's
            // veil redraws what it highlights and the adviser's page above it: no overlap.
            if (a.Text == b.Text && EqualRect(&a.Ink, &b.Ink) && a.Owner() == b.Owner())
                continue;
            const int w = Overlap(a.Ink, b.Ink, true);
            const int h = Overlap(a.Ink, b.Ink, false);
            if (w > t && h > t)
                findings.push_back("\"" + a.Text + "\" " + Box(a.Ink) + " of " + a.Owner() + " and \"" +
                                   b.Text + "\" " + Box(b.Ink) + " of " + b.Owner() + " overlap by " +
                                   std::to_string(w) + " x " + std::to_string(h) + " px");
        }
    if (which == Findings::Placement)
        return findings;

    // The other buttons of a string's window: a button's own rectangle is not in its way.
    auto controls = [](const DrawnText& text)
    {
        std::vector<RECT> others;
        if (text.Controls)
            for (const RECT& control : *text.Controls)
                if (text.BoundBy != DrawnText::BoundKind::ButtonsWindow || !EqualRect(&control, &text.OwnerNote.Rect))
                    others.push_back(control);
        return others;
    };
    for (const DrawnText& text : Strings)
    {
        const std::string named = "\"" + text.Text + "\" " + Box(text.Ink) + " of " + text.Owner();
        const std::vector<RECT> others = controls(text);
        const bool dots = text.Text.size() >= 3 && text.Text.compare(text.Text.size() - 3, 3, "...") == 0;
        if (!text.Asked.empty() && !dots)
            findings.push_back(named + " is cut short of \"" + text.Asked + "\" without \"...\"");
        else if (!text.Asked.empty())
        {
            // Room for the whole: drawn from the same left edge, it would keep inside its bound
            // and off every other string and control of its window.
            const RECT whole{text.Ink.left, text.Ink.top, text.Ink.left + text.AskedWidth, text.Ink.bottom};
            bool room = SidesPast(whole, text.Bound, t).empty() && SidesPast(whole, screen, t).empty();
            for (const DrawnText& other : Strings)
                room = room && (&other == &text || !sameWindow(text, other) || !Overlaps(whole, other.Ink, t));
            for (const RECT& control : others)
                room = room && !Overlaps(whole, control, t);
            if (room)
                findings.push_back(named + " is cut to \"...\" though its window has room for \"" + text.Asked +
                                   "\"");
        }
        if (text.BClipped)
            findings.push_back(named + " is cut by its clip");
        if (text.Pixels > 0 && text.Pixels < SMALLEST_READABLE_PX)
            findings.push_back(named + " is drawn at " + std::to_string(int(text.Pixels)) +
                               " px, below the smallest readable " + std::to_string(int(SMALLEST_READABLE_PX)) +
                               " px");
        if (text.Pixels > 0 && text.Pixels < text.FontPixels * LEAST_FIT_SHARE)
        {
            char sizes[96];
            std::snprintf(sizes, sizeof sizes, " is drawn at %.1f px, %d %% of its font's %.1f px", text.Pixels,
                          int(100 * text.Pixels / text.FontPixels), text.FontPixels);
            findings.push_back(named + sizes + " to fit its room");
        }
        for (const RECT& control : others)
            if (Overlaps(text.Ink, control, t))
                findings.push_back(named + " lies over the control at " + Box(control) + " of its window");
        const bool tooltip = text.BoundBy == DrawnText::BoundKind::TooltipPanel;
        for (const ElementNote& above : text.Over)
            findings.push_back(named + " is drawn over " + above.Describe() +
                               (tooltip ? ", which stands above the tooltip's owner"
                                        : ", which stands above its own window"));
        if (tooltip)
        {
            // Another tooltip's panel over its text, or its text over that panel.
            for (const DrawnText& other : Strings)
                if (other.BoundBy == DrawnText::BoundKind::TooltipPanel && other.Window != text.Window &&
                    Overlaps(text.Ink, other.Bound, t) &&
                    std::none_of(Strings.begin(), Strings.begin() + (&other - Strings.data()),
                                 [&](const DrawnText& earlier)
                                 { return earlier.Window == other.Window; }))
                    findings.push_back(named + " meets the panel " + Box(other.Bound) + " of another tooltip, " +
                                       other.Owner());
            const std::string sides = SidesPast(text.Bound, screen, t);
            if (!sides.empty())
                findings.push_back("the tooltip's panel " + Box(text.Bound) + " of " + named +
                                   " runs past the screen: " + sides);
        }
    }
    for (const ElementNote& window : WindowsPastTheScreen)
        findings.push_back(window.Describe() + " runs past the screen: " + SidesPast(window.Rect, screen, t));

    // A picture of a window drawn after a text of the same window, over it, hides it, unless
    // the same text is drawn again in its place afterwards (as the tutorial's veil redraws what
    // it highlights).
    for (const DrawnPicture& picture : Pictures)
    {
        for (size_t i = 0; i < picture.StringsBefore; ++i)
        {
            const DrawnText& text = Strings[i];
            if (text.Window != picture.Window || !Overlaps(text.Ink, picture.Box, t))
                continue;
            const bool redrawn = std::any_of(Strings.begin() + std::ptrdiff_t(picture.StringsBefore), Strings.end(),
                                             [&](const DrawnText& later)
                                             {
                                                 return later.Text == text.Text && EqualRect(&later.Ink, &text.Ink) &&
                                                        later.OwnerNote.Type == text.OwnerNote.Type &&
                                                        EqualRect(&later.OwnerNote.Rect, &text.OwnerNote.Rect);
                                             });
            if (!redrawn)
                findings.push_back("\"" + text.Text + "\" " + Box(text.Ink) + " of " + text.Owner() +
                                   " is crossed by the picture \"" + picture.Texture + "\" " + Box(picture.Box) +
                                   " of " + picture.OwnerNote.Describe() + ", drawn over it in its window");
        }
    }
    return findings;
}

void UIHarness::CheckLayout(const std::string& where) const
{
    EXPECT_TRUE(BRecordLayout) << "the layout check needs RecordLayout() before the frame";
    const std::vector<std::string> placement = LayoutFindings();
    for (const std::string& finding : placement)
        ADD_FAILURE() << (where.empty() ? "" : where + ": ") << finding;
    // What a player would also meet fails where its kind does; the rest is noted for the
    // test's close.
    for (const std::string& finding : LayoutFindings(Findings::AsSeen))
    {
        if (std::find(placement.begin(), placement.end(), finding) != placement.end())
            continue;
        const auto& kinds = SeenKinds();
        if (std::any_of(kinds.begin(), kinds.end(), [&](const SeenKind& kind)
                        { return kind.BFails && finding.find(kind.Words) != std::string::npos; }))
            ADD_FAILURE() << (where.empty() ? "" : where + ": ") << finding;
        else
            SeenFindings.insert(finding);
    }
}

// Each kind of finding a player meets, by the words that tell it.
const std::vector<UIHarness::SeenKind>& UIHarness::SeenKinds()
{
    static const std::vector<SeenKind> kinds = {
        {"cut", "without \"...\"", true},
        {"dots with room", "has room for", true},
        {"clipped", "cut by its clip", true},
        {"small", "below the smallest readable", true},
        {"over a control", "lies over the control", true},
        {"over a window above", "which stands above its own window", true},
        {"past the screen", "runs past the screen:", true},
        {"tooltip over a window above", "which stands above the tooltip's owner", true},
        {"tooltip over a tooltip", "of another tooltip", true},
        {"picture over text", "drawn over it in its window", true},
        {"squeezed", "of its font's", true},
    };
    return kinds;
}

void UIHarness::ReportSeenFindings() const
{
    std::string folder = std::string(PALVANE_UI_SHOT_FOLDER) + "/" + TestName();
    // A report an earlier run left would be read as this run's.
    if (SeenFindings.empty())
    {
        std::error_code ignored;
        std::filesystem::remove(folder + "/as-seen.txt", ignored);
        return;
    }
    std::filesystem::create_directories(folder);
    std::ofstream out(folder + "/as-seen.txt");
    std::string counts;
    for (const SeenKind& kind : SeenKinds())
    {
        int n = 0;
        for (const std::string& finding : SeenFindings)
            n += finding.find(kind.Words) != std::string::npos;
        counts += " " + kind.Name + " " + std::to_string(n) + ";";
    }
    for (const std::string& finding : SeenFindings)
        out << finding << "\n";
    std::printf("UI layout as seen: %zu findings:%s\n", SeenFindings.size(), counts.c_str());
}

std::string UIHarness::SaveShot(const std::string& name, Where look) const
{
    std::string folder = std::string(PALVANE_UI_SHOT_FOLDER) + "/" + TestName();
    std::filesystem::create_directories(folder);
    std::string path = folder + "/" + name + ".png";
    if (ExpectDrawnFrame(look) && ShotWidth > 0 && ShotHeight > 0)
        WriteScreenshot(path, ConvertedShot(), ShotWidth, ShotHeight);
    return path;
}
} // namespace uitest
