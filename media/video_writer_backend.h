// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a VideoWriter asks of the module that holds its FFmpeg part: the same calls, with the
// same meaning. The module's one exported function makes a writer.

#include "media/video_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#define POHYBOVNIK_VIDEO_EXPORT __attribute__((visibility("default")))

namespace media {

class VideoWriterBackend {
public:
    virtual ~VideoWriterBackend() = default;
    virtual bool Open(const QString& path, const VideoSettings& settings,
                      const std::atomic<bool>* cancel) = 0;
    virtual bool WriteFrame(const QImage& frame) = 0;
    virtual bool Finish() = 0;
    virtual void Discard() = 0;
    virtual int FramesDone() const = 0;
    virtual bool Cancelled() const = 0;
    virtual QString ErrorMessage() const = 0;
};

// The sentence a writer fails with, naming the file and the reason.
inline QString CannotSaveVideo(const QString& path, const QString& reason) {
    return QCoreApplication::translate("VideoExport", "Video „%1“ nelze uložit: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The module's function, by this name; a null return means no memory.
using MakeVideoWriter = VideoWriterBackend* (*)();
inline constexpr char MakeVideoWriterName[] = "pohybovnik_make_video_writer";

struct VideoModule {
    MakeVideoWriter make = nullptr;
    QString failure; // why there is none, for the user
};

// Opens the module at path, which stays loaded, and finds its function.
VideoModule OpenVideoModule(const QString& path);

// Where the program's module is: beside the installed program, else, for a program of the
// build tree, where this build made it.
QString VideoModulePath();

} // namespace media
