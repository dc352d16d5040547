// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's tables against the window itself: every numbered control in its table once,
// under the number its name carries, and every value row captioned with its quantity.

#include "window/form1_tables.h"

#include "model/quantities.h"
#include "view/display_flags.h"
#include "window/editor.h"

#include "ui_form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

class WindowTables : public ::testing::Test {
protected:
    // Builds the generated form on the bare widget, so the tables' member pointers, applied as
    // ui.*pointer, reach live controls.
    void SetUp() override { ui.setupUi(&window); }

    // How often each control of the kind appears in the tables, by name.
    template <typename Control> QMap<QString, int> Counted(const QList<Control*>& listed) const {
        // Each numbered control of the kind, meaning letters followed by digits, is seeded with
        // zero. A control the tables miss then shows 0 instead of being absent, and a control
        // listed twice shows 2.
        QMap<QString, int> counts;
        for (const Control* control :
             window.findChildren<Control*>(QRegularExpression(QStringLiteral("^\\D+\\d+$"))))
            counts[control->objectName()] = 0;
        for (const Control* control : listed)
            ++counts[control->objectName()];
        return counts;
    }

    QWidget window;
    Ui::Form1 ui;
};

TEST_F(WindowTables, EveryCoefficientBoxAndCheckBoxOnceUnderItsNumber) {
    QList<QLineEdit*> boxes;
    QList<QCheckBox*> checks;
    std::set<int> coefficients;
    // Each factor row must name its check box Check<checkNumber> and each of its boxes
    // Text<number>, and the box number must map back to its coefficient.
    for (const FactorRow& row : FactorRows()) {
        QCheckBox* check = ui.*row.check;
        EXPECT_EQ(check->objectName(), QStringLiteral("Check%1").arg(row.checkNumber));
        checks << check;
        for (const CoefficientBox& box : row.boxes) {
            QLineEdit* text = ui.*box.box;
            EXPECT_EQ(text->objectName(), QStringLiteral("Text%1").arg(box.number));
            EXPECT_EQ(CoefficientOf(box.number), box.coefficient) << box.number;
            // insert reports false for a coefficient that is already taken, which flags two boxes
            // sharing one coefficient.
            EXPECT_TRUE(coefficients.insert(box.coefficient).second) << box.coefficient;
            boxes << text;
        }
    }
    // Together with the uniqueness check, this makes every coefficient appear exactly once.
    EXPECT_EQ(coefficients.size(), static_cast<std::size_t>(model::CoefCount));
    // Display option check boxes also carry numbers, so they join the listed set; otherwise they
    // would count as missing.
    for (const DisplayOption& option : DisplayOptions())
        checks << ui.*option.box;

    // Any count other than 1 is reported with the kind and name of the control.
    for (const auto& [counts, kind] :
         {std::pair{Counted(boxes), "coefficient box"}, std::pair{Counted(checks), "check box"}})
        for (auto it = counts.begin(); it != counts.end(); ++it)
            EXPECT_EQ(it.value(), 1) << kind << ' ' << it.key().toStdString();
}

TEST_F(WindowTables, EveryDisplayFlagHasOneCheckBox) {
    // Equal sizes plus exactly one option per flag make options and flags one-to-one.
    EXPECT_EQ(DisplayOptions().size(), view::EveryDisplayFlag.size());
    for (std::size_t k = 0; k < view::EveryDisplayFlag.size(); ++k) {
        int boxes = 0;
        for (const DisplayOption& option : DisplayOptions())
            boxes += option.flag == view::EveryDisplayFlag[k] ? 1 : 0;
        EXPECT_EQ(boxes, 1) << "flag " << k << " of DisplayFlags";
    }
}

TEST_F(WindowTables, EveryValueRowIsCaptionedAndNamedByItsQuantity) {
    QSet<QString> values;
    for (const ValueRow& row : ValueRows()) {
        // The row's quantity enum indexes the Quantities table directly.
        const model::Quantity& q = model::Quantities[static_cast<std::size_t>(row.quantity)];
        const QString symbol = QString::fromUtf8(q.listText);
        SCOPED_TRACE(symbol.toStdString());
        EXPECT_EQ((ui.*row.caption)->text(), symbol + QStringLiteral(" ="));
        EXPECT_TRUE(QString::fromUtf8(row.name).startsWith(symbol + QStringLiteral(" — ")));
        values << (ui.*row.value)->objectName();
    }
    // Eleven distinct value controls are expected, so no two rows may share one.
    EXPECT_EQ(values.size(), 11);
}

} // namespace
