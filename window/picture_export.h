// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures of what the window shows, as the picture dialog, the clipboard and the command line
// ask for them: which part, the format, the size and an optional caption.

#include "files/file_io.h"
#include "pictures/picture.h"
#include "window/command_host.h"

#include <QImage>
#include <QSize>
#include <QString>

struct PictureChoice {
    enum class Size { Screen, Double, Quadruple, Width };

    CommandHost::Picture what = CommandHost::Picture::View;
    pictures::Format format = pictures::Format::Png;
    Size size = Size::Screen; // of a PNG; SVG and PDF are at the window's size
    int width = 1920;         // pixels across, for Size::Width
    bool caption = false;     // the equations as the editor shows them and the time
    QSize pixels;             // when valid, exactly this size, filled (the command line's)
};

constexpr int MaxPictureWidth = 8000;

// The caption's text: a line for each coordinate and one for the time.
QString PictureCaption(const model::Equations& eq, float time);

// screenRatio: the window's device pixels per pixel, the size of Size::Screen.
pictures::Drawing PictureDrawing(CommandHost& host, const PictureChoice& choice, qreal screenRatio);

// A name to offer for the file, with the format's suffix.
QString PictureFileName(const PictureChoice& choice);

// Written through WriteWholeFile: a failed save leaves an existing file as it was. On
// failure returns false and a Czech sentence naming the file.
bool WritePicture(CommandHost& host, const LocalPath& path, const PictureChoice& choice,
                  qreal screenRatio, QString* error);
