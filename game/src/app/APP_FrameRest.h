#pragma once
// Whether a pass of the main loop draws its frame into the window. A frame that would show
// exactly what the window shows already (the same drawing calls over the same data, told by
// the engine's frame digest) is worked out as ever, its timers, sounds, input and render
// targets included, but not drawn and not swapped: on the software renderer drawing is nearly
// all of a frame's cost, and a still screen costs the processor little. Anything that arrives
// from outside (input, a window event) has its pass drawn at once; a change from within (a
// fade, a caret's blink, a tooltip's delay, a job's end, a model change) shows in a frame at
// rest as another digest, and the next pass is drawn, and every pass after it while the
// picture moves.

#include <cstdint>

class APP_FrameRest
{
  public:
    // Off (the default) every frame is drawn: the UI test harness and the benchmarks time and
    // read the frames they ask for. The program's own loop switches it on.
    bool BEnabled = false;

    // Something arrived from outside that may change the picture: the next frame is drawn.
    void NoteEvent() { BDrawNext = true; }
    // Whether the next pass should draw its frame into the window.
    bool DrawsNextFrame() const { return !BEnabled || BDrawNext; }
    // After a pass's frame: its digest, and whether it reached the window. A picture drawn
    // FRAMES_TO_REST times alike starts the rest; a frame at rest that differs from the one
    // shown ends it.
    void FrameDone(uint64_t digest, bool drawn);
    // Three, not two: an animation that steps every other frame (the please-wait box's light)
    // is drawn at the normal rate rather than each step a frame late.
    static constexpr int FRAMES_TO_REST = 3;
    // Frames drawn into the window and frames not drawn (at rest, or not asked for).
    uint64_t FramesDrawn = 0, FramesNotDrawn = 0;

  private:
    bool BDrawNext = true;
    bool BShown = false; // a frame has been drawn, with the digest ShownDigest
    uint64_t ShownDigest = 0;
    int Alike = 0; // the frames drawn in a row with ShownDigest
};

APP_FrameRest& APP_GetFrameRest();
