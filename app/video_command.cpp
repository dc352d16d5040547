// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/video_command.h"

#include "app/command_line.h"
#include "files/equation_file.h"
#include "files/file_io.h"
#include "media/video_export.h"
#include "model/equations.h"
#include "window/commands.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct VideoOptions {
    LocalPath output;
    LocalPath input; // empty: the default equations
    media::VideoRequest request;
};

std::optional<media::VideoFormat> FormatOf(const LocalPath& path) {
    const QString suffix = QFileInfo(path.text()).suffix().toLower();
    if (suffix == QLatin1String("mp4")) return media::VideoFormat::Mp4;
    if (suffix == QLatin1String("gif")) return media::VideoFormat::Gif;
    return std::nullopt;
}

// The request the command line makes; empty on success, else what is wrong.
QString Read(const CommandLine& line, VideoOptions& options) {
    options.output = line.output;
    if (line.equations) options.input = *line.equations;
    options.request.content = line.what == QLatin1String("graphs")
                                  ? media::FrameContent::ViewAndGraphs
                              : line.what == QLatin1String("window") ? media::FrameContent::Window
                                                                     : media::FrameContent::View;
    if (!line.size.isEmpty()) options.request.size = line.size;
    if (line.speed) options.request.speed = *line.speed;
    // The video's file is named through Qt, whose text cannot carry a byte that is not UTF-8:
    // another name would be written, perhaps over another file.
    if (!QByteArrayView(options.output.native()).isValidUtf8()) {
        return QCoreApplication::translate(
                   "VideoCommand",
                   "Video „%1“ nelze uložit: název souboru není text v UTF-8; zvolte jiný název.")
            .arg(options.output.shown());
    }
    const std::optional<media::VideoFormat> format = FormatOf(options.output);
    if (!format) {
        return QCoreApplication::translate("VideoCommand",
                                           "výstup „%1“ musí mít příponu .mp4 nebo .gif")
            .arg(options.output.shownFileName());
    }
    options.request.format = *format;
    return {};
}

} // namespace

int RunVideoCommand(const CommandLine& line) {
    VideoOptions options;
    std::optional<model::Equations> equations;
    if (const QString wrong = Read(line, options); !wrong.isEmpty()) return Fail(wrong);
    if (!options.input.isEmpty()) {
        if (SameFile(options.output, options.input)) {
            return Fail(QCoreApplication::translate(
                            "VideoCommand",
                            "Výstup „%1“ je týž soubor jako soubor rovnic „%2“; zápisem by se "
                            "rovnice ztratily.")
                            .arg(options.output.shown(), options.input.shown()));
        }
        const EquationFileResult read = ReadEquationFile(options.input);
        if (!read.equations) return Fail(read.error);
        equations = *read.equations;
    }

    PrepareApplication();
    Form1 form;
    form.Load();
    // Straight into the window's state: opening the file as the window does would add it to
    // the window's recent files.
    if (equations) form.commands().host().ReplaceEquations(*equations);
    const bool window = options.request.content == media::FrameContent::Window;
    qreal ratio = 1.0;
    if (window && !options.request.size.isEmpty()) {
        // The controls drawn afresh at the frame's scale, not a picture of them enlarged.
        const QSize at = options.request.size;
        ratio = std::min(static_cast<qreal>(at.width()) / form.width(),
                         static_cast<qreal>(at.height()) / form.height());
    }
    media::FrameSource source = form.VideoSource(window, ratio);
    if (options.request.size.isEmpty())
        options.request.size = media::NaturalSize(source, options.request.content);
    media::VideoExport video(std::move(source), options.request);
    if (!video.Valid() || !video.Run(options.output.text())) return Fail(video.ErrorMessage());
    const QSize encoded = media::EncodedSize({options.request.format, options.request.size, 1});
    if (encoded != options.request.size) {
        // Said on stdout, which the video never takes: stderr stays for failures.
        std::printf("pohybovnik: %s\n",
                    QCoreApplication::translate("VideoCommand",
                                                "MP4 má sudé rozměry, video „%1“ má proto %2 × %3 "
                                                "pixelů místo %4 × %5.")
                        .arg(options.output.shown())
                        .arg(encoded.width())
                        .arg(encoded.height())
                        .arg(options.request.size.width())
                        .arg(options.request.size.height())
                        .toUtf8()
                        .constData());
    }
    return 0;
}
