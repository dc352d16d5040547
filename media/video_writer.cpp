// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/video_writer.h"

#include "media/video_writer_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace media {

namespace {

// Opened by the first writer, and kept for the rest of the program's life.
const VideoModule& ProgramModule() {
    // A function-local static is built once, on the first call, and the language makes that first
    // call safe from several threads; every later writer gets the same result, a failure reason
    // included.
    static const VideoModule module = OpenVideoModule(VideoModulePath());
    return module;
}

} // namespace

VideoModule OpenVideoModule(const QString& path) {
    // Packaged apart, so that a computer without videos does without FFmpeg.
    if (!QFileInfo::exists(path)) {
        return {nullptr, QCoreApplication::translate(
                             "VideoExport",
                             "k ukládání videa je potřeba balíček pohybovnik-video, který není "
                             "nainstalován")};
    }
    // QLibrary does not unload the library when this object goes out of scope, so the resolved
    // function stays callable after return.
    QLibrary library(path);
    const auto make = reinterpret_cast<MakeVideoWriter>(library.resolve(MakeVideoWriterName));
    if (!make) {
        return {nullptr,
                QCoreApplication::translate("VideoExport", "knihovnu pro video nelze načíst (%1)")
                    .arg(library.errorString())};
    }
    return {make, {}};
}

QString VideoModulePath() {
    // On Linux /proc/self/exe links to the running program's file; the installed module path is
    // taken relative to that file's folder.
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    QString installed =
        QDir::cleanPath(program.dir().filePath(QStringLiteral(POHYBOVNIK_VIDEO_MODULE_INSTALLED)));
    if (QFileInfo::exists(installed)) return installed;
    // An installed program must not pick up a module of some build tree on the computer.
    const QString buildTree = QFileInfo(QStringLiteral(POHYBOVNIK_BUILD_DIR)).canonicalFilePath();
    // The '/' keeps a folder whose name merely begins with the build folder's from counting, and
    // an empty canonical path, where the build folder no longer exists, never matches.
    const bool ofTheBuild =
        !buildTree.isEmpty() && program.absoluteFilePath().startsWith(buildTree + QLatin1Char('/'));
    // A program outside the build tree gets the installed path even when nothing is there, so
    // OpenVideoModule then reports the missing package.
    return ofTheBuild ? QStringLiteral(POHYBOVNIK_VIDEO_MODULE_BUILT) : installed;
}

VideoWriter::VideoWriter() {
    const VideoModule& module = ProgramModule();
    if (!module.make) {
        moduleFailure_ = module.failure;
        return;
    }
    backend_.reset(module.make());
    if (!backend_) moduleFailure_ = QCoreApplication::translate("VideoExport", "nedostatek paměti");
}

VideoWriter::~VideoWriter() = default;

bool VideoWriter::Open(const QString& path, const VideoSettings& settings,
                       const std::atomic<bool>* cancel) {
    if (!backend_) {
        // Only this path fills error_; ErrorMessage reads it just when there is no backend.
        error_ = CannotSaveVideo(path, moduleFailure_);
        return false;
    }
    return backend_->Open(path, settings, cancel);
}

bool VideoWriter::WriteFrame(const QImage& frame) {
    // Without a backend the later calls return false or zero quietly, so the reason is given once,
    // by Open.
    return backend_ && backend_->WriteFrame(frame);
}

bool VideoWriter::Finish() {
    return backend_ && backend_->Finish();
}

void VideoWriter::Discard() {
    if (backend_) backend_->Discard();
}

int VideoWriter::FramesDone() const {
    return backend_ ? backend_->FramesDone() : 0;
}

bool VideoWriter::Cancelled() const {
    return backend_ && backend_->Cancelled();
}

QString VideoWriter::ErrorMessage() const {
    return backend_ ? backend_->ErrorMessage() : error_;
}

} // namespace media
