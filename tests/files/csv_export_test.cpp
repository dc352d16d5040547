// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/csv_export.h"

#include "model/equations.h"
#include "model/motion.h"

#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Matches the fifteen names in HeaderText; every data line must split into exactly this many
// cells, empty ones included.
constexpr int ColumnCount = 15;
// Written with commas; the header test swaps each comma for the locale's separator before
// comparing, so one text serves every locale.
constexpr char HeaderText[] = "t (s),x (m),y (m),z (m),v_x (m/s),v_y (m/s),v_z (m/s),v (m/s),"
                              "a_x (m/s^2),a_y (m/s^2),a_z (m/s^2),a (m/s^2),a_t (m/s^2),"
                              "a_n (m/s^2),rho (m)";

// A decimal-comma locale, which Locales pairs with the ';' separator.
QLocale Czech() {
    return QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

// Heap-allocates the tables, fills them from the equations, and hands ownership to the caller.
std::unique_ptr<model::MotionTables> Computed(const model::Equations& eq) {
    std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    return tab;
}

// The default equations; the tests below rely on their r = (2, 0, 0) at t = 0, their x velocity of
// −0 there, a normal acceleration of 8 and a radius near 2.03.
model::Equations Helix() {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    return eq;
}

// Curved phases and a slow exponential in every coordinate, all small enough to stay in range.
model::Equations EveryFactorOn() {
    model::Equations eq;
    for (int j = 0; j < model::CoordCount; ++j) {
        // Scales the coefficients per coordinate so x, y and z differ: s is 1 for x, 1.37 for y
        // and 1.74 for z.
        const float s = 1.0f + 0.37f * static_cast<float>(j);
        eq.Coef[j] = {0.004f * s, -0.05f * s, 0.6f,       1.5f + 0.1f * s, 1.1f * s,
                      0.8f / s,   0.3f,       0.9f,       0.45f * s,       -0.7f,
                      1.3f,       0.04f / s,  0.013f * s, -0.009f * s};
        eq.bFactorOn[j].fill(model::FlagOn);
    }
    return eq;
}

// x = 100·e^(100t) leaves the single range within the first second; a straight motion, so
// no sample has a curvature.
model::Equations RunawayAlongX() {
    model::Equations eq;
    // Coefficients 10 and 11 of x, with only the exponential factor switched on, give the
    // 100·e^(100t) described above.
    eq.Coef[0][10] = 100.0f;
    eq.Coef[0][11] = 100.0f;
    eq.bFactorOn[0][model::FactorExp] = model::FlagOn;
    return eq;
}

// x = -t² + 40t: moving forward while slowing down until it stops at t = 20.
model::Equations BrakingAlongX() {
    model::Equations eq;
    // With only the polynomial factor on, v = −2t + 40, which falls to 0 at t = 20, while the
    // acceleration stays −2 throughout.
    eq.Coef[0][1] = -1.0f;
    eq.Coef[0][2] = 40.0f;
    eq.bFactorOn[0][model::FactorPoly] = model::FlagOn;
    return eq;
}

// What each cell must read back as: the stored singles, a_t and a_n derived from the stored
// vectors in double and rounded once, nothing for a missing curvature or an unusable sample.
std::vector<std::optional<float>> ExpectedRow(const model::MotionTables& tab, int i) {
    // Every entry starts empty; an empty entry means the exported cell must be empty too.
    std::vector<std::optional<float>> row(ColumnCount);
    row[0] = tab.TimeTab[i];
    // An out-of-range sample keeps only its time; the other fourteen cells stay empty.
    if (tab.bOutOfRangeTab[i] != 0) return row;
    double along = 0.0;
    double normal = 0.0;
    for (int j = 0; j < 3; ++j) {
        row[1 + j] = tab.PosTab[j][i];
        row[4 + j] = tab.VelTab[j][i];
        row[8 + j] = tab.AccTab[j][i];
        // Signed projection of the tangential vector on the tangent, so braking gives a negative
        // a_t: for BrakingAlongX, (−2, 0, 0)·(1, 0, 0) = −2, as column 12 expects.
        along += static_cast<double>(tab.AccTanTab[j][i]) * tab.TangentTab[j][i];
        // Sum of squares of the normal vector; its square root below is the unsigned a_n.
        normal += static_cast<double>(tab.AccNormTab[j][i]) * tab.AccNormTab[j][i];
    }
    row[7] = tab.SpeedTab[i];
    row[11] = tab.AccMagTab[i];
    if (tab.SpeedTab[i] > 0.0f) { // at rest the direction, and so a_t and a_n, has no value
        row[12] = static_cast<float>(along);
        row[13] = static_cast<float>(std::sqrt(normal));
    }
    // RadiusTab holds −1 for a straight stretch and 0 at rest, and both must give an empty cell.
    if (tab.RadiusTab[i] > 0.0f) row[14] = tab.RadiusTab[i];
    return row;
}

uint32_t Bits(float value) {
    // Comparing bit patterns tells −0 from +0, which == on floats cannot.
    return std::bit_cast<uint32_t>(value);
}

// The text cut into lines and cells; every line must end with "\n" alone.
std::vector<QStringList> Cells(const QByteArray& csv, QChar separator) {
    // A '\r' anywhere would mean CRLF line ends, which the export must not write.
    EXPECT_FALSE(csv.contains('\r'));
    EXPECT_TRUE(csv.endsWith('\n'));
    const QString text = QString::fromUtf8(csv);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The split leaves one empty string after the final newline; dropping it leaves the header
    // plus one entry per sample.
    lines.removeLast(); // after the final "\n"
    std::vector<QStringList> cells;
    for (const QString& line : lines)
        cells.push_back(line.split(separator));
    return cells;
}

// A number as this locale writes it: optional minus, digits, the locale's separator, an
// exponent "e±dd", never a group separator.
QRegularExpression NumberShape(QChar decimal) {
    // Capture 1 holds the integer digits, capture 2 the fraction digits, capture 3 the signed
    // exponent; ExpectShortest rebuilds the value from them.
    static const QString pattern = QStringLiteral("^-?(\\d+)(?:%1(\\d+))?(?:e([+-]\\d{2,3}))?$");
    // Escaped because an unescaped '.' would match any character.
    return QRegularExpression(pattern.arg(QRegularExpression::escape(QString(decimal))));
}

float ReadSingle(const std::string& text) {
    float value = 0.0f;
    // from_chars ignores the locale and rounds to the nearest single; the whole text must be
    // consumed, or the parse counts as failed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// No number of fewer significant digits reads back as value: those nearest to it, one
// digit shorter than the cell's, all miss it.
void ExpectShortest(const QString& cell, const QRegularExpressionMatch& match, float value) {
    // E.g. "12.5" gives digits "125" and exponent 0 + 2 = 2, so the value is 0.125 × 10^2.
    QString digits = match.captured(1) + match.captured(2);
    const int exponent = match.captured(3).toInt() + static_cast<int>(match.captured(1).size());
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == QLatin1Char('0'))
        ++lead;
    // E.g. "0.05" gives digits "005" and exponent 1; two leading zeros make point −1 and leave
    // digits "5".
    const int point = exponent - static_cast<int>(lead); // the value is 0.DIGITS × 10^point
    digits = digits.mid(lead);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const int n = static_cast<int>(digits.size());
    // A single significant digit, as in "5" or "0", cannot be shortened.
    if (n <= 1) return;
    // Dropping the last digit truncates toward zero, so shorter and shorter + 1 are the two
    // (n−1)-digit numbers around the value: "12.5" gives candidates 12e0 and 13e0, and neither
    // reads back as 12.5.
    const long long shorter = digits.left(n - 1).toLongLong();
    const std::string sign = cell.startsWith(QLatin1Char('-')) ? "-" : "";
    for (const long long candidate : {shorter, shorter + 1}) {
        const std::string text =
            sign + std::to_string(candidate) + 'e' + std::to_string(point - (n - 1));
        EXPECT_NE(Bits(ReadSingle(text)), Bits(value))
            << cell.toStdString() << " has a shorter form " << text;
    }
}

void ExpectShortestNumber(const QString& cell, const QRegularExpression& shape, float value) {
    const QRegularExpressionMatch match = shape.match(cell);
    // Only returns from this helper on failure; the caller goes on with the next cell.
    ASSERT_TRUE(match.hasMatch()) << cell.toStdString();
    ExpectShortest(cell, match, value);
}

// Reads the whole text back by the locale's rules and compares every cell with the tables,
// bit for bit.
void ExpectReadsBackExactly(const QByteArray& csv, const model::MotionTables& tab,
                            const QLocale& locale, QChar separator) {
    // Only ',' or '.' is expected as the decimal separator; the Czech and German locales give ','.
    const QChar decimal =
        locale.decimalPoint().at(0) == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
    const QRegularExpression shape = NumberShape(decimal);
    const std::vector<QStringList> cells = Cells(csv, separator);
    // Header plus one line per sample; anything else makes the indexing below meaningless, hence
    // ASSERT.
    ASSERT_EQ(cells.size(), static_cast<size_t>(model::SampleCount + 1));
    for (int i = 0; i < model::SampleCount; ++i) {
        const QStringList& line = cells[static_cast<size_t>(i) + 1];
        ASSERT_EQ(line.size(), ColumnCount) << "sample " << i;
        const std::vector<std::optional<float>> expected = ExpectedRow(tab, i);
        for (int k = 0; k < ColumnCount; ++k) {
            const QString& cell = line[k];
            const std::string where = "sample " + std::to_string(i) + ", column " +
                                      std::to_string(k) + ": \"" + cell.toStdString() + "\"";
            if (!expected[static_cast<size_t>(k)]) {
                EXPECT_TRUE(cell.isEmpty()) << where;
                continue;
            }
            bool ok = false;
            // Through double: toFloat refuses the nine-digit neighbour of the largest single.
            const float read = static_cast<float>(locale.toDouble(cell, &ok));
            ASSERT_TRUE(ok) << where;
            EXPECT_EQ(Bits(read), Bits(*expected[static_cast<size_t>(k)])) << where;
            // Checks the read value, not the expected one, so a wrong value is reported once by
            // the bit comparison above and still gets its shape checked.
            ExpectShortestNumber(cell, shape, read);
        }
    }
}

struct LocaleCase {
    const char* name;
    QLocale locale;
    char separator;
};

std::vector<LocaleCase> Locales() {
    // The decimal-comma locales get ';' so a decimal comma cannot split a cell in two.
    return {{"C", QLocale::c(), ','},
            {"Czech", Czech(), ';'},
            {"German", QLocale(QLocale::German, QLocale::Germany), ';'},
            {"English", QLocale(QLocale::English, QLocale::UnitedStates), ','}};
}

TEST(MotionCsvTest, HeaderAndFirstSamplesAreWrittenAsDocumented) {
    const std::unique_ptr<model::MotionTables> tab = Computed(Helix());
    for (const LocaleCase& c : Locales()) {
        SCOPED_TRACE(c.name);
        const QByteArray csv = MotionCsv(*tab, c.locale);
        QByteArray header = HeaderText;
        // Puts each locale's separator between the header's names.
        header.replace(',', c.separator);
        ASSERT_TRUE(csv.startsWith(header + '\n')) << csv.left(80).toStdString();
        // Sample 0 is r = (2, 0, 0) at t = 0; sample 1 is at the single nearest 0.05, which
        // no other single is nearer to.
        const QList<QByteArray> lines = csv.split('\n');
        // Time 0 and x = 2 in their shortest forms, with no ".0" after them.
        EXPECT_TRUE(lines[1].startsWith(QByteArray("0") + c.separator + "2" + c.separator));
        // The second sample's time, 0.05, in the locale's own decimal form.
        const QByteArray t1 = c.separator == ';' ? "0,05;" : "0.05,";
        EXPECT_TRUE(lines[2].startsWith(t1)) << lines[2].toStdString();
        // One newline ends each line: the header plus SampleCount samples.
        EXPECT_EQ(csv.count('\n'), model::SampleCount + 1);
        // Plain ASCII, so UTF-8 with no byte-order mark.
        for (const char byte : csv)
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80u);
    }
}

struct EquationCase {
    const char* name;
    model::Equations (*equations)();
};
// Google Test calls this to print a parameter, so failure messages name the equations instead of
// dumping the struct's bytes.
void PrintTo(const EquationCase& c, std::ostream* out) {
    *out << c.name;
}

class MotionCsvRoundTrip : public testing::TestWithParam<EquationCase> {};

TEST_P(MotionCsvRoundTrip, EveryCellReadsBackAsTheStoredSingle) {
    const std::unique_ptr<model::MotionTables> tab = Computed(GetParam().equations());
    for (const LocaleCase& c : Locales()) {
        SCOPED_TRACE(c.name);
        ExpectReadsBackExactly(MotionCsv(*tab, c.locale), *tab, c.locale, QLatin1Char(c.separator));
    }
}

INSTANTIATE_TEST_SUITE_P(Equations, MotionCsvRoundTrip,
                         testing::Values(EquationCase{"Helix", Helix},
                                         EquationCase{"EveryFactorOn", EveryFactorOn},
                                         EquationCase{"RunawayAlongX", RunawayAlongX},
                                         EquationCase{"BrakingAlongX", BrakingAlongX}),
                         [](const testing::TestParamInfo<EquationCase>& test) {
                             // Gives each instance a readable suffix such as "/Helix"; the names
                             // contain only letters, as generated test names require.
                             return std::string(test.param.name);
                         });

TEST(MotionCsvTest, OutOfRangeSampleKeepsOnlyItsTime) {
    const std::unique_ptr<model::MotionTables> tab = Computed(RunawayAlongX());
    const std::vector<QStringList> cells = Cells(MotionCsv(*tab, Czech()), QLatin1Char(';'));
    int outOfRange = 0;
    for (int i = 0; i < model::SampleCount; ++i) {
        const QStringList& line = cells[static_cast<size_t>(i) + 1];
        ASSERT_EQ(line.size(), ColumnCount);
        if (tab->bOutOfRangeTab[i] == 0) continue;
        ++outOfRange;
        // The time is read back by the Czech rules, because its cell uses a decimal comma.
        EXPECT_EQ(Bits(static_cast<float>(Czech().toDouble(line[0]))), Bits(tab->TimeTab[i])) << i;
        // Joining the other fourteen cells yields empty text only when every one of them is empty.
        EXPECT_EQ(line.mid(1).join(QString()), QString()) << i;
    }
    // The case must really leave the range, and not from the very start.
    EXPECT_GT(outOfRange, 0);
    // Sample 0 must lie in range, so the case covers both kinds of line in one export.
    EXPECT_EQ(tab->bOutOfRangeTab[0], 0);
}

TEST(MotionCsvTest, TangentialAccelerationIsSignedAndRadiusEmptyWithoutCurvature) {
    // Straight motion slowing down: a_t = -2 along the tangent, no normal part, no radius;
    // at t = 20 the point stands still, so there is no direction and neither a_t nor a_n.
    const std::unique_ptr<model::MotionTables> tab = Computed(BrakingAlongX());
    // Sample 1 is straight motion, stored as −1, and sample SampleMax is at rest, stored as 0;
    // neither may produce a radius cell.
    ASSERT_EQ(tab->RadiusTab[1], -1.0f);
    ASSERT_EQ(tab->RadiusTab[model::SampleMax], 0.0f);
    const std::vector<QStringList> cells = Cells(MotionCsv(*tab, QLocale::c()), QLatin1Char(','));
    for (int i = 0; i < model::SampleCount; ++i) {
        const QStringList& line = cells[static_cast<size_t>(i) + 1];
        ASSERT_EQ(line.size(), ColumnCount);
        // Only sample SampleMax stands still, since v = −2·20 + 40 = 0 there.
        const bool moving = i < model::SampleMax;
        // "-2" exactly, the shortest form, with no ".0" after it.
        EXPECT_EQ(line[12], moving ? QStringLiteral("-2") : QString()) << i;
        EXPECT_EQ(line[13], moving ? QStringLiteral("0") : QString()) << i;
        EXPECT_EQ(line[14], QString()) << i;
    }
}

TEST(MotionCsvTest, NegativeZeroIsWrittenAsZero) {
    // The helix's x velocity at t = 0 is −0 (−2·2·sin 0); cells set to −0 by hand too.
    std::unique_ptr<model::MotionTables> tab = Computed(Helix());
    // y of sample 3, which is column 2 of cells[4], since cells[0] is the header.
    tab->PosTab[1][3] = -0.0f;
    // a_z of sample 3, which is column 10 of the same line.
    tab->AccTab[2][3] = -0.0f;
    const std::vector<QStringList> cells = Cells(MotionCsv(*tab, QLocale::c()), QLatin1Char(','));
    // From 1 to SampleCount covers the data lines and skips the header.
    for (int i = 1; i <= model::SampleCount; ++i)
        for (const QString& cell : cells[static_cast<size_t>(i)])
            ASSERT_FALSE(cell.startsWith(QLatin1String("-0")) && cell.size() == 2) << i;
    EXPECT_EQ(cells[4][2], QStringLiteral("0"));
    EXPECT_EQ(cells[4][10], QStringLiteral("0"));
}

TEST(MotionCsvTest, HelixHasNoTangentialAndAConstantNormalAcceleration) {
    const std::unique_ptr<model::MotionTables> tab = Computed(Helix());
    const std::vector<QStringList> cells = Cells(MotionCsv(*tab, QLocale::c()), QLatin1Char(','));
    for (int i = 0; i < model::SampleCount; ++i) {
        const QStringList& line = cells[static_cast<size_t>(i) + 1];
        ASSERT_EQ(line.size(), ColumnCount);
        EXPECT_NEAR(line[12].toDouble(), 0.0, 1e-2) << i;
        EXPECT_NEAR(line[13].toDouble(), 8.0, 1e-2) << i;
        // 2.03125, that is a speed squared of 16.25 over the normal acceleration of 8.
        EXPECT_NEAR(line[14].toDouble(), 16.25 / 8.0, 1e-2) << i;
    }
}

// Each test works in a folder of its own.
class CsvFileTest : public testing::Test {
protected:
    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // If the open fails, the failure is recorded and an empty array is returned, so the comparison
    // that follows fails too.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    // ASSERT inside a void helper stops only this helper; the test goes on.
    static void Write(const QString& path, const QByteArray& data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(data), data.size());
    }
    QTemporaryDir dir_;
};

TEST_F(CsvFileTest, SaveReplacesAnExistingFileWhole) {
    const std::unique_ptr<model::MotionTables> tab = Computed(Helix());
    const QString path = Path(QStringLiteral("pohyb.csv"));
    // A pre-existing file much longer than the CSV, so any leftover tail of the old bytes would
    // show in the comparison.
    Write(path, QByteArray(300000, 'x'));
    QString error;
    ASSERT_TRUE(WriteMotionCsv(path, *tab, Czech(), &error)) << error.toStdString();
    EXPECT_EQ(Read(path), MotionCsv(*tab, Czech()));
    // A successful save leaves the error text empty.
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(CsvFileTest, FailedSaveLeavesWhatIsThereAndNamesTheFile) {
    const std::unique_ptr<model::MotionTables> tab = Computed(Helix());
    // Permissions do not stop root, so the places are impossible by their kind: under a
    // regular file, and a folder in the place of the file.
    const QString plain = Path(QStringLiteral("obyčejný soubor"));
    Write(plain, "keep me\n");
    const QString folder = Path(QStringLiteral("složka.csv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    Write(folder + QStringLiteral("/uvnitř.txt"), "inside\n");

    struct Case {
        const char* name;
        QString path;
    };
    // Both paths fail by their kind whatever the permissions: nothing can be created beneath a
    // regular file, and a folder cannot be overwritten as a file.
    const Case cases[] = {{"UnderAFile", plain + QStringLiteral("/pohyb.csv")},
                          {"FolderInItsPlace", folder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(WriteMotionCsv(c.path, *tab, QLocale::c(), &error));
        // The message must name the path in the platform's native form.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.path))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("nelze uložit"))) << error.toStdString();
        // A null error pointer must be accepted and still give false.
        EXPECT_FALSE(WriteMotionCsv(c.path, *tab, QLocale::c(), nullptr));
    }
    EXPECT_EQ(Read(plain), QByteArray("keep me\n"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("uvnitř.txt")});
    // Only the plain file and the folder made above may remain in the test folder.
    EXPECT_EQ(
        QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
        2)
        << "no temporary file is left behind";
}

RunResult RunCommand(const QStringList& arguments, const QString& localeName) {
    // Runs the built program with the given arguments under the given locale name.
    return RunProgram(QStringLiteral(POHYBOVNIK_EXE), arguments, localeName);
}

TEST_F(CsvFileTest, CommandWritesTheDefaultMotionByTheSystemLocale) {
    const std::unique_ptr<model::MotionTables> tab = Computed(Helix());
    struct Case {
        const char* localeName;
        QLocale locale;
    };
    const Case cases[] = {{"C", QLocale::c()}, {"cs_CZ.UTF-8", Czech()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localeName);
        // A name with a space and a non-ASCII letter, one file per locale.
        const QString out = Path(QStringLiteral("výstup %1.csv").arg(c.localeName));
        const RunResult run =
            RunCommand({QStringLiteral("--csv"), out}, QString::fromLatin1(c.localeName));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(Read(out), MotionCsv(*tab, c.locale));
    }
}

TEST_F(CsvFileTest, CommandWritesTheMotionOfAnEquationFile) {
    // Every factor on in x and y, z a plain polynomial; numbers exact in a single.
    const QString equations = Path(QStringLiteral("spirála.pohyb"));
    // The coefficients are sums of powers of two, so they are exact as singles and the hand-built
    // equations below equal what the file reads as.
    Write(equations, R"({
  "format": "pohybovnik-equations",
  "version": 1,
  "x": {"coefficients": [0.25, -0.5, 1, 2, 1.5, 0.75, 0.125, 2, 0.5, -0.25, 1, 0.0625, 0.03125, -0.015625],
        "factors": [true, true, true, true]},
  "y": {"coefficients": [0, 0.5, 0, 1, 3, 1.25, 0, 1, 0.5, 0, 2, -0.125, 0, 0.0078125],
        "factors": [true, true, true, true]},
  "z": {"coefficients": [0.5, 0, -1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0],
        "factors": [true, false, false, false]}
})");
    model::Equations eq;
    eq.Coef[0] = {0.25f, -0.5f, 1,      2, 1.5f,    0.75f,    0.125f,
                  2,     0.5f,  -0.25f, 1, 0.0625f, 0.03125f, -0.015625f};
    eq.Coef[1] = {0, 0.5f, 0, 1, 3, 1.25f, 0, 1, 0.5f, 0, 2, -0.125f, 0, 0.0078125f};
    eq.Coef[2] = {0.5f, 0, -1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0};
    eq.bFactorOn[0].fill(model::FlagOn);
    eq.bFactorOn[1].fill(model::FlagOn);
    // Only the polynomial factor is on for z.
    eq.bFactorOn[2] = {model::FlagOn, model::FlagOff, model::FlagOff, model::FlagOff};
    const std::unique_ptr<model::MotionTables> tab = Computed(eq);

    const QString out = Path(QStringLiteral("spirála.csv"));
    const RunResult run =
        RunCommand({QStringLiteral("--csv"), out, equations}, QStringLiteral("cs_CZ.UTF-8"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The whole output, byte for byte, must equal the Czech export of the same equations.
    EXPECT_EQ(Read(out), MotionCsv(*tab, Czech()));
}

TEST_F(CsvFileTest, CommandFailsWithOneLineAndWritesNothing) {
    const QString out = Path(QStringLiteral("pohyb.csv"));
    // A regular file used as a folder in the last case, so the output path under it cannot be
    // created.
    const QString blocker = Path(QStringLiteral("soubor"));
    Write(blocker, "x");
    struct Case {
        const char* name;
        QStringList arguments;
        const char* mentions;
    };
    const Case cases[] = {
        {"MissingEquationFile",
         {QStringLiteral("--csv"), out, Path(QStringLiteral("není.pohyb"))},
         "není.pohyb"},
        {"NoOutput", {QStringLiteral("--csv")}, "--csv"},
        {"TooManyArguments",
         {QStringLiteral("--csv"), out, Path(QStringLiteral("a.pohyb")), QStringLiteral("b")},
         "--csv"},
        {"OutputUnderAFile",
         {QStringLiteral("--csv"), blocker + QStringLiteral("/pohyb.csv")},
         "soubor/pohyb.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunCommand(c.arguments, QStringLiteral("C.UTF-8"));
        ExpectOneErrorLine(run);
        // The one error line must name the culprit: the missing file, the option, or the blocked
        // path.
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.mentions)))
            << run.err.toStdString();
        // No case may leave an output file behind, not even the cases whose output path is valid.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

} // namespace
