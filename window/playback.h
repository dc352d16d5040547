// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The time cursor and playback: the sample that the view, the graphs and the panel show,
// and the loop that steps it inside the click handler that started it.

#include <QString>

#include <cstdint>

struct Playback {
    int16_t CurSample = 0;
    int16_t bRunning = 0; // -1 while a playback loop is to go on
    // A loop ended early leaves CurSample on the sample it showed; Continue then goes on
    // with the one after it. Any other move of the cursor clears this.
    bool bResumeNext = false;
};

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

// A clock that paces playback: one step per refresh of the display. Tests give one that
// only pretends to wait.
class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    virtual double Now() = 0; // seconds
    // Returns once Now() has reached t, having processed pending events at least once.
    virtual void WaitUntil(double t) = 0;
};

// Keeps each step on screen for one refresh period, measured from the end of the last
// step's wait, so that a slow step is not followed by a rushed one.
class FramePacer {
public:
    void ShowStep(PlaybackClock& clock, double refreshRate);

private:
    double shownSince_ = -1.0e300;
};
