/*
 * Counts like frames in a row to stop and resume drawing.
 */
#include "APP_FrameRest.h"

void APP_FrameRest::FrameDone(uint64_t digest, bool drawn)
{
    const bool same = BShown && digest == ShownDigest;
    if (drawn)
    {
        ++FramesDrawn;
        Alike = same ? Alike + 1 : 1;
        BDrawNext = Alike < FRAMES_TO_REST;
        BShown = true;
        ShownDigest = digest;
        return;
    }
    ++FramesNotDrawn;
    if (!same)
    {
        BDrawNext = true;
        // With 5 shown, an undrawn 6 clears the run, so 5 is drawn three times again before
        // resting.
        Alike = 0;
    }
}

APP_FrameRest& APP_GetFrameRest()
{
    static APP_FrameRest rest;
    return rest;
}
