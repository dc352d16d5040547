// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the view and the graphs written in every format and read back, at the sizes
// asked for, and the printed page, portrait and landscape.

#include "pictures/picture.h"
#include "pictures/print_page.h"

#include "model/equations.h"
#include "view/palette16.h"

#include "window_scene.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using pictures::Format;
using pictures::Part;

QColor PaletteColour(int16_t index) {
    const view::Rgb rgb = view::Palette16[static_cast<std::size_t>(index)];
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The default helix at t = 2.35 s with its velocity, acceleration and labels shown, and the
// graphs' labels placed around their boxes as the window has them.
class Pictures : public testing::Test {
protected:
    Pictures() {
        model::Equations eq;
        model::SetDefaultEquations(eq);
        model::ComputeMotion(eq, *tables);
        scene = WindowScene(*tables);
        scene.sample = 47;
        scene.flags.bShowV = 1;
        scene.flags.bShowA = 1;
    }

    pictures::Drawing DrawingOf(Part part, QSize pixels) const {
        const QSize natural = pictures::NaturalSize(scene, part);
        pictures::Drawing d;
        d.logical = pictures::FillingSize(natural, pixels);
        d.pixels = pixels;
        d.draw = [this, part, logical = d.logical](QPainter& p) {
            pictures::DrawPart(p, scene, part, logical);
        };
        d.title = QStringLiteral("Pohybovnik");
        return d;
    }

    std::unique_ptr<model::MotionTables> tables = model::AllocateMotionTables();
    pictures::Scene scene;
};

int CountOf(const QImage& image, const QColor& colour) {
    int n = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) == colour.rgb()) ++n;
    return n;
}

// The columns that hold anything but white.
std::pair<int, int> InkedColumns(const QImage& image) {
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// A PDF rasterised at 96 dpi; a null image where pdftoppm is not installed.
QImage Rasterised(const QByteArray& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return {};
    QTemporaryDir dir;
    QFile in(dir.filePath(QStringLiteral("in.pdf")));
    if (!in.open(QIODevice::WriteOnly) || in.write(pdf) != pdf.size()) return {};
    in.close();
    QProcess run;
    run.start(tool,
              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
               QStringLiteral("-singlefile"), in.fileName(), dir.filePath(QStringLiteral("out"))});
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QImage image(dir.filePath(QStringLiteral("out.png")));
    EXPECT_FALSE(image.isNull()) << "pdftoppm made no picture";
    return image;
}

// Every text element of an SVG, and whether it holds a raster image.
struct SvgContent {
    QStringList texts;
    bool images = false;
};

SvgContent ReadSvg(const QByteArray& svg) {
    SvgContent content;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("image")) content.images = true;
        if (xml.name() == QLatin1String("text"))
            content.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

struct PartCase {
    const char* name;
    Part part;
    int16_t colour;        // a drawing colour the part must show
    const char* labels[2]; // texts it must hold
};

void PrintTo(const PartCase& c, std::ostream* out) {
    *out << c.name;
}

const PartCase PartCases[] = {
    {"View", Part::View, view::palette::DarkGreen, {"O", "z"}},
    {"Graph1", Part::Graph1, view::palette::Black, {"t (s)", "20.00"}},
    {"Graph2", Part::Graph2, view::palette::Black, {"z", "10.00"}},
    {"Graphs", Part::Graphs, view::palette::Black, {"x", "z"}},
};

class APart : public Pictures, public testing::WithParamInterface<PartCase> {};

// A PNG at twice the natural size: drawn at that size, on white, in the part's colours.
TEST_P(APart, AsPngAtTwiceItsSize) {
    const PartCase& c = GetParam();
    const QSize natural = pictures::NaturalSize(scene, c.part);
    const QByteArray png = pictures::Encode(Format::Png, DrawingOf(c.part, natural * 2));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), natural * 2);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_GT(CountOf(image, PaletteColour(c.colour)), 100);
}

// An SVG of shapes and real text, no raster image.
TEST_P(APart, AsSvgWithItsLabelsAsText) {
    const PartCase& c = GetParam();
    const QSize natural = pictures::NaturalSize(scene, c.part);
    const SvgContent svg = ReadSvg(pictures::Encode(Format::Svg, DrawingOf(c.part, natural)));
    EXPECT_FALSE(svg.images);
    for (const char* label : c.labels)
        EXPECT_TRUE(svg.texts.contains(QString::fromUtf8(label)))
            << label << " not in " << svg.texts.join(QLatin1Char('|')).toStdString();
}

// A PDF page of the natural size at 96 dpi, which draws as the picture does.
TEST_P(APart, AsPdfThatRasterises) {
    const PartCase& c = GetParam();
    const QSize natural = pictures::NaturalSize(scene, c.part);
    const QByteArray pdf = pictures::Encode(Format::Pdf, DrawingOf(c.part, natural));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "a raster image in the page";
    const QImage page = Rasterised(pdf);
    if (page.isNull()) GTEST_SKIP() << "no pdftoppm";
    // Points are whole, so the page may be a pixel larger.
    EXPECT_NEAR(page.width(), natural.width(), 1);
    EXPECT_NEAR(page.height(), natural.height(), 1);
    EXPECT_GT(CountOf(page, PaletteColour(c.colour)), 50);
}

INSTANTIATE_TEST_SUITE_P(Pictures, APart, testing::ValuesIn(PartCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The rows and columns that hold anything but white.
QRect Inked(const QImage& image) {
    QRect ink;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

struct MarginCase {
    const char* name;
    Part part;
    int scale;
};

void PrintTo(const MarginCase& c, std::ostream* out) {
    *out << c.name;
}

class LabelMargin : public Pictures, public testing::WithParamInterface<MarginCase> {};

// Nothing of a graph's labels reaches the edge of its PNG: the lower graph's top label,
// the right end of the time axis's "20.00" keep white around them.
TEST_P(LabelMargin, KeepsThePngsInkOffItsEdges) {
    const MarginCase& c = GetParam();
    const QSize pixels = pictures::NaturalSize(scene, c.part) * c.scale;
    const QImage image = pictures::Render(DrawingOf(c.part, pixels));
    ASSERT_EQ(image.size(), pixels);
    const QRect ink = Inked(image);
    const int margin = 4 * c.scale;
    EXPECT_GE(ink.left(), margin);
    EXPECT_GE(ink.top(), margin);
    EXPECT_LT(ink.right(), pixels.width() - margin);
    EXPECT_LT(ink.bottom(), pixels.height() - margin);
}

// An SVG's text starts where the picture's font starts it, in the face it names; set in
// that face every label keeps a margin inside the picture, and set in the wider face a
// viewer falls back on it still lies inside.
TEST_P(LabelMargin, KeepsTheSvgsTextInsideForItsFaceAndAWiderOne) {
    const MarginCase& c = GetParam();
    const QSize natural = pictures::NaturalSize(scene, c.part);
    const QByteArray svg = pictures::Encode(Format::Svg, DrawingOf(c.part, natural * c.scale));
    QXmlStreamReader xml(svg);
    QSizeF box;
    int texts = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            const QStringList view = a.value("viewBox").toString().split(QLatin1Char(' '));
            ASSERT_EQ(view.size(), 4);
            box = QSizeF(view[2].toDouble(), view[3].toDouble());
        }
        if (xml.name() != QLatin1String("text")) continue;
        const double x = a.value("x").toDouble();
        const double y = a.value("y").toDouble();
        QFont face(a.value("font-family").toString());
        face.setPixelSize(qRound(a.value("font-size").toDouble()));
        QFont fallback(QStringLiteral("DejaVu Sans"));
        fallback.setPixelSize(face.pixelSize());
        const QString text = xml.readElementText();
        const QFontMetricsF metrics(face);
        SCOPED_TRACE(text.toStdString());
        EXPECT_GE(x, 4.0);
        EXPECT_LE(x + metrics.horizontalAdvance(text), box.width() - 4.0);
        EXPECT_LE(x + QFontMetricsF(fallback).horizontalAdvance(text), box.width());
        EXPECT_GE(y - metrics.ascent(), 4.0);
        EXPECT_LE(y + metrics.descent(), box.height() - 4.0);
        ++texts;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(box, QSizeF(natural));
    EXPECT_GE(texts, c.part == Part::Graphs ? 12 : 6);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LabelMargin,
                         testing::Values(MarginCase{"Graph1", Part::Graph1, 1},
                                         MarginCase{"Graph2", Part::Graph2, 1},
                                         MarginCase{"Graphs", Part::Graphs, 1},
                                         MarginCase{"GraphsTwice", Part::Graphs, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

// A size of another shape is filled: a graph's box grows across with its labels kept at
// its sides, and the view shows more around the motion, which stays in the middle.
TEST_F(Pictures, ASizeOfAnotherShapeIsFilled) {
    for (const Part part : {Part::Graph1, Part::Graphs}) {
        const QImage image = pictures::Render(DrawingOf(part, QSize(1920, 1080)));
        ASSERT_EQ(image.size(), QSize(1920, 1080));
        const auto [first, last] = InkedColumns(image);
        EXPECT_LT(first, 200) << static_cast<int>(part);
        EXPECT_GT(last, 1720) << static_cast<int>(part);
    }
    const QImage view = pictures::Render(DrawingOf(Part::View, QSize(1920, 1080)));
    ASSERT_EQ(view.size(), QSize(1920, 1080));
    const auto [first, last] = InkedColumns(view);
    EXPECT_NEAR((first + last) / 2, 960, 150);
}

struct FillCase {
    QSize natural;
    QSize pixels;
    QSize logical;
};

TEST(FillingSize, KeepsTheNaturalSizeAndTakesTheShapeOfThePixels) {
    const FillCase cases[] = {
        {{293, 509}, {586, 1018}, {293, 509}},  // the same shape
        {{293, 509}, {1920, 1080}, {905, 509}}, // wider: more across
        {{333, 149}, {333, 600}, {333, 600}},   // taller: more down
        {{333, 149}, {100, 100}, {333, 333}},   // smaller: drawn smaller, square
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(pictures::FillingSize(c.natural, c.pixels), c.logical)
            << c.pixels.width() << "x" << c.pixels.height();
}

TEST(FormatOfName, TakesTheSuffixInAnyCase) {
    const std::pair<const char*, std::optional<Format>> cases[] = {
        {"a.png", Format::Png},  {"b.SVG", Format::Svg}, {"c.Pdf", Format::Pdf},
        {"d.gif", std::nullopt}, {"png", std::nullopt},  {"e.png.txt", std::nullopt},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(pictures::FormatOfName(QString::fromLatin1(name)), format) << name;
}

TEST_F(Pictures, ASizeNoImageCanHaveGivesNoFile) {
    EXPECT_TRUE(
        pictures::Encode(Format::Png, DrawingOf(Part::View, QSize(100000, 100000))).isEmpty());
    EXPECT_TRUE(pictures::Render(DrawingOf(Part::View, QSize(0, 10))).isNull());
}

TEST_F(Pictures, ACaptionWrapsToTheWidth) {
    const QString text = QStringLiteral("x(t) = 2.00 cos(0.00 t^2 + 1.00 t + 0.00)\nt = 2.35 s");
    const int wide = pictures::CaptionHeight(text, scene.font, 1000);
    const int narrow = pictures::CaptionHeight(text, scene.font, 120);
    EXPECT_GT(wide, 2 * QFontMetrics(scene.font).height());
    EXPECT_GT(narrow, wide);
}

class ThePage : public Pictures, public testing::WithParamInterface<QPageLayout::Orientation> {};

// One A4 page: the title at the top, the values at the foot, the view's axes between, and
// nothing drawn as a raster image.
TEST_P(ThePage, HoldsTheTextsTheViewAndTheGraphs) {
    pictures::Page page;
    page.title = QStringLiteral("Pohybovnik – pohyb bodu v prostoru");
    page.equations = QStringList{QStringLiteral("x(t) = 2.00 cos(0.00 t^2 + 1.00 t + 0.00)"),
                                 QStringLiteral("y(t) = 2.00 sin(0.00 t^2 + 1.00 t + 0.00)"),
                                 QStringLiteral("z(t) = (0.00 t^3 + 0.00 t^2 + 0.50 t + 0.00)")};
    page.valuesHeading = QStringLiteral("Okamžité hodnoty v čase t = 2.35 s");
    page.valueColumns = {{QStringLiteral("x = -0.02 m"), QStringLiteral("y = -2.00 m")},
                         {QStringLiteral("v = 4.03 m/s")}};
    page.scene = scene;
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), GetParam(), QMarginsF()));
        QPainter painter(&writer);
        pictures::DrawPage(painter, QSizeF(writer.width(), writer.height()), page);
    }
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    const QImage image = Rasterised(pdf);
    if (image.isNull()) GTEST_SKIP() << "no pdftoppm";
    const bool portrait = GetParam() == QPageLayout::Portrait;
    EXPECT_NEAR(image.width(), portrait ? 794 : 1123, 1);
    EXPECT_NEAR(image.height(), portrait ? 1123 : 794, 1);
    const int band = image.height() / 12;
    EXPECT_GT(CountOf(image.copy(0, 0, image.width(), band), Qt::black), 50) << "no title";
    EXPECT_GT(CountOf(image.copy(0, image.height() - band, image.width(), band), Qt::black), 50)
        << "no values";
    EXPECT_GT(CountOf(image, PaletteColour(view::palette::DarkGreen)), 100) << "no view";
}

INSTANTIATE_TEST_SUITE_P(Pictures, ThePage,
                         testing::Values(QPageLayout::Portrait, QPageLayout::Landscape),
                         [](const auto& test) {
                             return std::string(test.param == QPageLayout::Portrait ? "Portrait"
                                                                                    : "Landscape");
                         });

} // namespace
