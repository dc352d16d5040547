// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print_preview.h"

#include "model/quantities.h"
#include "window/editor.h"
#include "window/picture_export.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>

namespace {

// The quantities after the time, grouped as the table has them: position, velocity,
// acceleration, and the parts of the acceleration with the radius.
constexpr int ColumnStarts[] = {1, 4, 8, 12, model::QuantityCount};

} // namespace

pictures::Page PrintedPage(CommandHost& host) {
    pictures::Page page;
    page.scene = host.PictureScene();
    const model::MotionTables& tab = host.CurrentTables();
    const int sample = page.scene.sample;
    const float time = tab.TimeTab[sample];
    page.title = QCoreApplication::translate("Printing", "Pohybovnik – pohyb bodu v prostoru");
    page.equations = PictureCaption(host.CurrentEquations(), time).split(QLatin1Char('\n'));
    page.valuesHeading = QCoreApplication::translate("Printing", "Okamžité hodnoty v čase t = %1 s")
                             .arg(FormatFitting(time, LineNumberChars));
    const bool usable = tab.bOutOfRangeTab[sample] == 0;
    for (std::size_t c = 0; c + 1 < std::size(ColumnStarts); ++c) {
        QStringList column;
        for (int k = ColumnStarts[c]; k < ColumnStarts[c + 1]; ++k) {
            const model::Quantity& q =
                model::Quantities[static_cast<std::size_t>(model::CsvColumnRows[k])];
            const float value = q.read.at(tab, sample);
            const std::string_view unit = model::ShownUnit(q);
            const QString shown = usable && std::isfinite(value)
                                      ? FormatFitting(value, LineNumberChars)
                                      : QStringLiteral("—");
            column << QStringLiteral("%1 = %2 %3")
                          .arg(QString::fromUtf8(q.csvHeader.data(),
                                                 static_cast<qsizetype>(q.csvHeader.size())),
                               shown,
                               QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size())));
        }
        page.valueColumns.push_back(column);
    }
    return page;
}

bool PrintPage(QPrinter& printer, const pictures::Page& page) {
    printer.setResolution(96);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    pictures::DrawPage(painter, printer.pageRect(QPrinter::DevicePixel).size(), page);
    return painter.end();
}

void PreparePrinter(QPrinter& printer) {
    printer.setResolution(96);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QCoreApplication::translate("Printing", "Pohybovnik"));
    printer.setCreator(QStringLiteral("Pohybovnik"));
}

QPrintPreviewDialog* MakePrintPreview(QPrinter& printer, CommandHost& host, QWidget* parent) {
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setWindowTitle(QCoreApplication::translate("Printing", "Tisk"));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&host](QPrinter* target) { PrintPage(*target, PrintedPage(host)); });
    return dialog;
}
