// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help.h"

#include "form1_test_support.h"

#include "model/equations.h"
#include "model/flag.h"
#include "model/motion.h"
#include "view/display_flags.h"
#include "view/palette16.h"
#include "view/recording_surface.h"
#include "view/scene.h"
#include "view/view_state.h"

#include "ui_form1.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The labels whose tooltip the program sets itself, to show a long number whole.
const QSet<QString> NumberLabels{// values panel
                                 "Label11", "Label12", "Label13", "Label14", "Label15", "Label16",
                                 "Label56", "Label59", "Label58", "Label57", "Label64",
                                 // graph read-out
                                 "Label22", "Label23",
                                 // ranges of the graphs
                                 "Label33", "Label34", "Label35", "Label36", "Label37", "Label38",
                                 "Label39", "Label40"};

class HelpOnControls : public ::testing::Test {
protected:
    void SetUp() override {
        // setupUi creates the form's controls as children of window; ApplyHelp runs only after
        // that, because it writes into those controls through ui.
        ui.setupUi(&window);
        ApplyHelp(ui);
    }

    QList<QWidget*> NamedControls() const {
        // Only names made of one of these prefixes followed by digits match, so Label11 and
        // Command2 count while Label or Label11a do not; every test over the controls walks this
        // same list.
        return window.findChildren<QWidget*>(QRegularExpression(
            QStringLiteral("^(Picture|Frame|Label|Text|Check|Option|Combo|HScroll|Command)\\d+$")));
    }

    static QString ReadOut(QWidget* control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face == nullptr ? QStringLiteral("<none>") : face->text(QAccessible::Name);
    }

    QWidget window;
    Ui::Form1 ui;
};

TEST_F(HelpOnControls, EveryControlIsNamedAndDescribed) {
    const QList<QWidget*> controls = NamedControls();
    ASSERT_FALSE(controls.isEmpty());
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        // trimmed() makes a name or description of spaces only count as empty.
        EXPECT_FALSE(control->accessibleName().trimmed().isEmpty());
        EXPECT_FALSE(control->accessibleDescription().trimmed().isEmpty());
    }
}

TEST_F(HelpOnControls, TooltipsOnAllButTheNumberLabels) {
    int numberLabels = 0;
    for (QWidget* control : NamedControls()) {
        const QString name = control->objectName();
        SCOPED_TRACE(name.toStdString());
        // The 21 number labels must come out of ApplyHelp with no tooltip, and the stream prints
        // any tooltip that was found. Every other named control needs a tooltip that is not blank.
        if (NumberLabels.contains(name)) {
            ++numberLabels;
            EXPECT_TRUE(control->toolTip().isEmpty()) << control->toolTip().toStdString();
        } else {
            EXPECT_FALSE(control->toolTip().trimmed().isEmpty());
        }
        // A text that went through the wrong encoding shows replacement characters.
        for (const QString& text :
             {control->toolTip(), control->accessibleName(), control->accessibleDescription()})
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();
    }
    // A number label absent from the form is never visited by the loop, so the count falls short
    // of the set's size and this check names the gap.
    EXPECT_EQ(numberLabels, NumberLabels.size()) << "a number label is missing from the window";
}

TEST_F(HelpOnControls, ControlsWhoseTextChangesAreReadWithTheirText) {
    struct Case {
        QLabel* label;
        QString shown;
        QString heard;
    };
    // Each case sets a label's text and expects the label's name, a colon and that text, such as
    // "t — čas" plus "3.25". An empty text, as in the second row, leaves the name alone with no
    // colon.
    const Case cases[] = {
        {ui.Label11, QStringLiteral("1,23"), QStringLiteral("x — poloha: 1,23")},
        {ui.Label11, QString(), QStringLiteral("x — poloha")},
        {ui.Label64, QStringLiteral("-8.00"), QStringLiteral("a — velikost zrychlení: -8.00")},
        {ui.Label22, QStringLiteral("12.34568"),
         QStringLiteral("x — vodorovná osa grafu: 12.34568")},
        {ui.Label33, QStringLiteral("-5.00"),
         QStringLiteral("Graf 1 — minimum vodorovné osy: -5.00")},
        {ui.Label44, QStringLiteral("z"), QStringLiteral("Graf 2 — veličina svislé osy: z")},
        {ui.Label18, QStringLiteral("y(t) ="), QStringLiteral("Upravovaná rovnice: y(t) =")},
        {ui.Label48, QStringLiteral("3.25"), QStringLiteral("t — čas: 3.25")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        c.label->setText(c.shown);
        EXPECT_EQ(ReadOut(c.label), c.heard);
        // The label keeps the StaticText role even though its spoken name now carries the shown
        // value.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.label)->role(), QAccessible::StaticText);
    }
}

TEST_F(HelpOnControls, StopButtonIsHeardWithItsCaptionAndStillPresses) {
    QPushButton* stop = ui.Command2;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stop);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    // The spoken name joins a fixed prefix to the button's caption, so changing the caption to
    // "Pokračuj" changes the name at once.
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Přehrávání: Stop"));
    stop->setText(QStringLiteral("Pokračuj"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Přehrávání: Pokračuj"));

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicked(stop, &QPushButton::clicked);
    // The press action should emit clicked exactly once.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
    stop->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Once the button is disabled, the same action must emit nothing, so the count stays at 1.
    EXPECT_EQ(clicked.count(), 1) << "a disabled button was pressed";
}

TEST_F(HelpOnControls, OtherControlsKeepQtsOwnReading) {
    // A check box keeps its kind and its checked state; a caption label says its name.
    QAccessibleInterface* check = QAccessible::queryAccessibleInterface(ui.Check6);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->role(), QAccessible::CheckBox);
    // Unlike the labels above, a check box's spoken name is exactly its accessibleName, with no
    // state text appended; the checked state is reported through state() instead.
    EXPECT_EQ(check->text(QAccessible::Name), ui.Check6->accessibleName());
    ui.Check6->setChecked(true);
    EXPECT_TRUE(check->state().checked);
    EXPECT_EQ(ReadOut(ui.Label5), ui.Label5->accessibleName());
    EXPECT_EQ(ReadOut(ui.Command4), QStringLiteral("Přepočítej"));
}

class HelpWindow : public ::testing::Test {
protected:
    static QString Text(QDialog* dialog) {
        auto* browser = dialog->findChild<QTextBrowser*>();
        // With no text browser this returns an empty string, so each contains() check fails
        // instead of crashing.
        return browser == nullptr ? QString() : browser->toPlainText();
    }

    // Every dialog that ShowHelp opens is expected to be a child of parent, so Qt destroys it
    // along with the fixture.
    QWidget parent;
};

TEST_F(HelpWindow, OpensNonModalOverItsParent) {
    QDialog* dialog = ShowHelp(&parent);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), &parent);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nápověda"));
}

TEST_F(HelpWindow, TellsTheMouseColoursTimeShortcutsAndNumberRules) {
    const QString text = Text(ShowHelp(&parent));
    // These are UTF-8 byte literals and are converted with fromUtf8 before the search. Each word
    // only has to appear somewhere in the plain text of the help.
    const char* const words[] = {
        // mouse
        "levým", "pravým", "nahoru zvětšuje", "prostředním", "Dvojklik", "kolečko",
        // colours
        "tmavě modrá", "tmavě červená", "olivová", "purpurová", "jasně zelená", "tmavě azurová",
        "tmavě purpurová", "tmavě zelená", "šedá", "S",
        // time
        "Start", "Stop", "Pokračuj", "Přepočítej", "0,05 s", "0,5 s", "skutečném čase", "Ctrl+1",
        "¼×", "Ctrl+5", "Co nejrychleji", "Mezerník", "Home, End", "mimo textová pole",
        // shortcuts and menu
        "Ctrl+O", "Otevřít rovnice…", "Ctrl+S", "Uložit rovnice…", "Ctrl+E",
        "Exportovat data (CSV)…", "F1", "Ctrl+R", "Výchozí pohled", "Pravé tlačítko myši",
        // numbers
        "minus", "čárka", "1E+02", "2,5e-01", "−100 až 100", "zahodí"};
    for (const char* word : words)
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

// The help names the motion's own span, the step of the time cursor and a click in its track,
// in the window and at the controls, and follows a new span while it is open.
struct SpanCase {
    const char* name;
    HelpSpan span;
    QStringList words;
};

// Lets gtest name a failing row by its case name instead of dumping its bytes.
void PrintTo(const SpanCase& c, std::ostream* out) {
    *out << c.name;
}

class HelpOfASpan : public HelpWindow, public testing::WithParamInterface<SpanCase> {};

TEST_P(HelpOfASpan, NamesItsNumbers) {
    const SpanCase& c = GetParam();
    QDialog* dialog = ShowHelp(&parent);
    // The second call reaches the dialog that is already open, so reading through the first
    // pointer checks that its text changed in place.
    ShowHelp(&parent, c.span);
    const QString text = Text(dialog);
    // In all three rows the step is the span over 400 and a click in the track is the span over
    // 40. For example, 20 s gives 0,05 s and 0,5 s, 2 s gives 0,005 s and 0,05 s, and 12,566 s
    // gives 0,031 s and 0,314 s.
    for (const QString& word : c.words)
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    // Only spans that do not end at 20 s can show that the startup text was replaced: Cycloid must
    // no longer contain "20 s".
    if (c.span.end != 20.0) {
        EXPECT_FALSE(text.contains(QStringLiteral("20 s")));
    }

    QWidget window;
    Ui::Form1 ui;
    ui.setupUi(&window);
    ApplyHelp(ui);
    // The controls are built just as in HelpOnControls::SetUp before the span is applied. words[0]
    // is the start, which goes into the play button, words[1] the end, and words[2] the step,
    // which goes into the scroll bar.
    ShowHelpSpan(ui, window, c.span);
    EXPECT_EQ(ui.Command1->toolTip(), QStringLiteral("Přehraje pohyb od času %1").arg(c.words[0]));
    EXPECT_TRUE(ui.HScroll1->toolTip().contains(c.words[2]));
    EXPECT_TRUE(ui.Label48->toolTip().contains(c.words[1]));
}

INSTANTIATE_TEST_SUITE_P(
    HelpWindow, HelpOfASpan,
    testing::Values(
        SpanCase{"StartUp", {0.0, 20.0}, {"0 s", "20 s", "0,05 s", "0,5 s"}},
        SpanCase{"Cycloid", {-6.2831853, 6.2831853}, {"-6,283 s", "6,283 s", "0,031 s", "0,314 s"}},
        SpanCase{"Short", {1.5, 3.5}, {"1,5 s", "3,5 s", "0,005 s", "0,05 s"}}),
    [](const testing::TestParamInfo<SpanCase>& row) { return std::string(row.param.name); });

// The key to the colours shows every mark in the colour that the spatial view draws it in:
// each vector's shaft and the circle's arcs are the scene's only lines three pixels wide.
TEST_F(HelpWindow, ColourKeyShowsTheColoursTheSpatialViewDraws) {
    struct Mark {
        const char* word; // the entry's first word after its swatch
        // A pointer to member lets the loop below switch on one flag at a time in a fresh
        // DisplayFlags.
        int16_t view::DisplayFlags::*flag;
    };
    const Mark marks[] = {
        {"r", &view::DisplayFlags::bShowR},
        {"v", &view::DisplayFlags::bShowV},
        {"a", &view::DisplayFlags::bShowA},
        {"tau", &view::DisplayFlags::bShowTau},
        {"n", &view::DisplayFlags::bShowN},
        {"ni", &view::DisplayFlags::bShowNi},
        {"a_t", &view::DisplayFlags::bShowAt},
        {"a_n", &view::DisplayFlags::bShowAn},
        {"oskulační", &view::DisplayFlags::bShowCircle},
    };

    auto* browser = ShowHelp(&parent)->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    QMap<QString, QString> key; // colour names, "#rrggbb"
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Only blocks opening with the swatch character are key entries. The word after it becomes
        // the map key, and the colour of the block's first fragment, the swatch itself, becomes
        // the value.
        if (!text.startsWith(QChar(0x25A0))) continue;
        key[text.mid(1).trimmed().section(QLatin1Char(' '), 0, 0)] =
            block.begin().fragment().charFormat().foreground().color().name();
    }
    // Exactly nine entries must be found. Two entries with the same first word would collapse into
    // one map slot and fail here.
    EXPECT_EQ(key.size(), static_cast<qsizetype>(std::size(marks)));

    const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::Equations helix;
    model::SetDefaultEquations(helix);
    model::ComputeMotion(helix, *tab);
    view::ViewState v;
    view::SetStartView(v);
    // DrawScene records its primitives on this surface, so their pens and colours can be read back
    // without painting anything.
    view::RecordingSurface picture(view::NarrowWidth, 7635.0f);
    view::SetViewCoordinates(picture, v);
    view::SceneMarks sceneMarks;
    sceneMarks.TipRadius = 0.4f;
    const auto coloursOfLines = [&](const view::DisplayFlags& f, int16_t width) {
        // Clears the previous round's primitives, so each call sees only what its own flags drew.
        picture.ForgetPrimitives();
        view::DrawScene(picture, v, f, sceneMarks, *tab, 57);
        QSet<QString> colours;
        for (const view::Primitive& p : picture.Primitives()) {
            // Only lines of the requested width count: 3 for the marks, and 1 for the thin lines
            // in the closing check.
            if (p.kind != view::Primitive::Line || p.pen.width != width) continue;
            // A primitive without its own colour is drawn in ForegroundColour. Converting through
            // QColor::name gives the same "#rrggbb" form as the key.
            const view::Rgb c = view::PaletteRgb(p.colour.value_or(view::ForegroundColour));
            colours << QColor(c.r, c.g, c.b).name();
        }
        return colours;
    };

    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.word);
        view::DisplayFlags f;
        // With only this flag on, the set of wide-line colours must be exactly the one colour the
        // key gives this mark.
        f.*mark.flag = model::FlagOn;
        EXPECT_EQ(coloursOfLines(f, 3), QSet<QString>{key.value(QString::fromUtf8(mark.word))});
    }
    // "stejně jako osy"
    EXPECT_EQ(coloursOfLines(view::DisplayFlags{}, 1), QSet<QString>{key.value("a_n")});
}

TEST_F(HelpWindow, ClosesWithEscapeFromWhereTheFocusIs) {
    parent.show();
    QDialog* dialog = ShowHelp(&parent);
    // Waiting for activation ensures the focus has moved into the dialog before Escape is sent to
    // the focused widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(dialog->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(parent.isVisible());
}

TEST_F(HelpWindow, ClosesWithItsCloseButton) {
    QDialog* dialog = ShowHelp(&parent);
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Zavřít")) close = button;
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(HelpWindow, OpeningAgainShowsTheSameWindow) {
    QDialog* first = ShowHelp(&parent);
    // reject() only hides the dialog. Opening again must return the same object, visible, with
    // parent still holding exactly one QDialog.
    first->reject();
    QDialog* second = ShowHelp(&parent);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(parent.findChildren<QDialog*>().size(), 1);
}

} // namespace
