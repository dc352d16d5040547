// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/video_export.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace media {

namespace {

// Seconds from one sample to the next; an odd table falls back on the default step.
double SampleInterval(const model::MotionTables& tab) {
    // The whole table's span divided by SampleMax steps, which assumes evenly spaced samples.
    const double span =
        static_cast<double>(tab.TimeTab[model::SampleMax]) - static_cast<double>(tab.TimeTab[0]);
    if (!(span > 0.0) || !std::isfinite(span))
        return static_cast<double>(model::TimeSpan) / model::SampleMax;
    return span / model::SampleMax;
}

} // namespace

std::optional<Pace> PaceFor(const model::MotionTables& tab, double speed, VideoFormat format,
                            QString* reason) {
    const double exact = speed / SampleInterval(tab);
    // Below 0.5 the rounded rate would be 0; the negated test also rejects NaN, which fails every
    // comparison.
    if (!(exact >= 0.5) || !std::isfinite(exact)) {
        if (reason) {
            *reason = QCoreApplication::translate(
                          "VideoExport", "rychlost %1 dává méně než jeden snímek za sekundu")
                          .arg(speed);
        }
        return std::nullopt;
    }
    const int highest = MaxFramesPerSecond(format);
    // With exact 100 and a highest rate of 50: step = ceil(2 − 1e-9) = 2 and rate = lround(100 /
    // 2) = 50. The 1e-9 keeps a quotient a hair above a whole number from taking one step more.
    const int step = static_cast<int>(std::ceil(exact / highest - 1e-9));
    const int rate = static_cast<int>(std::lround(exact / std::max(step, 1)));
    return Pace{std::clamp(rate, 1, highest), std::max(step, 1)};
}

int16_t SampleNearest(const model::MotionTables& tab, double time) {
    const double from = tab.TimeTab[0];
    // Rounded to the nearest sample and clamped, so times before the first or after the last
    // sample give 0 or SampleMax.
    const double at = std::round((time - from) / SampleInterval(tab));
    return static_cast<int16_t>(std::clamp(at, 0.0, static_cast<double>(model::SampleMax)));
}

VideoExport::VideoExport(FrameSource source, const VideoRequest& request)
    : request_(request)
    , pace_(PaceFor(*source.tables, request.speed, request.format, &error_))
    , renderer_(std::move(source), request.content, request.size, request.ratio) {
    if (!pace_) {
        error_ = QCoreApplication::translate("VideoExport", "Video nelze uložit: %1.").arg(error_);
    }
    request_.first = std::clamp<int16_t>(request_.first, 0, model::SampleMax);
    // Clamping last against first keeps FrameCount at least 1 and the loop in Run finite.
    request_.last = std::clamp<int16_t>(request_.last, request_.first, model::SampleMax);
}

int VideoExport::FrameCount() const {
    if (!pace_) return 0;
    // First 0, last 10, step 3 gives 10 / 3 + 1 = 4 frames, samples 0, 3, 6 and 9, as Run walks
    // them.
    return (request_.last - request_.first) / pace_->sampleStep + 1;
}

bool VideoExport::Run(const QString& path, const std::atomic<bool>* cancel) {
    if (!pace_) return false;
    const VideoSettings settings{request_.format, renderer_.Size(), pace_->framesPerSecond};
    bool ok = writer_.Open(path, settings, cancel);
    // Each step runs only while ok, so a failed open or frame skips the rest, and the writer's
    // message is taken once at the end.
    for (int sample = request_.first; ok && sample <= request_.last; sample += pace_->sampleStep)
        ok = writer_.WriteFrame(renderer_.Render(static_cast<int16_t>(sample)));
    ok = ok && writer_.Finish();
    if (!ok) error_ = writer_.ErrorMessage();
    return ok;
}

} // namespace media
