// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_box.h"

#include "painter/painter_surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const QColor White(255, 255, 255);
const QColor DarkRed(128, 0, 0);
const QColor DarkGreen(0, 128, 0);
const QColor Blue(0, 0, 255);

// Antialiased curves cover their pixels only in part.
bool Near(const QColor& a, const QColor& b) {
    constexpr int Tolerance = 80;
    return std::abs(a.red() - b.red()) <= Tolerance &&
           std::abs(a.green() - b.green()) <= Tolerance &&
           std::abs(a.blue() - b.blue()) <= Tolerance;
}

// 200 x 100 pixels, 20 units across and 10 down with y growing upward: 10 pixels a unit
// both ways, the user point (x, y) on pixel (10x, 100 - 10y).
class PictureBoxTest : public testing::Test {
protected:
    PictureBoxTest() { SetUpBox(box); }

    static void SetUpBox(PictureBox& b) {
        b.resize(200, 100);
        SetUpScale(b);
    }

    static void SetUpScale(view::Surface& s) {
        s.SetScaleLeft(0.0f);
        s.SetScaleTop(10.0f);
        s.SetScaleWidth(20.0f);
        s.SetScaleHeight(-10.0f);
    }

    QImage Grab() { return box.grab().toImage(); }

    // The colour in the middle of logical pixel (x, y), whatever the device ratio.
    static QColor At(const QImage& image, int x, int y) {
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>((x + 0.5) * ratio),
                                static_cast<int>((y + 0.5) * ratio));
    }

    // Device pixels that are not white outside the given logical rows.
    static int StrayPixels(const QImage& image, int fromRow = -1, int toRow = -1) {
        const qreal ratio = image.devicePixelRatio();
        int stray = 0;
        for (int y = 0; y < image.height(); ++y) {
            const double row = y / ratio;
            if (row >= fromRow && row < toRow + 1) continue;
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != White) ++stray;
        }
        return stray;
    }

    PictureBox box;
};

TEST_F(PictureBoxTest, DrawingPersistsAcrossRepaints) {
    box.Line(2.0f, 8.0f, 18.0f, 8.0f, 4);
    EXPECT_EQ(At(Grab(), 100, 20), DarkRed);
    // Each grab paints the widget afresh; nothing was drawn again in between.
    const QImage again = Grab();
    EXPECT_EQ(At(again, 100, 20), DarkRed);
    EXPECT_EQ(At(again, 100, 30), White);

    box.Cls();
    EXPECT_EQ(StrayPixels(Grab()), 0);
}

TEST_F(PictureBoxTest, NegativeHeightPutsLargerYNearerTheTop) {
    box.Line(2.0f, 8.0f, 18.0f, 8.0f, 4);
    box.Line(2.0f, 2.0f, 18.0f, 2.0f, 9);
    box.Line(5.0f, 1.0f, 5.0f, 9.0f, 2);
    const QImage image = Grab();
    EXPECT_EQ(At(image, 100, 20), DarkRed);
    EXPECT_EQ(At(image, 100, 80), Blue);
    EXPECT_EQ(At(image, 50, 50), DarkGreen);
    EXPECT_EQ(At(image, 50, 5), White) << "the vertical line ends at y = 9";
}

TEST_F(PictureBoxTest, LineWithoutColourIsBlack) {
    box.Line(2.0f, 5.0f, 18.0f, 5.0f);
    EXPECT_EQ(At(Grab(), 100, 50), QColor(0, 0, 0));
}

TEST_F(PictureBoxTest, CircleIsRoundOnScreenWithUnequalScales) {
    box.SetScaleHeight(-5.0f); // now 20 pixels a unit down, 10 across
    box.SetFillStyle(view::FillSolid);
    box.SetFillColour(10);
    box.Circle(10.0f, 7.5f, 3.0f, 4); // centre on pixel (100, 50), 30 pixels round

    const QImage image = Grab();
    EXPECT_EQ(At(image, 100, 50), QColor(0, 255, 0)) << "filled";
    EXPECT_TRUE(Near(At(image, 130, 50), DarkRed));
    EXPECT_TRUE(Near(At(image, 70, 50), DarkRed));
    EXPECT_TRUE(Near(At(image, 100, 20), DarkRed)) << "as far up as across";
    EXPECT_TRUE(Near(At(image, 100, 80), DarkRed));
    EXPECT_EQ(At(image, 100, 17), White);
    EXPECT_EQ(At(image, 133, 50), White);
}

TEST_F(PictureBoxTest, TransparentCircleIsOnlyAnOutline) {
    box.SetFillColour(10);
    box.SetFillStyle(view::FillTransparent);
    box.Circle(10.0f, 5.0f, 3.0f, 4);
    const QImage image = Grab();
    EXPECT_EQ(At(image, 100, 50), White);
    EXPECT_TRUE(Near(At(image, 130, 50), DarkRed));
}

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct FarLine {
    std::string name;
    float x1, y1, x2, y2;
    int row;       // the one row the line fills, -1 for none
    int fromPixel; // and where along it the line starts
};

void PrintTo(const FarLine& c, std::ostream* os) {
    *os << c.name;
}

class FarOutLines : public PictureBoxTest, public testing::WithParamInterface<FarLine> {};

TEST_P(FarOutLines, DrawNothingStray) {
    const FarLine& c = GetParam();
    box.Line(c.x1, c.y1, c.x2, c.y2, 4);
    const QImage image = Grab();
    EXPECT_EQ(StrayPixels(image, c.row, c.row), 0);
    if (c.row < 0) return;
    for (int x = c.fromPixel; x < 200; x += 7)
        EXPECT_EQ(At(image, x, c.row), DarkRed) << x;
}

const FarLine FarLineCases[] = {FarLine{"across", -1e30f, 5.0f, 1e30f, 5.0f, 50, 0},
                                FarLine{"from_inside", 10.0f, 2.0f, 1e30f, 2.0f, 80, 100},
                                FarLine{"to_infinity", 10.0f, 2.0f, Inf, 2.0f, -1, 0},
                                FarLine{"beyond", 1e30f, 1e30f, 2e30f, 2e30f, -1, 0},
                                FarLine{"overhead", -1e30f, 1e6f, 1e30f, 1e6f, -1, 0},
                                FarLine{"nan", NaN, 5.0f, 10.0f, 5.0f, -1, 0}};

INSTANTIATE_TEST_SUITE_P(Lines, FarOutLines, testing::ValuesIn(FarLineCases),
                         [](const testing::TestParamInfo<FarLine>& test) {
                             return test.param.name;
                         });

TEST_F(PictureBoxTest, FarDashedLineIsDrawnDashed) {
    box.SetPenStyle(view::PenDashed);
    box.Line(-1e30f, 5.0f, 1e30f, 5.0f, 4);
    const QImage image = Grab();
    EXPECT_EQ(StrayPixels(image, 50, 50), 0);
    int inked = 0;
    for (int x = 0; x < 200; ++x)
        if (At(image, x, 50) != White) ++inked;
    EXPECT_GT(inked, 80);
    EXPECT_LT(inked, 160);
}

// Ends 1e30 away each side of the view: the line must still go through the right pixels,
// which it would not if the offset of the view were lost in rounding.
TEST_F(PictureBoxTest, FarDiagonalKeepsItsPlace) {
    box.Line(-1e30f, -1e30f, 1e30f, 1e30f, 4);
    const QImage image = Grab();
    for (int x = 10; x < 90; x += 8) {
        EXPECT_NE(At(image, x, 100 - x), White) << x;
        EXPECT_EQ(At(image, x, 100 - x - 5), White) << x;
        EXPECT_EQ(At(image, x, 100 - x + 5), White) << x;
    }
}

TEST_F(PictureBoxTest, HugeDiscCoveringTheViewFillsIt) {
    box.SetFillStyle(view::FillSolid);
    box.SetFillColour(2);
    box.Circle(10.0f, 5.0f, 1e6f, 4);
    const QImage image = Grab();
    EXPECT_EQ(At(image, 0, 0), DarkGreen);
    EXPECT_EQ(At(image, 199, 99), DarkGreen);
}

TEST_F(PictureBoxTest, HugeDiscThroughTheViewShowsItsEdge) {
    box.SetFillStyle(view::FillSolid);
    box.SetFillColour(2);
    box.Circle(10.0f + 1e6f, 5.0f, 1e6f, 4); // its left edge runs down x = 10
    const QImage image = Grab();
    for (int y = 5; y < 100; y += 15) {
        EXPECT_EQ(At(image, 95, y), White) << y;
        EXPECT_TRUE(Near(At(image, 100, y), DarkRed)) << y;
        EXPECT_EQ(At(image, 105, y), DarkGreen) << y;
    }
}

TEST_F(PictureBoxTest, UnusableCirclesDrawNothing) {
    box.SetFillStyle(view::FillSolid);
    box.Circle(NaN, 5.0f, 1.0f, 4);
    box.Circle(10.0f, 5.0f, Inf, 4);
    box.Circle(1e30f, 1e30f, 1e20f, 4);
    box.SetScaleWidth(0.0f);
    box.Circle(10.0f, 5.0f, 1.0f, 4);
    box.Line(0.0f, 5.0f, 20.0f, 5.0f, 4);
    EXPECT_EQ(StrayPixels(Grab()), 0);
}

TEST_F(PictureBoxTest, PrintPutsTheTopLeftCornerAtTheCurrentPosition) {
    box.SetCurrentX(5.0f);
    box.SetCurrentY(5.0f); // pixel (50, 50)
    box.Print("MW");
    const QImage image = Grab();
    EXPECT_EQ(StrayPixels(image, 50, 99), 0) << "nothing above the position";
    int inked = 0;
    int darkest = 255;
    for (int y = 50; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = At(image, x, y);
            if (c == White) continue;
            EXPECT_GE(x, 49) << "nothing left of the position";
            ++inked;
            darkest = std::min(darkest, c.value());
        }
    }
    EXPECT_GT(inked, 10);
    EXPECT_LT(darkest, 64) << "black text";
}

TEST_F(PictureBoxTest, TextFarAwayIsDropped) {
    box.SetCurrentX(1e30f);
    box.SetCurrentY(5.0f);
    box.Print("x");
    box.SetCurrentX(NaN);
    box.Print("x");
    EXPECT_EQ(StrayPixels(Grab()), 0);
}

TEST_F(PictureBoxTest, BackingImageFollowsTheDeviceRatio) {
    // The suite runs once more with QT_SCALE_FACTOR=2.
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    ASSERT_EQ(box.devicePixelRatioF(), expected);
    box.Cls();
    EXPECT_EQ(box.BackingImage().size(), QSize(200, 100) * expected);
    EXPECT_EQ(box.BackingImage().devicePixelRatio(), expected);
}

TEST_F(PictureBoxTest, OuterWidthInTwipsResizesAndKeepsTheDrawing) {
    box.Line(0.0f, 8.0f, 20.0f, 8.0f, 4);
    box.SetOuterWidth(12075.0f);
    EXPECT_EQ(box.width(), 805);
    EXPECT_EQ(box.height(), 100);
    EXPECT_EQ(box.OuterWidth(), 12075.0f);
    EXPECT_EQ(box.OuterHeight(), 1500.0f);
    EXPECT_EQ(box.ScaleTop(), 10.0f);
    EXPECT_EQ(box.ScaleHeight(), -10.0f);
    EXPECT_EQ(box.BackingImage().size(), QSize(805, 100) * box.devicePixelRatioF());

    const QImage image = Grab();
    EXPECT_EQ(At(image, 150, 20), DarkRed) << "what was drawn stays where it was";
    EXPECT_EQ(At(image, 500, 20), White) << "the new part is blank";
}

TEST_F(PictureBoxTest, ClsBeforeAResizeLeavesItBlank) {
    box.Line(0.0f, 8.0f, 20.0f, 8.0f, 4);
    box.Cls();
    box.SetOuterWidth(4500.0f);
    EXPECT_EQ(StrayPixels(Grab()), 0);
    EXPECT_EQ(StrayPixels(box.BackingImage()), 0);
}

TEST(PictureBoxRegrown, KeepsContentAtItsPlaceAndScalesItToTheNewRatio) {
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::white);
    old.setPixelColor(3, 4, DarkRed);

    const QImage grown = PictureBox::Regrown(old, QSize(20, 10), 2.0);
    EXPECT_EQ(grown.size(), QSize(40, 20));
    EXPECT_EQ(grown.devicePixelRatio(), 2.0);
    EXPECT_EQ(grown.pixelColor(6, 8), DarkRed);
    EXPECT_EQ(grown.pixelColor(7, 9), DarkRed);
    EXPECT_EQ(grown.pixelColor(30, 5), White);
    EXPECT_TRUE(PictureBox::Regrown(old, QSize(0, 10), 1.0).isNull());
}

// A base with every kind of primitive. shift moves some of it, so that two bases differ
// while leaving the position and pen the same at the end. The first line takes the pen
// width it finds.
void DrawBase(view::Surface& s, float shift) {
    s.SetPenStyle(view::PenDashed);
    s.Line(0.0f, 1.0f + shift, 20.0f, 1.0f + shift, 8);
    s.SetPenWidth(1);
    s.SetPenStyle(view::PenSolid);
    s.Line(1.0f, 1.0f, 19.0f, 9.0f - shift, 4);
    s.LineTo(15.0f, 2.0f);
    s.SetPenWidth(2);
    s.SetFillStyle(view::FillSolid);
    s.SetFillColour(10);
    s.Circle(5.0f + shift, 5.0f, 2.0f, 1);
    s.SetFillStyle(view::FillTransparent);
    s.Circle(14.0f, 5.0f + shift, 3.0f, 12);
    s.SetCurrentX(2.0f + shift);
    s.SetCurrentY(9.0f);
    s.Print("Base 1.5");
    s.SetCurrentX(2.0f);
}

// Starts where the base left the position and with its pen; ends on the default pen.
void DrawForeground(view::Surface& s) {
    s.LineTo(10.0f, 5.0f, 9);
    s.SetPenWidth(3);
    s.SetFillStyle(view::FillSolid);
    s.SetFillColour(14);
    s.Circle(10.0f, 5.0f, 0.8f, 0);
    s.SetPenStyle(view::PenDashed);
    s.LineTo(3.0f, 3.0f, 2);
    s.SetCurrentX(11.0f);
    s.SetCurrentY(4.0f);
    s.Print("v");
    s.SetPenWidth(1);
    s.SetPenStyle(view::PenSolid);
    s.SetFillColour(0);
    s.SetFillStyle(view::FillTransparent);
}

void Frame(view::Surface& s, std::uint64_t key, float shift) {
    s.Cls();
    s.BeginBase(key);
    DrawBase(s, shift);
    s.EndBase();
    DrawForeground(s);
}

// Draws every base and every top from scratch.
class PlainBox : public PictureBox {
public:
    bool BeginBase(std::uint64_t) override { return false; }
    void EndBase() override {}
    bool BeginTop(std::uint64_t) override { return false; }
    void EndTop() override {}
};

// The box against a plain one given the same drawing. A base kept under key 1 is told from
// one drawn afresh by drawing a different base under the same key.
class PictureBoxBaseTest : public PictureBoxTest {
protected:
    PictureBoxBaseTest() { SetUpBox(reference); }

    void ExpectSamePixels() {
        const QImage drawn = box.BackingImage();
        const QImage expected = reference.BackingImage();
        EXPECT_TRUE(drawn == expected) << DifferingPixels(drawn, expected) << " pixels differ";
        EXPECT_TRUE(box.grab().toImage() == reference.grab().toImage()) << "on the screen";
        EXPECT_GT(StrayPixels(drawn), 0) << "something was drawn";
    }

    static int DifferingPixels(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
        return differing;
    }

    PlainBox reference;
};

TEST_F(PictureBoxBaseTest, KeptBaseGivesThePixelsOfADrawing) {
    Frame(box, 1, 0.0f);
    Frame(reference, 1, 0.0f);
    ExpectSamePixels();

    Frame(box, 1, 0.0f);
    ExpectSamePixels();
    Frame(box, 1, 1.0f);
    ExpectSamePixels(); // the base of the first frame, not this one's

    // Another foreground over the kept base.
    for (view::Surface* s : std::initializer_list<view::Surface*>{&box, &reference}) {
        s->Cls();
        s->BeginBase(1);
        DrawBase(*s, 0.0f);
        s->EndBase();
        s->Circle(3.0f, 7.0f, 1.0f, 5);
        DrawForeground(*s);
    }
    ExpectSamePixels();
}

// A caller told that the base is shown leaves its primitives out, as the scene does; what
// it draws after the base then sets its own pen and position.
TEST_F(PictureBoxBaseTest, BaseLeftOutWhenShownGivesThePixelsOfADrawing) {
    const auto frame = [](view::Surface& s) {
        s.Cls();
        if (!s.BeginBase(1)) DrawBase(s, 0.0f);
        s.EndBase();
        s.SetPenWidth(2);
        s.SetPenStyle(view::PenSolid);
        s.SetFillStyle(view::FillTransparent);
        s.SetCurrentX(1.0f);
        s.SetCurrentY(9.0f);
        DrawForeground(s);
    };
    frame(box);
    frame(reference);
    ExpectSamePixels();
    for (int i = 0; i < 3; ++i) {
        frame(box);
        ExpectSamePixels();
    }
}

struct BaseChange {
    std::string name;
    void (*change)(PictureBox&);
    std::uint64_t key; // of the second frame; the first is 1
    bool kept;
};

void PrintTo(const BaseChange& c, std::ostream* os) {
    *os << c.name;
}

class BaseChanges : public PictureBoxBaseTest, public testing::WithParamInterface<BaseChange> {};

TEST_P(BaseChanges, RenderTheBaseAgain) {
    const BaseChange& c = GetParam();
    Frame(box, 1, 0.0f);
    c.change(box);
    c.change(reference);
    Frame(box, c.key, 1.0f);
    Frame(reference, c.key, c.kept ? 0.0f : 1.0f);
    ExpectSamePixels();
}

INSTANTIATE_TEST_SUITE_P(
    Base, BaseChanges,
    testing::Values(
        BaseChange{"nothing", [](PictureBox&) {}, 1, true},
        BaseChange{"key", [](PictureBox&) {}, 2, false},
        BaseChange{"scale_left", [](PictureBox& b) { b.SetScaleLeft(0.5f); }, 1, false},
        BaseChange{"scale_top", [](PictureBox& b) { b.SetScaleTop(9.5f); }, 1, false},
        BaseChange{"scale_width", [](PictureBox& b) { b.SetScaleWidth(19.0f); }, 1, false},
        BaseChange{"scale_height", [](PictureBox& b) { b.SetScaleHeight(-11.0f); }, 1, false},
        BaseChange{"outer_width", [](PictureBox& b) { b.SetOuterWidth(3300.0f); }, 1, false},
        BaseChange{"font", [](PictureBox& b) { b.setFont(QFont(b.font().family(), 17)); }, 1,
                   false},
        BaseChange{"pen_width", [](PictureBox& b) { b.SetPenWidth(3); }, 1, false}),
    [](const testing::TestParamInfo<BaseChange>& test) { return test.param.name; });

// Drawings that break the announced order. Each must look as drawn from scratch, and an
// honest frame under key 1 that follows must not show anything kept from it: they draw
// base 1 under key 1 where they would keep it, and base 0 where key 1 holds it.
namespace odd {

void NoEnd(view::Surface& s, float shift) {
    s.Cls();
    s.BeginBase(1);
    DrawBase(s, shift);
    DrawForeground(s);
}

void ClsInBase(view::Surface& s, float shift) {
    s.Cls();
    s.BeginBase(1);
    DrawBase(s, shift);
    s.Cls();
    DrawForeground(s);
    s.EndBase();
    DrawForeground(s);
}

void Nested(view::Surface& s, float shift) {
    s.Cls();
    s.BeginBase(1);
    DrawBase(s, shift);
    s.BeginBase(2);
    DrawForeground(s);
    s.EndBase();
    s.EndBase();
    DrawForeground(s);
}

void DrawnBeforeBegin(view::Surface& s, float shift) {
    s.Cls();
    s.Line(0.0f, 5.0f, 20.0f, 5.0f, 4);
    s.BeginBase(1);
    DrawBase(s, shift);
    s.EndBase();
    DrawForeground(s);
}

void EndWithoutBegin(view::Surface& s, float shift) {
    s.Cls();
    DrawBase(s, shift);
    s.EndBase();
    DrawForeground(s);
}

// Under the key of a kept base, which it outgrows.
void LongerBase(view::Surface& s, float shift) {
    s.Cls();
    s.BeginBase(1);
    DrawBase(s, shift);
    s.Line(0.0f, 5.0f, 20.0f, 5.0f, 4);
    s.EndBase();
    DrawForeground(s);
}

} // namespace odd

struct OddDrawing {
    std::string name;
    bool afterKeptBase; // key 1 holds base 0 already
    void (*draw)(view::Surface&, float shift);
};

void PrintTo(const OddDrawing& c, std::ostream* os) {
    *os << c.name;
}

class OddDrawings : public PictureBoxBaseTest, public testing::WithParamInterface<OddDrawing> {};

TEST_P(OddDrawings, LookDrawnAndLeaveNoWrongBase) {
    const OddDrawing& c = GetParam();
    if (c.afterKeptBase) Frame(box, 1, 0.0f);
    const float shift = c.afterKeptBase ? 0.0f : 1.0f;
    c.draw(box, shift);
    c.draw(reference, shift);
    ExpectSamePixels();

    Frame(box, 1, 0.0f);
    Frame(reference, 1, 0.0f);
    ExpectSamePixels();
}

INSTANTIATE_TEST_SUITE_P(
    Base, OddDrawings,
    testing::Values(OddDrawing{"no_end", false, odd::NoEnd},
                    OddDrawing{"no_end_after_kept_base", true, odd::NoEnd},
                    OddDrawing{"cls_in_base", false, odd::ClsInBase},
                    OddDrawing{"cls_in_kept_base", true, odd::ClsInBase},
                    OddDrawing{"nested", false, odd::Nested},
                    OddDrawing{"nested_in_kept_base", true, odd::Nested},
                    OddDrawing{"drawn_before_begin", false, odd::DrawnBeforeBegin},
                    OddDrawing{"end_without_begin", true, odd::EndWithoutBegin},
                    OddDrawing{"longer_base_under_kept_key", true, odd::LongerBase}),
    [](const testing::TestParamInfo<OddDrawing>& test) { return test.param.name; });

// What lies under a graph's curve: a zero line, a cross-hair and a filled marker on the
// sample at cursor, which moves from frame to frame while the curve stays.
void DrawUnder(view::Surface& s, float cursor) {
    s.SetPenWidth(1);
    s.SetPenStyle(view::PenSolid);
    s.Line(0.0f, 5.0f, 20.0f, 5.0f, 2);
    s.Line(cursor, 0.0f, cursor, 10.0f, 8);
    s.SetFillStyle(view::FillSolid);
    s.SetFillColour(14);
    s.Circle(cursor, 5.0f, 0.5f, 4);
}

// The pen a graph's curve is drawn with; the top takes whatever it finds.
view::PenState CurvePen() {
    return {.width = 2, .style = view::PenSolid, .fillColour = 12, .fillStyle = view::FillSolid};
}

void SetPen(view::Surface& s, const view::PenState& pen) {
    s.SetPenWidth(pen.width);
    s.SetPenStyle(pen.style);
    s.SetFillColour(pen.fillColour);
    s.SetFillStyle(pen.fillStyle);
}

// A curve of many short lines crossing the cross-hair and the marker, and a circle in the
// fill it finds. shift moves the curve.
void DrawTop(view::Surface& s, float shift) {
    constexpr int Segments = 160;
    const auto x = [](int i) { return static_cast<float>(i * 20.0 / Segments); };
    const auto y = [shift](int i) {
        return static_cast<float>(5.0 + 3.0 * std::sin(i * 0.1 + shift));
    };
    s.Line(x(0), y(0), x(1), y(1));
    for (int i = 2; i <= Segments; ++i)
        s.LineTo(x(i), y(i));
    s.Circle(16.0f, 8.5f, 0.8f, 1);
}

// As a graph draws: the top is left out when the surface shows it. Returns what BeginTop said.
bool TopFrame(view::Surface& s, std::uint64_t key, float shift, float cursor = 8.0f,
              const view::PenState& pen = CurvePen()) {
    s.Cls();
    DrawUnder(s, cursor);
    SetPen(s, pen);
    const bool kept = s.BeginTop(key);
    if (!kept) DrawTop(s, shift);
    s.EndTop();
    s.SetPenWidth(1);
    return kept;
}

// The box against a plain one given the same drawing. A layer kept under a key is told
// from one drawn afresh by drawing a different top under the same key.
class PictureBoxTopTest : public PictureBoxBaseTest {
protected:
    struct Difference {
        int pixels = 0; // device pixels that differ at all
        int level = 0;  // the largest difference in one channel
    };

    static Difference Compare(const QImage& a, const QImage& b) {
        Difference d;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                if (p == q) continue;
                ++d.pixels;
                d.level =
                    std::max({d.level, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
            }
        }
        return d;
    }

    // A layer laid over the picture differs from the same primitives drawn directly by at
    // most one level, and only along some antialiased edges.
    static testing::AssertionResult LooksDrawn(const QImage& drawn, const QImage& expected) {
        if (drawn.size() != expected.size())
            return testing::AssertionFailure()
                   << "size " << drawn.width() << "x" << drawn.height() << ", expected "
                   << expected.width() << "x" << expected.height();
        const Difference d = Compare(drawn, expected);
        const int few = drawn.width() * drawn.height() / 100;
        if (d.level > 1 || d.pixels > few)
            return testing::AssertionFailure() << d.pixels << " pixels differ (at most " << few
                                               << " may), by up to " << d.level << " levels";
        return testing::AssertionSuccess();
    }

    void ExpectLooksDrawn() {
        const QImage drawn = box.BackingImage();
        EXPECT_TRUE(LooksDrawn(drawn, reference.BackingImage()));
        EXPECT_TRUE(LooksDrawn(box.grab().toImage(), reference.grab().toImage()))
            << "on the screen";
        EXPECT_GT(StrayPixels(drawn), 0) << "something was drawn";
    }
};

TEST_F(PictureBoxTopTest, LayerLaidOverLooksDrawnDirectly) {
    EXPECT_FALSE(TopFrame(box, 1, 0.0f));
    TopFrame(reference, 1, 0.0f);
    ExpectLooksDrawn();

    // The cross-hair moves under the kept curve, as the cursor steps.
    for (float cursor : {12.0f, 3.0f, 8.0f}) {
        SCOPED_TRACE(cursor);
        EXPECT_TRUE(TopFrame(box, 1, 1.0f, cursor));
        TopFrame(reference, 1, 0.0f, cursor);
        ExpectLooksDrawn();
    }
}

TEST_F(PictureBoxTopTest, ReusedLayerGivesThePixelsOfRecordingIt) {
    TopFrame(box, 1, 0.0f);
    const QImage recorded = box.BackingImage();
    TopFrame(box, 1, 0.0f, 12.0f);
    EXPECT_TRUE(TopFrame(box, 1, 0.0f));
    EXPECT_EQ(DifferingPixels(box.BackingImage(), recorded), 0);

    // A caller may draw the top although it is kept; its primitives then change nothing.
    box.Cls();
    DrawUnder(box, 8.0f);
    SetPen(box, CurvePen());
    EXPECT_TRUE(box.BeginTop(1));
    DrawTop(box, 1.0f);
    box.EndTop();
    EXPECT_EQ(DifferingPixels(box.BackingImage(), recorded), 0);
}

// The layer is transparent where the top drew nothing: the cross-hair of each frame shows
// there, and none of an earlier frame's.
TEST_F(PictureBoxTopTest, WhatWasDrawnBeforeTheTopShowsAroundIt) {
    const QColor grey(128, 128, 128);
    TopFrame(box, 1, 0.0f, 8.0f);
    QImage image = Grab();
    EXPECT_EQ(At(image, 80, 95), grey);
    EXPECT_EQ(At(image, 5, 50), DarkGreen);
    EXPECT_EQ(At(image, 120, 95), White);

    EXPECT_TRUE(TopFrame(box, 1, 0.0f, 12.0f));
    image = Grab();
    EXPECT_EQ(At(image, 80, 95), White);
    EXPECT_EQ(At(image, 120, 95), grey);
    EXPECT_EQ(At(image, 5, 50), DarkGreen);
    EXPECT_EQ(At(image, 190, 95), White);
}

struct TopChange {
    std::string name;
    void (*change)(PictureBox&);
    std::uint64_t key;  // of the second frame; the first is 1
    view::PenState pen; // at BeginTop in the second frame
    bool kept;
};

void PrintTo(const TopChange& c, std::ostream* os) {
    *os << c.name;
}

class TopChanges : public PictureBoxTopTest, public testing::WithParamInterface<TopChange> {};

TEST_P(TopChanges, DrawTheTopAgain) {
    const TopChange& c = GetParam();
    TopFrame(box, 1, 0.0f);
    c.change(box);
    c.change(reference);
    EXPECT_EQ(TopFrame(box, c.key, 1.0f, 12.0f, c.pen), c.kept);
    TopFrame(reference, c.key, c.kept ? 0.0f : 1.0f, 12.0f, c.pen);
    ExpectLooksDrawn();
}

view::PenState CurvePenWith(void (*change)(view::PenState&)) {
    view::PenState pen = CurvePen();
    change(pen);
    return pen;
}

INSTANTIATE_TEST_SUITE_P(
    Top, TopChanges,
    testing::Values(
        TopChange{"nothing", [](PictureBox&) {}, 1, CurvePen(), true},
        TopChange{"key", [](PictureBox&) {}, 2, CurvePen(), false},
        TopChange{"scale_left", [](PictureBox& b) { b.SetScaleLeft(0.5f); }, 1, CurvePen(), false},
        TopChange{"scale_top", [](PictureBox& b) { b.SetScaleTop(9.5f); }, 1, CurvePen(), false},
        TopChange{"scale_width", [](PictureBox& b) { b.SetScaleWidth(19.0f); }, 1, CurvePen(),
                  false},
        TopChange{"scale_height", [](PictureBox& b) { b.SetScaleHeight(-11.0f); }, 1, CurvePen(),
                  false},
        TopChange{"outer_width", [](PictureBox& b) { b.SetOuterWidth(3300.0f); }, 1, CurvePen(),
                  false},
        TopChange{"font", [](PictureBox& b) { b.setFont(QFont(b.font().family(), 17)); }, 1,
                  CurvePen(), false},
        TopChange{"pen_width", [](PictureBox&) {}, 1,
                  CurvePenWith([](view::PenState& p) { p.width = 3; }), false},
        TopChange{"pen_style", [](PictureBox&) {}, 1,
                  CurvePenWith([](view::PenState& p) { p.style = view::PenDashed; }), false},
        TopChange{"fill_colour", [](PictureBox&) {}, 1,
                  CurvePenWith([](view::PenState& p) { p.fillColour = 13; }), false}),
    [](const testing::TestParamInfo<TopChange>& test) { return test.param.name; });

// Drawings that break the announced order of a top. Each must look as drawn from scratch,
// and honest frames under key 1 that follow must not show anything kept from it: they draw
// top 1 under key 1 where they would keep it, and top 0 where key 1 holds it.
namespace oddtop {

void NoEnd(view::Surface& s, float shift) {
    s.Cls();
    DrawUnder(s, 8.0f);
    SetPen(s, CurvePen());
    if (!s.BeginTop(1)) DrawTop(s, shift);
}

void ClsInTop(view::Surface& s, float shift) {
    s.Cls();
    DrawUnder(s, 8.0f);
    SetPen(s, CurvePen());
    if (!s.BeginTop(1)) DrawTop(s, shift);
    s.Cls();
    DrawTop(s, shift);
    s.EndTop();
    DrawUnder(s, 12.0f);
}

void Nested(view::Surface& s, float shift) {
    s.Cls();
    DrawUnder(s, 8.0f);
    SetPen(s, CurvePen());
    if (!s.BeginTop(1)) DrawTop(s, shift);
    if (!s.BeginTop(2)) s.Line(0.0f, 9.0f, 20.0f, 9.0f, 4);
    s.EndTop();
    s.EndTop();
}

void EndTwice(view::Surface& s, float shift) {
    s.Cls();
    DrawUnder(s, 8.0f);
    SetPen(s, CurvePen());
    if (!s.BeginTop(1)) DrawTop(s, shift);
    s.EndTop();
    s.EndTop();
}

void EndWithoutBegin(view::Surface& s, float shift) {
    s.Cls();
    DrawUnder(s, 8.0f);
    SetPen(s, CurvePen());
    DrawTop(s, shift);
    s.EndTop();
    DrawUnder(s, 12.0f);
}

} // namespace oddtop

class OddTops : public PictureBoxTopTest, public testing::WithParamInterface<OddDrawing> {};

TEST_P(OddTops, LookDrawnAndLeaveNoWrongLayer) {
    const OddDrawing& c = GetParam();
    if (c.afterKeptBase) TopFrame(box, 1, 0.0f);
    const float shift = c.afterKeptBase ? 0.0f : 1.0f;
    c.draw(box, shift);
    c.draw(reference, shift);
    ExpectLooksDrawn();

    for (float cursor : {8.0f, 12.0f}) {
        SCOPED_TRACE(cursor);
        TopFrame(box, 1, 0.0f, cursor);
        TopFrame(reference, 1, 0.0f, cursor);
        ExpectLooksDrawn();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Top, OddTops,
    testing::Values(OddDrawing{"no_end", false, oddtop::NoEnd},
                    OddDrawing{"no_end_after_kept_top", true, oddtop::NoEnd},
                    OddDrawing{"cls_in_top", false, oddtop::ClsInTop},
                    OddDrawing{"cls_in_kept_top", true, oddtop::ClsInTop},
                    OddDrawing{"nested", false, oddtop::Nested},
                    OddDrawing{"nested_in_kept_top", true, oddtop::Nested},
                    OddDrawing{"end_twice_after_kept_top", true, oddtop::EndTwice},
                    OddDrawing{"end_without_begin", true, oddtop::EndWithoutBegin}),
    [](const testing::TestParamInfo<OddDrawing>& test) { return test.param.name; });

// A kept base, the cross-hair and a kept top in one drawing; each kept picture stays until
// its own key changes.
TEST_F(PictureBoxTopTest, BaseAndTopInOneDrawing) {
    struct Step {
        std::uint64_t baseKey;
        float baseShift; // drawn by the box; the reference draws what the box should show
        float keptBaseShift;
        std::uint64_t topKey;
        float topShift;
        float keptTopShift;
        float cursor;
    };
    const Step steps[] = {
        {1, 0.0f, 0.0f, 1, 0.0f, 0.0f, 8.0f},  {1, 1.0f, 0.0f, 1, 1.0f, 0.0f, 12.0f},
        {1, 1.0f, 0.0f, 2, 1.0f, 1.0f, 4.0f},  {2, 1.0f, 1.0f, 2, 0.0f, 1.0f, 8.0f},
        {2, 0.0f, 1.0f, 2, 0.0f, 1.0f, 12.0f},
    };
    const auto frame = [](view::Surface& s, const Step& step, float baseShift, float topShift) {
        s.Cls();
        s.BeginBase(step.baseKey);
        DrawBase(s, baseShift);
        s.EndBase();
        DrawUnder(s, step.cursor);
        SetPen(s, CurvePen());
        if (!s.BeginTop(step.topKey)) DrawTop(s, topShift);
        s.EndTop();
        SetPen(s, view::PenState{}); // the pen each base starts with
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        frame(box, steps[i], steps[i].baseShift, steps[i].topShift);
        frame(reference, steps[i], steps[i].keptBaseShift, steps[i].keptTopShift);
        ExpectLooksDrawn();
    }
}

// Out of order: a kept top laid right after the Cls is something drawn, so a base announced
// after it is neither kept with that top in it nor copied over it.
TEST_F(PictureBoxTopTest, BaseAnnouncedAfterATopDoesNotCoverIt) {
    const auto frame = [](view::Surface& s, std::uint64_t topKey) {
        s.Cls();
        SetPen(s, CurvePen());
        if (!s.BeginTop(topKey)) DrawTop(s, static_cast<float>(topKey));
        s.EndTop();
        SetPen(s, view::PenState{});
        s.BeginBase(1);
        DrawBase(s, 0.0f);
        s.EndBase();
    };
    const std::uint64_t topKeys[] = {1, 1, 2, 2};
    for (std::size_t i = 0; i < std::size(topKeys); ++i) {
        SCOPED_TRACE(i);
        frame(box, topKeys[i]);
        frame(reference, topKeys[i]);
        ExpectLooksDrawn();
    }
}

// Far-out lines and a disc through the view, marks across its edges and text that runs out
// of it: everything the clipping decides on.
void DrawEdges(view::Surface& s) {
    s.Cls();
    for (const FarLine& c : FarLineCases)
        s.Line(c.x1, c.y1, c.x2, c.y2, 4);
    s.SetPenStyle(view::PenDashed);
    s.Line(-1e30f, -1e30f, 1e30f, 1e30f, 9);
    s.SetPenWidth(3);
    s.Line(0.0f, 0.0f, 0.0f, 10.0f, 2);
    s.SetPenStyle(view::PenSolid);
    s.SetFillStyle(view::FillSolid);
    s.SetFillColour(2);
    s.Circle(10.0f + 1e6f, 5.0f, 1e6f, 4);
    s.Circle(19.5f, 0.5f, 1.0f, 12);
    s.SetCurrentX(17.0f);
    s.SetCurrentY(2.0f);
    s.Print("Přes okraj");
    s.SetPenWidth(1);
    s.SetFillStyle(view::FillTransparent);
}

// A disc that covers the view, under a dashed circle and a level and an upright line.
void DrawOverACoveringDisc(view::Surface& s) {
    s.Cls();
    s.SetFillStyle(view::FillSolid);
    s.SetFillColour(14);
    s.Circle(10.0f, 5.0f, 1e6f, 4);
    s.SetFillStyle(view::FillTransparent);
    s.SetPenStyle(view::PenDashed);
    s.SetPenWidth(2);
    s.Circle(10.0f, 5.0f, 3.0f, 1);
    s.SetPenStyle(view::PenSolid);
    s.Line(0.0f, 2.5f, 20.0f, 2.5f, 4);
    s.SetPenWidth(1);
    s.Line(12.25f, 0.0f, 12.25f, 10.0f, 9);
}

struct SurfaceDrawing {
    std::string name;
    void (*draw)(view::Surface&);
    bool layered; // the box lays a kept top over it
};

void PrintTo(const SurfaceDrawing& c, std::ostream* os) {
    *os << c.name;
}

class OnAnImage : public PictureBoxTopTest, public testing::WithParamInterface<SurfaceDrawing> {};

// A painter surface on a plain image of the box's size and ratio shows what the box shows,
// pixel for pixel but where the box lays a kept top over its picture. The second time the
// box shows what it kept of the first.
TEST_P(OnAnImage, ShowsWhatThePictureBoxShows) {
    const SurfaceDrawing& c = GetParam();
    const qreal ratio = box.devicePixelRatioF();
    QImage image(QSize(200, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PainterSurface surface(painter, QSize(200, 100));
    SetUpScale(surface);
    surface.SetFont(box.font());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        c.draw(box);
        c.draw(surface);
        const QImage& shown = box.BackingImage();
        if (c.layered)
            EXPECT_TRUE(LooksDrawn(image, shown));
        else
            EXPECT_EQ(DifferingPixels(image, shown), 0);
    }
    EXPECT_GT(StrayPixels(image), 0) << "something was drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Surface, OnAnImage,
    testing::Values(SurfaceDrawing{"kept_base", [](view::Surface& s) { Frame(s, 1, 0.0f); }, false},
                    SurfaceDrawing{"edges", DrawEdges, false},
                    SurfaceDrawing{"covering_disc", DrawOverACoveringDisc, false},
                    SurfaceDrawing{"kept_top", [](view::Surface& s) { TopFrame(s, 1, 0.0f); },
                                   true}),
    [](const testing::TestParamInfo<SurfaceDrawing>& test) { return test.param.name; });

// What the window sees of the mouse, in order.
class MouseLog {
public:
    explicit MouseLog(PictureBox& box) {
        QObject::connect(&box, &PictureBox::MouseDown,
                         [this](int16_t b, float x, float y) { Add("down", b, x, y); });
        QObject::connect(&box, &PictureBox::MouseMove,
                         [this](int16_t b, float x, float y) { Add("move", b, x, y); });
        QObject::connect(&box, &PictureBox::MouseUp,
                         [this](int16_t b, float x, float y) { Add("up", b, x, y); });
        QObject::connect(&box, &PictureBox::DblClick, [this] { events.push_back("dblclick"); });
    }
    std::vector<std::string> events;

    // The events without the moves, which the window system adds as it pleases.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const std::string& e : events)
            if (e.rfind("move", 0) != 0) clicks.push_back(e);
        return clicks;
    }

private:
    void Add(const char* what, int16_t button, float x, float y) {
        std::ostringstream s;
        s << what << ' ' << button << " (" << x << ", " << y << ')';
        events.push_back(s.str());
    }
};

class ShownPictureBox : public PictureBoxTest {
protected:
    ShownPictureBox() {
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    MouseLog log{box};
};

struct ButtonCase {
    Qt::MouseButton button;
    int16_t code;
};

class MouseButtons : public ShownPictureBox, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtons, ReportTheButtonAndUserUnits) {
    const auto [button, code] = GetParam();
    QTest::mousePress(&box, button, {}, QPoint(50, 20));
    QTest::mouseRelease(&box, button, {}, QPoint(150, 70));
    const std::string c = std::to_string(code);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"down " + c + " (5, 8)", "up " + c + " (15, 3)"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtons,
                         testing::Values(ButtonCase{Qt::LeftButton, 1},
                                         ButtonCase{Qt::RightButton, 2},
                                         ButtonCase{Qt::MiddleButton, 4}));

TEST_F(ShownPictureBox, MoveReportsEveryButtonHeld) {
    for (Qt::MouseButtons held : {Qt::MouseButtons(), Qt::MouseButtons(Qt::RightButton),
                                  Qt::LeftButton | Qt::MiddleButton}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(25.0, 75.0), box.mapToGlobal(QPointF(25, 75)),
                         Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"move 0 (2.5, 2.5)", "move 2 (2.5, 2.5)",
                                                    "move 5 (2.5, 2.5)"}));
}

TEST_F(ShownPictureBox, OtherButtonsAreNotReported) {
    QTest::mousePress(&box, Qt::BackButton, {}, QPoint(50, 20));
    QTest::mouseRelease(&box, Qt::BackButton, {}, QPoint(50, 20));
    EXPECT_TRUE(log.events.empty());
}

// Through the window system, as a real double-click comes.
TEST_F(ShownPictureBox, LeftDoubleClickIsDownUpDblClickUp) {
    QTest::mouseDClick(box.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(log.Clicks(), (std::vector<std::string>{"down 1 (5, 8)", "up 1 (5, 8)", "dblclick",
                                                      "up 1 (5, 8)"}));
}

TEST_F(ShownPictureBox, RightDoubleClickIsTwoClicks) {
    QTest::mouseDClick(box.windowHandle(), Qt::RightButton, {}, QPoint(50, 20));
    EXPECT_EQ(log.Clicks(), (std::vector<std::string>{"down 2 (5, 8)", "up 2 (5, 8)",
                                                      "down 2 (5, 8)", "up 2 (5, 8)"}));
}

TEST(PictureBoxFocus, ClickTakesTheFocusBeforeMouseDown) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* box = new PictureBox(&window);
    box->setGeometry(0, 40, 100, 100);
    window.resize(120, 150);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    bool focusedAtDown = false;
    QObject::connect(box, &PictureBox::MouseDown,
                     [&] { focusedAtDown = box->hasFocus() && !edit->hasFocus(); });
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(focusedAtDown);
}

// ---- Zoom ----------------------------------------------------------------------------------

struct ZoomedPen {
    double zoom;
    int16_t pen;
    int rows; // logical rows a level line covers
};

void PrintTo(const ZoomedPen& c, std::ostream* out) {
    *out << "zoom " << c.zoom << " pen " << c.pen;
}

class ZoomedLines : public PictureBoxTest, public testing::WithParamInterface<ZoomedPen> {};

// Drawn afresh, not stretched: a level line covers whole rows, fully, at any zoom and ratio.
TEST_P(ZoomedLines, LevelLineCoversWholeRowsOfTheZoomedPen) {
    const ZoomedPen& c = GetParam();
    box.SetZoom(c.zoom);
    box.SetPenWidth(c.pen);
    box.Line(2.0f, 5.0f, 18.0f, 5.0f);
    const QImage image = box.BackingImage();
    const qreal ratio = image.devicePixelRatio();
    EXPECT_EQ(box.size(), QSize(200, 100) * c.zoom);
    EXPECT_EQ(image.size(), box.size() * ratio);

    int black = 0;
    int partial = 0;
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = image.pixelColor(x, y);
        if (colour == QColor(0, 0, 0))
            ++black;
        else if (colour != White)
            ++partial;
    }
    EXPECT_EQ(black, qRound(c.rows * ratio));
    EXPECT_EQ(partial, 0);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomedLines,
                         testing::Values(ZoomedPen{1.0, 1, 1}, ZoomedPen{1.5, 1, 2},
                                         ZoomedPen{2.0, 1, 2}, ZoomedPen{2.5, 1, 3},
                                         ZoomedPen{3.0, 1, 3}, ZoomedPen{1.5, 2, 3},
                                         ZoomedPen{2.5, 2, 5}));

class ZoomedBox : public PictureBoxTest, public testing::WithParamInterface<double> {};

TEST_P(ZoomedBox, MouseArrivesInTheSameUserUnits) {
    const double zoom = GetParam();
    box.SetZoom(zoom);
    MouseLog log(box);
    const QPointF at(50 * zoom, 20 * zoom);
    QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, {}, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(log.events, (std::vector<std::string>{"move 0 (5, 8)", "down 1 (5, 8)"}));
}

TEST_P(ZoomedBox, KeepsItsDefinedSizeInTwipsAndWidensByItsZoom) {
    const double zoom = GetParam();
    box.move(10, 20);
    box.SetZoom(zoom);
    EXPECT_EQ(box.geometry(), QRect(QPoint(10, 20) * zoom, QSize(200, 100) * zoom));
    EXPECT_EQ(box.OuterWidth(), 3000.0f);
    EXPECT_EQ(box.OuterHeight(), 1500.0f);
    EXPECT_EQ(box.ScaleWidth(), 20.0f);

    box.SetOuterWidth(4500.0f);
    EXPECT_EQ(box.geometry(), QRect(QPoint(10, 20) * zoom, QSize(300, 100) * zoom));
    EXPECT_EQ(box.OuterWidth(), 4500.0f);
    EXPECT_EQ(box.DefinedGeometry(), QRect(10, 20, 300, 100));

    box.SetZoom(1.0);
    EXPECT_EQ(box.geometry(), QRect(10, 20, 300, 100));
}

TEST_P(ZoomedBox, CircleGrowsWithTheZoom) {
    const double zoom = GetParam();
    box.SetZoom(zoom);
    box.SetFillStyle(view::FillSolid);
    box.SetFillColour(10);
    box.Circle(10.0f, 5.0f, 3.0f, 4); // 30 defined pixels round
    const QImage image = box.BackingImage();
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(x * zoom * ratio),
                                static_cast<int>(y * zoom * ratio));
    };
    EXPECT_EQ(at(100.5, 50.5), QColor(0, 255, 0));
    EXPECT_EQ(at(125.5, 50.5), QColor(0, 255, 0)) << "inside the outline";
    EXPECT_EQ(at(136.5, 50.5), White);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomedBox, testing::Values(1.0, 1.5, 2.0, 2.5));

// The focus shows as a frame along the edge, as wide as two defined pixels at the zoom; it is
// laid over the picture on the screen and is never part of the drawing.
struct FocusFrame {
    double zoom;
    int width; // pixels
};

class FocusedBox : public testing::TestWithParam<FocusFrame> {};

TEST_P(FocusedBox, ShowsAFrameOnlyWhileItHasTheFocus) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 0, 100, 20);
    auto* box = new PictureBox(&window);
    box->setGeometry(0, 30, 200, 100);
    box->SetZoom(GetParam().zoom);
    window.resize(420, 260);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QColor frame = box->palette().color(QPalette::Highlight);
    const int middle = box->height() / 2;
    const int width = GetParam().width;
    const auto edges = [&](const QImage& image) {
        QList<QColor> colours;
        for (int x : {0, width - 1, width, box->width() - 1 - width, box->width() - 1})
            colours << image.pixelColor(
                static_cast<int>((x + 0.5) * image.devicePixelRatio()),
                static_cast<int>((middle + 0.5) * image.devicePixelRatio()));
        return colours;
    };
    const QList<QColor> unfocused{White, White, White, White, White};
    const QList<QColor> focused{frame, frame, White, White, frame};

    other->setFocus();
    EXPECT_EQ(edges(box->grab().toImage()), unfocused);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(edges(box->grab().toImage()), focused);
    EXPECT_EQ(edges(box->BackingImage()), unfocused) << "the drawing has no frame";
    other->setFocus();
    EXPECT_EQ(edges(box->grab().toImage()), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Zoom, FocusedBox,
                         testing::Values(FocusFrame{1.0, 2}, FocusFrame{0.5, 1},
                                         FocusFrame{2.0, 4}),
                         [](const testing::TestParamInfo<FocusFrame>& row) {
                             return "Zoom" + std::to_string(static_cast<int>(row.param.zoom * 10));
                         });

} // namespace
