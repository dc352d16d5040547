// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/print_page.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace pictures {

namespace {

constexpr qreal Gap = 12.0; // between blocks of the page

// Draws text wrapped to the width from the top y down and returns the y below it.
qreal Paragraph(QPainter& painter, const QFont& font, qreal y, qreal width, const QString& text) {
    painter.setFont(font);
    const QRectF room(0.0, y, width, 1e6);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF used = QFontMetricsF(font, painter.device()).boundingRect(room, flags, text);
    painter.drawText(room, flags, text);
    return y + used.height();
}

} // namespace

void DrawPage(QPainter& painter, QSizeF size, const Page& page) {
    painter.save();
    painter.setPen(Qt::black);
    QFont text = page.scene.font;
    text.setPointSizeF(10.0);
    QFont title = text;
    title.setPointSizeF(16.0);
    title.setBold(true);
    QFont heading = text;
    heading.setBold(true);

    qreal y = Paragraph(painter, title, 0.0, size.width(), page.title) + Gap;
    y = Paragraph(painter, text, y, size.width(), page.equations.join(QLatin1Char('\n'))) + Gap;

    // The values at the foot of the page, in columns side by side.
    const QFontMetricsF metrics(text, painter.device());
    qsizetype rows = 0;
    for (const QStringList& column : page.valueColumns)
        rows = std::max(rows, column.size());
    const qreal valuesHeight = QFontMetricsF(heading, painter.device()).height() +
                               static_cast<qreal>(rows) * metrics.height();
    const qreal valuesTop = size.height() - valuesHeight;

    // The view and both graphs, as large as the room allows, the graphs as tall as the view.
    const QSize figure = NaturalSize(page.scene, Part::ViewAndGraphs);
    const qreal room = valuesTop - Gap - y;
    const qreal scale = std::min(size.width() / figure.width(), room / figure.height());
    if (scale > 0.0) {
        painter.save();
        painter.translate(0.0, y);
        painter.scale(scale, scale);
        DrawPart(painter, page.scene, Part::ViewAndGraphs, figure);
        painter.restore();
        painter.save();
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        const int viewWidth = NaturalSize(page.scene, Part::View).width();
        painter.drawRect(QRectF(0.0, y, viewWidth * scale, figure.height() * scale));
        painter.restore();
    }

    qreal at = Paragraph(painter, heading, valuesTop, size.width(), page.valuesHeading);
    painter.setFont(text);
    const qreal columnWidth =
        size.width() / static_cast<qreal>(std::max<std::size_t>(1, page.valueColumns.size()));
    for (std::size_t c = 0; c < page.valueColumns.size(); ++c) {
        qreal line = at;
        for (const QString& value : page.valueColumns[c]) {
            painter.drawText(QPointF(static_cast<qreal>(c) * columnWidth, line + metrics.ascent()),
                             value);
            line += metrics.height();
        }
    }
    painter.restore();
}

} // namespace pictures
