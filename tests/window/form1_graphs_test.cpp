// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two time graphs driven through the window: the option buttons and the quantity chooser,
// the labels and scales they give, the drawing that follows the time cursor and the
// read-out under the mouse pointer.

#include "form1_test_support.h"

#include "model/examples.h"
#include "numbers/number_text.h"
#include "window/command_host.h"
#include "window/commands.h"
#include "window/picture_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// The chooser's entries: list text, axis title.
struct Quantity {
    const char* list;
    const char* title;
};
constexpr std::array<Quantity, 15> Quantities{{{"t", "t (s)"},
                                               {"x", "x"},
                                               {"y", "y"},
                                               {"z", "z"},
                                               {"v", "v"},
                                               {"v_x", "v_x"},
                                               {"v_y", "v_y"},
                                               {"v_z", "v_z"},
                                               {"a", "a"},
                                               {"a_x", "a_x"},
                                               {"a_y", "a_y"},
                                               {"a_z", "a_z"},
                                               {"a_t", "a_t (m/s²)"},
                                               {"a_n", "a_n (m/s²)"},
                                               {"rho", "rho (m)"}}};

// Each quantity's series: a table copied, or a_t along tau, the length of a_n and the
// radius of curvature where there is one (NaN elsewhere), each worked out in double.
model::ScalarTab SourceOf(const model::MotionTables& t, int q) {
    switch (q) {
    case 0:
        return t.TimeTab;
    case 1:
    case 2:
    case 3:
        return t.PosTab[q - 1];
    case 4:
        return t.SpeedTab;
    case 5:
    case 6:
    case 7:
        return t.VelTab[q - 5];
    case 8:
        return t.AccMagTab;
    case 9:
    case 10:
    case 11:
        return t.AccTab[q - 9];
    default:
        break;
    }
    model::ScalarTab s{};
    for (int j = 0; j <= model::SampleMax; ++j) {
        double along = 0.0;
        double normal = 0.0;
        for (int k = 0; k < 3; ++k) {
            along += static_cast<double>(t.AccTanTab[k][j]) * t.TangentTab[k][j];
            normal += static_cast<double>(t.AccNormTab[k][j]) * t.AccNormTab[k][j];
        }
        const float radius = t.RadiusTab[j] > 0.0f ? t.RadiusTab[j] : std::nanf("");
        s[j] = q == 12   ? static_cast<float>(along)
               : q == 13 ? static_cast<float>(std::sqrt(normal))
                         : radius;
    }
    return s;
}

// Equal to the bit, so that two series without a value at the same samples compare equal.
bool SameSeries(const model::ScalarTab& a, const model::ScalarTab& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// The six labels of a graph, [graph].
struct LabelNames {
    const char* horizontalMin;
    const char* horizontalMax;
    const char* horizontalTitle;
    const char* verticalMax;
    const char* verticalMin;
    const char* verticalTitle;
};
constexpr std::array<LabelNames, 2> GraphLabels{{
    {"Label33", "Label34", "Label41", "Label37", "Label38", "Label42"},
    {"Label35", "Label36", "Label43", "Label39", "Label40", "Label44"},
}};

// The read-out's general format: seven significant digits, no trailing zeros, "E" with a
// sign and two digits beyond -4..6.
QString General(float value, QChar separator = QLatin1Char('.')) {
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), separator);
    return text;
}

// A range as its label shows it: two decimals while they fit, otherwise the short form with
// three, two or one significant digits, the first that fits.
QString ShownIn(const QLabel& label, float value, QChar separator) {
    const auto fits = [&label](const QString& text) {
        return label.fontMetrics().horizontalAdvance(text) <= label.contentsRect().width();
    };
    const QString plain = Fixed2(value, separator);
    if (fits(plain)) return plain;
    QString shortForm;
    for (int digits = 3; digits >= 1; --digits) {
        shortForm = QString::fromStdString(
            numbers::FormatShort(value, QString(separator).toStdString(), digits));
        if (fits(shortForm)) break;
    }
    return shortForm;
}

// The number a label shows in either form; NaN for any other text.
double ReadShown(QString text) {
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    text.replace(QStringLiteral("·10"), QStringLiteral("e"));
    text.replace(QChar(u'⁻'), QLatin1Char('-'));
    for (int d = 0; d < 10; ++d)
        text.replace(superscripts[d], QChar(u'0' + d));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

// What an axis shows: the range of its usable samples, widened when narrower than 1, with
// the window around zero when no coordinate system can hold it; and the coordinate system.
struct AxisRange {
    float min;
    float max;
    float origin; // left or top edge
    float extent; // width or (negative) height
};

AxisRange ExpectedAxis(const model::ScalarTab& s, const model::FlagTab& outOfRange, int axis) {
    bool any = false;
    float lo = 0.0f;
    float hi = 0.0f;
    for (int j = 0; j <= model::SampleMax; ++j) {
        if (outOfRange[j] != 0 || !std::isfinite(s[j])) continue;
        lo = any ? std::min(lo, s[j]) : s[j];
        hi = any ? std::max(hi, s[j]) : s[j];
        any = true;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (std::fabs(static_cast<double>(hi) - lo) < 1.0) {
            hi = static_cast<float>(lo + 5.0);
            lo = static_cast<float>(lo - 5.0);
        }
        const double d = static_cast<float>(static_cast<double>(hi) - lo);
        const float origin = static_cast<float>(axis == 0 ? lo - 0.05 * d : hi + 0.05 * d);
        const float extent = static_cast<float>(axis == 0 ? 1.1 * d : -1.1 * d);
        const float farEdge = static_cast<float>(static_cast<double>(origin) + extent);
        if (std::isfinite(origin) && std::isfinite(extent) && std::isfinite(farEdge))
            return {lo, hi, origin, extent};
        lo = hi = 0.0f;
    }
    ADD_FAILURE() << "no coordinate system";
    return {};
}

// The grey of the cross-hair (128, 128, 128), also where it lies over the green zero line;
// the green line alone, the dark red marker and white do not count.
bool CursorGrey(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo <= 40 && hi <= 200;
}

class GraphWindow : public LoadedForm {
public:
    void Click(const QString& name, QPoint at = {}) {
        QTest::mouseClick(Get(name), Qt::LeftButton, {}, at);
    }
    void ClickScroll(QStyle::SubControl part) {
        Click(QStringLiteral("HScroll1"), ScrollPart(*Bar(), part).center());
    }
    // The user clicks the chooser's arrow and then the entry in the open list.
    void PickWithMouse(int entry) {
        QComboBox* combo = Chooser();
        // The open list ignores a release until a timer of the double-click interval,
        // started by the press that opens it, has run; with no interval it runs at once.
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(0);
        Click(QStringLiteral("Combo1"), ComboArrow(*combo).center());
        QApplication::setDoubleClickInterval(interval);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex index = list->model()->index(entry, 0);
        list->scrollTo(index);
        QCoreApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        ASSERT_FALSE(list->window()->isVisible());
    }
    // The user opens the list with F4 and walks to the entry with the arrow keys.
    void PickWithKeys(int entry) {
        QComboBox* combo = Chooser();
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->window()->isVisible());
    }

    QComboBox* Chooser() { return Get<QComboBox>(QStringLiteral("Combo1")); }
    QScrollBar* Bar() { return Get<QScrollBar>(QStringLiteral("HScroll1")); }
    PictureBox* Picture(int g) {
        return Get<PictureBox>(g == 0 ? QStringLiteral("Picture2") : QStringLiteral("Picture3"));
    }
    QLabel* Label(const char* name) { return Get<QLabel>(QString::fromLatin1(name)); }
    QString Text(const char* name) { return Label(name)->text(); }
    QImage Image(int g) { return Picture(g)->BackingImage().copy(); }
    const graphs::GraphChoices& Choices() const { return form.graphChoices(); }
    // GraphSel as (0, 0), (0, 1), (1, 0), (1, 1).
    std::array<int16_t, 4> Selection() const {
        const auto& s = Choices().GraphSel;
        return {s[0][0], s[0][1], s[1][0], s[1][1]};
    }
    const model::MotionTables& Tables() const { return *form.tables(); }

    // The twelve labels, graph 1 then graph 2.
    QStringList AllLabels() {
        QStringList texts;
        for (const LabelNames& n : GraphLabels)
            for (const char* name : {n.horizontalMin, n.horizontalMax, n.horizontalTitle,
                                     n.verticalMax, n.verticalMin, n.verticalTitle})
                texts << Text(name);
        return texts;
    }
    void SetAllLabels(const QString& text) {
        for (const LabelNames& n : GraphLabels)
            for (const char* name : {n.horizontalMin, n.horizontalMax, n.horizontalTitle,
                                     n.verticalMax, n.verticalMin, n.verticalTitle})
                Label(name)->setText(text);
    }

    // A stray line across both graphs, so that a redraw shows by its absence. clean keeps
    // each graph as it was before.
    void Scribble() {
        for (int g = 0; g < 2; ++g) {
            PictureBox* p = Picture(g);
            clean[g] = Image(g);
            const float right = p->ScaleLeft() + p->ScaleWidth();
            const float bottom = p->ScaleTop() + p->ScaleHeight();
            p->Line(p->ScaleLeft(), p->ScaleTop(), right, bottom, 13);
            marked[g] = Image(g);
            ASSERT_NE(marked[g], clean[g]);
        }
    }
    bool Redrawn(int g) { return Image(g) != marked[g]; }

    // The six labels and the coordinate system that graph g shows for the current tables.
    void ExpectGraphShowsTables(int g, QChar separator = QLatin1Char('.')) {
        SCOPED_TRACE(g == 0 ? "graph 1" : "graph 2");
        const LabelNames& n = GraphLabels[static_cast<std::size_t>(g)];
        PictureBox* p = Picture(g);
        for (int a = 0; a < 2; ++a) {
            const int q = Choices().GraphSel[a][g];
            ASSERT_TRUE(q >= 0 && q < 15) << q;
            const AxisRange r = ExpectedAxis(SourceOf(Tables(), q), Tables().bOutOfRangeTab, a);
            const QString title = QString::fromUtf8(Quantities[static_cast<std::size_t>(q)].title);
            if (a == 0) {
                EXPECT_EQ(Text(n.horizontalMin),
                          ShownIn(*Label(n.horizontalMin), r.min, separator));
                EXPECT_EQ(Text(n.horizontalMax),
                          ShownIn(*Label(n.horizontalMax), r.max, separator));
                EXPECT_EQ(Text(n.horizontalTitle), title);
                EXPECT_EQ(p->ScaleLeft(), r.origin);
                EXPECT_EQ(p->ScaleWidth(), r.extent);
            } else {
                EXPECT_EQ(Text(n.verticalMax), ShownIn(*Label(n.verticalMax), r.max, separator));
                EXPECT_EQ(Text(n.verticalMin), ShownIn(*Label(n.verticalMin), r.min, separator));
                EXPECT_EQ(Text(n.verticalTitle), title);
                EXPECT_EQ(p->ScaleTop(), r.origin);
                EXPECT_EQ(p->ScaleHeight(), r.extent);
            }
        }
    }

    // Where the centre of a line through user point (x, y) lies, in logical pixels.
    QPointF LineCentre(int g, double x, double y) {
        const view::Point2D p = Picture(g)->Mapping().toPixel(x, y);
        return {p.x + 0.5, p.y + 0.5};
    }

    // Whether the grey vertical cursor line runs at user x, looked for in the top margin
    // where no curve goes; every device pixel within half a logical pixel counts.
    bool VerticalGreyAt(int g, double x) {
        const QImage image = Image(g);
        const qreal ratio = image.devicePixelRatio();
        const double centre = LineCentre(g, x, 0.0).x();
        const int row = static_cast<int>(1.5 * ratio);
        for (int px = 0; px < image.width(); ++px)
            if (std::fabs((px + 0.5) / ratio - centre) <= 0.5 && CursorGrey(image.pixel(px, row)))
                return true;
        return false;
    }
    // The same for the horizontal cursor line at user y, in the right-hand margin.
    bool HorizontalGreyAt(int g, double y) {
        const QImage image = Image(g);
        const qreal ratio = image.devicePixelRatio();
        const double centre = LineCentre(g, 0.0, y).y();
        const int column = static_cast<int>((Picture(g)->width() - 1.5) * ratio);
        for (int py = 0; py < image.height(); ++py)
            if (std::fabs((py + 0.5) / ratio - centre) <= 0.5 &&
                CursorGrey(image.pixel(column, py)))
                return true;
        return false;
    }
    float Data(int g, int axis, int j) const { return Choices().GraphData(j, axis, g); }

    // The cross-hair of graph g runs through the point of sample j.
    void ExpectCrossHairOn(int g, int j) {
        SCOPED_TRACE(testing::Message() << "graph " << g + 1 << ", sample " << j);
        EXPECT_TRUE(VerticalGreyAt(g, Data(g, 0, j)));
        EXPECT_TRUE(HorizontalGreyAt(g, Data(g, 1, j)));
    }
    // Lines of sample k lie at least 2.5 pixels from those of sample j, so that they can be
    // told apart.
    bool ApartHorizontally(int g, int j, int k) {
        return std::fabs(LineCentre(g, Data(g, 0, j), 0).x() -
                         LineCentre(g, Data(g, 0, k), 0).x()) >= 2.5;
    }
    bool ApartVertically(int g, int j, int k) {
        return std::fabs(LineCentre(g, 0, Data(g, 1, j)).y() -
                         LineCentre(g, 0, Data(g, 1, k)).y()) >= 2.5;
    }
    // No line of the cross-hair is left where sample k would put it.
    void ExpectNoCrossHairOn(int g, int k, int j) {
        SCOPED_TRACE(testing::Message() << "graph " << g + 1 << ", old sample " << k);
        if (ApartHorizontally(g, j, k)) {
            EXPECT_FALSE(VerticalGreyAt(g, Data(g, 0, k)));
        }
        if (ApartVertically(g, j, k)) {
            EXPECT_FALSE(HorizontalGreyAt(g, Data(g, 1, k)));
        }
    }

    // The pixel where the curve passes through sample j is covered by the black curve.
    void ExpectCurveThrough(int g, int j) {
        const QImage image = Image(g);
        const qreal ratio = image.devicePixelRatio();
        const QPointF c = LineCentre(g, Data(g, 0, j), Data(g, 1, j));
        const QRgb pixel =
            image.pixel(static_cast<int>(c.x() * ratio), static_cast<int>(c.y() * ratio));
        EXPECT_LE(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}), 100)
            << "graph " << g + 1 << ", sample " << j;
    }

    // Replaces a coefficient box's text as the user does; the focus stays in the box.
    void Type(const QString& name, const QString& text) {
        Click(name);
        ASSERT_EQ(QApplication::focusWidget(), Get(name));
        QTest::keyClick(Get(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Get(name), Qt::Key_Delete);
        QTest::keyClicks(Get(name), text);
    }
    // x(t) with its exponential switched on: amplitude c10, rate c11; then "Přepočítej".
    void ExponentialX(const QString& amplitude, const QString& rate, bool keepCosine) {
        ASSERT_EQ(form.editor().CurCoord, 0);
        if (!keepCosine) Click(QStringLiteral("Check10"));
        Click(QStringLiteral("Check11"));
        Type(QStringLiteral("Text11"), amplitude);
        Type(QStringLiteral("Text12"), rate);
        Click(QStringLiteral("Command4"));
        ASSERT_EQ(form.equations().bFactorOn[0][model::FactorExp], model::FlagOn);
        ASSERT_EQ(form.equations().bFactorOn[0][model::FactorCos],
                  keepCosine ? model::FlagOn : model::FlagOff);
    }

    // The pointer at a pixel of graph g and the user point the box reports there.
    struct UserPoint {
        float x, y;
    };
    // Through the window, as the windowing system delivers a hover, so that it arrives at
    // any device pixel ratio.
    UserPoint Hover(int g, QPoint pixel) {
        QTest::mouseMove(form.windowHandle(), Picture(g)->mapTo(&form, pixel));
        const view::Point2D u = Picture(g)->Mapping().fromPixel(pixel.x(), pixel.y());
        return {static_cast<float>(u.x), static_cast<float>(u.y)};
    }

    std::array<QImage, 2> clean;
    std::array<QImage, 2> marked;
};

TEST_F(GraphWindow, StartUpShowsXAgainstTimeAndZAgainstTime) {
    EXPECT_TRUE(Get<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(QStringLiteral("Option4"))->isChecked());
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("x"));

    EXPECT_EQ(AllLabels(), QStringList({"0.00", "20.00", "t (s)", "2.00", "-2.00", "x", "0.00",
                                        "20.00", "t (s)", "10.00", "0.00", "z"}));
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(Picture(g)->ScaleLeft(), -1.0f);
        EXPECT_EQ(Picture(g)->ScaleWidth(), 22.0f);
        ExpectGraphShowsTables(g);
    }
    EXPECT_FLOAT_EQ(Picture(1)->ScaleTop(), 10.5f);
    EXPECT_FLOAT_EQ(Picture(1)->ScaleHeight(), -11.0f);
    EXPECT_TRUE(Text("Label22").isEmpty());
    EXPECT_TRUE(Text("Label23").isEmpty());
}

// Which graph and axis the chooser configures, and the text it shows for each.
struct OptionStep {
    const char* option;
    int16_t graph, axis;
    const char* shown;
};

TEST_F(GraphWindow, OptionButtonsOnlyChangeWhatTheChooserShows) {
    const std::array<int16_t, 4> sel = Selection();
    const QStringList labels = AllLabels();
    ASSERT_NO_FATAL_FAILURE(Scribble());
    for (const OptionStep& s :
         {OptionStep{"Option2", 1, 1, "z"}, OptionStep{"Option3", 1, 0, "t"},
          OptionStep{"Option1", 0, 0, "t"}, OptionStep{"Option4", 0, 1, "x"}}) {
        SCOPED_TRACE(s.option);
        Click(QString::fromLatin1(s.option));
        EXPECT_EQ(Choices().CurGraph, s.graph);
        EXPECT_EQ(Choices().CurGraphAxis, s.axis);
        EXPECT_EQ(Chooser()->currentText(), QString::fromLatin1(s.shown));
        EXPECT_EQ(Selection(), sel);
        EXPECT_FALSE(Redrawn(0));
        EXPECT_FALSE(Redrawn(1));
        EXPECT_EQ(AllLabels(), labels);
    }
}

TEST_F(GraphWindow, SpeedPickedForGraph2HorizontalRebuildsAndRedrawsBoth) {
    Click(QStringLiteral("Option2"));
    Click(QStringLiteral("Option3"));
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("t"));
    EXPECT_EQ(Text("Label43"), QStringLiteral("t (s)")) << "the list text, not the title";

    const QStringList before = AllLabels();
    ASSERT_NO_FATAL_FAILURE(Scribble());
    // Every label is written again by the build, not only those of the picked axis.
    SetAllLabels(QStringLiteral("?"));
    PickWithMouse(4);

    EXPECT_EQ(Choices().GraphSel[0][1], 4);
    EXPECT_EQ(Choices().GraphSel[1][1], 3);
    EXPECT_EQ(Choices().GraphSel[0][0], 0);
    EXPECT_EQ(Choices().GraphSel[1][0], 1);
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("v"));
    EXPECT_EQ(Choices().Series[1][0], Tables().SpeedTab);

    EXPECT_EQ(Image(0), clean[0]) << "graph 1 is drawn again as it was";
    EXPECT_TRUE(Redrawn(1));
    EXPECT_NE(Image(1), clean[1]);

    QStringList expected = before;
    const AxisRange speed = ExpectedAxis(Tables().SpeedTab, Tables().bOutOfRangeTab, 0);
    expected[6] = Fixed2(speed.min);
    expected[7] = Fixed2(speed.max);
    expected[8] = QStringLiteral("v");
    EXPECT_EQ(AllLabels(), expected);
    ExpectGraphShowsTables(0);
    ExpectGraphShowsTables(1);
}

struct AxisPicks {
    const char* name;
    const char* graphOption;
    const char* axisOption;
    int graph, axis;
    bool withMouse; // else with the keys in the open list
};

class EveryQuantity : public GraphWindow, public ::testing::WithParamInterface<AxisPicks> {};

TEST_P(EveryQuantity, GoesOnTheAxisWithItsTitleAndRange) {
    const AxisPicks& p = GetParam();
    Click(QString::fromLatin1(p.graphOption));
    Click(QString::fromLatin1(p.axisOption));
    ASSERT_EQ(Choices().CurGraph, p.graph);
    ASSERT_EQ(Choices().CurGraphAxis, p.axis);
    const LabelNames& n = GraphLabels[static_cast<std::size_t>(p.graph)];
    for (int q = 0; q < 15; ++q) {
        const Quantity& quantity = Quantities[static_cast<std::size_t>(q)];
        SCOPED_TRACE(quantity.list);
        if (p.withMouse)
            PickWithMouse(q);
        else
            PickWithKeys(q);
        EXPECT_EQ(Choices().GraphSel[p.axis][p.graph], q);
        EXPECT_EQ(Chooser()->currentText(), QString::fromLatin1(quantity.list));
        QLabel* title = Label(p.axis == 0 ? n.horizontalTitle : n.verticalTitle);
        EXPECT_EQ(title->text(), QString::fromUtf8(quantity.title));
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()),
                  title->contentsRect().width())
            << "the title shows whole";
        EXPECT_TRUE(SameSeries(Choices().Series[p.graph][p.axis], SourceOf(Tables(), q)));
        ExpectGraphShowsTables(p.graph);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, EveryQuantity,
                         ::testing::Values(AxisPicks{"Graph1X", "Option1", "Option3", 0, 0, false},
                                           AxisPicks{"Graph1Y", "Option1", "Option4", 0, 1, false},
                                           AxisPicks{"Graph2X", "Option2", "Option3", 1, 0, false},
                                           AxisPicks{"Graph2Y", "Option2", "Option4", 1, 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A constant quantity gets the window of width 10 around its value, one that is zero
// throughout the window around zero.
TEST_F(GraphWindow, ConstantQuantitiesAreWidened) {
    PickWithKeys(11); // a_z: 0 throughout for the default helix
    EXPECT_EQ(Text("Label37"), QStringLiteral("5.00"));
    EXPECT_EQ(Text("Label38"), QStringLiteral("-5.00"));
    EXPECT_FLOAT_EQ(Picture(0)->ScaleTop(), 5.5f);
    EXPECT_FLOAT_EQ(Picture(0)->ScaleHeight(), -11.0f);

    PickWithKeys(7); // v_z: 0.5 throughout
    EXPECT_EQ(Text("Label37"), QStringLiteral("5.50"));
    EXPECT_EQ(Text("Label38"), QStringLiteral("-4.50"));
}

TEST_F(GraphWindow, TypingIntoTheChooserChangesNothingUntilThePanelShowsTheSelectionAgain) {
    const std::array<int16_t, 4> sel = Selection();
    const QStringList labels = AllLabels();
    ASSERT_NO_FATAL_FAILURE(Scribble());
    QLineEdit* edit = Chooser()->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "a_y");
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("a_y"));
    EXPECT_EQ(Selection(), sel);
    EXPECT_EQ(AllLabels(), labels);
    EXPECT_FALSE(Redrawn(0));
    EXPECT_FALSE(Redrawn(1));

    ClickScroll(QStyle::SC_ScrollBarAddLine);
    ASSERT_EQ(Bar()->value(), 1);
    EXPECT_EQ(Chooser()->currentText(), QStringLiteral("x"));
    EXPECT_EQ(AllLabels(), labels) << "a cursor step builds nothing";
}

// The user moves the cursor; both graphs are drawn again with the cross-hair on the new
// sample.
struct CursorMove {
    const char* name;
    int from;
    QStyle::SubControl part;
    int to;
};

class CursorOnTheGraphs : public GraphWindow, public ::testing::WithParamInterface<CursorMove> {};

TEST_P(CursorOnTheGraphs, RedrawsBothGraphsWithTheCrossHairOnTheNewSample) {
    const CursorMove& m = GetParam();
    Bar()->setValue(m.from);
    ASSERT_EQ(form.playback().CurSample, m.from);
    const QStringList labels = AllLabels();
    ASSERT_NO_FATAL_FAILURE(Scribble());
    ClickScroll(m.part);
    ASSERT_EQ(Bar()->value(), m.to);
    for (int g = 0; g < 2; ++g) {
        EXPECT_TRUE(Redrawn(g)) << "graph " << g + 1;
        ExpectCrossHairOn(g, m.to);
        ExpectNoCrossHairOn(g, m.from, m.to);
    }
    EXPECT_EQ(AllLabels(), labels);
}

INSTANTIATE_TEST_SUITE_P(
    Form1, CursorOnTheGraphs,
    ::testing::Values(CursorMove{"ArrowRight", 200, QStyle::SC_ScrollBarAddLine, 201},
                      CursorMove{"ArrowLeft", 130, QStyle::SC_ScrollBarSubLine, 129},
                      CursorMove{"TrackRight", 200, QStyle::SC_ScrollBarAddPage, 210},
                      CursorMove{"TrackLeft", 57, QStyle::SC_ScrollBarSubPage, 47}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GraphWindow, CrossHairPassesThroughTheFirstAndTheLastPoint) {
    for (int j : {0, int{model::SampleMax}, 0}) {
        SCOPED_TRACE(j);
        Bar()->setValue(j);
        ASSERT_EQ(form.playback().CurSample, j);
        for (int g = 0; g < 2; ++g) {
            ExpectCrossHairOn(g, j);
            ExpectCurveThrough(g, j);
        }
    }
    // The first point of graph 1 is (0, 2): its vertical line lies on the zero line, its
    // horizontal one at the top of the data.
    EXPECT_EQ(Data(0, 0, 0), 0.0f);
    EXPECT_FALSE(HorizontalGreyAt(0, 0.0)) << "the zero line alone is green";
}

TEST_F(GraphWindow, AfterAStopAPickDrawsTheCrossHairOnTheSampleShown) {
    StepClock clock;
    form.SetPlaybackClock(&clock);
    // Step n shows sample n - 1.
    clock.at[6] = [this] { Click(QStringLiteral("Command2")); };
    Click(QStringLiteral("Command1"));
    form.SetPlaybackClock(nullptr);
    ASSERT_EQ(Bar()->value(), 5);
    ASSERT_EQ(Get<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("Pokračuj"));

    ASSERT_NO_FATAL_FAILURE(Scribble());
    PickWithMouse(2); // y on graph 1's vertical axis
    ASSERT_EQ(Choices().GraphSel[1][0], 2);
    ASSERT_TRUE(ApartVertically(0, 5, 6)) << "y moves fast enough here to tell 5 from 6";
    for (int g = 0; g < 2; ++g) {
        EXPECT_TRUE(Redrawn(g));
        ExpectCrossHairOn(g, 5);
    }
    EXPECT_FALSE(HorizontalGreyAt(0, Data(0, 1, 6))) << "not on the sample after it";
}

// Pixels across a graph, as fractions of its size; the corners read the 5 % margins.
constexpr std::array<QPointF, 5> HoverPlaces{
    {{0.0, 0.0}, {0.5, 0.5}, {0.31, 0.77}, {0.97, 0.03}, {0.999, 0.999}}};

QPoint PixelAt(const QWidget& w, QPointF fraction) {
    return {static_cast<int>(fraction.x() * (w.width() - 1)),
            static_cast<int>(fraction.y() * (w.height() - 1))};
}

TEST_F(GraphWindow, ReadOutShowsThePointerInTheGraphsUnits) {
    for (int g : {0, 1, 0}) {
        for (const QPointF& f : HoverPlaces) {
            const QPoint pixel = PixelAt(*Picture(g), f);
            SCOPED_TRACE(testing::Message()
                         << "graph " << g + 1 << " at " << pixel.x() << ", " << pixel.y());
            const UserPoint u = Hover(g, pixel);
            EXPECT_EQ(Text("Label22"), General(u.x));
            EXPECT_EQ(Text("Label23"), General(u.y));
        }
    }
    // Top left: the left edge of the time axis and above the data; y grows upward.
    const UserPoint corner = Hover(0, {0, 0});
    EXPECT_EQ(Text("Label22"), QStringLiteral("-1"));
    EXPECT_GT(corner.y, 2.0f);
    const UserPoint below = Hover(0, {0, 40});
    EXPECT_LT(below.y, corner.y);
}

// What was read under the pointer belongs to the motion it was read from; moving through the
// same motion keeps it.
struct ReadOutChange {
    const char* name;
    void (*change)(Form1& form);
    bool clears;
};

void PrintTo(const ReadOutChange& c, std::ostream* out) {
    *out << c.name;
}

class ReadOutAfter : public GraphWindow, public testing::WithParamInterface<ReadOutChange> {};

TEST_P(ReadOutAfter, AChangeOfTheMotion) {
    // Two places: Qt reports no move to where the pointer already is.
    Hover(0, {20, 20});
    Hover(0, {21, 22});
    ASSERT_FALSE(Text("Label22").isEmpty());
    GetParam().change(form);
    EXPECT_EQ(Text("Label22").isEmpty(), GetParam().clears);
    EXPECT_EQ(Text("Label23").isEmpty(), GetParam().clears);
}

INSTANTIATE_TEST_SUITE_P(
    GraphWindow, ReadOutAfter,
    testing::Values(ReadOutChange{"Example",
                                  [](Form1& f) {
                                      f.commands().host().ReplaceEquations(
                                          model::Examples()[5].equations);
                                  },
                                  true},
                    ReadOutChange{"Recompute",
                                  [](Form1& f) {
                                      QTest::mouseClick(
                                          Find<QPushButton>(f, QStringLiteral("Command4")),
                                          Qt::LeftButton);
                                  },
                                  true},
                    ReadOutChange{"PreviewPutBack",
                                  [](Form1& f) {
                                      model::Equations eq = f.equations();
                                      eq.TimeEnd = 10.0f;
                                      f.commands().host().PreviewEquations(eq);
                                      f.commands().host().EndPreview();
                                  },
                                  true},
                    ReadOutChange{"TimeCursor", [](Form1& f) { f.GoToSample(200); }, false}),
    [](const testing::TestParamInfo<ReadOutChange>& row) { return row.param.name; });

TEST_F(GraphWindow, ReadOutOfAHugeValueTakesTheExponentFormAndRangesTheirShortForm) {
    // x = 2 cos(2t) exp(t) reaches about 1e9 in size.
    ASSERT_NO_FATAL_FAILURE(ExponentialX(QStringLiteral("1"), QStringLiteral("1"), true));
    PictureBox* p = Picture(0);
    const UserPoint u = Hover(0, {p->width() / 3, p->height() - 4});
    const QString y = General(u.y);
    ASSERT_LT(u.y, -1e7f);
    EXPECT_TRUE(y.contains(QStringLiteral("E+"))) << y.toStdString();
    // The narrow face of the graph numbers holds seven digits with a sign and an exponent.
    QLabel* label = Label("Label23");
    EXPECT_EQ(label->text(), y);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(y), label->contentsRect().width())
        << "shown whole";
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);

    // The range labels of that axis are too long for two decimals and show their short
    // form whole, right-aligned as ever; a short value later shows two decimals again.
    ExpectGraphShowsTables(0);
    QLabel* max = Label("Label37");
    EXPECT_TRUE(max->text().contains(QStringLiteral("·10"))) << max->text().toStdString();
    EXPECT_LE(max->fontMetrics().horizontalAdvance(max->text()), max->contentsRect().width());
    EXPECT_TRUE(max->toolTip().isEmpty());
    EXPECT_TRUE(max->alignment() & Qt::AlignRight);
    PickWithKeys(0);
    EXPECT_EQ(max->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(max->toolTip().isEmpty());
    EXPECT_TRUE(max->alignment() & Qt::AlignRight);
}

// x(t) with an exponential that leaves the single range after some time.
struct Overflow {
    const char* name;
    const char* amplitude;
    const char* rate;
    bool keepCosine;
    // The time axis of both graphs: 0 to the last usable time, widened when under 1 s.
    const char* timeMin;
    const char* timeMax;
};

class LeavingTheRange : public GraphWindow, public ::testing::WithParamInterface<Overflow> {};

TEST_P(LeavingTheRange, RangesAndCurveKeepToTheUsableSamples) {
    const Overflow& o = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        ExponentialX(QString::fromLatin1(o.amplitude), QString::fromLatin1(o.rate), o.keepCosine));
    const model::FlagTab& out = Tables().bOutOfRangeTab;
    int last = 0;
    while (last < model::SampleMax && out[last + 1] == 0)
        ++last;
    ASSERT_LT(last, model::SampleMax);
    ASSERT_GT(last, 0);
    for (int j = last + 1; j <= model::SampleMax; ++j)
        ASSERT_NE(out[j], 0) << j;

    ExpectGraphShowsTables(0);
    ExpectGraphShowsTables(1);
    for (const LabelNames& n : GraphLabels) {
        EXPECT_EQ(Text(n.horizontalMin), QString::fromLatin1(o.timeMin));
        EXPECT_EQ(Text(n.horizontalMax), QString::fromLatin1(o.timeMax));
    }
    for (const LabelNames& n : GraphLabels)
        for (const char* name : {n.horizontalMin, n.horizontalMax, n.verticalMax, n.verticalMin})
            EXPECT_TRUE(std::isfinite(ReadShown(Text(name))))
                << name << ' ' << Text(name).toStdString();

    // Every quantity on an axis; then the cursor on a usable and on unusable samples.
    for (int q = 0; q < 15; ++q) {
        SCOPED_TRACE(Quantities[static_cast<std::size_t>(q)].list);
        PickWithKeys(q);
        ExpectGraphShowsTables(0);
    }
    Bar()->setValue(last);
    EXPECT_NE(Text("Label11"), QStringLiteral("—"));
    Bar()->setValue(last + 1);
    EXPECT_EQ(Text("Label11"), QStringLiteral("—"));
    Bar()->setValue(model::SampleMax);
    EXPECT_EQ(Text("Label64"), QStringLiteral("—"));
}

INSTANTIATE_TEST_SUITE_P(
    Form1, LeavingTheRange,
    ::testing::Values(Overflow{"FastExponential", "100", "100", true, "-5.00", "5.00"},
                      // a_x reaches 3.3e38 at 0.8 s: finite, but 1.1 times its range is not.
                      Overflow{"AccelerationNearTheLimit", "0,6", "100", false, "-5.00", "5.00"},
                      // The acceleration, about 2e4 exp(10 t), leaves the range near 7.9 s.
                      Overflow{"SlowExponential", "100", "10", true, "0.00", "7.85"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GraphWindow, RangeTooWideForACoordinateSystemShowsTheWindowAroundZero) {
    ASSERT_NO_FATAL_FAILURE(ExponentialX(QStringLiteral("0,6"), QStringLiteral("100"), false));
    PickWithKeys(9); // a_x
    const model::MotionTables& t = Tables();
    float top = 0.0f;
    for (int j = 0; j <= model::SampleMax; ++j)
        if (t.bOutOfRangeTab[j] == 0) top = std::max(top, t.AccTab[0][j]);
    ASSERT_TRUE(std::isfinite(top));
    ASSERT_FALSE(std::isfinite(static_cast<float>(1.1 * top))) << "the case this is about";
    EXPECT_EQ(Text("Label37"), QStringLiteral("5.00"));
    EXPECT_EQ(Text("Label38"), QStringLiteral("-5.00"));
    EXPECT_FLOAT_EQ(Picture(0)->ScaleTop(), 5.5f);
    EXPECT_FLOAT_EQ(Picture(0)->ScaleHeight(), -11.0f);
}

class GraphsInCzech : private CzechLocale, public GraphWindow {};

TEST_F(GraphsInCzech, LabelsAndReadOutUseAComma) {
    const QChar comma = QLatin1Char(',');
    EXPECT_EQ(AllLabels(), QStringList({"0,00", "20,00", "t (s)", "2,00", "-2,00", "x", "0,00",
                                        "20,00", "t (s)", "10,00", "0,00", "z"}));
    ExpectGraphShowsTables(0, comma);
    ExpectGraphShowsTables(1, comma);

    const UserPoint u = Hover(1, PixelAt(*Picture(1), {0.31, 0.77}));
    EXPECT_EQ(Text("Label22"), General(u.x, comma));
    EXPECT_EQ(Text("Label23"), General(u.y, comma));
    EXPECT_TRUE(Text("Label22").contains(comma));

    ASSERT_NO_FATAL_FAILURE(ExponentialX(QStringLiteral("1"), QStringLiteral("1"), true));
    const UserPoint big = Hover(0, {7, Picture(0)->height() - 4});
    EXPECT_EQ(Text("Label23"), General(big.y, comma));
    EXPECT_TRUE(Text("Label23").contains(QStringLiteral(",")) &&
                Text("Label23").contains(QStringLiteral("E+")))
        << Text("Label23").toStdString();
}

} // namespace
