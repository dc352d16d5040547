// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/playback.h"

#include "model/flag.h"
#include "model/motion.h"

#include <algorithm>
#include <cmath>

const QString CaptionStop = QStringLiteral("Stop");
const QString CaptionContinue = QStringLiteral("Pokračuj");

namespace {

constexpr double FallbackRefreshRate = 60.0;

// The loop shared by Start and Continue; every value is read afresh at every test, since
// any handler, this one included, may run inside ShowStep.
void RunLoop(Playback& p, PlaybackControls& c) {
    while (p.CurSample <= model::SampleMax && p.bRunning) {
        c.SetScrollValue(p.CurSample);
        c.ShowStep();
        if (!p.bRunning) {
            // Ended from inside the step: the cursor stays on the sample shown.
            p.bResumeNext = true;
            return;
        }
        ++p.CurSample;
    }
}

void ClampToEnd(Playback& p) {
    if (p.CurSample > model::SampleMax) p.CurSample = model::SampleMax;
}

} // namespace

void StartPlayback(Playback& p, PlaybackControls& c) {
    c.SetStopCaption(CaptionStop);
    p.bRunning = model::FlagOn;
    p.CurSample = 0;
    p.bResumeNext = false;
    RunLoop(p, c);
    p.bRunning = model::FlagOff;
    ClampToEnd(p);
}

void StopOrContinue(Playback& p, PlaybackControls& c) {
    const QString caption = c.StopCaption();
    if (caption == CaptionStop && p.bRunning) {
        p.bRunning = model::FlagOff;
        c.SetStopCaption(CaptionContinue);
    } else if (caption == CaptionContinue && !p.bRunning) {
        c.SetStopCaption(CaptionStop);
        p.bRunning = model::FlagOn;
        if (p.bResumeNext) {
            p.bResumeNext = false;
            ++p.CurSample;
        }
        RunLoop(p, c);
        p.bRunning = model::FlagOff;
        c.SetStopCaption(CaptionContinue);
        ClampToEnd(p);
    }
}

void Recompute(Playback& p, PlaybackControls& c) {
    p.bRunning = model::FlagOff;
    p.CurSample = 0;
    c.SetScrollValue(0);
    c.SetStopCaption(CaptionContinue);
    c.ComputeMotion();
    p.bResumeNext = false;
}

void FramePacer::ShowStep(PlaybackClock& clock, double refreshRate) {
    if (!(refreshRate >= 1.0 && refreshRate <= 1000.0)) refreshRate = FallbackRefreshRate;
    const double until = std::max(shownSince_ + 1.0 / refreshRate, clock.Now());
    clock.WaitUntil(until);
    shownSince_ = clock.Now();
}
