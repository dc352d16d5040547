// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program as main does, waits for the window's first frame, switches every display
// option on and plays the whole motion once with a clock that never waits: the subject of
// playback_memory_bench. Writes the run's duration in seconds to stdout; ends with a failure
// unless every sample was shown exactly once, in order.

#include "first_frame.h"
#include "model/motion.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Runs the window's events as a real wait does, then jumps to the time asked for; notes the
// sample on screen at every step.
class ClockWithoutWaits : public PlaybackClock {
public:
    explicit ClockWithoutWaits(const QScrollBar& bar)
        : bar_(bar) {
        shown.reserve(model::SampleMax + 1);
    }
    double Now() override { return now_; }
    void WaitUntil(double t) override {
        shown.push_back(bar_.value());
        Form1::DoEvents();
        if (t > now_) now_ = t;
    }

    std::vector<int> shown;

private:
    const QScrollBar& bar_;
    double now_ = 0.0;
};

bool EverySampleOnceInOrder(const std::vector<int>& shown) {
    if (shown.size() != model::SampleMax + 1u) return false;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != static_cast<int>(i)) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    bool shown = false;
    FirstFrame firstFrame([&shown] { shown = true; });
    form.installEventFilter(&firstFrame);
    form.Load();
    // Not QApplication::exec: quitting it would close the window, and that ends the program.
    while (!shown)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.removeEventFilter(&firstFrame);

    // Check8..Check11 are the factors of the edited coordinate, not display options.
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
        const int n = box->objectName().sliced(5).toInt();
        if (n < 8 || n > 11) box->setChecked(true);
    }
    QApplication::processEvents();

    auto* bar = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    auto* start = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!bar || !start) return 3;
    ClockWithoutWaits clock(*bar);
    form.SetPlaybackClock(&clock);

    const auto begin = std::chrono::steady_clock::now();
    start->click(); // the whole run happens inside the click
    const std::chrono::duration<double> run = std::chrono::steady_clock::now() - begin;

    if (!EverySampleOnceInOrder(clock.shown)) {
        std::fprintf(stderr, "playback showed %zu steps, not samples 0..%d once each\n",
                     clock.shown.size(), static_cast<int>(model::SampleMax));
        return 2;
    }
    std::printf("%.9f\n", run.count());
    std::fflush(nullptr);
    // Tearing the window down adds nothing to the peak and only lengthens the run.
    std::_Exit(0);
}
