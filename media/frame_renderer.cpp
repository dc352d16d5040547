// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/frame_renderer.h"

#include "model/quantities.h"
#include "numbers/number_text.h"
#include "painter/painter_surface.h"
#include "view/recording_surface.h"
#include "view/scene.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace media {

namespace {

// The graphs' column beside the view: the range labels left of a graph and below it, as the
// window places them.
constexpr int Gap = 8;
constexpr int LabelColumn = 44;
constexpr int GraphWidth = 285;
constexpr int LabelRow = 18;
constexpr int ColumnWidth = LabelColumn + GraphWidth + Gap;

// A number as a place of that width shows it in that font: "0.00" while it fits, otherwise
// its short form, as the window's labels do.
QString FormatFitting(double value, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    const auto measure = [&metrics](std::string_view text) {
        return static_cast<double>(metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    };
    return QString::fromStdString(
        numbers::FormatFitting(value, QLocale().decimalPoint().toStdString(), measure, width));
}

float Twips(int pixels) {
    return static_cast<float>(pixels * view::TwipsPerPixel);
}

// The window's controls keep their place and size; a frame of another aspect shows the
// window centred on white at the largest scale that fits.
struct Fit {
    qreal ratio;
    QPointF offset; // logical pixels of the frame
};

Fit FitInto(QSize window, QSize frame) {
    const qreal ratio = std::min(static_cast<qreal>(frame.width()) / window.width(),
                                 static_cast<qreal>(frame.height()) / window.height());
    return {ratio, QPointF((frame.width() / ratio - window.width()) / 2.0,
                           (frame.height() / ratio - window.height()) / 2.0)};
}

} // namespace

QSize NaturalSize(const FrameSource& source, FrameContent content) {
    switch (content) {
    case FrameContent::View:
        break;
    case FrameContent::ViewAndGraphs:
        return {source.viewSize.width() + Gap + ColumnWidth, source.viewSize.height()};
    case FrameContent::Window: {
        const QImage& backdrop = source.window.picture;
        return (QSizeF(backdrop.size()) / backdrop.devicePixelRatio()).toSize();
    }
    }
    return source.viewSize;
}

FrameRenderer::FrameRenderer(FrameSource source, FrameContent content, QSize size, qreal ratio)
    : source_(std::move(source))
    , content_(content)
    , size_(size)
    , ratio_(ratio) {
    if (content_ == FrameContent::Window) {
        const Fit fit = FitInto(NaturalSize(source_, content_), size_);
        ratio_ = fit.ratio;
    }
    // The graphs' series and scales do not change from frame to frame.
    view::RecordingSurface first(Twips(GraphWidth), Twips(133));
    view::RecordingSurface second(Twips(GraphWidth), Twips(133));
    labels_ = graphs::BuildGraphData(source_.graphs, *source_.tables, first, second);
}

QImage FrameRenderer::Render(int16_t sample) {
    QImage image(size_, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QSize logical = (QSizeF(size_) / ratio_).toSize();
    switch (content_) {
    case FrameContent::View:
        DrawView(painter, QRect(QPoint(0, 0), logical), sample);
        break;
    case FrameContent::ViewAndGraphs: {
        const int viewWidth = std::max(1, logical.width() - Gap - ColumnWidth);
        DrawView(painter, QRect(0, 0, viewWidth, logical.height()), sample);
        const int left = viewWidth + Gap + LabelColumn;
        const int block = logical.height() / 2;
        const int graphHeight = std::max(1, block - LabelRow - Gap);
        const QRect areas[2] = {QRect(left, Gap / 2, GraphWidth, graphHeight),
                                QRect(left, block + Gap / 2, GraphWidth, graphHeight)};
        DrawGraphs(painter, areas, sample);
        DrawGraphLabels(painter, areas);
        break;
    }
    case FrameContent::Window: {
        const Fit fit = FitInto(NaturalSize(source_, content_), size_);
        painter.translate(fit.offset);
        const WindowBackdrop& window = source_.window;
        painter.drawImage(QPointF(0, 0), window.picture);
        DrawView(painter, window.view, sample);
        DrawGraphs(painter, window.graph, sample);
        DrawSampleTexts(painter, sample);
        break;
    }
    }
    return image;
}

void FrameRenderer::DrawView(QPainter& painter, QRect area, int16_t sample) {
    painter.save();
    painter.translate(area.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    PainterSurface surface(painter, area.size());
    surface.SetFont(source_.font);
    view::SetViewCoordinates(surface, source_.view);
    surface.SetFillStyle(view::FillSolid);
    view::DrawScene(surface, source_.view, source_.flags, source_.marks, *source_.tables, sample);
    painter.restore();
}

// Each graph on a surface of its own place; the graph not drawn there goes to a surface that
// keeps nothing.
void FrameRenderer::DrawGraphs(QPainter& painter, const QRect (&areas)[2], int16_t sample) {
    for (int g = 0; g < 2; ++g) {
        const QRect area = areas[g];
        painter.save();
        painter.translate(area.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), area.size()));
        PainterSurface surface(painter, area.size());
        surface.SetFont(source_.font);
        view::RecordingSurface elsewhere(Twips(area.width()), Twips(area.height()));
        view::Surface& picture2 = g == 0 ? static_cast<view::Surface&>(surface) : elsewhere;
        view::Surface& picture3 = g == 0 ? static_cast<view::Surface&>(elsewhere) : surface;
        graphs::BuildGraphData(source_.graphs, *source_.tables, picture2, picture3);
        graphs::DrawGraphs(source_.graphs, *source_.tables, sample, picture2, picture3);
        painter.restore();
    }
}

void FrameRenderer::DrawGraphLabels(QPainter& painter, const QRect (&areas)[2]) {
    painter.save();
    painter.setFont(source_.font);
    painter.setPen(Qt::black);
    for (int g = 0; g < 2; ++g) {
        const QRect area = areas[g];
        const graphs::AxisLabels& across = labels_.axis[g][0];
        const graphs::AxisLabels& up = labels_.axis[g][1];
        const QRect column(area.left() - LabelColumn, area.top(), LabelColumn - 4, area.height());
        painter.drawText(column, Qt::AlignRight | Qt::AlignTop,
                         FormatFitting(up.max, source_.font, column.width()));
        painter.drawText(column, Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(up.title));
        painter.drawText(column, Qt::AlignRight | Qt::AlignBottom,
                         FormatFitting(up.min, source_.font, column.width()));
        const QRect row(area.left(), area.bottom() + 2, area.width(), LabelRow);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignTop,
                         FormatFitting(across.min, source_.font, column.width()));
        painter.drawText(row, Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(across.title));
        painter.drawText(row, Qt::AlignRight | Qt::AlignTop,
                         FormatFitting(across.max, source_.font, column.width()));
    }
    painter.restore();
}

// As the window's labels show them: a number that does not fit its label shows its start.
void FrameRenderer::DrawSampleTexts(QPainter& painter, int16_t sample) {
    const model::MotionTables& tab = *source_.tables;
    const bool shown = sample >= 0 && sample <= model::SampleMax && tab.bOutOfRangeTab[sample] == 0;
    painter.save();
    painter.setPen(Qt::black);
    for (const SampleText& place : source_.window.texts) {
        painter.fillRect(place.rect, source_.window.textBackground);
        QString text;
        if (place.quantity == SampleText::Time) {
            text = FormatFitting(tab.TimeTab[std::clamp<int>(sample, 0, model::SampleMax)],
                                 place.font, place.rect.width());
        } else if (!shown) {
            text = QStringLiteral("—");
        } else {
            const model::Quantity& q = model::Quantities[static_cast<std::size_t>(place.quantity)];
            text = FormatFitting(q.read.at(tab, sample), place.font, place.rect.width());
        }
        painter.setFont(place.font);
        Qt::Alignment alignment = place.alignment;
        if (QFontMetrics(place.font).horizontalAdvance(text) > place.rect.width())
            alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        painter.drawText(place.rect, static_cast<int>(alignment), text);
    }
    painter.restore();
}

} // namespace media
