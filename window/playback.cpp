// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/playback.h"

#include "model/flag.h"
#include "model/motion.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

const QString CaptionStop = QStringLiteral("Stop");
const QString CaptionContinue = QStringLiteral("Pokračuj");

namespace {

constexpr double FallbackRefreshRate = 60.0;

constexpr SpeedChoice SpeedTable[] = {
    {PlaybackSpeed::Quarter, 0.25, "0.25", QT_TRANSLATE_NOOP("Playback", "¼×"), 1},
    {PlaybackSpeed::Half, 0.5, "0.5", QT_TRANSLATE_NOOP("Playback", "½×"), 2},
    {PlaybackSpeed::RealTime, 1.0, "1", QT_TRANSLATE_NOOP("Playback", "1× (skutečný čas)"), 3},
    {PlaybackSpeed::Double, 2.0, "2", QT_TRANSLATE_NOOP("Playback", "2×"), 4},
    {PlaybackSpeed::Screen, 0.0, "screen", QT_TRANSLATE_NOOP("Playback", "Co nejrychleji"), 5},
};

// The loop shared by Start and Continue; every value is read afresh at every test, since
// any handler, this one included, may run inside ShowStep.
void RunLoop(Playback& p, PlaybackControls& c) {
    // The test runs after each step, so a run that reaches the end leaves CurSample at SampleMax +
    // 1; ClampToEnd then brings it back to SampleMax.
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
    // The caption and the flag must agree. A click while they disagree, for example while a Stop
    // from inside ShowStep has not yet been seen by the loop, changes nothing.
    if (caption == CaptionStop && p.bRunning) {
        p.bRunning = model::FlagOff;
        c.SetStopCaption(CaptionContinue);
    } else if (caption == CaptionContinue && !p.bRunning) {
        c.SetStopCaption(CaptionStop);
        p.bRunning = model::FlagOn;
        // The sample under the cursor was already shown by the loop that ended early, so going on
        // starts at the next one.
        if (p.bResumeNext) {
            p.bResumeNext = false;
            ++p.CurSample;
        }
        RunLoop(p, c);
        p.bRunning = model::FlagOff;
        // The button reads "Pokračuj" afterwards even when the run reached the end.
        c.SetStopCaption(CaptionContinue);
        ClampToEnd(p);
    }
}

void Recompute(Playback& p, PlaybackControls& c) {
    // Clearing the flag first makes a loop that is running under this handler end at its next
    // test.
    p.bRunning = model::FlagOff;
    p.CurSample = 0;
    c.SetScrollValue(0);
    c.SetStopCaption(CaptionContinue);
    c.ComputeMotion();
    p.bResumeNext = false;
}

QString SpeedCaption(const SpeedChoice& choice) {
    return QCoreApplication::translate("Playback", choice.caption);
}

std::span<const SpeedChoice> PlaybackSpeeds() {
    return SpeedTable;
}

const SpeedChoice& SpeedChoiceOf(PlaybackSpeed speed) {
    for (const SpeedChoice& choice : SpeedTable)
        if (choice.speed == speed) return choice;
    // RealTime is in the table, so this recursion ends after one call.
    return SpeedChoiceOf(PlaybackSpeed::RealTime);
}

PlaybackSpeed SpeedFromSetting(const QString& setting) {
    for (const SpeedChoice& choice : SpeedTable)
        if (setting == QLatin1String(choice.setting)) return choice.speed;
    return PlaybackSpeed::RealTime;
}

double SampleInterval(PlaybackSpeed speed, double sampleStep) {
    const double factor = SpeedChoiceOf(speed).factor;
    // For example, a sampleStep of 0.05 s at Half (factor 0.5) gives 0.1 s per sample, while
    // Screen (factor 0) gives 0, which means one refresh period.
    return factor > 0.0 ? sampleStep / factor : 0.0;
}

void FramePacer::ShowStep(PlaybackClock& clock, double refreshRate, double sampleInterval) {
    // The negated test also catches NaN.
    if (!(refreshRate >= 1.0 && refreshRate <= 1000.0)) refreshRate = FallbackRefreshRate;
    const double period = 1.0 / refreshRate;
    // For example, at 60 Hz the period is about 0.0167 s; with an interval of 0.1 s and
    // shownSince_ at 10.0, the wait lasts until 10.1.
    const double until = std::max(shownSince_ + std::max(period, sampleInterval), clock.Now());
    clock.WaitUntil(until);
    const double now = clock.Now();
    // If the wait ended at 10.105, it was 0.005 s late, which is under one period, so the next
    // step is timed from 10.1.
    shownSince_ = now - until < period ? until : now;
}
