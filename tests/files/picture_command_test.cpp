// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "pohybovnik --picture" as a script runs it, with no display: every part in every format,
// the sizes and times asked for, and every wrong argument or impossible file answered by one
// line and exit 1, with nothing left behind and an existing file untouched. Also --help and
// --version.

#include "files/equation_file.h"
#include "model/examples.h"

#include "file_test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <unistd.h>

namespace {

// Every run uses the C.UTF-8 locale and the built program, with a fresh temporary folder for each
// test.
class PictureCommand : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    // The folder as native bytes, for NamesIn.
    QByteArray Folder() const { return QFile::encodeName(dir_.path()); }
    RunResult Run(const QStringList& arguments,
                  const std::function<void(QProcess&)>& prepare = {}) const {
        return RunProgram(Program, arguments, QStringLiteral("C.UTF-8"), prepare);
    }
    QTemporaryDir dir_;
};

struct PartCase {
    const char* what;
    QSize natural;    // as the window shows it
    const char* text; // a text the SVG must hold
};

// Lets gtest name a failing case by its part instead of dumping its bytes.
void PrintTo(const PartCase& c, std::ostream* out) {
    *out << c.what;
}

// An empty QSize is invalid, so the natural size of the graph parts is not checked.
const PartCase PartCases[] = {
    {"view", {293, 509}, "z"},
    {"graph1", {}, "t (s)"},
    {"graph2", {}, "t (s)"},
    {"graphs", {}, "x"},
    {"window", {813, 546}, "Přepočítej"},
};

class EveryPart : public PictureCommand, public testing::WithParamInterface<PartCase> {};

TEST_P(EveryPart, IsWrittenInEveryFormat) {
    const PartCase& c = GetParam();
    const QString what = QString::fromLatin1(c.what);
    const QString png = Path("obrázek.png");
    const QString svg = Path("obrázek.svg");
    const QString pdf = Path("obrázek.pdf");
    // The format follows from the extension; each run must end with 0 and print nothing.
    for (const QString& out : {png, svg, pdf}) {
        const RunResult run = Run({QStringLiteral("--picture"), out, QStringLiteral("--what"), what,
                                   QStringLiteral("--time"), QStringLiteral("2,35")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    if (c.natural.isValid()) {
        EXPECT_EQ(image.size(), c.natural);
    }
    // Applies to every part, also to those whose exact size is not checked.
    EXPECT_GT(image.width(), 100);
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    // Each text element is trimmed, so c.text must match a whole element.
    const QStringList texts = SvgTexts(svgFile.readAll());
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << texts.join('|').toStdString();
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.readAll().startsWith("%PDF-"));

    // Drawn afresh at the size asked for, whatever its shape.
    const QString sized = Path("velký.png");
    const RunResult run = Run({QStringLiteral("--picture"), sized, QStringLiteral("--what"), what,
                               QStringLiteral("--size"), QStringLiteral("1600x900")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(image.load(sized, "PNG"));
    EXPECT_EQ(image.size(), QSize(1600, 900));
}

// Names each instance by its part, as in EveryPart.IsWrittenInEveryFormat/view.
INSTANTIATE_TEST_SUITE_P(PictureCommand, EveryPart, testing::ValuesIn(PartCases),
                         [](const auto& test) { return std::string(test.param.what); });

// The time moves the point: pictures at two times differ, and the same time gives the same
// picture.
TEST_F(PictureCommand, TheTimeIsTheOneAskedFor) {
    // Draws the default equations at the given time and loads the PNG.
    const auto picture = [&](const char* name, const char* time) {
        const QString out = Path(name);
        const RunResult run = Run({QStringLiteral("--picture"), out, QStringLiteral("--time"),
                                   QString::fromLatin1(time)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QImage(out);
    };
    const QImage start = picture("a.png", "0");
    const QImage later = picture("b.png", "7.5");
    // "7,5" with a comma must give the same time as "7.5".
    const QImage again = picture("c.png", "7,5");
    // QImage's == compares pixels, so the pictures at 0 and at 7.5 must differ somewhere.
    EXPECT_FALSE(start == later);
    EXPECT_TRUE(later == again);
}

TEST_F(PictureCommand, TheEquationsOfAFileAreDrawn) {
    const QString equations = Path("příklad.pohyb");
    QFile file(equations);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The equations of example 3, saved in the program's own file format.
    file.write(EquationFileBytes(model::Examples()[3].equations));
    file.close();
    // With no equation file the program draws its start-up equations.
    const RunResult helix = Run({QStringLiteral("--picture"), Path("a.png")});
    const RunResult example = Run({QStringLiteral("--picture"), Path("b.png"), equations});
    EXPECT_EQ(helix.exitCode, 0) << helix.err.toStdString();
    EXPECT_EQ(example.exitCode, 0) << example.err.toStdString();
    EXPECT_FALSE(QImage(Path("a.png")) == QImage(Path("b.png")));
}

struct WrongCase {
    const char* name;
    QStringList arguments; // OUT stands for the output's path
    // A piece of text the error line must contain.
    const char* mentions;
};

void PrintTo(const WrongCase& c, std::ostream* out) {
    *out << c.name;
}

// Every case must be refused with nothing written. OUT and DIR are replaced on each run; only
// obrázek.png, soubor, rovnice.png and the folder složka.png exist, so chybí, a.pohyb, b.pohyb and
// není.pohyb name nothing.
const WrongCase WrongCases[] = {
    {"UnknownOption", {"--picture", "OUT", "--colour"}, "--colour"},
    {"MissingValue", {"--picture"}, "--picture"},
    {"UnknownPart", {"--picture", "OUT", "--what", "table"}, "table"},
    {"SizeNotWxH", {"--picture", "OUT", "--size", "large"}, "large"},
    {"SizeZero", {"--picture", "OUT", "--size", "0x100"}, "0x100"},
    {"SizeTooLarge", {"--picture", "OUT", "--size", "8001x100"}, "8001x100"},
    {"TimeNotANumber", {"--picture", "OUT", "--time", "noon"}, "noon"},
    {"TimeAfterTheMotion", {"--picture", "OUT", "--time", "20.5"}, "20.5"},
    {"TimeBeforeTheMotion", {"--picture", "OUT", "--time", "-1"}, "-1"},
    {"UnknownFormat", {"--picture", "DIR/obrázek.gif"}, "obrázek.gif"},
    {"WithCsv", {"--picture", "OUT", "--csv", "DIR/a.csv"}, "--csv"},
    {"PartWithoutPicture", {"--what", "view"}, "--picture"},
    {"TwoEquationFiles", {"--picture", "OUT", "DIR/a.pohyb", "DIR/b.pohyb"}, "--picture"},
    {"MissingEquationFile", {"--picture", "OUT", "DIR/není.pohyb"}, "není.pohyb"},
    {"IntoAMissingFolder", {"--picture", "DIR/chybí/obrázek.png"}, "chybí"},
    {"UnderAFile", {"--picture", "DIR/soubor/obrázek.png"}, "soubor"},
    {"OntoAFolder", {"--picture", "DIR/složka.png"}, "složka.png"},
    {"OverTheEquations", {"--picture", "DIR/rovnice.png", "DIR/rovnice.png"}, "rovnice.png"},
};

class WrongPicture : public PictureCommand, public testing::WithParamInterface<WrongCase> {};

TEST_P(WrongPicture, IsOneLineAndLeavesEverythingAsItWas) {
    const WrongCase& c = GetParam();
    const QByteArray old = "starý obrázek\n";
    // obrázek.png is where OUT points, soubor is a plain file that UnderAFile treats as a folder,
    // and rovnice.png is both the equation file and the output in OverTheEquations.
    for (const char* name : {"obrázek.png", "soubor", "rovnice.png"}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    ASSERT_TRUE(QDir().mkdir(Path("složka.png")));
    // Names before the run, so a temporary file left behind or a file removed shows up as a
    // difference.
    const QByteArrayList before = NamesIn(Folder());
    QStringList arguments;
    // Taken by value so the replacements leave the case table unchanged.
    for (QString argument : c.arguments) {
        argument.replace(QStringLiteral("OUT"), Path("obrázek.png"));
        argument.replace(QStringLiteral("DIR"), dir_.path());
        arguments << argument;
    }
    const RunResult run = Run(arguments);
    ExpectOneErrorLine(run);
    // Compared as text, since both the message and the names hold Czech letters.
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.mentions)))
        << run.err.toStdString();
    EXPECT_EQ(NamesIn(Folder()), before);
    for (const char* name : {"obrázek.png", "soubor", "rovnice.png"}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(PictureCommand, WrongPicture, testing::ValuesIn(WrongCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The disk fills up part-way through the picture, or at its last byte: the old file stays.
TEST_F(PictureCommand, AFullDiskKeepsTheOldFile) {
    // For each format, a normal run gives the full size and the file is then replaced by a short
    // old content; two limited runs must then keep that content.
    for (const char* name : {"obrázek.png", "obrázek.svg", "obrázek.pdf"}) {
        SCOPED_TRACE(name);
        const QString out = Path(name);
        const RunResult first = Run({QStringLiteral("--picture"), out});
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        const qint64 size = QFileInfo(out).size();
        // Over 64 bytes, so the 64-byte limit cuts inside the picture.
        ASSERT_GT(size, 64);
        const QByteArray old = "starý obrázek\n";
        {
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const QByteArrayList before = NamesIn(Folder());
        // 64 cuts the write early; size - 1 lets all but the last byte through, e.g. 4999 bytes of
        // a 5000-byte picture. SIGXFSZ keeps its default action, so the run passes only if the
        // program stops the signal from ending it and reports the failure as one line.
        for (const rlim_t limit : {rlim_t{64}, static_cast<rlim_t>(size - 1)}) {
            const RunResult run = Run({QStringLiteral("--picture"), out}, [limit](QProcess& p) {
                LimitFileSize(p, limit, FileSizeSignal::Default);
            });
            ExpectOneErrorLine(run);
            // The Czech message for a file larger than the system allows.
            EXPECT_TRUE(
                run.err.endsWith("nelze uložit: soubor by byl větší, než systém dovoluje.\n"))
                << run.err.toStdString();
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), old);
            // No temporary file is left in the folder.
            EXPECT_EQ(NamesIn(Folder()), before);
        }
    }
}

// A name that is not UTF-8 is written byte for byte, also after "--" for the equations.
TEST_F(PictureCommand, NamesAreTakenByteForByte) {
    // The 0xff byte makes the name invalid UTF-8, and the leading '-' makes it read as an option
    // unless it comes after "--".
    WriteNative(Folder() + "/-rovnice\xff.pohyb",
                EquationFileBytes(model::Examples()[3].equations));
    // printf produces the raw bytes of the names inside the shell, so they reach the program
    // without passing through a QString.
    const RunResult run = RunShell(
        Program,
        R"sh("$POHYBOVNIK" --picture "$(printf 'obr\351zek.png')" -- "$(printf -- '-rovnice\377.pohyb')")sh",
        dir_.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Sorted by byte: '-' comes before 'o'.
    EXPECT_EQ(NamesIn(Folder()), (QByteArrayList{"-rovnice\xff.pohyb", "obr\xe9zek.png"}));
    EXPECT_FALSE(QImage::fromData(ReadNative(Folder() + "/obr\xe9zek.png"), "PNG").isNull());
    // Qt's removal of the folder cannot name them.
    for (const QByteArray& name : NamesIn(Folder()))
        ::unlink((Folder() + '/' + name).constData());
}

TEST_F(PictureCommand, HelpAndVersionGoToStandardOutput) {
    const RunResult help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    // Every option must appear in the help text.
    for (const char* option :
         {"--csv", "--picture", "--what", "--size", "--time", "--help", "--version", "--"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const RunResult shortHelp = Run({QStringLiteral("-h")});
    EXPECT_EQ(shortHelp.exitCode, 0);
    // -h gives the same text as --help.
    EXPECT_EQ(shortHelp.out, help.out);

    const RunResult version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.err.isEmpty());
    // POHYBOVNIK_VERSION is a string literal joined to "pohybovnik " at compile time.
    EXPECT_EQ(version.out, QByteArray("pohybovnik " POHYBOVNIK_VERSION "\n"));
}

} // namespace
