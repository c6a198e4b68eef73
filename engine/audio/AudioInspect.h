#pragma once
// What a source is doing, read back from OpenAL for the tests: not part of the game's audio
// interface.

struct OAL_SourceState
{
    float Gain = 0;
    float Position[3] = {0, 0, 0}; // in the layer's left-handed frame
    bool BLooping = false;         // a looping sample, or a stream set to loop
    bool BStream = false;
    bool BPlaying = false;         // OpenAL plays it now (not paused, not waiting)
    bool BPaused = false;
    int SampleOffset = 0;          // frames played of the current sample or stream buffer queue
};

// False when the id names no current sound.
bool OAL_Inspect_Source(int source, OAL_SourceState& state);

// How many sources OpenAL is mixing now at a gain above zero: what a recording hears.
int OAL_Inspect_AudibleSources();
