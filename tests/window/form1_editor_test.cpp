// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The equation editor and the values panel as the user works them: typing into a coefficient
// box, leaving it by a click elsewhere, switching coordinates and factors.

#include "form1_test_support.h"

#include "model/examples.h"
#include "window/commands.h"
#include "window/picture_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <array>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// Panel labels in the order PanelTexts reads them; this order fixes each position in the expected
// lists below, so index 6 is Label56 and index 7 is Label59.
const std::array<const char*, 11> ValueLabels{"Label11", "Label12", "Label13", "Label14",
                                              "Label15", "Label16", "Label56", "Label59",
                                              "Label58", "Label57", "Label64"};

// The boxes of x(t) row by row, with the coefficient each edits.
struct Box {
    // Object name of the box, or null where a row has no box in that place; EditorTexts skips null
    // entries.
    const char* name;
    // Index into Coef[coord][k] that the box edits, for whichever coordinate is chosen; -1 only
    // goes with a null name.
    int k;
};
// Row f belongs to factor f, whose check box is FactorBoxes[f]; the last row has only two boxes
// and is padded with null entries. The indices are not in box order: Text13 edits 12 and sits
// between Text1 (4) and Text2 (5).
const std::array<std::array<Box, 4>, 4> Rows{{
    {{{"Text4", 0}, {"Text5", 1}, {"Text6", 2}, {"Text7", 3}}},
    {{{"Text1", 4}, {"Text13", 12}, {"Text2", 5}, {"Text3", 6}}},
    {{{"Text8", 7}, {"Text14", 13}, {"Text9", 8}, {"Text10", 9}}},
    {{{"Text11", 10}, {"Text12", 11}, {nullptr, -1}, {nullptr, -1}}},
}};
// Entry f toggles bFactorOn[coord][f]; for example, Check10 switches the third row, which holds
// Text9 (c8), so FactorOn(0, 2) follows it.
const std::array<const char*, 4> FactorBoxes{"Check8", "Check9", "Check10", "Check11"};

// Helpers that find widgets by object name through Get and read the model through form, so a test
// can compare what a box shows with what is stored.
class Editing : public LoadedForm {
public:
    void Click(const QString& name) { QTest::mouseClick(Get(name), Qt::LeftButton); }
    // Replaces the box's text as the user does; the focus stays in the box.
    void Type(const QString& name, const QString& text) {
        // The click must give the box the focus first; without it the key clicks would go to
        // another widget.
        Click(name);
        ASSERT_EQ(QApplication::focusWidget(), Get(name));
        // Ctrl+A then Delete empties the box, so the text replaces the old one instead of being
        // appended; an empty text leaves the box empty.
        QTest::keyClick(Get(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Get(name), Qt::Key_Delete);
        QTest::keyClicks(Get(name), text);
    }
    QString Text(const QString& name) { return Get<QLineEdit>(name)->text(); }
    // Reads the stored model, not the box, so a test can tell committed values from typed text.
    float Coef(int coord, int k) { return form.equations().Coef[coord][k]; }
    int16_t FactorOn(int coord, int f) { return form.equations().bFactorOn[coord][f]; }

    QStringList PanelTexts() {
        QStringList texts;
        for (const char* name : ValueLabels)
            texts << Get<QLabel>(QString::fromLatin1(name))->text();
        return texts;
    }
    // The editor as shown: each row's texts and whether its factor box is ticked.
    QStringList EditorTexts() {
        QStringList texts;
        for (std::size_t f = 0; f < Rows.size(); ++f) {
            for (const Box& box : Rows[f])
                if (box.name) texts << Text(QString::fromLatin1(box.name));
            texts << (Get<QCheckBox>(QString::fromLatin1(FactorBoxes[f]))->isChecked()
                          ? QStringLiteral("on")
                          : QStringLiteral("off"));
        }
        return texts;
    }
    // Clicks the scroll bar's add-line arrow once, which moves the cursor one sample forward
    // (CurSample 0 to 1). The arrow's place is asked of the current style, so the click lands on
    // it whatever style is used.
    void StepCursor() {
        auto* bar = Get<QScrollBar>("HScroll1");
        // subControlRect needs an option describing this bar's range, position and steps to place
        // the arrow.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = 1;
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarAddLine, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    }
};

// Typed into Text9, c8 of x(t), which holds 2; then the focus goes to Text10.
struct Typed {
    // Also serves as the test's printed name.
    const char* name;
    QString text;
    // Expected Coef(0, 8) after leaving; 2 where the text is not taken and the old value stays, as
    // for "100.01".
    float stored;
    // Expected box text after leaving, always with two decimals.
    const char* shown;
};

// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const Typed& t, std::ostream* out) {
    *out << t.name;
}

class TypingACoefficient : public Editing, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypingACoefficient, IsStoredAndShownWhenTheFocusLeaves) {
    const Typed& t = GetParam();
    ASSERT_EQ(Text("Text9"), QStringLiteral("2.00"));
    Type("Text9", t.text);
    ASSERT_EQ(Text("Text9"), t.text) << "every character reaches the box";
    // The value is committed only when the focus leaves, not on each key.
    EXPECT_EQ(Coef(0, 8), 2.0f) << "nothing is stored while the box has the focus";
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), t.stored);
    EXPECT_EQ(Text("Text9"), QString::fromUtf8(t.shown));
    // Text9 lies in the row of factor 2, which stays on whatever is typed.
    EXPECT_EQ(FactorOn(0, 2), model::FlagOn);
}

// Three hundred nines lie far above the range of ±100 and leave the old 2.
const QString ThreeHundredNines(300, QLatin1Char('9'));
// "0." with 297 zeros and then a 1 is read as 0, not rejected.
const QString TinyWithThreeHundredDigits =
    QStringLiteral("0.") + QString(297, QLatin1Char('0')) + QLatin1Char('1');

// The box starts at 2, so a stored 2 alone can't tell a rejected text from one read as 2. The
// bound ±100 is inclusive (100 is taken, 100.01 is not), both comma and dot read as decimal point,
// and an empty, blank or lone-sign text stores 0.
const Typed TypedTexts[] = {
    {"Empty", "", 0.0f, "0.00"},
    {"Negative", "-2.5", -2.5f, "-2.50"},
    {"MinusInside", "2-5", 2.0f, "2.00"},
    {"TwoMinuses", "--2", 2.0f, "2.00"},
    {"Plus", "+2", 2.0f, "2.00"},
    {"Comma", "1,5", 1.5f, "1.50"},
    {"TwoDots", "1.2.3", 1.2f, "1.20"},
    {"UpperBound", "100", 100.0f, "100.00"},
    {"LowerBound", "-100", -100.0f, "-100.00"},
    {"AboveBound", "100.01", 2.0f, "2.00"},
    {"ExponentForm", "1E+02", 100.0f, "100.00"},
    {"ExponentWithComma", "2,5e-01", 0.25f, "0.25"},
    {"ShortExponent", "1E+2", 2.0f, "2.00"},
    {"ExponentOutOfRange", "1E+03", 2.0f, "2.00"},
    {"LettersBeforeExponent", "abcE+01", 0.0f, "0.00"},
    {"MoreDecimals", "1.234", 1.234f, "1.23"},
    {"RoundsToZero", "-0.001", -0.001f, "0.00"},
    {"RoundsUp", "99.999", 99.999f, "100.00"},
    {"SpacesAround", "  3.5  ", 3.5f, "3.50"},
    {"SpacesOnly", "   ", 0.0f, "0.00"},
    {"SpaceInside", "3 5", 2.0f, "2.00"},
    {"LoneComma", ",", 0.0f, "0.00"},
    {"LoneDot", ".", 0.0f, "0.00"},
    {"LoneMinus", "-", 0.0f, "0.00"},
    {"ExponentWithoutSign", "1e400", 2.0f, "2.00"},
    {"ThreeHundredNines", ThreeHundredNines, 2.0f, "2.00"},
    {"ThreeHundredDigitsTiny", TinyWithThreeHundredDigits, 0.0f, "0.00"},
};

// The name generator gives the test names such as Form1/TypingACoefficient.Empty.
INSTANTIATE_TEST_SUITE_P(Form1, TypingACoefficient, ::testing::ValuesIn(TypedTexts),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Editing, MoreDecimalsAreStoredInFullAndKeptWhenOnlyClickedThrough) {
    Type("Text9", "1.234");
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 1.234f);
    EXPECT_EQ(Text("Text9"), QStringLiteral("1.23"));
    Click("Text9");
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 1.234f);
    Type("Text9", "1.23");
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 1.23f) << "the shown text typed again is stored";
}

// A coefficient the box shows rounded, set in x(t)'s c8 (Text9); the user clicks into the
// box, perhaps types, and clicks out; "Přepočítej" follows.
struct ClickedThrough {
    const char* name;
    float value;
    const char* typed; // null: nothing typed
    float stored;
    const char* shown;
};

void PrintTo(const ClickedThrough& c, std::ostream* out) {
    *out << c.name;
}

class LeavingTheBox : public Editing, public ::testing::WithParamInterface<ClickedThrough> {};

// Each case puts a value into c8 through the host, so the box shows it rounded before the user
// acts.
TEST_P(LeavingTheBox, StoresOnlyWhatTheUserChanged) {
    const ClickedThrough& c = GetParam();
    model::Equations eq = form.equations();
    eq.Coef[0][8] = c.value;
    form.commands().host().ReplaceEquations(eq);
    QStringList events;
    // Records each control that sends LostFocus, to check that both leavings are reported.
    QObject::connect(&form, &Form1::controlEvent, &form,
                     [&events](const QString& control, ControlEvent event) {
                         if (event == ControlEvent::LostFocus) events << control;
                     });

    if (c.typed)
        Type("Text9", QString::fromUtf8(c.typed));
    else
        Click("Text9");
    Click("Text10");
    // Clicking Command4 takes the focus from Text10, which gives the second LostFocus.
    Click("Command4");

    EXPECT_EQ(events, QStringList({"Text9", "Text10"})) << "every leaving is a LostFocus";
    const float stored = Coef(0, 8);
    // memcmp compares the bits, so -0.0f and 0.0f differ here while EXPECT_EQ would take them as
    // equal; NegativeZero needs the sign kept.
    EXPECT_EQ(std::memcmp(&stored, &c.stored, sizeof stored), 0)
        << "stored " << stored << ", expected " << c.stored;
    EXPECT_EQ(Text("Text9"), QString::fromUtf8(c.shown));
}

// Most values show differently from what is stored; clicking through must keep the stored value,
// not read back the rounded text.
const ClickedThrough ClickedThroughCases[] = {
    {"HalfOfG", -4.905f, nullptr, -4.905f, "-4.91"},
    {"BelowTheLastDecimal", 0.004f, nullptr, 0.004f, "0.00"},
    {"AThird", 1.0f / 3.0f, nullptr, 1.0f / 3.0f, "0.33"},
    {"RoundsOutOfRange", 99.999f, nullptr, 99.999f, "100.00"},
    {"NegativeZero", -0.0f, nullptr, -0.0f, "0.00"},
    {"ShownTextTypedAgain", -4.905f, "-4.91", -4.91f, "-4.91"},
    {"OtherTextTyped", 0.004f, "0.5", 0.5f, "0.50"},
};

INSTANTIATE_TEST_SUITE_P(Form1, LeavingTheBox, ::testing::ValuesIn(ClickedThroughCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The throw among the examples: its z(t) = -4.905 t^2 + 13 t shows -4.91 in Text5.
TEST_F(Editing, ClickingThroughTheThrowsBoxKeepsHalfOfG) {
    // Picks the example whose z(t) coefficient 1 is -4.905; if several match, the last one wins.
    const model::Example* thrown = nullptr;
    for (const model::Example& example : model::Examples())
        if (example.equations.Coef[2][1] == -4.905f) thrown = &example;
    ASSERT_NE(thrown, nullptr);
    form.commands().host().ReplaceEquations(thrown->equations);
    // Option7 puts z(t) in the editor, so Text5 shows Coef[2][1].
    Click("Option7");
    ASSERT_EQ(Text("Text5"), QStringLiteral("-4.91"));
    Click("Text5");
    Click("Text6");
    Click("Command4");
    EXPECT_EQ(Coef(2, 1), -4.905f);
    // Compares the whole array, so no other coefficient changed either.
    EXPECT_TRUE(form.equations().Coef == thrown->equations.Coef);
}

TEST_F(Editing, StartsWithTheEquationOfX) {
    EXPECT_EQ(Get<QLabel>("Label18")->text(), QStringLiteral("x(t) ="));
    // x(t) = 2 cos(2t): only the cosine row is on.
    EXPECT_EQ(EditorTexts(), QStringList({"", "", "", "", "off", "", "", "", "", "off", "2.00",
                                          "0.00", "2.00", "0.00", "on", "", "", "off"}));
}

TEST_F(Editing, PanelShowsTheCurrentSample) {
    // x = 2 cos 2t, y = 2 sin 2t, z = t / 2 at t = 0 and t = 0.05.
    EXPECT_EQ(PanelTexts(), QStringList({"2.00", "0.00", "0.00", "0.00", "4.00", "0.50", "4.03",
                                         "-8.00", "0.00", "0.00", "8.00"}));
    StepCursor();
    // One arrow click advances exactly one sample.
    EXPECT_EQ(form.playback().CurSample, 1);
    EXPECT_EQ(PanelTexts(), QStringList({"1.99", "0.20", "0.03", "-0.40", "3.98", "0.50", "4.03",
                                         "-7.96", "-0.80", "0.00", "8.00"}));
}

// Choosing a coordinate changes only the editor and its caption; the panel stays as it was.
TEST_F(Editing, CoordinateChoiceShowsThatCoordinate) {
    struct Choice {
        const char* option;
        const char* caption;
        QStringList editor;
    };
    const Choice choices[] = {
        // y(t) = 2 sin(2t); its polynomial 5t is stored but off.
        {"Option6",
         "y(t) =",
         {"", "", "", "", "off", "2.00", "0.00", "2.00", "0.00", "on", "", "", "", "", "off", "",
          "", "off"}},
        // z(t) = t / 2; its sine phase 1 is stored but off.
        {"Option7",
         "z(t) =",
         {"0.00", "0.00", "0.50", "0.00", "on", "", "", "", "", "off", "", "", "", "", "off", "",
          "", "off"}},
        {"Option5",
         "x(t) =",
         {"", "", "", "", "off", "", "", "", "", "off", "2.00", "0.00", "2.00", "0.00", "on", "",
          "", "off"}},
    };
    const QStringList panel = PanelTexts();
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.option);
        Click(QString::fromLatin1(c.option));
        EXPECT_EQ(Get<QLabel>("Label18")->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(EditorTexts(), c.editor);
        EXPECT_EQ(PanelTexts(), panel);
    }
}

// Choosing another coordinate commits the typed 3 to x(t) first; y(t)'s c8 stays 0 and its box is
// empty, because y's cosine factor is off.
TEST_F(Editing, TypingThenChoosingACoordinateStoresForTheShownOne) {
    Type("Text9", "3");
    Click("Option6");
    EXPECT_EQ(Coef(0, 8), 3.0f);
    EXPECT_EQ(Coef(1, 8), 0.0f);
    EXPECT_EQ(Get<QLabel>("Label18")->text(), QStringLiteral("y(t) ="));
    EXPECT_EQ(Text("Text9"), QString()) << "the cosine of y(t) is off";
    Click("Option5");
    EXPECT_EQ(Text("Text9"), QStringLiteral("3.00"));
}

// Command4 commits the 3 and recomputes: sample 10 at a step of 0.05 is t = 0.5, so the position
// is 2 cos(3 × 0.5) = 2 cos 1.5.
TEST_F(Editing, TypingThenRecomputingUsesTheNewValue) {
    Type("Text9", "3");
    Click("Command4");
    EXPECT_EQ(Coef(0, 8), 3.0f);
    // x = 2 cos 3t now: a_x(0) = -18.
    EXPECT_EQ(Get<QLabel>("Label59")->text(), QStringLiteral("-18.00"));
    EXPECT_NEAR(form.tables()->PosTab[0][10], 2.0 * std::cos(1.5), 1e-5);
}

// Turning a factor off empties its boxes but keeps the coefficients, so turning it on again shows
// 2.00 and the committed 3.00.
TEST_F(Editing, FactorOffAndOnKeepsItsCoefficients) {
    Type("Text9", "3");
    Click("Check10");
    EXPECT_EQ(FactorOn(0, 2), model::FlagOff);
    EXPECT_EQ(Coef(0, 8), 3.0f) << "the typed value was committed first";
    for (const Box& box : Rows[2])
        EXPECT_EQ(Text(QString::fromLatin1(box.name)), QString()) << box.name;
    EXPECT_EQ(Coef(0, 7), 2.0f);

    Click("Check10");
    EXPECT_EQ(FactorOn(0, 2), model::FlagOn);
    EXPECT_EQ(EditorTexts().mid(10, 5), QStringList({"2.00", "0.00", "3.00", "0.00", "on"}));
}

// For y(t) the first factor is off and its boxes are empty; Text6 edits Coef[1][2], which holds 5.
TEST_F(Editing, ABoxOfAnOffFactorStoresWhatIsTypedAndLeavesItOff) {
    Click("Option6");
    ASSERT_EQ(Coef(1, 2), 5.0f);
    ASSERT_EQ(Text("Text6"), QString());
    Click("Text6");
    Click("Text1");
    EXPECT_EQ(Coef(1, 2), 5.0f) << "clicked in and out: nothing stored";
    EXPECT_EQ(Text("Text6"), QString());

    // A typed value is stored and shown even though the factor stays off.
    Type("Text6", "4");
    Click("Text1");
    EXPECT_EQ(Coef(1, 2), 4.0f);
    EXPECT_EQ(Text("Text6"), QStringLiteral("4.00"));
    EXPECT_EQ(FactorOn(1, 0), model::FlagOff);
    EXPECT_FALSE(Get<QCheckBox>("Check8")->isChecked());

    // The next refresh shows the off factor's boxes empty again while the stored 4 remains.
    StepCursor();
    EXPECT_EQ(Text("Text6"), QString()) << "the next refresh empties it again";
    EXPECT_EQ(Coef(1, 2), 4.0f);
}

// A file or an example replaces the whole set: the box the user is in shows its new value
// too, and leaving it keeps that value.
TEST_F(Editing, EquationsFromOutsideReachTheBoxThatHasTheFocus) {
    // The focus stays in Text9 while the host replaces the equations, and leaving afterwards
    // stores 7, not the text the box held before.
    Click("Text9");
    model::Equations eq = form.equations();
    eq.Coef[0][8] = 7.0f;
    eq.Coef[0][9] = 1.5f;
    form.commands().host().ReplaceEquations(eq);
    ASSERT_EQ(QApplication::focusWidget(), Get("Text9"));
    EXPECT_EQ(Text("Text9"), QStringLiteral("7.00"));
    EXPECT_EQ(Text("Text10"), QStringLiteral("1.50"));
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 7.0f);
    EXPECT_EQ(Text("Text9"), QStringLiteral("7.00"));
}

// Edits, factor switches and coordinate choices change only the model; tables, panel and picture
// change only at Command4.
TEST_F(Editing, EditsChangeNothingShownUntilRecompute) {
    const auto tables = form.tables()->PosTab;
    const QStringList panel = PanelTexts();
    // copy() keeps a snapshot of the scene to compare with after the edits.
    const QImage scene = Get<PictureBox>("Picture1")->BackingImage().copy();

    Type("Text9", "3");
    Click("Text8");
    Click("Check9"); // the sine of x(t) on
    Click("Option7");
    Click("Check8"); // the polynomial of z(t) off
    Click("Option5");
    EXPECT_EQ(Coef(0, 8), 3.0f);
    EXPECT_EQ(FactorOn(0, 1), model::FlagOn);
    EXPECT_EQ(FactorOn(2, 0), model::FlagOff);

    EXPECT_TRUE(form.tables()->PosTab == tables);
    EXPECT_EQ(PanelTexts(), panel);
    EXPECT_TRUE(Get<PictureBox>("Picture1")->BackingImage() == scene);

    Click("Command4");
    EXPECT_FALSE(form.tables()->PosTab == tables);
    EXPECT_NE(PanelTexts(), panel);
    EXPECT_FALSE(Get<PictureBox>("Picture1")->BackingImage() == scene);
}

// Bases are built in the order listed, so CzechLocale is set up before LoadedForm loads the form.
class EditingInCzech : private CzechLocale, public Editing {};

TEST_F(EditingInCzech, NumbersShowWithAComma) {
    EXPECT_EQ(Text("Text9"), QStringLiteral("2,00"));
    // The time takes the comma from start-up on, as at every cursor step.
    EXPECT_EQ(Get<QLabel>("Label48")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Get<QLabel>("Label56")->text(), QStringLiteral("4,03"));

    // A dot is still read as a decimal point under the Czech locale.
    Type("Text9", "1.234");
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 1.234f);
    EXPECT_EQ(Text("Text9"), QStringLiteral("1,23"));
    Click("Text9");
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 1.234f) << "clicked in and out: nothing stored";
    Type("Text9", "1,23");
    Click("Text10");
    EXPECT_EQ(Coef(0, 8), 1.23f) << "the comma reads as a decimal point";

    StepCursor();
    EXPECT_EQ(Get<QLabel>("Label48")->text(), QStringLiteral("0,05"));
    EXPECT_EQ(Get<QLabel>("Label59")->text(), QStringLiteral("-7,96"));
}

} // namespace
