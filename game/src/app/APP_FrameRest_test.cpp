// When a pass of the loop draws its frame: a sequence of frames, each with its digest and what
// the test expects of the pass.
#include "APP_FrameRest.h"

#include <gtest/gtest.h>

namespace
{
struct Pass
{
    bool Event;      // something arrived from outside before the pass
    uint64_t Digest; // what the frame drew
    bool Drawn;      // the pass draws its frame into the window
};

void Play(APP_FrameRest& rest, const std::vector<Pass>& passes)
{
    for (size_t i = 0; i < passes.size(); ++i)
    {
        if (passes[i].Event)
            rest.NoteEvent();
        const bool drawn = rest.DrawsNextFrame();
        EXPECT_EQ(drawn, passes[i].Drawn) << "pass " << i;
        rest.FrameDone(passes[i].Digest, drawn);
    }
}
} // namespace

TEST(FrameRest, AStillPictureRestsAndAnyChangeOrEventWakesIt)
{
    static_assert(APP_FrameRest::FRAMES_TO_REST == 3, "the sequence below rests after three alike");
    APP_FrameRest rest;
    rest.BEnabled = true;
    Play(rest, {
                   {false, 1, true}, // the first frame
                   {false, 2, true}, // moving
                   {false, 2, true},
                   {false, 2, true},  // the third alike: still
                   {false, 2, false}, // at rest
                   {false, 3, false}, // a change from within shows at rest...
                   {false, 3, true},  // ...and the next pass draws it
                   {false, 4, true},  // an animation stepping every other frame...
                   {false, 4, true},
                   {false, 5, true}, // ...is drawn at the normal rate
                   {false, 5, true},
                   {false, 5, true},
                   {false, 5, false},
                   {true, 5, true}, // input is drawn in its own pass
                   {false, 5, false},
                   {false, 6, false}, // a one-pass flicker back to the picture shown...
                   {false, 5, true},  // ...is drawn after it until it has stayed
                   {false, 5, true},
                   {false, 5, true},
                   {false, 5, false},
               });
    EXPECT_EQ(rest.FramesDrawn, 14u);
    EXPECT_EQ(rest.FramesNotDrawn, 6u);
}

TEST(FrameRest, SwitchedOffEveryFrameIsDrawn)
{
    APP_FrameRest rest;
    Play(rest, {{false, 1, true}, {false, 1, true}, {false, 1, true}, {false, 1, true}});
    rest.BEnabled = true;
    Play(rest, {{false, 1, false}});
    rest.BEnabled = false;
    Play(rest, {{false, 1, true}});
}
