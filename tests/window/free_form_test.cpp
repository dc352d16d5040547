// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_test_support.h"

#include "model/expression.h"
#include "window/commands.h"
#include "window/free_form_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>

namespace {

using model::Equations;

Equations Defaults() {
    Equations eq;
    // A fresh Equations filled with the program's defaults.
    model::SetDefaultEquations(eq);
    return eq;
}

QString Written(const Equations& eq, int j) {
    // The template's expression for coordinate j, written out as text.
    return QString::fromStdString(model::TemplateExpression(eq, static_cast<int16_t>(j)));
}

// Replaces a field's text as the user does.
void Type(QLineEdit& field, const QString& text) {
    // Selecting all and deleting empties the field first, so the typed text replaces it through
    // the same key handling the user triggers.
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    // QTest types only characters it has a key for; others come as an input method's text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&field, QString(c));
            continue;
        }
        // A surrogate pair goes in one event, so the field never holds half a character; i then
        // skips the second unit.
        const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

bool OkEnabled(const FreeFormDialog& dialog) {
    // Reads the Ok button of the dialog's button box.
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
}

bool MessageShown(const FreeFormDialog& dialog, const QString& message) {
    // Matches part of any label's text, so the message may be wrapped in other words.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().contains(message)) return true;
    return false;
}

// Every table to the bit, arcs kept from earlier runs included.
bool IdenticalTables(const model::MotionTables& a, const model::MotionTables& b) {
    // The compared bytes run from the start of MotionTables to the end of bOutOfRangeTab; members
    // after it are not compared.
    constexpr std::size_t used =
        offsetof(model::MotionTables, bOutOfRangeTab) + sizeof(model::FlagTab);
    return std::memcmp(&a, &b, used) == 0;
}

// ---------------------------------------------------------------------------------------
// The dialog on its own

TEST(FreeFormDialogFilled, ShowsTheEquationsWrittenOutAndGivesThemBackUnchanged) {
    Equations eq = Defaults();
    // A typed expression is kept as typed, comma included, while coordinates on their templates
    // show the template written out.
    eq.ExprText[1] = "3 sin(t) + 0,5t";
    eq.TimeStart = -2.0f;
    eq.TimeEnd = 13.0f / 4.905f;
    const FreeFormDialog dialog(eq);
    const QString expected[] = {Written(eq, 0), QStringLiteral("3 sin(t) + 0,5t"), Written(eq, 2)};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(dialog.Field(j).text(), expected[j]) << j;
        EXPECT_EQ(dialog.TemplateBox(j).isChecked(), j != 1) << j;
    }
    EXPECT_EQ(dialog.Field(0).text(), QStringLiteral("2*cos(2*t)"));
    EXPECT_EQ(dialog.Field(3).text(), QStringLiteral("-2"));
    // The end time, 13 / 4.905 as a float, is shown as 2.6503568.
    EXPECT_EQ(dialog.Field(4).text(), QStringLiteral("2.6503568"));
    ASSERT_TRUE(dialog.Equations());
    // Nothing was edited, so the equations come back equal to those given.
    EXPECT_TRUE(SameEquations(*dialog.Equations(), eq));
    EXPECT_TRUE(OkEnabled(dialog));
}

struct TypedMistake {
    const char* text;
    const char* message;
    // The underline covers UTF-16 units from and to; the place in the message counts from 1. For
    // "t + sinx", 4 to 8 covers "sinx", which the message places at character 5.
    int from; // the underlined part, in UTF-16 units
    int to;
};

void PrintTo(const TypedMistake& m, std::ostream* out) {
    *out << '"' << m.text << '"';
}

class MistakeInAField : public testing::TestWithParam<TypedMistake> {};

TEST_P(MistakeInAField, IsToldWithItsPlaceAndUnderlinedAndBlocksOk) {
    const TypedMistake& m = GetParam();
    FreeFormDialog dialog(Defaults());
    // Each field is broken and then mended in turn, so only one fault exists at any time.
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        Type(dialog.Field(j), QString::fromUtf8(m.text));
        // Typing unticks the field's template box.
        EXPECT_FALSE(dialog.TemplateBox(j).isChecked());
        const FreeFormDialog::Fault& fault = dialog.FaultOf(j);
        EXPECT_EQ(fault.message, QString::fromUtf8(m.message));
        EXPECT_EQ(fault.from, m.from);
        EXPECT_EQ(fault.to, m.to);
        EXPECT_TRUE(MessageShown(dialog, QString::fromUtf8(m.message)));
        EXPECT_FALSE(OkEnabled(dialog));
        // While any fault stands, the dialog gives no equations.
        EXPECT_FALSE(dialog.Equations());

        Type(dialog.Field(j), QStringLiteral("2t + 1"));
        EXPECT_TRUE(dialog.FaultOf(j).message.isEmpty());
        EXPECT_FALSE(MessageShown(dialog, QString::fromUtf8(m.message)));
        EXPECT_TRUE(OkEnabled(dialog));
        ASSERT_TRUE(dialog.Equations());
        EXPECT_EQ(dialog.Equations()->ExprText[static_cast<std::size_t>(j)], "2t + 1");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typing, MistakeInAField,
    testing::Values(
        TypedMistake{"t + sinx", "Neznámá funkce „sinx“ (znak 5)", 4, 8},
        TypedMistake{"(t+1", "Chybí pravá závorka (znak 5)", 0, 4},
        // Nothing is wrong yet where the text ends too soon: its last character stands in.
        TypedMistake{"2*(t+1)+", "Očekávám číslo nebo t (znak 9)", 7, 8},
        TypedMistake{"t 2", "Očekávám operátor (znak 3)", 2, 3},
        TypedMistake{"2x", "Neznámý název „x“, proměnná je t (znak 2)", 1, 2},
        // A character beyond the 16-bit range is one place to the parser, two units here.
        TypedMistake{"t + \U0001D70B", "Neznámý znak „\U0001D70B“ (znak 5)", 4, 6},
        TypedMistake{"\U0001D70B\U0001D70B + sinx", "Neznámý znak „\U0001D70B“ (znak 1)", 0, 2},
        TypedMistake{"  ", "Výraz je prázdný", 0, 2}));

TEST(FreeFormDialogLength, OverTheLimitIsToldNotTaken) {
    FreeFormDialog dialog(Defaults());
    // setText is used instead of a thousand key clicks, so the template box, which typing would
    // untick, is unticked here directly.
    dialog.TemplateBox(0).setChecked(false);
    dialog.Field(0).setText(QString(model::ExpressionMaxLength + 1, QChar(u't')));
    EXPECT_EQ(dialog.FaultOf(0).message, QStringLiteral("Výraz je delší než 1000 znaků"));
    EXPECT_FALSE(OkEnabled(dialog));
}

struct SpanCase {
    const char* start;
    const char* end;
    // An empty message marks a span that is accepted.
    const char* message; // empty: valid
    // Field 3 holds the start and field 4 the end.
    int field;           // that shows the fault
    float t0;
    float t1;
};

void PrintTo(const SpanCase& c, std::ostream* out) {
    *out << c.start << " to " << c.end;
}

class TypedSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(TypedSpan, IsTakenOrToldWhy) {
    const SpanCase& c = GetParam();
    FreeFormDialog dialog(Defaults());
    Type(dialog.Field(3), QString::fromUtf8(c.start));
    Type(dialog.Field(4), QString::fromUtf8(c.end));
    const QString message = QString::fromUtf8(c.message);
    // Ok is enabled exactly when the span is accepted.
    EXPECT_EQ(OkEnabled(dialog), message.isEmpty());
    if (message.isEmpty()) {
        ASSERT_TRUE(dialog.Equations());
        EXPECT_EQ(dialog.Equations()->TimeStart, c.t0);
        EXPECT_EQ(dialog.Equations()->TimeEnd, c.t1);
        return;
    }
    EXPECT_EQ(dialog.FaultOf(c.field).message, message);
    // 7 - field is the other time field (3 becomes 4 and 4 becomes 3), which must show no fault.
    EXPECT_EQ(dialog.FaultOf(7 - c.field).message, QString());
    EXPECT_TRUE(MessageShown(dialog, message));
}

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

// A comma is accepted as the decimal point, "2pi" multiplies, and ±1000 are both inside the range.
INSTANTIATE_TEST_SUITE_P(
    Typing, TypedSpan,
    testing::Values(
        SpanCase{"0", "2,65", "", 0, 0.0f, 2.65f}, SpanCase{"-2pi", "2*pi", "", 0, -TwoPi, TwoPi},
        SpanCase{"-1000", "1000", "", 0, -1000.0f, 1000.0f},
        SpanCase{"0", "1000.5", "Čas musí ležet mezi −1000 s a 1000 s", 4, 0, 0},
        SpanCase{"-1001", "0", "Čas musí ležet mezi −1000 s a 1000 s", 3, 0, 0},
        SpanCase{"5", "5", "Začátek t₀ musí být menší než konec t₁", 4, 0, 0},
        SpanCase{"20", "0", "Začátek t₀ musí být menší než konec t₁", 4, 0, 0},
        // Apart as typed, yet too close for 401 distinct times once kept as singles.
        SpanCase{"0", "10^-300", "Úsek je příliš krátký na 401 různých okamžiků", 4, 0, 0},
        SpanCase{"999,99", "1000", "Úsek je příliš krátký na 401 různých okamžiků", 4, 0, 0},
        SpanCase{"t", "20", "Čas nesmí záviset na t", 3, 0, 0},
        SpanCase{"0", "2 s", "Neznámý název „s“, proměnná je t (znak 3)", 4, 0, 0},
        SpanCase{"", "20", "Výraz je prázdný", 3, 0, 0}));

// An expression with no value anywhere in the span would leave nothing to show; a span where
// it has values takes it.
TEST(FreeFormDialogSpan, ACoordinateWithoutAValueInTheSpanIsNamed) {
    FreeFormDialog dialog(Defaults());
    Type(dialog.Field(1), QStringLiteral("ln(-t)"));
    const QString message = QStringLiteral("y(t) nemá v úseku od t₀ do t₁ žádnou hodnotu");
    EXPECT_EQ(dialog.FaultOf(1).message, message);
    EXPECT_TRUE(MessageShown(dialog, message));
    EXPECT_FALSE(OkEnabled(dialog));

    // For t below 0, -t is positive, so ln(-t) has values on -5 to 1 and its fault goes.
    Type(dialog.Field(3), QStringLiteral("-5"));
    Type(dialog.Field(4), QStringLiteral("1"));
    EXPECT_EQ(dialog.FaultOf(1).message, QString());
    EXPECT_TRUE(OkEnabled(dialog));
}

TEST(FreeFormDialogTemplate, TypingLeavesTheTemplateAndTheBoxBringsItBack) {
    const Equations eq = Defaults();
    FreeFormDialog dialog(eq);
    QLineEdit& x = dialog.Field(0);
    QCheckBox& box = dialog.TemplateBox(0);
    Type(x, QStringLiteral("t - sin(t)"));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(dialog.Equations()->ExprText[0], "t - sin(t)");

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    EXPECT_TRUE(box.isChecked());
    // Ticking the box brings back the template's written-out text.
    EXPECT_EQ(x.text(), QStringLiteral("2*cos(2*t)"));
    ASSERT_TRUE(dialog.Equations());
    // The template's coefficients are unchanged by the detour through typed text.
    EXPECT_TRUE(SameEquations(*dialog.Equations(), eq)) << "the template's coefficients kept";

    // A mistake in a field that goes back to the template no longer counts.
    Type(x, QStringLiteral("sin("));
    EXPECT_FALSE(OkEnabled(dialog));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    // Once the field is back on its template, its fault no longer blocks Ok.
    EXPECT_TRUE(OkEnabled(dialog));

    // Typed back letter for letter, the template's own text is the template again.
    Type(x, QStringLiteral("2*cos(2*t"));
    EXPECT_FALSE(box.isChecked());
    // The closing parenthesis completes the template's exact text, so the box ticks itself.
    QTest::keyClicks(&x, QStringLiteral(")"));
    EXPECT_TRUE(box.isChecked());
    // An empty ExprText marks a coordinate that follows its template.
    EXPECT_TRUE(dialog.Equations()->ExprText[0].empty());
}

// ---------------------------------------------------------------------------------------
// The dialog over the window

class FreeFormInWindow : public LoadedForm {
protected:
    // Opens "Vlastní rovnice…" as the user does and runs act while it is open; act closes it.
    void WithDialog(const std::function<void(FreeFormDialog&)>& act) {
        bool ran = false;
        // The timer is set before the action, and ran is checked right after trigger returns, so
        // the timer must fire inside the loop the dialog runs while it is open. A failed ASSERT
        // inside the lambda leaves ran false.
        QTimer::singleShot(0, &form, [&] {
            auto* dialog = form.findChild<FreeFormDialog*>();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
        });
        // trigger returns only after act has closed the dialog.
        form.commands().freeFormAction()->trigger();
        EXPECT_TRUE(ran);
    }
    // The window follows the typing once it rests.
    bool Followed(const std::string& x) {
        // Waits up to three seconds for the delayed preview to pass the text to the window.
        return QTest::qWaitFor([&] { return form.equations().ExprText[0] == x; }, 3000);
    }
    // The scroll bar's value is the time cursor's sample.
    void MoveCursor(int sample) { Get<QScrollBar>(QStringLiteral("HScroll1"))->setValue(sample); }
    // A value of the panel, the time and two coefficient boxes.
    QStringList Texts() {
        QStringList texts;
        for (const char* name : {"Label11", "Label48", "Text4", "Text11"})
            texts << Get(QString::fromLatin1(name))->property("text").toString();
        return texts;
    }
    QLabel& ExpressionLabel() { return *Get<QLabel>(QStringLiteral("ExpressionLabel")); }
    bool RowsEnabled() {
        bool all = true;
        bool none = true;
        for (const char* name : {"Text4", "Text1", "Text8", "Text11", "Check8", "Check11"}) {
            const bool on = Get(QString::fromLatin1(name))->isEnabled();
            all = all && on;
            none = none && !on;
        }
        // The six controls must share one state; a mix fails here and returns false.
        EXPECT_TRUE(all || none);
        return all;
    }
};

TEST_F(FreeFormInWindow, TheDefinedStateShowsTheTemplateRowsAsEver) {
    EXPECT_FALSE(ExpressionLabel().isVisible());
    EXPECT_TRUE(RowsEnabled());
}

TEST_F(FreeFormInWindow, TheWindowFollowsTheTypingAndCancelPutsEverythingBack) {
    MoveCursor(123);
    const Equations before = form.equations();
    // A separate allocation receives a copy of the window's tables so they can be compared after
    // Cancel.
    auto tables = model::AllocateMotionTables();
    *tables = *form.tables();
    const Seen seen = SeenOn(form);
    const QStringList panel = Texts();

    WithDialog([&](FreeFormDialog& dialog) {
        Type(dialog.Field(0), QStringLiteral("t - sin(t)"));
        ASSERT_TRUE(Followed("t - sin(t)"));
        // The preview has rebuilt the window's tables before Ok or Cancel.
        EXPECT_NE(form.tables()->PosTab[0][10], tables->PosTab[0][10]);
        EXPECT_TRUE(ExpressionLabel().isVisible());
        EXPECT_EQ(ExpressionLabel().text(), QStringLiteral("x(t) = t - sin(t)"));
        EXPECT_FALSE(RowsEnabled());
        // A mistake leaves the window on the last valid equations.
        Type(dialog.Field(0), QStringLiteral("t - sin("));
        // Waiting two preview delays gives a preview of the broken text every chance to run.
        QTest::qWait(FreeFormDialog::PreviewDelayMs * 2);
        EXPECT_EQ(form.equations().ExprText[0], "t - sin(t)");
        dialog.reject();
    });
    EXPECT_TRUE(SameEquations(form.equations(), before));
    // Cancel restores the tables bit for bit, together with the cursor, the panel and the template
    // rows.
    EXPECT_TRUE(IdenticalTables(*form.tables(), *tables));
    EXPECT_EQ(SeenOn(form), seen);
    EXPECT_EQ(Texts(), panel);
    EXPECT_FALSE(ExpressionLabel().isVisible());
    EXPECT_TRUE(RowsEnabled());
}

TEST_F(FreeFormInWindow, OkAppliesAndTheTemplateComesBackWithItsCoefficients) {
    const Equations before = form.equations();
    const QString amplitude = Get<QLineEdit>(QStringLiteral("Text11"))->text();
    WithDialog([&](FreeFormDialog& dialog) {
        Type(dialog.Field(0), QStringLiteral("t - sin(t)"));
        Type(dialog.Field(2), QStringLiteral("1 - cos(t)"));
        Type(dialog.Field(3), QStringLiteral("-2pi"));
        Type(dialog.Field(4), QStringLiteral("2pi"));
        dialog.accept();
    });
    const Equations& eq = form.equations();
    EXPECT_EQ(eq.ExprText[0], "t - sin(t)");
    // The y field was left alone, so y stays on its template.
    EXPECT_EQ(eq.ExprText[1], "");
    EXPECT_EQ(eq.ExprText[2], "1 - cos(t)");
    // The tables start at the new t0, -2π, and the cursor returns to sample 0.
    EXPECT_EQ(form.tables()->TimeTab[0], -TwoPi);
    EXPECT_EQ(form.playback().CurSample, 0);
    EXPECT_TRUE(ExpressionLabel().isVisible());
    EXPECT_EQ(ExpressionLabel().text(), QStringLiteral("x(t) = t - sin(t)"));
    EXPECT_FALSE(RowsEnabled());
    // The amplitude box keeps its text while x is typed.
    EXPECT_EQ(Get<QLineEdit>(QStringLiteral("Text11"))->text(), amplitude);

    // Choosing a template option brings the template rows back and hides the expression label.
    QTest::mouseClick(Get(QStringLiteral("Option6")), Qt::LeftButton); // y: its template
    EXPECT_FALSE(ExpressionLabel().isVisible());
    EXPECT_TRUE(RowsEnabled());
    QTest::mouseClick(Get(QStringLiteral("Option5")), Qt::LeftButton);

    WithDialog([&](FreeFormDialog& dialog) {
        // The dialog still shows the x that was typed earlier.
        EXPECT_EQ(dialog.Field(0).text(), QStringLiteral("t - sin(t)"));
        QCheckBox& box = dialog.TemplateBox(0);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
        dialog.TemplateBox(2).click();
        Type(dialog.Field(3), QStringLiteral("0"));
        Type(dialog.Field(4), QStringLiteral("20"));
        dialog.accept();
    });
    // With both templates ticked and the span back to 0 to 20, the equations equal those at start.
    EXPECT_TRUE(SameEquations(form.equations(), before));
    EXPECT_FALSE(ExpressionLabel().isVisible());
    EXPECT_TRUE(RowsEnabled());
    EXPECT_EQ(Get<QLineEdit>(QStringLiteral("Text11"))->text(), amplitude);
}

TEST_F(FreeFormInWindow, OkWithoutAChangeLeavesTheTimeCursorAlone) {
    MoveCursor(50);
    const Seen seen = SeenOn(form);
    WithDialog([](FreeFormDialog& dialog) { dialog.accept(); });
    // An unchanged Ok keeps the cursor at sample 50 and the playback as it was.
    EXPECT_EQ(SeenOn(form), seen);
}

TEST_F(FreeFormInWindow, TheTimeLabelFollowsTheSpan) {
    WithDialog([](FreeFormDialog& dialog) {
        Type(dialog.Field(3), QStringLiteral("-1"));
        Type(dialog.Field(4), QStringLiteral("2.5"));
        dialog.accept();
    });
    const QString comma = QLocale().decimalPoint();
    // The label uses the locale's decimal point: -1 at the first sample and 2.50 at the last.
    EXPECT_EQ(Get<QLabel>(QStringLiteral("Label48"))->text(), QStringLiteral("-1") + comma + "00");
    MoveCursor(model::SampleMax);
    EXPECT_EQ(Get<QLabel>(QStringLiteral("Label48"))->text(), QStringLiteral("2") + comma + "50");
}

TEST_F(FreeFormInWindow, TheShortcutOpensTheDialog) {
    bool opened = false;
    // Looked for until it shows: the key's events may run the timer before the shortcut.
    QTimer poll;
    // Every 5 ms the timer looks for a visible dialog; it fires inside the dialog's own loop, and
    // its reject lets keyClick return.
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        auto* dialog = form.findChild<FreeFormDialog*>();
        if (!dialog || !dialog->isVisible()) return;
        opened = true;
        poll.stop();
        dialog->reject();
    });
    poll.start();
    QTest::keyClick(form.windowHandle(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // Stopped here as well, in case the dialog never opened.
    poll.stop();
    EXPECT_TRUE(opened);
}

} // namespace
