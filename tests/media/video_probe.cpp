// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "video_probe.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Looks only on PATH through QStandardPaths; an empty result is what makes the export and writer
// tests skip themselves instead of failing.
QString Tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds. A timeout or a nonzero exit code records a non-fatal test failure
    // with the program's standard error and returns an empty string, so callers carry on and fail
    // on empty values rather than stop.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::map<QString, QString> Probe(const QString& path) {
    // -count_frames makes ffprobe decode the whole stream, so nb_read_frames is the number of
    // frames a player really gets, not a count taken from the header.
    const QString entries = QStringLiteral(
        "stream=codec_name,pix_fmt,width,height,avg_frame_rate,nb_read_frames:format=duration");
    const QString out =
        RunTool(Tool("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                  "-show_entries", entries, "-of", "flat", path});
    std::map<QString, QString> values;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A flat line such as streams.stream.0.width=96 or format.duration="1.500000" gives the
        // key after its last dot, here width or duration, so stream and format entries share one
        // map; the value loses its quotes.
        QString key = line.left(eq).section(QLatin1Char('.'), -1);
        values[key] = line.mid(eq + 1).remove(QLatin1Char('"'));
    }
    return values;
}

double Rate(const QString& fraction) {
    const QStringList parts = fraction.split(QLatin1Char('/'));
    // "20/1" gives 20.0; a text without exactly one slash gives 0, which then fails the callers'
    // rate checks.
    if (parts.size() != 2) return 0.0;
    return parts[0].toDouble() / parts[1].toDouble();
}

void ExpectVideo(const QString& path, const VideoShape& want) {
    auto probed = Probe(path);
    EXPECT_EQ(probed["nb_read_frames"].toInt(), want.frames);
    EXPECT_NEAR(Rate(probed["avg_frame_rate"]), want.framesPerSecond, 1e-3);
    // Within 6 ms, a little over half a hundredth, so a GIF length rounded to the hundredth still
    // matches.
    EXPECT_NEAR(probed["duration"].toDouble(), want.duration, 0.006);
    EXPECT_EQ(probed["width"].toInt(), want.stored.width());
    EXPECT_EQ(probed["height"].toInt(), want.stored.height());
}

QImage FrameOf(const QString& video, int frame, const QString& png) {
    // select=eq(n\,N) keeps only frame N; the comma is escaped so the filter graph does not read
    // it as a separator, and -y overwrites an earlier png of that name.
    RunTool(Tool("ffmpeg"),
            {"-v", "error", "-y", "-i", video, "-vf",
             QStringLiteral("select=eq(n\\,%1)").arg(frame), "-frames:v", "1", png});
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

InkMatch CompareInk(const QImage& picture, const QImage& frame, QPoint at) {
    InkMatch m{0, 0, 0};
    // Each picture pixel is compared with the frame pixel at the same offset from at; pixels
    // outside the frame count as white. Gray below 96 is ink, above 160 counts as missing ink, and
    // extra ink is counted only where the picture is nearly white (above 224), so the softened
    // band in between is ignored.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int want = qGray(picture.pixel(x, y));
            const QPoint there = at + QPoint(x, y);
            const int got = frame.valid(there) ? qGray(frame.pixel(there)) : 255;
            m.ink += want < 96;
            m.missing += want < 96 && got > 160;
            m.extra += want > 224 && got < 96;
        }
    return m;
}
