// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The time cursor and playback: the sample that the view, the graphs and the panel show,
// and the loop that steps it inside the click handler that started it.

#include "model/motion.h"

#include <QString>

#include <cstdint>
#include <span>

// How fast playback goes through the motion's time.
enum class PlaybackSpeed : int16_t { Quarter, Half, RealTime, Double, Screen };

struct Playback {
    int16_t CurSample = 0;
    int16_t bRunning = 0; // -1 while a playback loop is to go on
    // A loop ended early leaves CurSample on the sample it showed; Continue then goes on
    // with the one after it. Any other move of the cursor clears this.
    bool bResumeNext = false;
    // Real time by default, so that a period can be timed with a stopwatch.
    PlaybackSpeed Speed = PlaybackSpeed::RealTime;
};

struct SpeedChoice {
    PlaybackSpeed speed;
    double factor;       // seconds of motion per second; 0: one sample per display refresh
    const char* setting; // as the settings remember it
    const char* caption; // as a menu names it
    int digit;           // Ctrl with this digit picks it
};
// From the slowest to the fastest.
std::span<const SpeedChoice> PlaybackSpeeds();
const SpeedChoice& SpeedChoiceOf(PlaybackSpeed speed);
// The caption in the current language.
QString SpeedCaption(const SpeedChoice& choice);
// Real time for a setting that names no speed.
PlaybackSpeed SpeedFromSetting(const QString& setting);
// How long each sample is to stay on screen at the speed, for samples sampleStep seconds of
// motion apart (the equations' span over 400); 0 for one display refresh.
double SampleInterval(PlaybackSpeed speed, double sampleStep = model::TimeStep);

// What the time control reaches in the window.
class PlaybackControls {
public:
    virtual ~PlaybackControls() = default;
    virtual QString StopCaption() const = 0;
    virtual void SetStopCaption(const QString& caption) = 0;
    // The cursor step runs before this returns when the value changes.
    virtual void SetScrollValue(int16_t value) = 0;
    // Processes pending events, then keeps the step on screen until the next refresh of
    // the display, processing events meanwhile.
    virtual void ShowStep() = 0;
    virtual void ComputeMotion() = 0;
};

extern const QString CaptionStop;
extern const QString CaptionContinue;

// Click of "Start", of "Stop" / "Pokračuj", of "Přepočítej".
void StartPlayback(Playback& p, PlaybackControls& c);
void StopOrContinue(Playback& p, PlaybackControls& c);
void Recompute(Playback& p, PlaybackControls& c);

// A clock that paces playback. Tests give one that only pretends to wait.
class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    virtual double Now() = 0; // seconds
    // Returns once Now() has reached t, having processed pending events at least once.
    virtual void WaitUntil(double t) = 0;
};

// Keeps each step on screen for the sample interval, and for at least one refresh period so
// that no sample goes unseen. A step that starts on time is timed from when it was due, so
// that waits which end a little late do not add up over a run; after a longer hold-up it is
// timed from the end of the wait, so that it is not followed by a rushed one.
class FramePacer {
public:
    void ShowStep(PlaybackClock& clock, double refreshRate, double sampleInterval);

private:
    double shownSince_ = -1.0e300;
};
