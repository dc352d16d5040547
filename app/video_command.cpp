// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/video_command.h"

#include "files/equation_file.h"
#include "files/file_io.h"
#include "media/video_export.h"
#include "window/commands.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QApplication>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("VideoCommand", source);
}

// Exactly one line, whatever the message holds.
int Fail(QString message) {
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "pohybovnik: %s\n", message.toUtf8().constData());
    return 1;
}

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

// Empty on success, else what is wrong.
QString Parse(const QByteArrayList& arguments, VideoOptions& options) {
    const QString usage =
        Text("použití: pohybovnik --video VÝSTUP.mp4|VÝSTUP.gif [--what view|graphs|window] "
             "[--size ŠxV] [--speed S] [ROVNICE.pohyb]");
    if (arguments.size() < 2 || arguments[0] != "--video" || arguments[1].isEmpty()) return usage;
    options.output = LocalPath::FromNative(arguments[1]);
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QByteArray& name = arguments[i];
        if (!name.startsWith("--")) {
            if (!options.input.isEmpty()) return usage;
            options.input = LocalPath::FromNative(name);
            continue;
        }
        if (i + 1 >= arguments.size()) return Text("volbě %1 chybí hodnota").arg(name);
        const QString value = QString::fromUtf8(arguments[++i]);
        if (name == "--what") {
            if (value == QLatin1String("view")) {
                options.request.content = media::FrameContent::View;
            } else if (value == QLatin1String("graphs")) {
                options.request.content = media::FrameContent::ViewAndGraphs;
            } else if (value == QLatin1String("window")) {
                options.request.content = media::FrameContent::Window;
            } else {
                return Text("--what je view, graphs nebo window, ne „%1“").arg(value);
            }
        } else if (name == "--size") {
            static const QRegularExpression size(QStringLiteral("^(\\d{1,5})[x×](\\d{1,5})$"));
            const QRegularExpressionMatch m = size.match(value);
            const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
            const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (w < 16 || h < 16 || w > 8192 || h > 8192)
                return Text("--size je ŠÍŘKAxVÝŠKA v pixelech, 16 až 8192, ne „%1“").arg(value);
            options.request.size = QSize(w, h);
        } else if (name == "--speed") {
            bool ok = false;
            const double speed = value.toDouble(&ok);
            if (!ok || !(speed > 0.0) || speed > 100.0)
                return Text("--speed je kladné číslo do 100 (1 je skutečná rychlost), ne „%1“")
                    .arg(value);
            options.request.speed = speed;
        } else {
            return Text("neznámá volba %1; %2").arg(QString::fromUtf8(name), usage);
        }
    }
    const std::optional<media::VideoFormat> format = FormatOf(options.output);
    if (!format) {
        return Text("výstup „%1“ musí mít příponu .mp4 nebo .gif")
            .arg(options.output.shownFileName());
    }
    options.request.format = *format;
    return {};
}

} // namespace

int RunVideoCommand(int argc, char** argv) {
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    // Qt's notices (no runtime folder, fonts) would break the promise of one line.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) Fail(text);
    });
    // The window is made, never shown on a screen: the video looks as the window starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    VideoOptions options;
    if (const QString wrong = Parse(arguments, options); !wrong.isEmpty()) return Fail(wrong);
    if (!options.input.isEmpty()) {
        if (SameFile(options.output, options.input)) {
            return Fail(Text("Výstup „%1“ je týž soubor jako soubor rovnic „%2“; zápisem by se "
                             "rovnice ztratily.")
                            .arg(options.output.shown(), options.input.shown()));
        }
        if (const EquationFileResult read = ReadEquationFile(options.input); !read.equations)
            return Fail(read.error);
    }

    PrepareApplication();
    Form1 form;
    form.Load();
    QString told;
    form.commands().SetTell([&told](const QString& message) { told = message; });
    if (!options.input.isEmpty() && !form.OpenEquations(options.input)) return Fail(told);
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
    return 0;
}
