// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/editor.h"

#include "model/quantities.h"
#include "numbers/number_text.h"
#include "window/controls.h"
#include "window/form1_tables.h"

#include "ui_form1.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// What the box of coefficient k shows: the value, or nothing while its factor is off.
QString ShownText(const model::Equations& eq, int16_t CurCoord, int16_t k) {
    // Each row is searched for a box that holds coefficient k. If any such box sits in a row whose
    // factor is off for the current coordinate, the box shows nothing, even if the coefficient
    // also appears in a row that is on.
    const std::span<const FactorRow> rows = FactorRows();
    for (std::size_t f = 0; f < rows.size(); ++f)
        for (const CoefficientBox& box : rows[f].boxes)
            if (box.coefficient == k && eq.bFactorOn[CurCoord][f] == 0) return {};
    return Format00(eq.Coef[CurCoord][k]);
}

} // namespace

// The separator is the current locale's decimal point, so the text reads the way the user types
// numbers.
QString Format00(double value) {
    const std::string separator = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(numbers::Format00(value, separator));
}

QString FormatFitting(double value, int maxChars) {
    const std::string separator = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(numbers::FormatFitting(value, separator, maxChars));
}

// A non-finite value, such as NaN or an infinity, shows as a dash. A finite value is held to
// LineNumberChars characters.
QString LineNumber(double value) {
    return std::isfinite(value) ? FormatFitting(value, LineNumberChars) : QStringLiteral("—");
}

namespace {

// The text and whether it fits travel together, so that SetValueText can use the measurement
// instead of measuring the label again.
struct Fitted {
    QString text;
    bool fits; // the text holds in the label; where no form does, it is the narrowest
};

// Each candidate is measured once, in the label's font against its width; the first that
// holds is the one chosen, so whether any held tells whether the chosen one does.
template <typename Format> Fitted FitIn(const QLabel& label, Format format) {
    const QFontMetrics metrics = label.fontMetrics();
    const int room = label.contentsRect().width();
    bool fits = false;
    // The formatter learns pixel widths only through this callback. fits is set as a side effect,
    // so it must be read only after format has returned.
    const numbers::TextWidth width = [&](std::string_view text) {
        const int w = metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        // Once any candidate has held, fits stays true, whatever later candidates measure.
        fits = fits || w <= room;
        return static_cast<double>(w);
    };
    const std::string separator = QLocale().decimalPoint().toStdString();
    QString text = QString::fromStdString(format(separator, width, room));
    return {std::move(text), fits};
}

// This uses the double formatter, while GeneralFitting uses the general formatter with a float.
// Both go through the same measuring in FitIn.
Fitted Fitting(double value, const QLabel& label) {
    return FitIn(label,
                 [value](const std::string& separator, const numbers::TextWidth& width, int room) {
                     return numbers::FormatFitting(value, separator, width, room);
                 });
}

Fitted GeneralFitting(float value, const QLabel& label) {
    return FitIn(label,
                 [value](const std::string& separator, const numbers::TextWidth& width, int room) {
                     return numbers::FormatGeneralFitting(value, separator, width, room);
                 });
}

} // namespace

// Only the text is kept; the caller cannot learn whether it fits.
QString FittingText(double value, const QLabel& label) {
    return Fitting(value, label).text;
}

// A text that does not fit is shown left-aligned, with the whole text in the tooltip.
void ShowNumber(QLabel& label, double value) {
    const Fitted shown = Fitting(value, label);
    SetValueText(label, shown.text, shown.fits);
}

void ShowGeneralNumber(QLabel& label, float value) {
    const Fitted shown = GeneralFitting(value, label);
    SetValueText(label, shown.text, shown.fits);
}

// A text box number that belongs to no row gives -1.
int16_t CoefficientOf(int16_t textBox) {
    for (const FactorRow& row : FactorRows())
        for (const CoefficientBox& box : row.boxes)
            if (box.number == textBox) return box.coefficient;
    return -1;
}

// The result is the row's index in FactorRows, the same index used in bFactorOn. A check box that
// belongs to no row gives -1.
int16_t FactorOf(int16_t checkBox) {
    const std::span<const FactorRow> rows = FactorRows();
    for (std::size_t f = 0; f < rows.size(); ++f)
        if (rows[f].checkNumber == checkBox) return static_cast<int16_t>(f);
    return -1;
}

// Option buttons 5, 6 and 7 give coordinates 0, 1 and 2; for example, 6 gives 1. Any other number
// gives -1.
int16_t CoordinateOf(int16_t optionButton) {
    return optionButton >= 5 && optionButton <= 7 ? static_cast<int16_t>(optionButton - 5)
                                                  : int16_t{-1};
}

// The box passed as keep is not rewritten, so a box the user is typing in keeps its text. Its
// check box is still set from eq.
void ShowEditorRows(Ui::Form1& ui, const model::Equations& eq, int16_t CurCoord,
                    const QLineEdit* keep) {
    const std::span<const FactorRow> rows = FactorRows();
    for (std::size_t f = 0; f < rows.size(); ++f) {
        for (const CoefficientBox& box : rows[f].boxes) {
            QLineEdit& shown = *(ui.*box.box);
            if (&shown != keep) shown.setText(ShownText(eq, CurCoord, box.coefficient));
        }
        (ui.*rows[f].check)->setChecked(eq.bFactorOn[CurCoord][f] != 0);
    }
}

namespace {

// Enough of a long expression to read in the editor; the tooltip holds it whole.
constexpr qsizetype ExpressionShown = 200;

// For each row, the visit sees the row's boxes first and then the row's check box.
template <typename Visit> void ForEachRowControl(Ui::Form1& ui, Visit visit) {
    for (const FactorRow& row : FactorRows()) {
        for (const CoefficientBox& box : row.boxes)
            visit(*(ui.*box.box));
        visit(*(ui.*row.check));
    }
}

} // namespace

void NameExpressionLabel(QLabel& label) {
    label.setAccessibleName(QCoreApplication::translate("Accessibility", "Rovnice zadaná výrazem"));
}

// The label covers Label18 and every row control, grown by 2 pixels on each side and clipped to
// Frame4's contents. It starts hidden; ShowFreeForm decides when it shows.
QLabel* MakeExpressionLabel(Ui::Form1& ui) {
    QRect rows = ui.Label18->geometry();
    ForEachRowControl(ui, [&rows](QWidget& control) { rows |= control.geometry(); });
    auto* label = new QLabel(ui.Frame4);
    label->setObjectName(QStringLiteral("ExpressionLabel"));
    NameExpressionLabel(*label);
    label->setGeometry(rows.marginsAdded(QMargins(2, 2, 2, 2)) & ui.Frame4->contentsRect());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // The filled background keeps the disabled rows beneath the label from showing through.
    label->setAutoFillBackground(true);
    // Plain text keeps characters of the expression, such as <, from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

// A non-empty expression for the coordinate means free form: the row controls are disabled and the
// label is shown. An empty expression re-enables the rows and hides the label.
void ShowFreeForm(Ui::Form1& ui, QLabel& expression, const model::Equations& eq, int16_t CurCoord) {
    const std::string& text = eq.ExprText[static_cast<std::size_t>(CurCoord)];
    const bool free = !text.empty();
    ForEachRowControl(ui, [free](QWidget& control) { control.setEnabled(!free); });
    expression.setVisible(free);
    if (!free) return;
    const QString whole = QString::fromStdString(text);
    // CurCoord 0, 1 and 2 give the captions x(t) =, y(t) = and z(t) =.
    const QString caption = QStringLiteral("%1(t) = ").arg(QChar(u'x' + CurCoord));
    // For example, a 250-character expression shows its first 200 characters followed by an
    // ellipsis, while the tooltip holds all 250.
    expression.setText(caption + (whole.size() > ExpressionShown
                                      ? whole.left(ExpressionShown) + QStringLiteral("…")
                                      : whole));
    expression.setToolTip(caption + whole);
}

void ShowValues(Ui::Form1& ui, const model::MotionTables& tab, int16_t CurSample) {
    // The range test runs first, so bOutOfRangeTab is indexed only with a sample between 0 and
    // SampleMax.
    const bool shown =
        CurSample >= 0 && CurSample <= model::SampleMax && tab.bOutOfRangeTab[CurSample] == 0;
    for (const ValueRow& row : ValueRows()) {
        QLabel& label = *(ui.*row.value);
        if (!shown) {
            SetValueText(label, QStringLiteral("—"));
            continue;
        }
        const model::Quantity& q = model::Quantities[static_cast<std::size_t>(row.quantity)];
        ShowNumber(label, q.read.at(tab, CurSample));
    }
}

// The result is true when the key is the box's own. Ctrl+Y counts as redo as well as the
// platform's redo sequence.
bool KeepUndoKeys(QLineEdit& box, QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool undo = key.matches(QKeySequence::Undo);
    const bool redo = key.matches(QKeySequence::Redo) ||
                      key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Y);
    if (!undo && !redo) return false;
    // Taken as the box's own key, so that no command of the window fires.
    if (event.type() == QEvent::ShortcutOverride) {
        event.accept();
        return true;
    }
    // A read-only box still takes the key, so a window shortcut does not fire from it.
    if (!box.isReadOnly()) {
        if (undo)
            box.undo();
        else
            box.redo();
    }
    return true;
}

numbers::Refusal CommitCoefficient(QLineEdit& box, model::Equations& eq, int16_t CurCoord,
                                   int16_t k) {
    // An untouched box gets its shown text back, which is empty while its factor is off.
    if (!box.isModified()) {
        // Read back, the rounded text would replace a value such as 4.905 with 4.91.
        box.setText(ShownText(eq, CurCoord, k));
        return numbers::Refusal::None;
    }
    const QString text = box.text();
    // The view points into text's UTF-16 data and holds only while text lives.
    const std::u16string_view typed(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    const std::optional<float> v = numbers::AcceptedCoefficient(typed);
    if (v) eq.Coef[CurCoord][k] = *v;
    // On a refusal the old value is written back. In both cases the box shows the stored value in
    // the locale's format, and setText also clears the box's modified flag.
    box.setText(Format00(eq.Coef[CurCoord][k]));
    return v ? numbers::Refusal::None : numbers::CoefficientRefusal(typed);
}
