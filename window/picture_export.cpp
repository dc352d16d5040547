// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_export.h"

#include "window/editor.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Picture = CommandHost::Picture;

// Window and any other value map to View; a window picture is drawn by the host and never asks for
// a part.
pictures::Part PartOf(Picture what) {
    switch (what) {
    case Picture::Graph1:
        return pictures::Part::Graph1;
    case Picture::Graph2:
        return pictures::Part::Graph2;
    case Picture::Graphs:
        return pictures::Part::Graphs;
    default:
        return pictures::Part::View;
    }
}

// A coordinate as the editor's rows show it: the factors switched on, in the template's
// order, each with its coefficients as their boxes show them.
QString CoordinateText(const model::Equations& eq, int j) {
    // Names are indexed by j, so j must be 0, 1 or 2.
    static const char* const names[] = {"x(t) = ", "y(t) = ", "z(t) = "};
    QString text = QString::fromLatin1(names[j]);
    // A typed expression, when present, replaces the factor boxes entirely.
    if (!eq.ExprText[static_cast<std::size_t>(j)].empty())
        return text + QString::fromStdString(eq.ExprText[static_cast<std::size_t>(j)]);
    // The coefficients are laid out as 0–3 for the cubic, 4, 12, 5, 6 for the sine (amplitude, t²,
    // t, constant), 7, 13, 8, 9 for the cosine and 10, 11 for the exponential. With only the
    // exponential on, the row reads "x(t) = a exp(b t)" with a and b formatted from c[10] and
    // c[11].
    const auto& c = eq.Coef[static_cast<std::size_t>(j)];
    const auto on = [&](int f) { return eq.bFactorOn[static_cast<std::size_t>(j)][f] != 0; };
    const auto n = [&](int k) {
        return FormatFitting(c[static_cast<std::size_t>(k)], LineNumberChars);
    };
    QStringList factors;
    if (on(model::FactorPoly))
        factors << QStringLiteral("(%1 t^3 + %2 t^2 + %3 t + %4)").arg(n(0), n(1), n(2), n(3));
    if (on(model::FactorSin))
        factors << QStringLiteral("%1 sin(%2 t^2 + %3 t + %4)").arg(n(4), n(12), n(5), n(6));
    if (on(model::FactorCos))
        factors << QStringLiteral("%1 cos(%2 t^2 + %3 t + %4)").arg(n(7), n(13), n(8), n(9));
    if (on(model::FactorExp)) factors << QStringLiteral("%1 exp(%2 t)").arg(n(10), n(11));
    // With no factor switched on the row reads "0"; otherwise the factors are joined by " * ".
    return text + (factors.isEmpty() ? QStringLiteral("0") : factors.join(QStringLiteral(" * ")));
}

QString TitleOf(Picture what) {
    switch (what) {
    case Picture::View:
        return QCoreApplication::translate("Pictures", "Pohybovnik – prostorový pohled");
    case Picture::Graph1:
        return QCoreApplication::translate("Pictures", "Pohybovnik – graf 1");
    case Picture::Graph2:
        return QCoreApplication::translate("Pictures", "Pohybovnik – graf 2");
    case Picture::Graphs:
        return QCoreApplication::translate("Pictures", "Pohybovnik – grafy");
    case Picture::Window:
        break;
    }
    return QCoreApplication::translate("Pictures", "Pohybovnik – okno");
}

} // namespace

// The caption has CoordCount + 1 lines, one per coordinate and then the time, separated by
// newlines.
QString PictureCaption(const model::Equations& eq, float time) {
    QStringList lines;
    for (int j = 0; j < model::CoordCount; ++j)
        lines << CoordinateText(eq, j);
    lines << QCoreApplication::translate("Pictures", "t = %1 s")
                 .arg(FormatFitting(time, LineNumberChars));
    return lines.join(QLatin1Char('\n'));
}

pictures::Drawing PictureDrawing(CommandHost& host, const PictureChoice& choice,
                                 qreal screenRatio) {
    // The scene is copied into a shared pointer that the draw closure keeps, so it outlives this
    // call. The host is captured by reference and must outlive the drawing.
    auto scene = std::make_shared<pictures::Scene>(host.PictureScene());
    const Picture what = choice.what;
    const QSize natural = what == Picture::Window ? host.HostWidget().size()
                                                  : pictures::NaturalSize(*scene, PartOf(what));
    QString caption;
    int captionHeight = 0;
    const QFont font = host.HostWidget().font();
    // There is no caption without tables. The time is the table's value at the current sample, and
    // the caption's height is measured at the picture's natural width.
    if (choice.caption && scene->tables) {
        caption = PictureCaption(host.CurrentEquations(), scene->tables->TimeTab[scene->sample]);
        captionHeight = pictures::CaptionHeight(caption, font, natural.width());
    }

    pictures::Drawing drawing;
    drawing.title = TitleOf(what);
    drawing.logical = QSize(natural.width(), natural.height() + captionHeight);
    // Explicit pixels win: the logical size is fitted to them. Otherwise vectors keep the logical
    // size, and PNG scales it. For example, a logical 400×330 with a width of 1000 gives a ratio
    // of 2.5 and 1000×825 pixels.
    if (choice.pixels.isValid() && !choice.pixels.isEmpty()) {
        drawing.logical = pictures::FillingSize(drawing.logical, choice.pixels);
        drawing.pixels = choice.pixels;
    } else if (choice.format != pictures::Format::Png) {
        drawing.pixels = drawing.logical;
    } else {
        qreal ratio = screenRatio;
        if (choice.size == PictureChoice::Size::Double) ratio = 2.0;
        if (choice.size == PictureChoice::Size::Quadruple) ratio = 4.0;
        if (choice.size == PictureChoice::Size::Width)
            ratio = static_cast<qreal>(std::clamp(choice.width, 1, MaxPictureWidth)) /
                    drawing.logical.width();
        drawing.pixels = QSize(static_cast<int>(std::lround(drawing.logical.width() * ratio)),
                               static_cast<int>(std::lround(drawing.logical.height() * ratio)));
    }
    const QSize logical = drawing.logical;
    drawing.draw = [&host, scene, what, caption, captionHeight, font, logical](QPainter& p) {
        // The picture fills the logical size minus the caption strip, and the caption is drawn
        // below it across the full width.
        const QSize area(logical.width(), logical.height() - captionHeight);
        if (what == Picture::Window)
            host.DrawWindowPicture(p, area);
        else
            pictures::DrawPart(p, *scene, PartOf(what), area);
        if (captionHeight > 0)
            pictures::DrawCaption(p, QRect(0, area.height(), logical.width(), captionHeight),
                                  caption, font);
    };
    return drawing;
}

// The names are indexed by the picture and the suffixes by the format, so both arrays follow those
// enums' order; both graphs are offered the same name.
QString PictureFileName(const PictureChoice& choice) {
    // File names offered, in the user's language.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Pictures", "pohled"), QT_TRANSLATE_NOOP("Pictures", "graf"),
        QT_TRANSLATE_NOOP("Pictures", "graf"), QT_TRANSLATE_NOOP("Pictures", "grafy"),
        QT_TRANSLATE_NOOP("Pictures", "okno")};
    static const char* const suffixes[] = {".png", ".svg", ".pdf"};
    return QCoreApplication::translate("Pictures", names[static_cast<int>(choice.what)]) +
           QString::fromLatin1(suffixes[static_cast<int>(choice.format)]);
}

bool WritePicture(CommandHost& host, const LocalPath& path, const PictureChoice& choice,
                  qreal screenRatio, QString* error) {
    // Encode returning no bytes is taken to mean the picture could not be made at this size.
    const QByteArray bytes =
        pictures::Encode(choice.format, PictureDrawing(host, choice, screenRatio));
    QString reason;
    if (bytes.isEmpty())
        reason = QCoreApplication::translate("Pictures", "obrázek této velikosti nelze vytvořit");
    else if (WriteWholeFile(path, bytes, &reason))
        return true;
    // The error may be null, in which case only the false result reports the failure.
    if (error)
        *error = QCoreApplication::translate("Pictures", "Obrázek „%1“ nelze uložit: %2.")
                     .arg(path.shown(), reason);
    return false;
}
