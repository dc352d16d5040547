// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The motion, or a part of it, as a video: which samples become frames at what rate, and the
// run that draws them and hands them to the writer. A run may go on any thread; it reads only
// its own copies.

#include "media/frame_renderer.h"
#include "media/video_writer.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>

namespace media {

struct VideoRequest {
    VideoFormat format = VideoFormat::Mp4;
    FrameContent content = FrameContent::View;
    QSize size;         // device pixels
    qreal ratio = 1.0;  // device pixels per logical pixel
    double speed = 1.0; // 1: the video lasts as long as the motion
    int16_t first = 0;  // samples, both shown
    int16_t last = model::SampleMax;
};

// Every sampleStep-th sample from the first is a frame, shown for 1/framesPerSecond s.
struct Pace {
    int framesPerSecond;
    int sampleStep;
};

// At the speed asked, rounded to whole frames a second. Above the format's highest rate
// samples are left out evenly; below one frame a second there is no video: nothing then,
// and the reason.
std::optional<Pace> PaceFor(const model::MotionTables& tab, double speed, VideoFormat format,
                            QString* reason);

// The sample nearest to a time, within the tables.
int16_t SampleNearest(const model::MotionTables& tab, double time);

class VideoExport {
public:
    VideoExport(FrameSource source, const VideoRequest& request);

    // Whether the request can be made at all; else ErrorMessage says why.
    bool Valid() const { return pace_.has_value(); }
    int FrameCount() const;
    const Pace& PaceUsed() const { return *pace_; }

    // Writes the video to path; false on failure or when cancel became true, leaving any
    // file at path as it was.
    bool Run(const QString& path, const std::atomic<bool>* cancel = nullptr);

    int FramesDone() const { return writer_.FramesDone(); }
    bool Cancelled() const { return writer_.Cancelled(); }
    QString ErrorMessage() const { return error_; }

private:
    VideoRequest request_;
    QString error_;
    std::optional<Pace> pace_;
    FrameRenderer renderer_;
    VideoWriter writer_;
};

} // namespace media
