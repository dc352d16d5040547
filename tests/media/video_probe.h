// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Videos read back with FFmpeg's command-line tools, as any other player would read them.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>

// The full path of a program on PATH; empty if missing.
QString Tool(const char* name);
// Its standard output; a failure is a test failure.
QString RunTool(const QString& program, const QStringList& arguments);
// ffprobe's "flat" lines for the first video stream (codec_name, pix_fmt, width, height,
// avg_frame_rate, nb_read_frames) and the file (duration), key=value, quotes dropped.
std::map<QString, QString> Probe(const QString& path);
// Frames a second from ffprobe's "num/den".
double Rate(const QString& fraction);

// What a player finds in a video: frames, their rate, the length in seconds (a GIF's to the
// hundredth) and the picture size stored.
struct VideoShape {
    int frames;
    double framesPerSecond;
    double duration;
    QSize stored;
};
void ExpectVideo(const QString& path, const VideoShape& want);

// A video frame decoded to an image; a null image when ffmpeg fails.
QImage FrameOf(const QString& video, int frame, const QString& png);

// Where a picture's ink (dark pixels) and a frame's region of its size at `at` disagree:
// ink the frame lacks, and ink the frame has where the picture is white. A lossy codec
// softens edges, but not a glyph's stem.
struct InkMatch {
    int ink;
    int missing;
    int extra;
};
InkMatch CompareInk(const QImage& picture, const QImage& frame, QPoint at = {});
