// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a run of pictures as an MP4 video (H.264) or an animated GIF, through FFmpeg's
// libraries.
//
// The video goes to a temporary file in the target's folder, which takes the target's name
// only once the video is complete; until then, on cancelling and on any failure, an existing
// file of that name stays as it was and nothing of the new one is left behind.
//
// One thread drives a writer: Open, WriteFrame for every picture in order, Finish. That
// thread may be a worker: a writer owns no QObject, and a QImage may be handed over from the
// thread that drew it. The cancel flag and FramesDone may be used from any thread.
//
// MP4: H.264 in 4:2:0, whose sides must be even; an odd side is padded by one pixel that
// repeats the picture's last column or row (see EncodedSize). Colours are converted by the
// BT.709 matrix in limited range and marked so. x264's "superfast" preset tuned for
// animation, at constant quality 18: thin lines and text on white stay crisp, and the
// whole motion encodes within a few seconds on two cores. Slower presets only make the file
// smaller (by about a third at "veryfast"), not the picture better. x264 picks its own
// number of threads from the processors the program may use. The index comes at the end of
// the file, as the file is written once, front to back, and then patched.
//
// FFmpeg and the many libraries it brings are in a module of their own, opened when the
// first writer is made: a program that writes no video does not map them at start.
//
// GIF: every frame in the fixed table of DrawingPalette, which suits line drawings on white.
// A GIF's frame delays are whole hundredths of a second; each frame is shown until the
// nearest hundredth to its ideal end, so a rate that does not divide 100 alternates delays
// (30 fps: 3, 4, 3, 3, 4, 3, ...) and no error builds up over the video.

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

namespace media {

enum class VideoFormat { Mp4, Gif };

struct VideoSettings {
    VideoFormat format = VideoFormat::Mp4;
    QSize frameSize;          // of every frame, in pixels
    int framesPerSecond = 20; // 1..60; a GIF at most 50, as viewers slow faster ones down
};

// The picture size stored in the file: the frame size, for MP4 with odd sides made even.
inline QSize EncodedSize(const VideoSettings& settings) {
    const QSize size = settings.frameSize;
    if (settings.format != VideoFormat::Mp4) return size;
    return {size.width() + size.width() % 2, size.height() + size.height() % 2};
}

// The highest rate a video of that format is written at. Viewers show a GIF frame of one
// hundredth of a second for a tenth.
inline int MaxFramesPerSecond(VideoFormat format) {
    return format == VideoFormat::Gif ? 50 : 60;
}

class VideoWriterBackend;

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter(); // a video not finished is discarded
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Starts a video at path. cancel, when given, is read before every frame and while the
    // file is written; once it is true the video is discarded. It must outlive the writer.
    bool Open(const QString& path, const VideoSettings& settings,
              const std::atomic<bool>* cancel = nullptr);
    // The next frame, of the size given to Open (device pixels); any format, transparency
    // shown over white.
    bool WriteFrame(const QImage& frame);
    // Encodes what is still pending and puts the file in place.
    bool Finish();
    // Drops the video; an existing file at the target stays as it was.
    void Discard();

    // Frames accepted so far.
    int FramesDone() const;
    // Whether the last false return came from the cancel flag.
    bool Cancelled() const;
    // After a false return: a Czech sentence naming the file and the reason.
    QString ErrorMessage() const;

private:
    std::unique_ptr<VideoWriterBackend> backend_; // none where the module cannot be opened
    QString moduleFailure_;
    QString error_;
};

} // namespace media
