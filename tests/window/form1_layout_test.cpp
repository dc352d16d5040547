// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as laid out: names, kinds, captions, places, alignment, colours and
// the state at start, checked against the live window.

#include "form1_test_support.h"

#include "model/equations.h"
#include "model/motion.h"
#include "window/picture_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <set>

namespace {

// Each kind stands for one exact widget class (see QtClass); Line and Shape share QFrame and
// differ only by their frame shape.
enum class Kind {
    Picture,
    Frame,
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    ComboBox,
    ScrollBar,
    Button,
    Line,
    Shape
};

// Horizontal alignments a label's row can expect; a row that names none expects Left.
constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// One row of the expected layout, compared field by field with the live widget.
struct Control {
    const char* name;
    Kind kind;
    // Object name of the widget that must be the control's direct parent.
    const char* parent;
    // UTF-8 text, as several captions are Czech; an empty caption also fits the kinds that have no
    // text at all.
    const char* caption;
    // Built with T or L from the table's numbers.
    QRect place; // pixels, in the parent
    Qt::Alignment alignment = Left;
    // Checked only when set; only the check boxes of Frame1 set it.
    std::optional<QColor> colour = std::nullopt;
    // For buttons only; radio buttons and check boxes that don't set it must start unchecked.
    bool on = false; // checked or selected at start
};

// Short name so the rows of the table stay short; all four numbers pass through Twips to give the
// rectangle.
QRect T(int left, int top, int width, int height) {
    return Twips(left, top, width, height);
}

// A line from one end to the other, one pixel thick.
QRect L(int x1, int y1, int x2, int y2) {
    // QRect(topLeft, bottomRight) counts both corners, so equal y values give a height of 1;
    // Line1, L(4560, 2760, 12060, 2760), becomes a rectangle one pixel high. Width and height 0
    // are passed because only the converted corner is used.
    return {Twips(x1, y1, 0, 0).topLeft(), Twips(x2, y2, 0, 0).topLeft()};
}

// The text colour expected for the check boxes that are not tied to one vector.
const QColor Black(0, 0, 0);

// Controls outside frames, then frame by frame.
const Control Controls[] = {
    {"Picture1", Kind::Picture, "Form1", "", T(60, 60, 4395, 7635)},
    {"Frame1", Kind::Frame, "Form1", "Zobrazit", T(4500, 60, 3195, 1515)},
    {"Frame2", Kind::Frame, "Form1", "Okamžité hodnoty", T(4500, 1620, 3195, 1095)},
    {"Frame4", Kind::Frame, "Form1", "Rovnice souřadnic", T(7800, 60, 4275, 2175)},
    {"Command4", Kind::Button, "Form1", "Přepočítej", T(10620, 2280, 1155, 375)},
    {"Line1", Kind::Line, "Form1", "", L(4560, 2760, 12060, 2760)},
    {"Line3", Kind::Line, "Form1", "", L(4560, 2760, 4560, 7620)},
    {"Line2", Kind::Line, "Form1", "", L(12060, 2760, 12060, 7500)},
    {"Frame8", Kind::Frame, "Form1", "Hodnoty v grafu", T(4680, 2880, 1695, 735)},
    {"Shape1", Kind::Shape, "Form1", "", T(6480, 3360, 675, 315)},
    {"Label45", Kind::Label, "Form1", "Graf 1", T(6600, 3420, 495, 195)},
    {"Picture2", Kind::Picture, "Form1", "", T(7680, 2940, 4275, 1995)},
    {"Frame5", Kind::Frame, "Form1", "Vyber graf", T(4680, 4620, 975, 795)},
    {"Frame6", Kind::Frame, "Form1", "Vyber osu", T(5700, 4620, 1035, 795)},
    {"Frame7", Kind::Frame, "Form1", "Vyber zobraz. veličinu", T(4680, 5460, 2055, 735)},
    {"Shape2", Kind::Shape, "Form1", "", T(6420, 6540, 675, 315)},
    {"Label46", Kind::Label, "Form1", "Graf 2", T(6540, 6600, 495, 195)},
    {"Picture3", Kind::Picture, "Form1", "", T(7680, 5280, 4275, 1995)},
    {"Command1", Kind::Button, "Form1", "Start", T(60, 7740, 1155, 315)},
    {"HScroll1", Kind::ScrollBar, "Form1", "", T(1260, 7800, 3495, 255)},
    {"Command2", Kind::Button, "Form1", "Stop", T(4800, 7740, 1155, 315)},
    {"Label47", Kind::Label, "Form1", "t: =", T(6060, 7860, 375, 195), Right},
    {"Label48", Kind::Label, "Form1", "0.00", T(6480, 7860, 855, 195)},
    {"Frame3", Kind::Frame, "Form1", "Nastav pohled na rovinu", T(7440, 7740, 2355, 435)},
    {"Command3", Kind::Button, "Form1", "Konec", T(10980, 7740, 1155, 375)},

    {"Label37", Kind::Label, "Form1", "", T(7020, 3000, 615, 195), Right},
    {"Label42", Kind::Label, "Form1", "", T(7020, 3840, 615, 195), Right},
    {"Label38", Kind::Label, "Form1", "", T(7020, 4680, 615, 195), Right},
    {"Label33", Kind::Label, "Form1", "", T(7680, 4980, 795, 195), Left},
    {"Label41", Kind::Label, "Form1", "", T(8580, 4980, 2595, 195), Centre},
    {"Label34", Kind::Label, "Form1", "", T(11280, 4980, 675, 195), Right},
    {"Label39", Kind::Label, "Form1", "", T(7020, 5280, 615, 195), Right},
    {"Label44", Kind::Label, "Form1", "", T(6960, 6180, 675, 195), Right},
    {"Label40", Kind::Label, "Form1", "", T(7020, 7020, 615, 195), Right},
    {"Label35", Kind::Label, "Form1", "", T(7740, 7320, 675, 195), Left},
    {"Label43", Kind::Label, "Form1", "", T(8520, 7320, 2655, 195), Centre},
    {"Label36", Kind::Label, "Form1", "", T(11280, 7320, 675, 195), Right},

    {"Check5", Kind::CheckBox, "Frame1", "r", T(120, 240, 315, 195), Left, QColor(0, 0, 255)},
    {"Check1", Kind::CheckBox, "Frame1", "v", T(120, 480, 375, 195), Left, QColor(255, 0, 0)},
    {"Check3", Kind::CheckBox, "Frame1", "a", T(120, 720, 375, 195), Left, QColor(255, 128, 0)},
    {"Check15", Kind::CheckBox, "Frame1", "a_t", T(120, 960, 555, 195), Left, QColor(192, 0, 192)},
    {"Check6", Kind::CheckBox, "Frame1", "tau", T(960, 240, 555, 195), Left, QColor(255, 0, 255)},
    {"Check2", Kind::CheckBox, "Frame1", "n", T(960, 480, 375, 195), Left, QColor(0, 128, 0)},
    {"Check7", Kind::CheckBox, "Frame1", "ni", T(960, 720, 435, 195), Left, QColor(0, 192, 192)},
    {"Check16", Kind::CheckBox, "Frame1", "a_n", T(960, 960, 615, 195), Left, QColor(0, 128, 0)},
    {"Check17", Kind::CheckBox, "Frame1", "Oskulační kružnice", T(960, 1200, 1695, 195), Left,
     Black},
    {"Check4", Kind::CheckBox, "Frame1", "Trajektorie", T(1680, 240, 1095, 195), Left, Black, true},
    {"Check12", Kind::CheckBox, "Frame1", "Složky vektorů", T(1680, 480, 1395, 195), Left, Black},
    {"Check13", Kind::CheckBox, "Frame1", "Popisky", T(1680, 720, 915, 195), Left, Black, true},
    {"Check14", Kind::CheckBox, "Frame1", "Pomocné čáry", T(1680, 960, 1395, 195), Left, Black},

    {"Label5", Kind::Label, "Frame2", "x =", T(120, 240, 255, 195), Right},
    {"Label11", Kind::Label, "Frame2", "", T(420, 240, 495, 195)},
    {"Label6", Kind::Label, "Frame2", "v_x =", T(1020, 240, 435, 195), Right},
    {"Label14", Kind::Label, "Frame2", "", T(1500, 240, 495, 195)},
    {"Label62", Kind::Label, "Frame2", "a_x =", T(2220, 240, 435, 195), Right},
    {"Label59", Kind::Label, "Frame2", "", T(2700, 240, 435, 195)},
    {"Label7", Kind::Label, "Frame2", "y =", T(120, 420, 255, 195), Right},
    {"Label12", Kind::Label, "Frame2", "", T(420, 420, 495, 195)},
    {"Label9", Kind::Label, "Frame2", "v_y =", T(1020, 420, 435, 195), Right},
    {"Label15", Kind::Label, "Frame2", "", T(1500, 420, 495, 195)},
    {"Label61", Kind::Label, "Frame2", "a_y =", T(2220, 420, 435, 195), Right},
    {"Label58", Kind::Label, "Frame2", "", T(2700, 420, 435, 195)},
    {"Label8", Kind::Label, "Frame2", "z =", T(120, 600, 255, 195), Right},
    {"Label13", Kind::Label, "Frame2", "", T(420, 600, 495, 195)},
    {"Label10", Kind::Label, "Frame2", "v_z =", T(1020, 600, 435, 195), Right},
    {"Label16", Kind::Label, "Frame2", "", T(1500, 600, 495, 195)},
    {"Label60", Kind::Label, "Frame2", "a_z =", T(2220, 600, 435, 195), Right},
    {"Label57", Kind::Label, "Frame2", "", T(2700, 600, 435, 195)},
    {"Label55", Kind::Label, "Frame2", "v =", T(1200, 780, 255, 195), Right},
    {"Label56", Kind::Label, "Frame2", "", T(1500, 780, 495, 195)},
    {"Label63", Kind::Label, "Frame2", "a =", T(2400, 780, 255, 195), Right},
    {"Label64", Kind::Label, "Frame2", "", T(2700, 780, 435, 195)},

    {"Option5", Kind::OptionButton, "Frame4", "x(t)", T(240, 240, 555, 195), Left, {}, true},
    {"Option6", Kind::OptionButton, "Frame4", "y(t)", T(1260, 240, 555, 195)},
    {"Option7", Kind::OptionButton, "Frame4", "z(t)", T(2220, 240, 555, 195)},
    {"Label18", Kind::Label, "Frame4", "x(t) =", T(120, 600, 375, 255)},
    {"Label1", Kind::Label, "Frame4", "(", T(540, 600, 135, 195)},
    {"Text4", Kind::TextBox, "Frame4", "", T(600, 540, 495, 285)},
    {"Label25", Kind::Label, "Frame4", "t^3 + ", T(1080, 600, 375, 195), Right},
    {"Text5", Kind::TextBox, "Frame4", "", T(1560, 540, 495, 285)},
    {"Label26", Kind::Label, "Frame4", "t^2 +", T(2040, 600, 375, 195), Right},
    {"Text6", Kind::TextBox, "Frame4", "", T(2460, 540, 495, 285)},
    {"Label27", Kind::Label, "Frame4", "t +", T(2940, 600, 195, 195), Right},
    {"Text7", Kind::TextBox, "Frame4", "", T(3180, 540, 495, 285)},
    {"Label17", Kind::Label, "Frame4", ")", T(3720, 600, 75, 195)},
    {"Label28", Kind::Label, "Frame4", "*", T(3780, 600, 135, 195), Right},
    {"Check8", Kind::CheckBox, "Frame4", "", T(3960, 600, 195, 195)},
    {"Label29", Kind::Label, "Frame4", "*", T(480, 1020, 75, 195)},
    {"Text1", Kind::TextBox, "Frame4", "", T(600, 960, 495, 285)},
    {"Label19", Kind::Label, "Frame4", "sin (", T(1200, 1020, 315, 195)},
    {"Text13", Kind::TextBox, "Frame4", "", T(1560, 960, 495, 285)},
    {"Label65", Kind::Label, "Frame4", "t^2 +", T(2040, 1020, 375, 195), Right},
    {"Text2", Kind::TextBox, "Frame4", "", T(2460, 960, 495, 285)},
    {"Label20", Kind::Label, "Frame4", "t +", T(2940, 1020, 195, 195), Right},
    {"Text3", Kind::TextBox, "Frame4", "", T(3180, 960, 495, 285)},
    {"Label24", Kind::Label, "Frame4", ")", T(3720, 1020, 75, 255)},
    {"Label52", Kind::Label, "Frame4", "*", T(3840, 1020, 75, 195), Right},
    {"Check9", Kind::CheckBox, "Frame4", "", T(3960, 1020, 195, 195)},
    {"Label49", Kind::Label, "Frame4", "*", T(480, 1440, 75, 195)},
    {"Text8", Kind::TextBox, "Frame4", "", T(600, 1380, 495, 285)},
    {"Label30", Kind::Label, "Frame4", "cos (", T(1140, 1440, 375, 195)},
    {"Text14", Kind::TextBox, "Frame4", "", T(1560, 1380, 495, 285)},
    {"Label66", Kind::Label, "Frame4", "t^2 +", T(2040, 1440, 375, 195), Right},
    {"Text9", Kind::TextBox, "Frame4", "", T(2460, 1380, 495, 285)},
    {"Label31", Kind::Label, "Frame4", "t +", T(2940, 1440, 195, 195), Right},
    {"Text10", Kind::TextBox, "Frame4", "", T(3180, 1380, 495, 285)},
    {"Label32", Kind::Label, "Frame4", ")", T(3720, 1440, 75, 255)},
    {"Label54", Kind::Label, "Frame4", "*", T(3780, 1440, 135, 195), Right},
    {"Check10", Kind::CheckBox, "Frame4", "", T(3960, 1440, 195, 195)},
    {"Label53", Kind::Label, "Frame4", "*", T(480, 1860, 75, 195)},
    {"Text11", Kind::TextBox, "Frame4", "", T(600, 1800, 495, 285)},
    {"Label50", Kind::Label, "Frame4", "exp (", T(1140, 1860, 375, 195)},
    {"Text12", Kind::TextBox, "Frame4", "", T(1560, 1800, 495, 285)},
    {"Label51", Kind::Label, "Frame4", "t )", T(2100, 1860, 195, 195)},
    {"Check11", Kind::CheckBox, "Frame4", "", T(2400, 1860, 195, 195)},

    {"Option8", Kind::OptionButton, "Frame3", "xy", T(180, 180, 495, 195)},
    {"Option9", Kind::OptionButton, "Frame3", "xz", T(1020, 180, 495, 195)},
    {"Option10", Kind::OptionButton, "Frame3", "yz", T(1800, 180, 495, 195)},
    {"Option1", Kind::OptionButton, "Frame5", "Graf 1", T(120, 240, 735, 195), Left, {}, true},
    {"Option2", Kind::OptionButton, "Frame5", "Graf 2", T(120, 480, 735, 195)},
    {"Option3", Kind::OptionButton, "Frame6", "Osa x", T(180, 240, 735, 195)},
    {"Option4", Kind::OptionButton, "Frame6", "Osa y", T(180, 480, 735, 255), Left, {}, true},
    {"Combo1", Kind::ComboBox, "Frame7", "", T(180, 300, 1695, 315)},
    {"Label3", Kind::Label, "Frame8", "x =", T(360, 240, 255, 195), Right},
    {"Label22", Kind::Label, "Frame8", "", T(660, 240, 915, 195)},
    {"Label21", Kind::Label, "Frame8", "y =", T(360, 420, 255, 195), Right},
    {"Label23", Kind::Label, "Frame8", "", T(660, 420, 915, 195)},
};

// Google Test uses this to name a parameter in its messages, printing the control's name instead
// of the raw bytes of the struct.
void PrintTo(const Control& control, std::ostream* out) {
    *out << control.name;
}

// Names are compared exactly with className(), so a subclass of the expected class does not match.
// PictureBox is the program's own widget class.
const char* QtClass(Kind kind) {
    switch (kind) {
    case Kind::Picture:
        return "PictureBox";
    case Kind::Frame:
        return "QGroupBox";
    case Kind::Label:
        return "QLabel";
    case Kind::TextBox:
        return "QLineEdit";
    case Kind::CheckBox:
        return "QCheckBox";
    case Kind::OptionButton:
        return "QRadioButton";
    case Kind::ComboBox:
        return "QComboBox";
    case Kind::ScrollBar:
        return "QScrollBar";
    case Kind::Button:
        return "QPushButton";
    case Kind::Line:
    case Kind::Shape:
        return "QFrame";
    }
    // A value outside the enum gives an empty name, which matches no class.
    return "";
}

// Picture, ScrollBar, Line and Shape fall to the default and give an empty text, which matches
// their empty caption in the table.
QString CaptionOf(const QWidget& w, Kind kind) {
    switch (kind) {
    case Kind::Frame:
        return static_cast<const QGroupBox&>(w).title();
    case Kind::Label:
        return static_cast<const QLabel&>(w).text();
    case Kind::TextBox:
        return static_cast<const QLineEdit&>(w).text();
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::Button:
        return static_cast<const QAbstractButton&>(w).text();
    case Kind::ComboBox:
        // Before start-up fills the chooser its current text is empty, as the table expects.
        return static_cast<const QComboBox&>(w).currentText();
    default:
        return {};
    }
}

// The window as designed: shown, before start-up fills in the editor, the values, the
// chooser and the graph labels.
class Layout : public ::testing::TestWithParam<Control> {
public:
    // The form is shown and exposed first, so visibility and geometry are those of a window on
    // screen; if exposure fails the test stops here.
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QWidget* Get(const QString& name) { return Find<QWidget>(form, name); }

protected:
    // A new Form1 for each control, never loaded, so the editor, the values and the chooser are
    // still as designed.
    Form1 form;
};

TEST_P(Layout, ControlIsPlacedAndCaptioned) {
    const Control& c = GetParam();
    auto* w = Get(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), QtClass(c.kind));
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    // geometry() is relative to the parent, as the place in the table is.
    EXPECT_EQ(w->geometry(), c.place);
    EXPECT_EQ(CaptionOf(*w, c.kind), QString::fromUtf8(c.caption));
    EXPECT_TRUE(w->isVisible());

    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Only the horizontal bits are compared, so the vertical alignment a label uses does not
        // matter.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    }
    if (c.colour) {
        // WindowText is the colour the check box draws its text in.
        EXPECT_EQ(w->palette().color(QPalette::WindowText), *c.colour);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Push buttons are not checkable and report false, matching their default on = false.
        EXPECT_EQ(button->isChecked(), c.on);
        // The ClickFocus bit is tested alone, so StrongFocus, which includes it, passes as well.
        EXPECT_TRUE(button->focusPolicy() & Qt::ClickFocus) << "must take the focus on a click";
    }
}

// The test names come from the control names, e.g. "Check5"; they are unique and use only letters
// and digits, as Google Test needs.
INSTANTIATE_TEST_SUITE_P(Form1, Layout, ::testing::ValuesIn(Controls),
                         [](const auto& test) { return std::string(test.param.name); });

using Window = LoadedForm;

TEST_F(Window, HasEveryControlOfTheLayoutAndNoOther) {
    std::set<QString> expected;
    for (const Control& c : Controls)
        expected.insert(QString::fromLatin1(c.name));
    std::set<QString> actual;
    // Anchored at both ends, so only a prefix followed by digits alone counts; helper widgets
    // inside controls, which lack such names, stay out of the comparison.
    const QRegularExpression named(
        QStringLiteral("^(Picture|Frame|Label|Text|Check|Option|Combo|HScroll|Command|Line|Shape)"
                       "\\d+$"));
    for (const QWidget* w : form.findChildren<QWidget*>(named))
        actual.insert(w->objectName());
    // Comparing whole sets finds controls that are missing and controls that are not in the table.
    EXPECT_EQ(actual, expected);
}

TEST_F(Window, IsTitledFixedAndPlaced) {
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pohybovnik"));
    EXPECT_EQ(form.size(), Twips(0, 0, 12195, 8190).size());
    // Minimum and maximum equal the size, so the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());
    EXPECT_EQ(form.pos(), Twips(1185, 1425, 0, 0).topLeft());
}

TEST_F(Window, StartsWithTheFocusOnTheSpatialView) {
    EXPECT_EQ(QApplication::focusWidget(), Get("Picture1"));
}

TEST_F(Window, PictureBoxesAreWhiteWithTheirPointers) {
    const std::pair<const char*, Qt::CursorShape> pictures[] = {{"Picture1", Qt::SizeAllCursor},
                                                                {"Picture2", Qt::CrossCursor},
                                                                {"Picture3", Qt::CrossCursor}};
    for (const auto& [name, shape] : pictures) {
        auto* picture = Get<PictureBox>(QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->cursor().shape(), shape) << name;
        // grab() renders the widget into an image, so the check sees what the widget paints.
        const QImage shown = picture->grab().toImage();
        // A corner, which nothing of the start-up drawings reaches, inside the view's focus
        // frame.
        EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::white)) << name;
    }
}

TEST_F(Window, SpatialViewLiesAboveTheControlsItMayCover) {
    auto* picture = Get("Picture1");
    for (const QWidget* sibling : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != picture) {
            // Siblings later in the parent's children() list are drawn on top of earlier ones, and
            // raise() moves a widget to the end of that list, so Picture1 must come after every
            // other direct child.
            EXPECT_LT(form.children().indexOf(sibling), form.children().indexOf(picture))
                << sibling->objectName().toStdString();
        }
    }
}

TEST_F(Window, LinesAndRectanglesAreDrawnPlain) {
    // All five are plain and one pixel wide; only the shape differs below.
    for (const char* name : {"Line1", "Line2", "Line3", "Shape1", "Shape2"}) {
        auto* frame = Get<QFrame>(QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->frameShadow(), QFrame::Plain) << name;
        EXPECT_EQ(frame->lineWidth(), 1) << name;
    }
    EXPECT_EQ(Get<QFrame>("Line1")->frameShape(), QFrame::HLine);
    EXPECT_EQ(Get<QFrame>("Line2")->frameShape(), QFrame::VLine);
    EXPECT_EQ(Get<QFrame>("Line3")->frameShape(), QFrame::VLine);
    EXPECT_EQ(Get<QFrame>("Shape1")->frameShape(), QFrame::Box);
    EXPECT_EQ(Get<QFrame>("Shape2")->frameShape(), QFrame::Box);
}

// The twelve quantities in their order, then a_t, a_n and the radius of curvature.
TEST_F(Window, ChooserListsTheQuantitiesAndShowsTheCurrentOne) {
    auto* combo = Get<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    // Editable, so the chooser shows its current text in an edit field.
    EXPECT_TRUE(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, QStringList({"t", "x", "y", "z", "v", "v_x", "v_y", "v_z", "a", "a_x", "a_y",
                                  "a_z", "a_t", "a_n", "rho"}));
    // After loading, the chooser stands on x.
    EXPECT_EQ(combo->currentText(), QStringLiteral("x"));
}

TEST_F(Window, TimeCursorRunsOverEverySample) {
    auto* scroll = Get<QScrollBar>("HScroll1");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->orientation(), Qt::Horizontal);
    EXPECT_EQ(scroll->minimum(), 0);
    // The range 0 to SampleMax makes every sample index reachable, one per step.
    EXPECT_EQ(scroll->maximum(), model::SampleMax);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(scroll->singleStep(), 1);
    // A page click moves ten samples.
    EXPECT_EQ(scroll->pageStep(), 10);
    EXPECT_TRUE(scroll->focusPolicy() & Qt::ClickFocus);
}

TEST_F(Window, LoadComputesTheDefaultMotionAtSampleZero) {
    model::Equations defaults;
    model::SetDefaultEquations(defaults);
    // Load sets the same coefficients and factor switches as SetDefaultEquations.
    EXPECT_EQ(form.equations().Coef, defaults.Coef);
    EXPECT_EQ(form.equations().bFactorOn, defaults.bFactorOn);

    const auto expected = model::AllocateMotionTables();
    model::ComputeMotion(defaults, *expected);
    ASSERT_NE(form.tables(), nullptr);
    // The tables must equal a fresh computation from the defaults element for element, not merely
    // approximately.
    EXPECT_EQ(form.tables()->TimeTab, expected->TimeTab);
    EXPECT_EQ(form.tables()->PosTab, expected->PosTab);
    EXPECT_EQ(form.tables()->AccMagTab, expected->AccMagTab);

    // After loading, playback stands at the first sample and is not running.
    EXPECT_EQ(form.playback().CurSample, 0);
    EXPECT_EQ(form.playback().bRunning, model::FlagOff);
}

} // namespace
