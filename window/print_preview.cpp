// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print_preview.h"

#include "model/quantities.h"
#include "window/editor.h"
#include "window/picture_export.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>

namespace {

// The quantities after the time, grouped as the table has them: position, velocity,
// acceleration, and the parts of the acceleration with the radius.
constexpr int ColumnStarts[] = {1, 4, 8, 12, model::QuantityCount};

// The preview's own "Print", found by the text Qt gives it in the language now installed.
QAction* PreviewPrintAction(const QPrintPreviewDialog& dialog) {
    // Qt's own text, kept out of the program's translation.
    static constexpr char Context[] = "QPrintPreviewDialog";
    const QString print = QCoreApplication::translate(Context, "Print");
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == print) return action;
    return nullptr;
}

// The preview's tool bar takes no focus, so the keyboard could not print: buttons below the
// page give printing a place in the tab order, and Ctrl+P prints from anywhere in the dialog.
void AddPrintButtons(QPrintPreviewDialog& dialog) {
    QAction* print = PreviewPrintAction(dialog);
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    if (print == nullptr || layout == nullptr) return;
    print->setShortcut(QKeySequence::Print);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->setObjectName(QStringLiteral("PrintButtons"));
    // An action, not an acceptance: Enter in the zoom or page box must not print.
    QPushButton* printButton = buttons->addButton(QCoreApplication::translate("Printing", "Tisk…"),
                                                  QDialogButtonBox::ActionRole);
    printButton->setAccessibleDescription(QCoreApplication::translate(
        "Printing", "Vytiskne stránku; tiskárnu nebo soubor PDF zvolíte v dalším okně."));
    printButton->setToolTip(print->shortcut().toString(QKeySequence::NativeText));
    QObject::connect(printButton, &QPushButton::clicked, print, &QAction::trigger);
    buttons->addButton(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    const int margin = dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    buttons->setContentsMargins(margin, 0, margin, margin);
    layout->addWidget(buttons);
}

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
            const QString shown = usable ? LineNumber(value) : QStringLiteral("—");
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
    AddPrintButtons(*dialog);
    return dialog;
}
