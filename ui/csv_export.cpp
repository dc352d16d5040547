/*
 * Turns computed motion tables into CSV text and writes it to a file. The text has one header row
 * of 15 columns and then one row per sample, with the separator and decimal mark chosen from a
 * locale. RunCsvCommand is the command-line path: it checks the arguments, reads an equation file
 * or takes the default equations, computes the motion, and writes the CSV through WriteMotionCsv.
 * Every failure is reported as one line on stderr with exit code 1.
 */
#include "ui/csv_export.h"

#include "model/equations.h"
#include "ui/equation_file.h"


#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// Column order of every row. AppendSample writes t first, then 13 values, then rho last.
constexpr const char* ColumnNames[] = {"t",   "x",   "y",   "z", "v_x", "v_y", "v_z", "v",
                                       "a_x", "a_y", "a_z", "a", "a_t", "a_n", "rho"};
constexpr int ColumnCount = static_cast<int>(std::size(ColumnNames));

struct Style {
    char separator;
    char decimal;
};

// A locale whose decimal point is a comma gets ';' as separator, so a value like 1,5 does not
// split into two cells. Any other locale gets ',' and '.'.
Style StyleOf(const QLocale& locale) {
    if (locale.decimalPoint() == QLatin1String(",")) return {';', ','};
    return {',', '.'};
}

// A non-finite value has no cell: it would not read back as a number.
void AppendNumber(QByteArray& out, float value, char decimal) {
    if (!std::isfinite(value)) return;
    // to_chars ignores the C locale, which a Qt application sets from the environment.
    char buffer[32];
    // Nine significant digits are enough to read any float back to the same value. The output of
    // general format stays well inside the 32-byte buffer.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9).ptr;
    // to_chars always writes '.', so it is swapped for the locale's mark, e.g. 0.25 becomes 0,25.
    for (char* c = buffer; c != end; ++c) {
        if (*c == '.') *c = decimal;
    }
    out.append(buffer, end - buffer);
}

// The tangential acceleration measured along the tangent, so that braking shows negative.
float SignedTangential(const model::MotionTables& tab, int i) {
    // The acceleration's projection onto the tangent, summed in double over the three components.
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
        sum += static_cast<double>(tab.AccTanTab[j][i]) * tab.TangentTab[j][i];
    return static_cast<float>(sum);
}

float NormalMagnitude(const model::MotionTables& tab, int i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
        sum += static_cast<double>(tab.AccNormTab[j][i]) * tab.AccNormTab[j][i];
    return static_cast<float>(std::sqrt(sum));
}

void AppendSample(QByteArray& out, const model::MotionTables& tab, int i, Style style) {
    AppendNumber(out, tab.TimeTab[i], style.decimal);
    // An out-of-range sample keeps its time but leaves all 14 other cells empty: ColumnCount - 1
    // separators follow the time.
    if (tab.bOutOfRangeTab[i] != 0) {
        out.append(ColumnCount - 1, style.separator);
        return;
    }
    const float radius = tab.RadiusTab[i];
    const float values[] = {tab.PosTab[0][i],       tab.PosTab[1][i], tab.PosTab[2][i],
                            tab.VelTab[0][i],       tab.VelTab[1][i], tab.VelTab[2][i],
                            tab.SpeedTab[i],        tab.AccTab[0][i], tab.AccTab[1][i],
                            tab.AccTab[2][i],       tab.AccMagTab[i], SignedTangential(tab, i),
                            NormalMagnitude(tab, i)};
    // The 13 values between t and rho. Adding a column to ColumnNames without a value here fails
    // to compile.
    static_assert(std::size(values) == ColumnCount - 2);
    for (const float value : values) {
        out.append(style.separator);
        AppendNumber(out, value, style.decimal);
    }
    out.append(style.separator);
    // rho is left empty unless the radius is positive.
    if (radius > 0.0f) AppendNumber(out, radius, style.decimal);
}

// Exactly one line, whatever the message holds.
int Fail(QString message) {
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "pohybovnik: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

QByteArray MotionCsv(const model::MotionTables& tab, const QLocale& locale) {
    const Style style = StyleOf(locale);
    QByteArray out;
    // Rough size estimate of 16 bytes per cell, to avoid repeated growth of the buffer.
    out.reserve(qsizetype{model::SampleCount} * ColumnCount * 16);
    for (int k = 0; k < ColumnCount; ++k) {
        if (k > 0) out.append(style.separator);
        out.append(ColumnNames[k]);
    }
    out.append('\n');
    for (int i = 0; i < model::SampleCount; ++i) {
        AppendSample(out, tab, i, style);
        out.append('\n');
    }
    return out;
}

bool WriteMotionCsv(const LocalPath& path, const model::MotionTables& tab, const QLocale& locale,
                    QString* error) {
    QString reason;
    // The error text is only filled on failure, and error may be null.
    if (WriteWholeFile(path, MotionCsv(tab, locale), &reason)) return true;
    if (error) *error = QStringLiteral("Soubor „%1“ nelze uložit: %2.").arg(path.shown(), reason);
    return false;
}

int RunCsvCommand(const QByteArrayList& arguments) {
    // Accepted forms are "--csv OUT" and "--csv OUT IN". OUT must be non-empty, and anything else
    // prints the usage line.
    if (arguments.size() < 2 || arguments.size() > 3 || arguments[0] != "--csv" ||
        arguments[1].isEmpty()) {
        return Fail(QStringLiteral(
            "použití: pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb], VÝSTUP „-“ je standardní výstup"));
    }
    const LocalPath output = LocalPath::FromNative(arguments[1]);
    model::Equations eq;
    if (arguments.size() == 3) {
        const LocalPath input = LocalPath::FromNative(arguments[2]);
        // Checked before reading, because writing the CSV over the input would destroy the
        // equations.
        if (SameFile(output, input)) {
            return Fail(QStringLiteral("Výstup „%1“ je týž soubor jako soubor rovnic „%2“; "
                                       "zápisem by se rovnice ztratily.")
                            .arg(output.shown(), input.shown()));
        }
        EquationFileResult read = ReadEquationFile(input);
        if (!read.equations) return Fail(read.error);
        eq = *read.equations;
    } else {
        model::SetDefaultEquations(eq);
    }
    // The tables are allocated on the heap and released when the function returns.
    const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    QString error;
    // The system locale decides the separator and decimal mark, as StyleOf chooses them.
    if (!WriteMotionCsv(output, *tab, QLocale::system(), &error)) return Fail(error);
    return 0;
}
