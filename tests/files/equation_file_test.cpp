// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/equation_file.h"

#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using model::Equations;

::testing::AssertionResult SameBits(const Equations& a, const Equations& b) {
    // Compares whole arrays bytewise, so −0 and +0 differ, as do NaNs with different payloads.
    if (std::memcmp(a.Coef.data(), b.Coef.data(), sizeof a.Coef) == 0 &&
        std::memcmp(a.bFactorOn.data(), b.bFactorOn.data(), sizeof a.bFactorOn) == 0) {
        return ::testing::AssertionSuccess();
    }
    // On a mismatch, lists each differing cell; coefficients are shown as hex bits so that, e.g.,
    // −0 shows as 80000000 against 0.
    auto failure = ::testing::AssertionFailure();
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            const auto x = std::bit_cast<std::uint32_t>(a.Coef[j][k]);
            const auto y = std::bit_cast<std::uint32_t>(b.Coef[j][k]);
            if (x != y) {
                failure << "Coef[" << j << "][" << k << "] " << std::hex << x << " != " << y
                        << std::dec << "; ";
            }
        }
        for (int f = 0; f < model::FactorCount; ++f) {
            if (a.bFactorOn[j][f] != b.bFactorOn[j][f]) {
                failure << "bFactorOn[" << j << "][" << f << "] " << a.bFactorOn[j][f]
                        << " != " << b.bFactorOn[j][f] << "; ";
            }
        }
    }
    return failure;
}

// Values whose text form is easy to get wrong, spread over all three coordinates.
Equations AwkwardEquations() {
    // The smallest subnormal and two other subnormals, one of them negative.
    constexpr float Denormals[] = {std::numeric_limits<float>::denorm_min(), 5.877472e-39f,
                                   -1.1754942e-38f};
    // The one magnitude up to 100 whose shortest float text, read as a double, rounds to the
    // neighbouring float.
    const float doubleRounding = std::bit_cast<float>(std::uint32_t{0x15ae43fd});
    // Three rows of 14: zeros of both signs, ±100, the largest single below 100, the smallest
    // normal single, thirds and other non-terminating decimals.
    const float row[3][model::CoefCount] = {
        {0.1f, -100.0f, 100.0f, 1e-30f, Denormals[0], Denormals[1], Denormals[2], -0.0f, 0.0f,
         1.0f / 3.0f, std::nextafter(100.0f, 0.0f), std::numeric_limits<float>::min(),
         doubleRounding, -doubleRounding},
        {-0.0f, -0.0f, 2.5e-7f, 99.99999f, -99.99999f, 0.3f, 0.7f, 1e-38f, 7.0f, -1e-45f, 12.345f,
         -0.1f, 3.1415927f, 2.7182817f},
        {1.17549435e-38f, 6.0f, -6.0f, 0.01f, 1e-10f, 33.333332f, -66.66667f, 4.2e-44f, 50.0f, 0.5f,
         0.25f, 1e-5f, -1e-5f, 65.536f},
    };
    Equations eq;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k)
            eq.Coef[j][k] = row[j][k];
        for (int f = 0; f < model::FactorCount; ++f) {
            // Switches on where j + f is even: x has factors 0 and 2 on, y factors 1 and 3.
            eq.bFactorOn[j][f] = (j + f) % 2 == 0 ? model::FlagOn : model::FlagOff;
        }
    }
    return eq;
}

// Any float bit pattern of magnitude at most 100.
Equations RandomEquations(std::mt19937& rng) {
    Equations eq;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            float v;
            do {
                // Any 32-bit pattern, so subnormals, both zeros and every exponent are drawn.
                v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
            } while (!(std::fabs(v) <= 100.0f));
            eq.Coef[j][k] = v;
        }
        for (int f = 0; f < model::FactorCount; ++f) {
            // Each switch is drawn independently.
            eq.bFactorOn[j][f] = rng() % 2 ? model::FlagOn : model::FlagOff;
        }
    }
    return eq;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An unopenable or missing file reads as empty, so it compares unequal to any non-empty
    // contents.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

TEST(EquationFileRoundTrip, EverySavedFloatAndSwitchReadsBackBitForBit) {
    // The defaults, the awkward values, and a default-constructed set.
    std::vector<Equations> sets = {DefaultEquations(), AwkwardEquations(), Equations{}};
    // A fixed seed, so every run checks the same 300 random sets.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 300; ++i)
        sets.push_back(RandomEquations(rng));

    for (size_t i = 0; i < sets.size(); ++i) {
        const QByteArray bytes = EquationFileBytes(sets[i]);
        const EquationFileResult r = ParseEquationFile(bytes, QStringLiteral("rovnice.pohyb"));
        ASSERT_TRUE(r.equations) << "set " << i << ": " << r.error.toStdString();
        EXPECT_TRUE(r.error.isEmpty());
        // Prints the file text on failure so the faulty spelling can be seen.
        EXPECT_TRUE(SameBits(*r.equations, sets[i])) << "set " << i << "\n" << bytes.toStdString();
    }
}

TEST(EquationFileRoundTrip, ThroughTheFileOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rovnice.pohyb"));
    for (const Equations& eq : {AwkwardEquations(), DefaultEquations()}) {
        // Preset to a non-empty text, so the check below proves a successful save clears it.
        QString error = QStringLiteral("stale");
        ASSERT_TRUE(WriteEquationFile(path, eq, &error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        const EquationFileResult r = ReadEquationFile(path);
        ASSERT_TRUE(r.equations) << r.error.toStdString();
        EXPECT_TRUE(SameBits(*r.equations, eq));
    }
}

TEST(EquationFileRoundTrip, AnyNonZeroFlagIsSavedAsOn) {
    Equations eq;
    // 1, −1, 2 and 32767 all count as on; each must be saved as true and read back as FlagOn.
    eq.bFactorOn[0] = {1, 0, -1, 0};
    eq.bFactorOn[1] = {0, 2, 0, 0};
    eq.bFactorOn[2] = {0, 0, 0, 32767};
    const EquationFileResult r =
        ParseEquationFile(EquationFileBytes(eq), QStringLiteral("a.pohyb"));
    ASSERT_TRUE(r.equations) << r.error.toStdString();
    Equations expected;
    expected.bFactorOn[0] = {model::FlagOn, model::FlagOff, model::FlagOn, model::FlagOff};
    expected.bFactorOn[1] = {model::FlagOff, model::FlagOn, model::FlagOff, model::FlagOff};
    expected.bFactorOn[2] = {model::FlagOff, model::FlagOff, model::FlagOff, model::FlagOn};
    EXPECT_TRUE(SameBits(*r.equations, expected));
}

// The writer is checked against the format itself, not only against the reader.
TEST(EquationFileFormat, SavedFileHasTheDocumentedShapeAndShortNumbers) {
    Equations eq;
    eq.Coef[0][0] = 0.1f;
    eq.Coef[1][13] = -100.0f;
    eq.Coef[2][5] = 1e-30f;
    eq.bFactorOn[1][model::FactorSin] = model::FlagOn;
    eq.bFactorOn[2][model::FactorExp] = model::FlagOn;
    const QByteArray bytes = EquationFileBytes(eq);

    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
    ASSERT_EQ(pe.error, QJsonParseError::NoError) << bytes.toStdString();
    ASSERT_TRUE(doc.isObject());
    const QJsonObject top = doc.object();
    // QJsonObject lists keys in sorted order, so this checks which keys are present, not the order
    // they were written in.
    EXPECT_EQ(top.keys(), (QStringList{"format", "version", "x", "y", "z"}));
    EXPECT_EQ(top.value("format").toString(), QStringLiteral("pohybovnik-equations"));
    EXPECT_TRUE(top.value("version").isDouble());
    // Version 1 for template-only equations.
    EXPECT_EQ(top.value("version").toDouble(), 1.0);

    const char* const names[] = {"x", "y", "z"};
    // The two switches set above: y's sine and z's exponential.
    const bool on[3][4] = {
        {false, false, false, false}, {false, true, false, false}, {false, false, false, true}};
    for (int j = 0; j < 3; ++j) {
        const QJsonObject c = top.value(names[j]).toObject();
        EXPECT_EQ(c.keys(), (QStringList{"coefficients", "factors"})) << names[j];
        const QJsonArray coefs = c.value("coefficients").toArray();
        ASSERT_EQ(coefs.size(), 14) << names[j];
        for (int k = 0; k < 14; ++k) {
            EXPECT_TRUE(coefs.at(k).isDouble()) << names[j] << k;
            // Compared as singles, because the file holds the shortest text of each single, not
            // its double.
            EXPECT_EQ(static_cast<float>(coefs.at(k).toDouble()), eq.Coef[j][k]) << names[j] << k;
        }
        const QJsonArray factors = c.value("factors").toArray();
        ASSERT_EQ(factors.size(), 4) << names[j];
        for (int f = 0; f < 4; ++f) {
            EXPECT_TRUE(factors.at(f).isBool()) << names[j] << f;
            EXPECT_EQ(factors.at(f).toBool(), on[j][f]) << names[j] << f;
        }
    }
    // Shortest forms: 0.1f is written as 0.1, not as the 17 digits of its double.
    EXPECT_EQ(top.value("x").toObject().value("coefficients").toArray().at(0).toDouble(), 0.1);
    // Checked in the raw bytes because the JSON reader cannot tell 0.1 from its 17-digit double
    // spelling.
    EXPECT_TRUE(bytes.contains("[0.1, 0, ")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(", 1e-30, ")) << bytes.toStdString();
    // Pins the writer's layout: four-space indent and each field on its own line.
    EXPECT_TRUE(bytes.contains("\n    \"version\": 1,\n")) << bytes.toStdString();
}

TEST(EquationFileFormat, ReadsAHandWrittenFileInAnyKeyOrderAndNumberForm) {
    // Keys out of order, "version" written as 1.0, and numbers that only round-trip if read with
    // care: −5e-324 rounds to −0 as a single, 1e-45 to the smallest subnormal, and 99.999999999 to
    // 100.0f while still lying within range.
    const QByteArray text = R"({
  "z": {"factors": [false, false, false, true],
        "coefficients": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-50, -100, 100]},
  "version": 1.0,
  "y": {"coefficients": [-0, -0.0, -0e5, -5e-324, 1e-45, 1E+1, 2.5e-1, 0.1, 3, -7.25,
                         99.999999999, -0.000, 0.0, 1],
        "factors": [true, true, true, true]},
  "format": "pohybovnik-equations",
  "x": {"coefficients": [2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        "factors": [false, false, false, false]}
}
)";
    const EquationFileResult r = ParseEquationFile(text, QStringLiteral("ruční.pohyb"));
    ASSERT_TRUE(r.equations) << r.error.toStdString();

    Equations expected;
    expected.Coef[0][0] = 2.0f;
    const float y[14] = {-0.0f,  -0.0f, -0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                         10.0f,  0.25f, 0.1f,  3.0f,  -7.25f,
                         100.0f, -0.0f, 0.0f,  1.0f};
    for (int k = 0; k < 14; ++k)
        expected.Coef[1][k] = y[k];
    expected.Coef[2][12] = -100.0f;
    expected.Coef[2][13] = 100.0f;
    expected.bFactorOn[1] = {model::FlagOn, model::FlagOn, model::FlagOn, model::FlagOn};
    expected.bFactorOn[2][model::FactorExp] = model::FlagOn;
    EXPECT_TRUE(SameBits(*r.equations, expected));
}

TEST(EquationFileFormat, AFileOfExactly64KiBIsStillRead) {
    QByteArray bytes = EquationFileBytes(AwkwardEquations());
    // Pads with spaces to exactly 65536 bytes; BadFiles shows that one byte more is refused.
    bytes.append(QByteArray(65536 - bytes.size(), ' '));
    ASSERT_EQ(bytes.size(), 65536);
    const EquationFileResult r = ParseEquationFile(bytes, QStringLiteral("a.pohyb"));
    ASSERT_TRUE(r.equations) << r.error.toStdString();
    EXPECT_TRUE(SameBits(*r.equations, AwkwardEquations()));
}

// --- Files that must be refused ---

QJsonObject GoodObject() {
    // The default equations as a parsed object, the base every bad file is edited from.
    return QJsonDocument::fromJson(EquationFileBytes(DefaultEquations())).object();
}

QByteArray Edited(const std::function<void(QJsonObject&)>& edit) {
    QJsonObject top = GoodObject();
    edit(top);
    // Serialised again by Qt's writer, so the edited file keeps Qt's layout.
    return QJsonDocument(top).toJson();
}

QByteArray EditedCoord(const char* coord, const std::function<void(QJsonObject&)>& edit) {
    return Edited([&](QJsonObject& top) {
        // value() returns a copy, so the coordinate is edited and then stored back.
        QJsonObject c = top.value(coord).toObject();
        edit(c);
        top[coord] = c;
    });
}

QByteArray EditedList(const char* coord, const char* list,
                      const std::function<void(QJsonArray&)>& edit) {
    return EditedCoord(coord, [&](QJsonObject& c) {
        // Same copy, edit and store-back for one list inside a coordinate.
        QJsonArray a = c.value(list).toArray();
        edit(a);
        c[list] = a;
    });
}

// A good file with one coefficient written as the given raw text.
QByteArray WithRawCoefficient(const char* raw) {
    // 12345 is a marker in y's c4; replacing its text slips in spellings Qt's writer never
    // produces, such as −0e5 or 1e400. This relies on "12345" appearing nowhere else in the file.
    QByteArray bytes = EditedList("y", "coefficients", [](QJsonArray& a) { a[4] = 12345; });
    return bytes.replace("12345", raw);
}

struct BadFile {
    const char* what;
    QByteArray bytes;
    QString fault; // the part of the message that names what is wrong
};

std::vector<BadFile> BadFiles() {
    QByteArray oversized = EquationFileBytes(DefaultEquations());
    // One byte over the 64 KiB limit.
    oversized.append(QByteArray(65537 - oversized.size(), ' '));
    return {
        {"not JSON", "rovnice: x = 2 cos t", "nejde o platný JSON"},
        {"cut short", EquationFileBytes(DefaultEquations()).left(100), "nejde o platný JSON"},
        {"empty", "", "soubor je prázdný"},
        {"only spaces", " \n\t ", "soubor je prázdný"},
        {"array at top", "[1, 2, 3]", "obsah není objekt JSON"},
        {"no format", Edited([](QJsonObject& o) { o.remove("format"); }), "chybí pole „format“"},
        {"wrong format", Edited([](QJsonObject& o) { o["format"] = "pohybovnik-graphs"; }),
         "jde o jiný formát než „pohybovnik-equations“"},
        {"format not a string", Edited([](QJsonObject& o) { o["format"] = 1; }),
         "jde o jiný formát"},
        {"version 3", Edited([](QJsonObject& o) { o["version"] = 3; }), "jiná verze formátu (3)"},
        {"version 1.5", Edited([](QJsonObject& o) { o["version"] = 1.5; }),
         "jiná verze formátu (1.5)"},
        {"version as string", Edited([](QJsonObject& o) { o["version"] = "1"; }),
         "pole „version“ není číslo"},
        {"no version", Edited([](QJsonObject& o) { o.remove("version"); }), "chybí pole „version“"},
        {"no x", Edited([](QJsonObject& o) { o.remove("x"); }), "chybí pole „x“"},
        {"no y", Edited([](QJsonObject& o) { o.remove("y"); }), "chybí pole „y“"},
        {"no z", Edited([](QJsonObject& o) { o.remove("z"); }), "chybí pole „z“"},
        {"extra top-level field", Edited([](QJsonObject& o) { o["comment"] = "helix"; }),
         "nadbytečné pole „comment“"},
        {"x not an object", Edited([](QJsonObject& o) {
             // x becomes an array instead of an object.
             o["x"] = QJsonArray{1, 2};
         }),
         "pole „x“ není objekt"},
        {"extra field in x", EditedCoord("x", [](QJsonObject& c) { c["note"] = 1; }),
         "nadbytečné pole „note“ u souřadnice x"},
        {"no factors in z", EditedCoord("z", [](QJsonObject& c) { c.remove("factors"); }),
         "chybí pole „factors“ u souřadnice z"},
        {"coefficients not a list", EditedCoord("y", [](QJsonObject& c) { c["coefficients"] = 5; }),
         "pole „coefficients“ souřadnice y není seznam"},
        {"13 coefficients", EditedList("y", "coefficients", [](QJsonArray& a) { a.removeLast(); }),
         "počet koeficientů souřadnice y je 13, má být 14"},
        {"15 coefficients", EditedList("x", "coefficients", [](QJsonArray& a) { a.append(0); }),
         "počet koeficientů souřadnice x je 15, má být 14"},
        {"coefficient as string",
         EditedList("y", "coefficients", [](QJsonArray& a) { a[3] = "1"; }),
         "koeficient c3 souřadnice y není číslo"},
        {"coefficient null",
         EditedList("z", "coefficients", [](QJsonArray& a) { a[0] = QJsonValue(); }),
         "koeficient c0 souřadnice z není číslo"},
        {"coefficient as boolean",
         EditedList("x", "coefficients", [](QJsonArray& a) { a[13] = true; }),
         "koeficient c13 souřadnice x není číslo"},
        {"coefficient 100.0001",
         EditedList("x", "coefficients", [](QJsonArray& a) { a[13] = 100.0001; }),
         "koeficient c13 souřadnice x je mimo rozsah −100 až 100"},
        {"coefficient -100.5",
         EditedList("z", "coefficients", [](QJsonArray& a) { a[7] = -100.5; }),
         "koeficient c7 souřadnice z je mimo rozsah −100 až 100"},
        // Rounds to 100.0f, yet is refused: the bound holds for the number as written.
        {"coefficient just above 100", WithRawCoefficient("100.000000001"),
         "koeficient c4 souřadnice y je mimo rozsah −100 až 100"},
        {"coefficient 1e400", WithRawCoefficient("1e400"), "mimo rozsah"},
        {"coefficient -1e400", WithRawCoefficient("-1e400"), "mimo rozsah"},
        {"switch as 1", EditedList("x", "factors", [](QJsonArray& a) { a[1] = 1; }),
         "přepínač činitele sinus souřadnice x není true ani false"},
        {"switch as string", EditedList("y", "factors", [](QJsonArray& a) { a[3] = "true"; }),
         "přepínač činitele exponenciála souřadnice y není true ani false"},
        {"3 switches", EditedList("z", "factors", [](QJsonArray& a) { a.removeLast(); }),
         "počet přepínačů činitelů souřadnice z je 3, má být 4"},
        {"factors not a list", EditedCoord("x", [](QJsonObject& c) { c["factors"] = true; }),
         "pole „factors“ souřadnice x není seznam"},
        // A "-0" inside a string, behind an escaped quote, is text, not a number to keep.
        {"field named with an escaped quote and -0",
         WithRawCoefficient("-0.0").replace("\"z\":", "\"a\\\"-0\": 1, \"z\":"),
         "nadbytečné pole „a\"-0“"},
        // Would turn the rest of the message around.
        {"field named with a right-to-left override",
         Edited([](QJsonObject& o) { o[QString::fromUtf8("a\u202Eb")] = 1; }),
         "nadbytečné pole „a<U+202E>b“"},
        {"64 KiB and one byte", oversized, "soubor je větší než 64 kB"},
        // Qt's reader would keep the last of each silently.
        {"top-level key twice",
         EquationFileBytes(DefaultEquations())
             .replace("\"version\": 1,", "\"version\": 1, \"version\": 1,"),
         "pole „version“ je uvedeno dvakrát"},
        {"key twice in a coordinate",
         EquationFileBytes(DefaultEquations())
             .replace("\"y\": {", "\"y\": {\"factors\": [true, true, true, true], "),
         "pole „factors“ je uvedeno dvakrát"},
        {"key twice, once escaped",
         EquationFileBytes(DefaultEquations())
             .replace("\"format\":", "\"\\u0066ormat\": \"pohybovnik-equations\", \"format\":"),
         "pole „format“ je uvedeno dvakrát"},
    };
}

TEST(EquationFileRefused, EachFaultIsNamedWithTheFile) {
    for (const BadFile& bad : BadFiles()) {
        const EquationFileResult r =
            ParseEquationFile(bad.bytes, QStringLiteral("/data/rovnice.pohyb"));
        EXPECT_FALSE(r.equations) << bad.what;
        EXPECT_TRUE(r.error.startsWith(
            QStringLiteral("Soubor „rovnice.pohyb“ není platný soubor rovnic: ")))
            << bad.what << ": " << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(bad.fault)) << bad.what << ": " << r.error.toStdString()
                                                 << "\n expected: " << bad.fault.toStdString();
        // Every message is a full sentence ending with a period.
        EXPECT_TRUE(r.error.endsWith('.')) << bad.what;
    }
}

TEST(EquationFileRefused, TheSameFromDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A non-ASCII file name, to show it survives into the message.
    const QString path = dir.filePath(QStringLiteral("špatné.pohyb"));
    for (const BadFile& bad : BadFiles()) {
        // Each bad file overwrites the same path in turn.
        WriteBytes(path, bad.bytes);
        const EquationFileResult r = ReadEquationFile(path);
        EXPECT_FALSE(r.equations) << bad.what;
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("Soubor „špatné.pohyb“ ")))
            << bad.what << ": " << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(bad.fault)) << bad.what << ": " << r.error.toStdString();
    }
}

TEST(EquationFileRefused, ASyntaxErrorIsPlacedByLineAndColumn) {
    // The doubled comma sits on the third line of the text.
    const QByteArray text = "{\n  \"format\": \"pohybovnik-equations\",\n  \"version\": 1,,\n}";
    const EquationFileResult r = ParseEquationFile(text, QStringLiteral("a.pohyb"));
    EXPECT_FALSE(r.equations);
    EXPECT_TRUE(r.error.contains(QStringLiteral("na řádku 3"))) << r.error.toStdString();
}

// Numbers swapped before Qt reads the text do not move the place of a later fault.
TEST(EquationFileRefused, ASwappedNumberKeepsTheFaultsColumn) {
    const auto error = [](const QByteArray& text) {
        return ParseEquationFile(text, QStringLiteral("a.pohyb")).error;
    };
    const QString swapped = error("{\"x\": [-0, 1e-400, -1e-400, -0.0e-0, 2,, 3]}");
    EXPECT_TRUE(swapped.contains(QStringLiteral("ve sloupci 41)"))) << swapped.toStdString();
    EXPECT_EQ(swapped, error("{\"x\": [-1, 1.0000, -1.0000, -1.0000, 2,, 3]}"));
}

// Every cut of a file, negative zeros included, is refused without harm, except the one
// that only drops the final line break.
TEST(EquationFileRefused, EveryTruncationOfAGoodFile) {
    const QByteArray bytes = EquationFileBytes(AwkwardEquations());
    // Every length from 0 up to the whole file minus its final newline; n = 0 is the empty file.
    for (qsizetype n = 0; n < bytes.size() - 1; ++n) {
        const EquationFileResult r = ParseEquationFile(bytes.left(n), QStringLiteral("a.pohyb"));
        EXPECT_FALSE(r.equations) << n;
        EXPECT_FALSE(r.error.isEmpty()) << n;
    }
}

// Only a regular file is read; anything else is named by its kind, and a system error by a
// Czech phrase. A named pipe with no writer must not hold the reader up.
TEST(EquationFileRefused, UnreadablePaths) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("roura.pohyb"));
    // A named pipe with no writer, which a plain open for reading would block on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString socketPath = dir.filePath(QStringLiteral("soket.pohyb"));
    // Binding a Unix socket to a path creates a socket entry in the folder.
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // The name must fit sun_path with room for the terminating zero; address{} has already zeroed
    // the rest.
    ASSERT_LT(socketName.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketName.constData(), static_cast<size_t>(socketName.size()));
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Two links pointing at each other form a symbolic-link loop.
    ASSERT_TRUE(QFile::link(dir.filePath("b.pohyb"), dir.filePath("smyčka.pohyb")));
    ASSERT_TRUE(QFile::link(dir.filePath("smyčka.pohyb"), dir.filePath("b.pohyb")));
    // A regular file, used below as though it were a folder in a path.
    WriteBytes(dir.filePath("soubor.txt"), "text");

    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.filePath("chybí.pohyb"),
         QStringLiteral("Soubor „chybí.pohyb“ nelze otevřít: soubor neexistuje.")},
        {dir.path(), QStringLiteral("Soubor „%1“ nelze otevřít: jde o složku.")
                         .arg(QDir(dir.path()).dirName())},
        {dir.filePath("není/rovnice.pohyb"),
         QStringLiteral("Soubor „rovnice.pohyb“ nelze otevřít: soubor neexistuje.")},
        {pipe,
         QStringLiteral("Soubor „roura.pohyb“ nelze otevřít: jde o pojmenovanou rouru (FIFO).")},
        {socketPath, QStringLiteral("Soubor „soket.pohyb“ nelze otevřít: jde o soket.")},
        {QStringLiteral("/dev/null"),
         QStringLiteral("Soubor „null“ nelze otevřít: jde o zařízení.")},
        {dir.filePath("smyčka.pohyb"),
         QStringLiteral("Soubor „smyčka.pohyb“ nelze otevřít: symbolické odkazy tvoří smyčku.")},
        {dir.filePath("soubor.txt/rovnice.pohyb"),
         QStringLiteral("Soubor „rovnice.pohyb“ nelze otevřít: část cesty není složka.")},
        {dir.filePath(QString(300, QLatin1Char('a'))),
         QStringLiteral("Soubor „%1“ nelze otevřít: název je příliš dlouhý.")
             .arg(QString(300, 'a'))},
    };
    for (const auto& c : cases) {
        // One guard per case, so each case's report refers to its own read.
        const PipeGuard guard(QFile::encodeName(pipe));
        const EquationFileResult r = ReadEquationFile(c.path);
        EXPECT_FALSE(guard.fired()) << c.path.toStdString() << ": the reader waited";
        EXPECT_FALSE(r.equations) << c.path.toStdString();
        // The whole message must match, not just a part of it.
        EXPECT_EQ(r.error, c.message);
    }
    ::close(socketFd);
}

// --- Numbers in any spelling ---

// Every JSON spelling of a number within range reads as its value: an exponent of -0 or
// with leading zeros, a number too small for a double (zero of its sign), the sign of zero.
TEST(EquationFileNumbers, EverySpellingReadsAsItsValue) {
    // The smallest positive subnormal single.
    constexpr float Tiniest = std::numeric_limits<float>::denorm_min();
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1e-0", 1.0f},
        {"2.5e-0", 2.5f},
        {"1E-00", 1.0f},
        {"0e-0", 0.0f},
        {"0.0e-0", 0.0f},
        {"-1e-0", -1.0f},
        {"-2.5E-000", -2.5f},
        {"1e+0", 1.0f},
        {"1e0", 1.0f},
        {"100e-0", 100.0f},
        {"1000e-1", 100.0f},
        {"0.01e4", 100.0f},
        {"-1E+2", -100.0f},
        {"25E-1", 2.5f},
        {"0.25e1", 2.5f},
        {"-0", -0.0f},
        {"-0.0", -0.0f},
        {"-0e5", -0.0f},
        {"-0e-0", -0.0f},
        {"-0.000E+00", -0.0f},
        {"0", 0.0f},
        {"1e-50", 0.0f},
        {"-1e-50", -0.0f},
        {"3e-324", 0.0f},
        {"2e-324", 0.0f},
        {"1e-400", 0.0f},
        {"-1e-400", -0.0f},
        {"0.0000000001e-399", 0.0f},
        {"1e-99999999999999999999", 0.0f},
        {"-1e-99999999999999999999", -0.0f},
        {"1.401298464324817e-45", Tiniest},
        {"0.000000000000000000000000000000000000000000001401298464324817", Tiniest},
        {"12345678901234567890e-18", 12.345678901234567890f},
    };
    for (const auto& c : cases) {
        // Each spelling goes into y's c4 of the default file.
        const EquationFileResult r = ParseEquationFile(WithRawCoefficient(c.text), "a.pohyb");
        ASSERT_TRUE(r.equations) << c.text << ": " << r.error.toStdString();
        // Only c4 of y may differ from the defaults.
        Equations expected = DefaultEquations();
        expected.Coef[1][4] = c.value;
        EXPECT_TRUE(SameBits(*r.equations, expected)) << c.text;
    }
    // Other spellings of 1 for the version must still be accepted as version 1.
    for (const char* version : {"1e-0", "1.0E-00", "10e-1", "0.1e+1"}) {
        const QByteArray text =
            EquationFileBytes(DefaultEquations())
                .replace("\"version\": 1", QByteArray("\"version\": ") + version);
        const EquationFileResult r = ParseEquationFile(text, "a.pohyb");
        ASSERT_TRUE(r.equations) << version << ": " << r.error.toStdString();
        EXPECT_TRUE(SameBits(*r.equations, DefaultEquations())) << version;
    }
}

// --- Saving that fails ---

TEST(EquationFileSave, OntoAFolderFailsAndLeavesItAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rovnice.pohyb"));
    // A folder already stands where the file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("rovnice.pohyb")));
    QString error;
    EXPECT_FALSE(WriteEquationFile(path, DefaultEquations(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Soubor „rovnice.pohyb“ nelze uložit: ")))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The folder survives, and no temporary file is left next to it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"rovnice.pohyb"});
}

TEST(EquationFileSave, IntoAMissingFolderFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("není/rovnice.pohyb"));
    QString error;
    EXPECT_FALSE(WriteEquationFile(path, DefaultEquations(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Soubor „rovnice.pohyb“ nelze uložit: složka „")))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("“ neexistuje."))) << error.toStdString();
    // The save must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("není")));
    // A null error pointer is accepted.
    EXPECT_FALSE(WriteEquationFile(path, DefaultEquations(), nullptr));
}

// Makes writing past the given size fail as a full disk would; this binds root as well, so
// the failed save is real wherever the tests run.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Keeps the current limits so the destructor can restore them.
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered.
        limit.rlim_cur = bytes;
        // Reports whether the limit took effect; the test asserts on this, so a save that fails
        // for another reason is not mistaken for the full-disk case.
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        // By default SIGXFSZ ends the process on a write past the limit; ignored, the write fails
        // with EFBIG instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores both the limit and the handler, whatever the save did.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Not copyable, so the restore runs exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
    void (*oldHandler_)(int) = nullptr;
};

TEST(EquationFileSave, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rovnice.pohyb"));
    const QByteArray old = "stará verze souboru";
    WriteBytes(path, old);

    bool saved = true;
    bool limited = false;
    QString error;
    {
        // 64 bytes is far less than the text of the awkward equations, so the write must fail
        // partway.
        FileSizeLimit limit(64);
        limited = limit.active();
        saved = WriteEquationFile(path, AwkwardEquations(), &error);
    }
    ASSERT_TRUE(limited);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Soubor „rovnice.pohyb“ nelze uložit: ")))
        << error.toStdString();
    // The old contents survive intact.
    EXPECT_EQ(ReadBytes(path), old);
    // No half-written temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"rovnice.pohyb"});
}

TEST(EquationFileSave, CoefficientsTheReaderWouldRefuseAreNotSaved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rovnice.pohyb"));
    const QByteArray old = EquationFileBytes(DefaultEquations());
    WriteBytes(path, old);

    const struct {
        float value;
        QString fault;
    } cases[] = {
        {100.5f, QStringLiteral("koeficient c6 souřadnice z je mimo rozsah −100 až 100")},
        {std::numeric_limits<float>::infinity(),
         QStringLiteral("koeficient c6 souřadnice z je mimo rozsah −100 až 100")},
        {std::numeric_limits<float>::quiet_NaN(),
         QStringLiteral("koeficient c6 souřadnice z není číslo")},
    };
    for (const auto& c : cases) {
        Equations eq = DefaultEquations();
        eq.Coef[2][6] = c.value;
        QString error;
        EXPECT_FALSE(WriteEquationFile(path, eq, &error)) << c.value;
        EXPECT_EQ(error, QStringLiteral("Soubor „rovnice.pohyb“ nelze uložit: %1.").arg(c.fault));
        // A refused save never touches the file.
        EXPECT_EQ(ReadBytes(path), old);
    }
}

// --- Version 2: expressions and the time span ---

::testing::AssertionResult SameEquations(const Equations& a, const Equations& b) {
    // Coefficients and switches first, then the expression texts, then the span by bits, so a −0
    // start differs from 0.
    if (::testing::AssertionResult same = SameBits(a, b); !same) return same;
    if (a.ExprText != b.ExprText)
        return ::testing::AssertionFailure() << "expressions \"" << a.ExprText[0] << "\", \""
                                             << a.ExprText[1] << "\", \"" << a.ExprText[2] << "\"";
    if (std::bit_cast<std::uint32_t>(a.TimeStart) != std::bit_cast<std::uint32_t>(b.TimeStart) ||
        std::bit_cast<std::uint32_t>(a.TimeEnd) != std::bit_cast<std::uint32_t>(b.TimeEnd))
        return ::testing::AssertionFailure() << "span " << a.TimeStart << " to " << a.TimeEnd;
    return ::testing::AssertionSuccess();
}

struct FreeFormCase {
    const char* what;
    Equations eq;
    int version;
};

std::vector<FreeFormCase> FreeFormCases() {
    Equations cycloid; // template coefficients under an expression are not kept
    cycloid.ExprText = {"t - sin(t)", "", "1 - cos(t)"};
    Equations mixed = DefaultEquations();
    // The template of y is cleared because it is not kept under an expression; the expected result
    // must match what is read back.
    mixed.ExprText[1] = "2,5 t^2 - 3(t + 1)(t - 1) / e^-t";
    mixed.Coef[1] = {};
    mixed.bFactorOn[1] = {};
    Equations spanOnly = AwkwardEquations();
    // −0 compares equal to 0, so the span is written here because of TimeEnd; the bitwise check
    // still requires the −0 to survive.
    spanOnly.TimeStart = -0.0f;
    spanOnly.TimeEnd = 13.0f / 4.905f;
    Equations wide;
    wide.ExprText = {"sqrt(abs(t)) ", " pi*t", "\t\tlog(t^2 + 1)"};
    wide.TimeStart = -1000.0f;
    wide.TimeEnd = 1000.0f;
    Equations narrow = DefaultEquations();
    // The single just above 999; up to 1000 there remain 2^14 = 16384 singles, well over the 401
    // samples.
    narrow.TimeStart = std::nextafter(999.0f, 1000.0f);
    narrow.TimeEnd = 1000.0f;
    return {
        {"templates only", DefaultEquations(), 1},
        {"all zero", Equations{}, 1},
        {"expressions, default span", cycloid, 2},
        {"one expression among templates", mixed, 2},
        {"span only", spanOnly, 2},
        {"whole span and spaces kept", wide, 2},
        {"one step of a single wide", narrow, 2},
    };
}

TEST(EquationFileFreeForm, RoundTripsAndIsVersion2OnlyWhenNeeded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("volné.pohyb"));
    for (const FreeFormCase& c : FreeFormCases()) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = EquationFileBytes(c.eq);
        const QJsonObject top = QJsonDocument::fromJson(bytes).object();
        EXPECT_EQ(top.value("version").toDouble(), c.version) << bytes.toStdString();
        // A span is written only when it differs from the default span of 0 to 20.
        EXPECT_EQ(top.contains("span"), c.eq.TimeStart != 0.0f || c.eq.TimeEnd != 20.0f);
        for (int j = 0; j < model::CoordCount; ++j) {
            // 'x' + j gives the keys "x", "y" and "z".
            const QJsonObject coord = top.value(QString(QChar(u'x' + j))).toObject();
            // A coordinate has either the template's two fields or the expression alone, never
            // both.
            EXPECT_EQ(coord.keys(), c.eq.ExprText[j].empty()
                                        ? (QStringList{"coefficients", "factors"})
                                        : QStringList{"expression"});
        }
        QString error;
        ASSERT_TRUE(WriteEquationFile(path, c.eq, &error)) << error.toStdString();
        // The file on disk equals the bytes of EquationFileBytes.
        EXPECT_EQ(ReadBytes(path), bytes);
        const EquationFileResult r = ReadEquationFile(path);
        ASSERT_TRUE(r.equations) << r.error.toStdString();
        EXPECT_TRUE(SameEquations(*r.equations, c.eq)) << bytes.toStdString();
    }
}

TEST(EquationFileFreeForm, ReadsAHandWrittenVersion2File) {
    const QByteArray text = R"({"format": "pohybovnik-equations", "version": 2,
  "span": [-2, 2.5],
  "x": {"expression": "2t + 1"},
  "y": {"coefficients": [0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        "factors": [true, false, false, false]},
  "z": {"expression": "\u0065^t"}})";
    const EquationFileResult r = ParseEquationFile(text, QStringLiteral("ruční.pohyb"));
    ASSERT_TRUE(r.equations) << r.error.toStdString();
    Equations expected;
    expected.ExprText = {"2t + 1", "", "e^t"};
    expected.Coef[1][2] = 5.0f;
    expected.bFactorOn[1][model::FactorPoly] = model::FlagOn;
    expected.TimeStart = -2.0f;
    expected.TimeEnd = 2.5f;
    EXPECT_TRUE(SameEquations(*r.equations, expected));
}

QByteArray Version2(const std::function<void(QJsonObject&)>& edit) {
    return Edited([&](QJsonObject& top) {
        // Sets version 2 before the edit, so each case differs from a good version-2 file only by
        // its own edit.
        top["version"] = 2;
        edit(top);
    });
}

TEST(EquationFileFreeForm, EachFaultIsNamedAndNothingIsTaken) {
    const QJsonObject cycloidX{{"expression", "t - sin(t)"}};
    const struct {
        const char* what;
        QByteArray bytes;
        QString fault;
    } cases[] = {
        {"expression in version 1", Edited([&](QJsonObject& o) { o["x"] = cycloidX; }),
         QStringLiteral("chybí pole „coefficients“ u souřadnice x")},
        {"span in version 1", Edited([](QJsonObject& o) {
             o["span"] = QJsonArray{0, 5};
         }),
         QStringLiteral("nadbytečné pole „span“")},
        {"unknown function", Version2([](QJsonObject& o) {
             o["y"] = QJsonObject{{"expression", "2 sinx(t)"}};
         }),
         QStringLiteral("rovnice souřadnice y: Neznámá funkce „sinx“ (znak 3)")},
        {"missing parenthesis", Version2([](QJsonObject& o) {
             o["z"] = QJsonObject{{"expression", "(t + 1"}};
         }),
         QStringLiteral("rovnice souřadnice z: Chybí pravá závorka")},
        {"empty expression", Version2([](QJsonObject& o) {
             o["x"] = QJsonObject{{"expression", ""}};
         }),
         QStringLiteral("rovnice souřadnice x: Výraz je prázdný")},
        {"expression too long", Version2([](QJsonObject& o) {
             o["x"] = QJsonObject{
                 {"expression",
                  QString(1001, QChar(u't')).replace(QStringLiteral("tt"), QStringLiteral("t+"))}};
         }),
         QStringLiteral("rovnice souřadnice x: Výraz je delší než 1000 znaků")},
        {"expression not text", Version2([](QJsonObject& o) {
             o["x"] = QJsonObject{{"expression", 3}};
         }),
         QStringLiteral("pole „expression“ souřadnice x není text")},
        {"expression beside coefficients", Version2([&](QJsonObject& o) {
             QJsonObject x = o["x"].toObject();
             x["expression"] = "t";
             o["x"] = x;
         }),
         QStringLiteral("nadbytečné pole „coefficients“ u souřadnice x")},
        {"span not a list", Version2([](QJsonObject& o) { o["span"] = 5; }),
         QStringLiteral("pole „span“ není seznam dvou čísel")},
        {"span of three", Version2([](QJsonObject& o) {
             o["span"] = QJsonArray{0, 1, 2};
         }),
         QStringLiteral("pole „span“ není seznam dvou čísel")},
        {"span of text", Version2([](QJsonObject& o) {
             o["span"] = QJsonArray{"0", 1};
         }),
         QStringLiteral("pole „span“ není seznam dvou čísel")},
        {"span backwards", Version2([](QJsonObject& o) {
             o["span"] = QJsonArray{5, 1};
         }),
         QStringLiteral("časový úsek „span“ musí splňovat −1000 ≤ t₀ < t₁ ≤ 1000")},
        {"span empty", Version2([](QJsonObject& o) {
             o["span"] = QJsonArray{3, 3};
         }),
         QStringLiteral("časový úsek „span“ musí splňovat")},
        // Different as written, yet too close for 401 distinct singles.
        {"span within one single", Version2([](QJsonObject& o) {
             // 1.00000001 rounds to 1.0f, so both ends become the same single.
             o["span"] = QJsonArray{1, 1.00000001};
         }),
         QStringLiteral("časový úsek „span“ je příliš krátký na 401 různých okamžiků")},
        {"span of a few singles", Version2([](QJsonObject& o) {
             // Near 1000 the singles are 2^-14 ≈ 6.1e-5 apart, so 0.01 holds only about 164 of
             // them, fewer than 401.
             o["span"] = QJsonArray{999.99, 1000};
         }),
         QStringLiteral("časový úsek „span“ je příliš krátký")},
        {"span below the smallest single", Version2([](QJsonObject& o) {
             // A positive length far below the smallest single still gets the short-span message.
             o["span"] = QJsonArray{0, 1e-300};
         }),
         QStringLiteral("časový úsek „span“ je příliš krátký")},
        {"span beyond 1000", Version2([](QJsonObject& o) {
             o["span"] = QJsonArray{0, 1000.00001};
         }),
         QStringLiteral("časový úsek „span“ musí splňovat")},
        {"span below -1000", Version2([](QJsonObject& o) {
             o["span"] = QJsonArray{-1001, 0};
         }),
         QStringLiteral("časový úsek „span“ musí splňovat")},
        // The span comes last: a good expression before it is still not taken.
        {"good expression, bad span", Version2([&](QJsonObject& o) {
             o["x"] = cycloidX;
             // x is good, but the span is checked last and fails, so no equations are returned.
             o["span"] = QJsonArray{0, 2000};
         }),
         QStringLiteral("časový úsek „span“ musí splňovat")},
    };
    for (const auto& c : cases) {
        const EquationFileResult r = ParseEquationFile(c.bytes, QStringLiteral("volné.pohyb"));
        EXPECT_FALSE(r.equations) << c.what;
        // The fault must follow the prefix directly.
        EXPECT_TRUE(r.error.startsWith(
            QStringLiteral("Soubor „volné.pohyb“ není platný soubor rovnic: ") + c.fault))
            << c.what << ": " << r.error.toStdString();
    }
}

TEST(EquationFileFreeForm, WhatCouldNotBeReadBackIsNotSaved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rovnice.pohyb"));
    const QByteArray old = EquationFileBytes(DefaultEquations());
    WriteBytes(path, old);
    Equations badExpression = DefaultEquations();
    // "+*" has no operand between the operators, and the message places the fault at character 4.
    badExpression.ExprText[2] = "t +* 2";
    Equations badSpan = DefaultEquations();
    // A start of 20 equals the default end of 20, so t₀ < t₁ fails.
    badSpan.TimeStart = 20.0f;
    // A template out of range beneath an expression is not written, so it does not matter.
    Equations hiddenTemplate = DefaultEquations();
    hiddenTemplate.ExprText[0] = "t";
    // Out of range, but written nowhere because x has an expression, so the save succeeds.
    hiddenTemplate.Coef[0][0] = 1000.0f;
    const struct {
        const char* what;
        Equations eq;
        QString fault; // empty: saved
    } cases[] = {
        {"bad expression", badExpression,
         QStringLiteral("rovnice souřadnice z: Očekávám číslo nebo t (znak 4)")},
        {"bad span", badSpan, QStringLiteral("časový úsek „span“ musí splňovat")},
        {"template beneath an expression", hiddenTemplate, QString()},
    };
    for (const auto& c : cases) {
        QString error;
        const bool saved = WriteEquationFile(path, c.eq, &error);
        EXPECT_EQ(saved, c.fault.isEmpty()) << c.what;
        // A successful save replaces the file, so the check of the old contents applies only to
        // the refused cases.
        if (saved) continue;
        EXPECT_TRUE(
            error.startsWith(QStringLiteral("Soubor „rovnice.pohyb“ nelze uložit: ") + c.fault))
            << c.what << ": " << error.toStdString();
        // Each refused save leaves the earlier file as it was.
        EXPECT_EQ(ReadBytes(path), old) << c.what;
    }
}

} // namespace
