#pragma once
// The time cursor: the sample that the view, the graphs and the panel show, and whether a
// playback loop is to go on.

#include <cstdint>

struct Playback {
    int16_t CurSample = 0;
    int16_t bRunning = 0; // -1 while a playback loop is to go on
};
