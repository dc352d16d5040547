// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The printed worksheet: one page with a title, the equations, the spatial view beside both
// graphs, and the values at the current time, all as shapes and text.

#include "pictures/picture.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace pictures {

struct Page {
    QString title;
    QStringList equations;
    QString valuesHeading;
    std::vector<QStringList> valueColumns; // each a column of "name = value unit" lines
    Scene scene;
};

// Draws the page over (0, 0)–size in units of 1/96 inch (a page at 96 dpi), portrait or
// landscape: the view and the graphs are as large as the room between the texts allows.
void DrawPage(QPainter& painter, QSizeF size, const Page& page);

} // namespace pictures
