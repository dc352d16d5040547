// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painter surfaces on images, pages and a device that records what reaches it, with Qt GUI
// alone: no widget exists in this program.

#include "painter/painter_surface.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextItem>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace {

const QColor White(255, 255, 255);
const QColor DarkRed(128, 0, 0);

// 200 x 100 pixels, 20 units across and 10 down with y growing upward.
void SetUpScale(view::Surface& s) {
    s.SetScaleLeft(0.0f);
    s.SetScaleTop(10.0f);
    s.SetScaleWidth(20.0f);
    s.SetScaleHeight(-10.0f);
}

// A bit of everything, some of it far out of the view.
void DrawMixed(view::Surface& s) {
    s.Cls();
    SetUpScale(s);
    s.Line(2.0f, 8.0f, 18.0f, 8.0f, 4);
    s.Line(-1e30f, -1e30f, 1e30f, 1e30f);
    s.SetPenStyle(view::PenDashed);
    s.Line(1.0f, 1.0f, 1.0f, 9.0f, 2);
    s.SetPenStyle(view::PenSolid);
    s.SetFillStyle(view::FillSolid);
    s.SetFillColour(10);
    s.Circle(10.0f, 5.0f, 2.0f, 4);
    s.Circle(10.0f + 1e6f, 5.0f, 1e6f, 4);
    s.SetCurrentX(5.0f);
    s.SetCurrentY(5.0f);
    s.Print("Ahoj");
}

// The colour in the middle of logical pixel (x, y), whatever the device ratio.
QColor At(const QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((x + 0.5) * ratio),
                            static_cast<int>((y + 0.5) * ratio));
}

struct ImageRatio {
    qreal ratio;
    int lineRow; // the first device row of the line drawn 0.4 pixel below row 50
};

void PrintTo(const ImageRatio& c, std::ostream* os) {
    *os << "ratio " << c.ratio;
}

class OnAnImage : public testing::TestWithParam<ImageRatio> {
protected:
    OnAnImage() {
        image.setDevicePixelRatio(GetParam().ratio);
        image.fill(Qt::black);
    }
    QImage image{QSize(200, 100) * GetParam().ratio, QImage::Format_RGB32};
};

// Until the coordinate system is set it is in twips. A level line of one pixel is moved
// onto whole device pixels of the image's ratio, and Cls whitens the area given, however
// large the device.
TEST_P(OnAnImage, DrawsInTwipsOnDevicePixels) {
    QPainter painter(&image);
    PainterSurface surface(painter, QSize(150, 100));
    EXPECT_EQ(surface.OuterWidth(), 2250.0f);
    EXPECT_EQ(surface.OuterHeight(), 1500.0f);
    EXPECT_EQ(surface.ScaleWidth(), 2250.0f);
    surface.Cls();
    surface.Line(150.0f, 756.0f, 2100.0f, 756.0f, 4);

    const auto [ratio, row] = GetParam();
    const int thick = static_cast<int>(ratio);
    for (int x = 10; x < 140; x += 9) {
        const int column = static_cast<int>(x * ratio);
        for (int y = row; y < row + thick; ++y)
            EXPECT_EQ(image.pixelColor(column, y), DarkRed) << x << ", " << y;
        EXPECT_EQ(image.pixelColor(column, row - 1), White) << x;
        EXPECT_EQ(image.pixelColor(column, row + thick), White) << x;
    }
    EXPECT_EQ(At(image, 160, 50), QColor(Qt::black)) << "beyond the area";
}

// A narrower outer width narrows the area drawn on and the twips system with it.
TEST_P(OnAnImage, OuterWidthBoundsTheArea) {
    QPainter painter(&image);
    PainterSurface surface(painter, QSize(200, 100));
    surface.Cls();
    surface.SetOuterWidth(1500.0f);
    EXPECT_EQ(surface.OuterWidth(), 1500.0f);
    EXPECT_EQ(surface.ScaleWidth(), 1500.0f);
    surface.Line(0.0f, 750.0f, 1e6f, 750.0f, 4);
    EXPECT_EQ(At(image, 90, 50), DarkRed);
    EXPECT_EQ(At(image, 150, 50), White);
}

INSTANTIATE_TEST_SUITE_P(Ratios, OnAnImage,
                         testing::Values(ImageRatio{1.0, 50}, ImageRatio{2.0, 101}));

// Takes note of what reaches a device, as a vector device would get it.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawLines(const QLineF* l, int count) override { lines.insert(lines.end(), l, l + count); }
    void drawEllipse(const QRectF& r) override { ellipses.push_back(r); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        polygonPoints.insert(polygonPoints.end(), points, points + count);
    }
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        texts.push_back(item.text());
    }
    void drawRects(const QRectF* r, int count) override { rects.insert(rects.end(), r, r + count); }
    void drawPath(const QPainterPath&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++pictures;
    }

    std::vector<QLineF> lines;
    std::vector<QRectF> ellipses;
    std::vector<QPointF> polygonPoints;
    std::vector<QString> texts;
    std::vector<QRectF> rects;
    int pictures = 0;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return 200;
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
            return 53;
        case PdmHeightMM:
            return 26;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }
};

// Lines reach the device as lines, through pixel centres and clipped to the area and its
// margin; circles as ellipses, text as text, and nothing as a picture.
TEST(OnAVectorDevice, GetsShapesClippedToTheArea) {
    RecordingDevice device;
    {
        QPainter painter(&device);
        PainterSurface surface(painter, QSize(200, 100));
        DrawMixed(surface);
    }
    const RecordingEngine& e = device.engine;
    EXPECT_EQ(e.pictures, 0);
    ASSERT_FALSE(e.rects.empty());
    EXPECT_EQ(e.rects.front(), QRectF(0.0, 0.0, 200.0, 100.0)) << "Cls";
    ASSERT_EQ(e.lines.size(), 3u);
    EXPECT_EQ(e.lines[0], QLineF(20.5, 20.5, 180.5, 20.5));
    for (const QLineF& l : e.lines)
        for (const QPointF& p : {l.p1(), l.p2()}) {
            EXPECT_GE(p.x(), -3.0);
            EXPECT_LE(p.x(), 204.0);
            EXPECT_GE(p.y(), -3.0);
            EXPECT_LE(p.y(), 104.0);
        }
    ASSERT_FALSE(e.ellipses.empty());
    EXPECT_EQ(e.ellipses.front().center(), QPointF(100.5, 50.5));
    // Its centre is 10^6 pixels away; what reaches the device stays near the area.
    EXPECT_FALSE(e.polygonPoints.empty()) << "the visible part of the huge disc";
    for (const QPointF& p : e.polygonPoints)
        EXPECT_LT(QLineF(QPointF(100.0, 50.0), p).length(), 2000.0) << p.x() << ", " << p.y();
    EXPECT_EQ(e.texts, std::vector<QString>{QStringLiteral("Ahoj")});
}

// The streams of a PDF that Qt compressed, page contents among them, uncompressed.
QByteArray Uncompressed(const QByteArray& pdf) {
    QByteArray all;
    const QByteArray open = "stream\n";
    for (qsizetype at = pdf.indexOf(open); at >= 0; at = pdf.indexOf(open, at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
        const qsizetype from = at + open.size();
        const qsizetype end = pdf.indexOf("endstream", from);
        if (end < 0) break;
        if (pdf.at(from) != '\x78') continue; // not zlib's
        // qUncompress wants the size ahead of zlib's data, and takes a guess.
        all += qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(from, end - from));
    }
    return all;
}

TEST(OnAPdfPage, IsVectorGraphics) {
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setResolution(96);
        QPainter painter(&writer);
        PainterSurface surface(painter, QSize(200, 100));
        DrawMixed(surface);
    }
    EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "drawn through a picture";

    const QString page = QString::fromLatin1(Uncompressed(pdf));
    const QRegularExpression firstLine(
        QStringLiteral(R"(20\.50*\s+20\.50*\s+m\s+180\.50*\s+20\.50*\s+l\s)"));
    EXPECT_TRUE(page.contains(firstLine)) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral(" Do"))) << "a picture painted";
}

} // namespace

int main(int argc, char** argv) {
    // Test discovery runs this at build time, where there may be no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
