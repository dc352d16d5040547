#include "window/editor.h"

#include "numbers/number_text.h"
#include "window/controls.h"

#include "ui_form1.h"

#include <QLocale>

#include <array>

namespace {

struct Row {
    std::array<QLineEdit*, 4> boxes; // in the order they are written; unused slots null
    std::array<int16_t, 4> coefficients;
    QCheckBox* factor;
};

std::array<Row, model::FactorCount> Rows(Ui::Form1& ui) {
    return {{
        {{ui.Text4, ui.Text5, ui.Text6, ui.Text7}, {0, 1, 2, 3}, ui.Check8},
        {{ui.Text13, ui.Text1, ui.Text2, ui.Text3}, {12, 4, 5, 6}, ui.Check9},
        {{ui.Text14, ui.Text8, ui.Text9, ui.Text10}, {13, 7, 8, 9}, ui.Check10},
        {{ui.Text11, ui.Text12, nullptr, nullptr}, {10, 11, -1, -1}, ui.Check11},
    }};
}

// Text the user has typed into the box that has the focus would be lost before it could be
// committed if a playback step wrote over it; it is committed when the focus leaves.
bool BeingTyped(const QLineEdit& box) {
    return box.hasFocus() && box.isModified();
}

void Write(QLineEdit& box, const QString& text) {
    if (!BeingTyped(box)) box.setText(text);
}

} // namespace

QString Format00(double value) {
    const std::string separator = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(numbers::Format00(value, separator));
}

int16_t CoefficientOf(int16_t textBox) {
    // Text1..Text14 in the order of their numbers.
    constexpr std::array<int16_t, 14> coefficient{4, 5, 6, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13};
    if (textBox < 1 || textBox > 14) return -1;
    return coefficient[static_cast<std::size_t>(textBox - 1)];
}

int16_t FactorOf(int16_t checkBox) {
    return checkBox >= 8 && checkBox <= 11 ? static_cast<int16_t>(checkBox - 8) : int16_t{-1};
}

int16_t CoordinateOf(int16_t optionButton) {
    return optionButton >= 5 && optionButton <= 7 ? static_cast<int16_t>(optionButton - 5)
                                                  : int16_t{-1};
}

void ShowEditorRows(Ui::Form1& ui, const model::Equations& eq, int16_t CurCoord) {
    const auto rows = Rows(ui);
    for (int f = 0; f < model::FactorCount; ++f) {
        const Row& row = rows[static_cast<std::size_t>(f)];
        const bool on = eq.bFactorOn[CurCoord][f] != 0;
        for (std::size_t i = 0; i < row.boxes.size() && row.boxes[i]; ++i)
            Write(*row.boxes[i], on ? Format00(eq.Coef[CurCoord][row.coefficients[i]]) : QString());
        row.factor->setChecked(on);
    }
}

void ShowValues(Ui::Form1& ui, const model::MotionTables& tab, int16_t CurSample) {
    const std::array<QLabel*, 11> labels{ui.Label11, ui.Label12, ui.Label13, ui.Label14,
                                         ui.Label15, ui.Label16, ui.Label56, ui.Label59,
                                         ui.Label58, ui.Label57, ui.Label64};
    const bool shown =
        CurSample >= 0 && CurSample <= model::SampleMax && tab.bOutOfRangeTab[CurSample] == 0;
    if (!shown) {
        for (QLabel* label : labels)
            SetValueText(*label, QStringLiteral("—"));
        return;
    }
    const int j = CurSample;
    const std::array<float, 11> values{tab.PosTab[0][j], tab.PosTab[1][j], tab.PosTab[2][j],
                                       tab.VelTab[0][j], tab.VelTab[1][j], tab.VelTab[2][j],
                                       tab.SpeedTab[j],  tab.AccTab[0][j], tab.AccTab[1][j],
                                       tab.AccTab[2][j], tab.AccMagTab[j]};
    for (std::size_t i = 0; i < labels.size(); ++i)
        SetValueText(*labels[i], Format00(values[i]));
}

void CommitCoefficient(QLineEdit& box, model::Equations& eq, int16_t CurCoord, int16_t k) {
    const QString text = box.text();
    const std::u16string_view typed(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    if (const std::optional<float> v = numbers::AcceptedCoefficient(typed))
        eq.Coef[CurCoord][k] = *v;
    box.setText(Format00(eq.Coef[CurCoord][k]));
}
