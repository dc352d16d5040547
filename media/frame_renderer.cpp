// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/frame_renderer.h"

#include "model/quantities.h"
#include "numbers/number_text.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace media {

namespace {

// A number as a place of that width shows it in that font: "0.00" while it fits, otherwise
// its short form, as the window's labels do.
QString FormatFitting(double value, const QFont& font, int width) {
    // Candidate texts are measured in pixels of this font after turning the UTF-8 view into a
    // QString; the decimal point is the default locale's.
    const QFontMetrics metrics(font);
    const auto measure = [&metrics](std::string_view text) {
        return static_cast<double>(metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    };
    return QString::fromStdString(
        numbers::FormatFitting(value, QLocale().decimalPoint().toStdString(), measure, width));
}

// The window's controls keep their place and size; a frame of another aspect shows the
// window centred on white at the largest scale that fits.
struct Fit {
    qreal ratio;
    QPointF offset; // logical pixels of the frame
};

// A window of 800 × 600 in a 1920 × 1080 frame gives ratio min(2.4, 1.8) = 1.8, so the window is
// drawn 1440 × 1080, and offset ((1066.7 − 800) / 2, 0) ≈ (133.3, 0) centres it between white
// sides.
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
        return pictures::NaturalSize(source.scene, pictures::Part::ViewAndGraphs);
    case FrameContent::Window: {
        // The backdrop is in device pixels; dividing by its ratio gives the window's logical size.
        const QImage& backdrop = source.window.picture;
        return (QSizeF(backdrop.size()) / backdrop.devicePixelRatio()).toSize();
    }
    }
    return source.scene.viewSize;
}

FrameRenderer::FrameRenderer(FrameSource source, FrameContent content, QSize size, qreal ratio)
    : source_(std::move(source))
    , content_(content)
    , size_(size)
    , ratio_(ratio) {
    // The scene is pointed at this renderer's own tables, taken after the move, so every frame
    // reads the copy the renderer keeps alive.
    source_.scene.tables = source_.tables.get();
    switch (content_) {
    case FrameContent::View:
        break;
    case FrameContent::ViewAndGraphs: {
        // As a picture of this size would be drawn, so that its labels show whole.
        logical_ = pictures::FillingSize(NaturalSize(source_, content_), size_);
        // The smaller ratio keeps the whole logical picture inside the frame; returning here keeps
        // logical_ from being recomputed below.
        ratio_ = std::min(static_cast<qreal>(size_.width()) / logical_.width(),
                          static_cast<qreal>(size_.height()) / logical_.height());
        return;
    }
    case FrameContent::Window:
        // Only the ratio is kept; Render computes the offset again for each frame.
        ratio_ = FitInto(NaturalSize(source_, content_), size_).ratio;
        break;
    }
    // For the view the given ratio stands: a 1280 × 720 frame at ratio 2 is drawn on 640 × 360
    // logical pixels.
    logical_ = (QSizeF(size_) / ratio_).toSize();
}

QImage FrameRenderer::Render(int16_t sample) {
    QImage image(size_, QImage::Format_RGB32);
    // With the ratio on the image, QPainter works in logical pixels and maps them onto device
    // pixels.
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::white);
    QPainter painter(&image);
    source_.scene.sample = sample;
    const pictures::Scene& scene = source_.scene;
    switch (content_) {
    case FrameContent::View:
        pictures::DrawPart(painter, scene, pictures::Part::View, logical_);
        break;
    case FrameContent::ViewAndGraphs:
        pictures::DrawPart(painter, scene, pictures::Part::ViewAndGraphs, logical_);
        break;
    case FrameContent::Window: {
        const Fit fit = FitInto(NaturalSize(source_, content_), size_);
        painter.translate(fit.offset);
        const WindowBackdrop& window = source_.window;
        // The backdrop goes first, so the view, graphs and texts drawn after it cover the parts
        // that change.
        painter.drawImage(QPointF(0, 0), window.picture);
        // save and restore undo each translation, so every part is placed from the window's
        // origin.
        painter.save();
        painter.translate(window.view.topLeft());
        pictures::DrawView(painter, scene, window.view.size());
        painter.restore();
        for (int g = 0; g < 2; ++g) {
            painter.save();
            painter.translate(window.graph[g].topLeft());
            pictures::DrawGraphBox(painter, scene, g, window.graph[g].size());
            painter.restore();
        }
        DrawSampleTexts(painter, sample);
        break;
    }
    }
    return image;
}

// As the window's labels show them: a number that does not fit its label shows its start.
void FrameRenderer::DrawSampleTexts(QPainter& painter, int16_t sample) {
    const model::MotionTables& tab = *source_.tables;
    // shown is false for a sample outside 0..SampleMax or one marked out of range; the range test
    // comes first, so the table is never indexed outside it.
    const bool shown = sample >= 0 && sample <= model::SampleMax && tab.bOutOfRangeTab[sample] == 0;
    painter.save();
    painter.setPen(Qt::black);
    for (const SampleText& place : source_.window.texts) {
        // Filling first hides the value the backdrop showed when it was taken.
        painter.fillRect(place.rect, source_.window.textBackground);
        QString text;
        // The time is shown even when the quantities are not, at the nearest sample in range.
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
        // When even the fitted text is wider than its place, left alignment shows its start and
        // cuts off the end.
        if (QFontMetrics(place.font).horizontalAdvance(text) > place.rect.width())
            alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        painter.drawText(place.rect, static_cast<int>(alignment), text);
    }
    painter.restore();
}

} // namespace media
