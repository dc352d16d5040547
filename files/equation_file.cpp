// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/equation_file.h"

#include "files/file_io.h"

#include "model/expression.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char FormatName[] = "pohybovnik-equations";
// Version 1 holds templates only; version 2 adds expressions and the time span, and is
// written only when one of them is in use, so that older readers keep reading the rest.
constexpr double FormatVersion = 1;
constexpr double FreeFormVersion = 2;
constexpr double CoefLimit = 100;
constexpr const char* CoordNames[model::CoordCount] = {"x", "y", "z"};
// Czech names of the factors, in the order of the switches.
const char* const FactorNames[model::FactorCount] = {
    QT_TRANSLATE_NOOP("Files", "polynom"), QT_TRANSLATE_NOOP("Files", "sinus"),
    QT_TRANSLATE_NOOP("Files", "kosinus"), QT_TRANSLATE_NOOP("Files", "exponenciála")};

QString DisplayName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Keeps a quoted piece of a foreign file short enough for a message box.
// Text of the file quoted in a message, with what cannot be seen spelled out.
QString Elided(const QString& text) {
    constexpr qsizetype Max = 40;
    return VisibleText(text.size() <= Max ? text : text.left(Max) + QStringLiteral("…"));
}

QString InvalidFile(const QString& name, const QString& detail) {
    return QCoreApplication::translate("Files", "Soubor „%1“ není platný soubor rovnic: %2.")
        .arg(name, detail);
}

// Empty when v may be stored as coefficient k of coordinate j.
QString CoefFault(double v, int j, int k) {
    const QString which = QCoreApplication::translate("Files", "koeficient c%1 souřadnice %2")
                              .arg(k)
                              .arg(CoordNames[j]);
    if (std::isnan(v)) return which + QCoreApplication::translate("Files", " není číslo");
    // Infinities fall here too: they are out of range like any other large number.
    if (v < -CoefLimit || v > CoefLimit)
        return which + QCoreApplication::translate("Files", " je mimo rozsah −100 až 100");
    return {};
}

QString ParseErrorText(QJsonParseError::ParseError e) {
    switch (e) {
    case QJsonParseError::UnterminatedObject:
        return QCoreApplication::translate("Files", "neukončený objekt");
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("Files", "chybí dvojtečka za názvem pole");
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("Files", "neukončený seznam");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("Files", "chybí čárka mezi hodnotami");
    case QJsonParseError::IllegalValue:
        return QCoreApplication::translate("Files", "neplatná hodnota");
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("Files", "soubor končí uprostřed čísla");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("Files", "neplatné číslo nebo číslo mimo rozsah");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate("Files", "neplatná sekvence se zpětným lomítkem");
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("Files", "neplatný znak UTF-8");
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("Files", "neukončený text v uvozovkách");
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("Files", "za čárkou chybí hodnota");
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("Files", "příliš hluboké vnoření");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("Files", "dokument je příliš velký");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("Files", "text za koncem dokumentu");
    case QJsonParseError::NoError:
        break;
    }
    return QCoreApplication::translate("Files", "neznámá chyba");
}

QString NotJson(const QByteArray& bytes, QJsonParseError::ParseError error, qsizetype offset) {
    const qsizetype end = qBound(qsizetype{0}, offset, bytes.size());
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) { // a UTF-8 continuation byte is not a new character
            ++column;
        }
    }
    return QCoreApplication::translate("Files",
                                       "nejde o platný JSON (%1 na řádku %2, ve sloupci %3)")
        .arg(ParseErrorText(error))
        .arg(line)
        .arg(column);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberChar(char c) {
    return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Whether the text is exactly one number as JSON writes it.
bool IsJsonNumber(QByteArrayView t) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && IsDigit(t[i]))
            ++i;
        return i > from;
    };
    if (i < n && t[i] == '-') ++i;
    if (i < n && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < n && t[i] == '.' && (++i, !digits())) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == n;
}

// Whether a JSON number out of the double range is too small rather than too large: the
// place of its leading digit, moved by its exponent, lies below the units.
bool BelowRange(QByteArrayView number) {
    if (number.startsWith('-')) number = number.sliced(1);
    qsizetype e = number.indexOf('e');
    if (e < 0) e = number.indexOf('E');
    long long exponent = 0;
    if (e >= 0) {
        QByteArrayView text = number.sliced(e + 1);
        if (text.startsWith('+')) text = text.sliced(1);
        if (std::from_chars(text.begin(), text.end(), exponent).ec != std::errc())
            return text.startsWith('-'); // an exponent beyond any mantissa decides alone
        number = number.first(e);
    }
    const qsizetype point = number.indexOf('.');
    const QByteArrayView whole = point < 0 ? number : number.first(point);
    if (whole != "0") return static_cast<long long>(whole.size()) - 1 + exponent < 0;
    const QByteArrayView fraction = point < 0 ? QByteArrayView() : number.sliced(point + 1);
    qsizetype first = 0;
    while (first < fraction.size() && fraction[first] == '0')
        ++first;
    return -static_cast<long long>(first) - 1 + exponent < 0;
}

// What Qt is to read in place of a number whose value as a double is zero; empty where the
// number can stay. Qt keeps an integral number as an integer, which has no negative zero,
// and refuses a number that rounds to zero as out of range. The least negative double
// rounds to -0.0f just the same and survives.
QByteArrayView ZeroSwap(QByteArrayView number) {
    double value = 0;
    const std::errc ec = std::from_chars(number.begin(), number.end(), value).ec;
    const bool roundsAway = ec == std::errc::result_out_of_range && BelowRange(number);
    if (!roundsAway && !(ec == std::errc() && value == 0)) return {};
    if (number.startsWith('-')) return "-5e-324";
    return roundsAway ? QByteArrayView("0") : QByteArrayView();
}

// A key as Qt reads it, escapes and all.
QString KeyText(QByteArrayView quoted) {
    if (!quoted.contains('\\')) return QString::fromUtf8(quoted.sliced(1, quoted.size() - 2));
    const QByteArray array = "[" + quoted.toByteArray() + "]";
    return QJsonDocument::fromJson(array).array().at(0).toString();
}

// What Qt's JSON reader would lose, found in the text before it reads it: a key given twice in
// one object (Qt keeps the last) and the numbers ZeroSwap mends.
struct ScannedJson {
    struct Swap {
        qsizetype start;
        qsizetype length;
        qsizetype newLength;
    };
    QByteArray text; // for Qt to read
    std::vector<Swap> swaps;
    std::optional<QString> repeatedKey;

    // Where a place in text stands in the original; inside a swapped number, at its start.
    qsizetype OriginalOffset(qsizetype at) const {
        qsizetype shift = 0;
        for (const Swap& s : swaps) {
            if (at < s.start + shift) break;
            if (at < s.start + shift + s.newLength) return s.start;
            shift += s.newLength - s.length;
        }
        return at - shift;
    }
};

// Invalid JSON goes through harmlessly: a number is swapped only for another valid number,
// so Qt finds the same fault in the same place.
ScannedJson ScanJson(const QByteArray& bytes) {
    struct Level {
        bool object;
        bool keyNext;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    ScannedJson scan;
    const QByteArrayView all(bytes);
    const qsizetype n = bytes.size();
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = bytes[i];
        if (c == '"') {
            const qsizetype start = i;
            for (++i; i < n && bytes[i] != '"'; ++i) {
                if (bytes[i] == '\\') ++i;
            }
            if (i >= n) break;
            ++i;
            if (!levels.empty() && levels.back().keyNext) {
                levels.back().keyNext = false;
                const QString key = KeyText(all.sliced(start, i - start));
                if (levels.back().keys.contains(key) && !scan.repeatedKey) scan.repeatedKey = key;
                levels.back().keys.insert(key);
            }
        } else if (c == '-' || IsDigit(c)) {
            const qsizetype start = i;
            while (i < n && IsNumberChar(bytes[i]))
                ++i;
            const QByteArrayView number = all.sliced(start, i - start);
            if (!IsJsonNumber(number)) continue;
            if (const QByteArrayView swap = ZeroSwap(number); !swap.isEmpty()) {
                scan.text.append(all.sliced(copied, start - copied));
                scan.text.append(swap);
                scan.swaps.push_back({start, i - start, swap.size()});
                copied = i;
            }
        } else {
            if (c == '{' || c == '[') levels.push_back({c == '{', c == '{', {}});
            if ((c == '}' || c == ']') && !levels.empty()) levels.pop_back();
            if (c == ',' && !levels.empty()) levels.back().keyNext = levels.back().object;
            ++i;
        }
    }
    if (scan.swaps.empty())
        scan.text = bytes;
    else
        scan.text.append(all.sliced(copied));
    return scan;
}

// Empty when obj holds exactly the given fields; else the first one missing or extra.
QString FieldFault(const QJsonObject& obj, std::initializer_list<const char*> fields,
                   const QString& where) {
    for (const char* f : fields) {
        if (!obj.contains(QLatin1String(f))) {
            return QCoreApplication::translate("Files", "chybí pole „%1“%2")
                .arg(QLatin1String(f), where);
        }
    }
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* f : fields)
            known = known || it.key() == QLatin1String(f);
        if (!known)
            return QCoreApplication::translate("Files", "nadbytečné pole „%1“%2")
                .arg(Elided(it.key()), where);
    }
    return {};
}

// Empty when the expression of coordinate j is valid; it then stands in eq.
QString ReadExpression(const QJsonObject& obj, int j, model::Equations& eq) {
    const QString coord = QLatin1String(CoordNames[j]);
    const QJsonValue text = obj.value(QLatin1String("expression"));
    if (!text.isString())
        return QCoreApplication::translate("Files", "pole „expression“ souřadnice %1 není text")
            .arg(coord);
    const std::string utf8 = text.toString().toStdString();
    const model::Expression expression(utf8);
    if (!expression.Valid()) {
        return QCoreApplication::translate("Files", "rovnice souřadnice %1: %2")
            .arg(coord, ExpressionErrorText(expression.Error()));
    }
    eq.ExprText[j] = utf8;
    return {};
}

// Empty when coordinate j is valid; its values then stand in eq. Version 2 allows an
// expression in place of the template.
QString ReadCoord(const QJsonValue& value, int j, bool freeForm, model::Equations& eq) {
    const QString coord = QLatin1String(CoordNames[j]);
    if (!value.isObject())
        return QCoreApplication::translate("Files", "pole „%1“ není objekt").arg(coord);
    const QJsonObject obj = value.toObject();
    const QString where = QCoreApplication::translate("Files", " u souřadnice %1").arg(coord);
    if (freeForm && obj.contains(QLatin1String("expression"))) {
        if (QString fault = FieldFault(obj, {"expression"}, where); !fault.isEmpty()) return fault;
        return ReadExpression(obj, j, eq);
    }
    if (QString fault = FieldFault(obj, {"coefficients", "factors"}, where); !fault.isEmpty()) {
        return fault;
    }

    const QJsonValue coefs = obj.value(QLatin1String("coefficients"));
    if (!coefs.isArray()) {
        return QCoreApplication::translate("Files", "pole „coefficients“ souřadnice %1 není seznam")
            .arg(coord);
    }
    const QJsonArray coefArray = coefs.toArray();
    if (coefArray.size() != model::CoefCount) {
        return QCoreApplication::translate("Files",
                                           "počet koeficientů souřadnice %1 je %2, má být %3")
            .arg(coord)
            .arg(coefArray.size())
            .arg(model::CoefCount);
    }
    for (int k = 0; k < model::CoefCount; ++k) {
        const QJsonValue c = coefArray.at(k);
        if (!c.isDouble()) {
            return QCoreApplication::translate("Files", "koeficient c%1 souřadnice %2 není číslo")
                .arg(k)
                .arg(coord);
        }
        const double v = c.toDouble();
        if (QString fault = CoefFault(v, j, k); !fault.isEmpty()) return fault;
        eq.Coef[j][k] = static_cast<float>(v);
    }

    const QJsonValue factors = obj.value(QLatin1String("factors"));
    if (!factors.isArray()) {
        return QCoreApplication::translate("Files", "pole „factors“ souřadnice %1 není seznam")
            .arg(coord);
    }
    const QJsonArray factorArray = factors.toArray();
    if (factorArray.size() != model::FactorCount) {
        return QCoreApplication::translate(
                   "Files", "počet přepínačů činitelů souřadnice %1 je %2, má být %3")
            .arg(coord)
            .arg(factorArray.size())
            .arg(model::FactorCount);
    }
    for (int f = 0; f < model::FactorCount; ++f) {
        const QJsonValue s = factorArray.at(f);
        if (!s.isBool()) {
            return QCoreApplication::translate(
                       "Files", "přepínač činitele %1 souřadnice %2 není true ani false")
                .arg(QCoreApplication::translate("Files", FactorNames[f]), coord);
        }
        eq.bFactorOn[j][f] = s.toBool() ? model::FlagOn : model::FlagOff;
    }
    return {};
}

QString SpanFault(model::SpanFault fault = model::SpanFault::NotIncreasing) {
    if (fault == model::SpanFault::TooShort)
        return QCoreApplication::translate(
            "Files", "časový úsek „span“ je příliš krátký na 401 různých okamžiků");
    return QCoreApplication::translate("Files",
                                       "časový úsek „span“ musí splňovat −1000 ≤ t₀ < t₁ ≤ 1000");
}

// Empty when value is a valid span [t0, t1]; it then stands in eq.
QString ReadSpan(const QJsonValue& value, model::Equations& eq) {
    const QJsonArray span = value.toArray();
    if (!value.isArray() || span.size() != 2 || !span.at(0).isDouble() || !span.at(1).isDouble())
        return QCoreApplication::translate("Files", "pole „span“ není seznam dvou čísel");
    // Bounds on the numbers as written, as for the coefficients; then on the singles kept.
    const double t0 = span.at(0).toDouble();
    const double t1 = span.at(1).toDouble();
    const model::SpanFault fault = model::CheckTimeSpan(t0, t1);
    if (fault != model::SpanFault::None) return SpanFault(fault);
    eq.TimeStart = static_cast<float>(t0);
    eq.TimeEnd = static_cast<float>(t1);
    return {};
}

// Empty when the document holds valid equations; they then stand in eq.
QString ReadDocument(const QJsonDocument& doc, model::Equations& eq) {
    if (!doc.isObject()) return QCoreApplication::translate("Files", "obsah není objekt JSON");
    const QJsonObject top = doc.object();

    if (!top.contains(QLatin1String("format")))
        return QCoreApplication::translate("Files", "chybí pole „format“");
    if (top.value(QLatin1String("format")).toString() != QLatin1String(FormatName)) {
        return QCoreApplication::translate("Files", "jde o jiný formát než „%1“")
            .arg(QLatin1String(FormatName));
    }
    if (!top.contains(QLatin1String("version")))
        return QCoreApplication::translate("Files", "chybí pole „version“");
    const QJsonValue version = top.value(QLatin1String("version"));
    if (!version.isDouble())
        return QCoreApplication::translate("Files", "pole „version“ není číslo");
    const bool freeForm = version.toDouble() == FreeFormVersion;
    if (version.toDouble() != FormatVersion && !freeForm) {
        return QCoreApplication::translate("Files", "jiná verze formátu (%1)")
            .arg(QString::number(version.toDouble(), 'g', QLocale::FloatingPointShortest));
    }
    const bool withSpan = freeForm && top.contains(QLatin1String("span"));
    if (QString fault = withSpan ? FieldFault(top, {"format", "version", "x", "y", "z", "span"}, {})
                                 : FieldFault(top, {"format", "version", "x", "y", "z"}, {});
        !fault.isEmpty()) {
        return fault;
    }
    for (int j = 0; j < model::CoordCount; ++j) {
        if (QString fault = ReadCoord(top.value(QLatin1String(CoordNames[j])), j, freeForm, eq);
            !fault.isEmpty()) {
            return fault;
        }
    }
    return withSpan ? ReadSpan(top.value(QLatin1String("span")), eq) : QString();
}

// The shortest text that comes back as exactly f when read as a double and rounded to
// float, which is how the reader takes it.
std::string FloatText(float f) {
    if (!std::isfinite(f)) return "null";
    if (f == 0 && std::signbit(f)) return "-0.0";
    char buf[64];
    const auto shortest = std::to_chars(buf, buf + sizeof buf, f);
    std::string text(buf, shortest.ptr);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (std::bit_cast<std::uint32_t>(static_cast<float>(back)) == std::bit_cast<std::uint32_t>(f)) {
        return text;
    }
    // The float's shortest text may land on a double that then rounds to the neighbouring
    // float; the double's own shortest text is exact and cannot.
    const auto exact = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f));
    return std::string(buf, exact.ptr);
}

} // namespace

EquationFileResult ParseEquationFile(const QByteArray& bytes, const QString& fileName) {
    const QString name = DisplayName(fileName);
    const auto fail = [&](const QString& detail) {
        return EquationFileResult{std::nullopt, InvalidFile(name, detail)};
    };
    if (bytes.size() > EquationFileMaxBytes)
        return fail(QCoreApplication::translate("Files", "soubor je větší než 64 kB"));
    if (bytes.trimmed().isEmpty())
        return fail(QCoreApplication::translate("Files", "soubor je prázdný"));

    const ScannedJson scan = ScanJson(bytes);
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(scan.text, &pe);
    if (pe.error != QJsonParseError::NoError)
        return fail(NotJson(bytes, pe.error, scan.OriginalOffset(pe.offset)));
    if (scan.repeatedKey)
        return fail(QCoreApplication::translate("Files", "pole „%1“ je uvedeno dvakrát")
                        .arg(Elided(*scan.repeatedKey)));

    model::Equations eq;
    if (QString fault = ReadDocument(doc, eq); !fault.isEmpty()) return fail(fault);
    return EquationFileResult{eq, QString()};
}

EquationFileResult ReadEquationFile(const LocalPath& path) {
    // One byte past the limit is enough to refuse an oversized file without loading it.
    const FileRead read = ReadRegularFile(path, EquationFileMaxBytes + 1);
    if (read.failure.isEmpty()) return ParseEquationFile(read.bytes, path.shownFileName());
    return EquationFileResult{
        std::nullopt, QCoreApplication::translate("Files", "Soubor „%1“ nelze %2: %3.")
                          .arg(path.shownFileName(),
                               read.whileReading ? QCoreApplication::translate("Files", "přečíst")
                                                 : QCoreApplication::translate("Files", "otevřít"),
                               read.failure)};
}

namespace {

bool DefaultSpan(const model::Equations& eq) {
    const model::Equations defaults;
    return std::bit_cast<std::uint32_t>(eq.TimeStart) ==
               std::bit_cast<std::uint32_t>(defaults.TimeStart) &&
           std::bit_cast<std::uint32_t>(eq.TimeEnd) ==
               std::bit_cast<std::uint32_t>(defaults.TimeEnd);
}

bool NeedsFreeForm(const model::Equations& eq) {
    bool any = !DefaultSpan(eq);
    for (const std::string& text : eq.ExprText)
        any = any || !text.empty();
    return any;
}

// The text as a JSON string, quotes and escapes included.
std::string JsonString(const std::string& text) {
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2).toStdString();
}

} // namespace

QByteArray EquationFileBytes(const model::Equations& eq) {
    const bool freeForm = NeedsFreeForm(eq);
    std::string out = "{\n";
    out += "    \"format\": \"";
    out += FormatName;
    out += freeForm ? "\",\n    \"version\": 2,\n" : "\",\n    \"version\": 1,\n";
    if (!DefaultSpan(eq))
        out += "    \"span\": [" + FloatText(eq.TimeStart) + ", " + FloatText(eq.TimeEnd) + "],\n";
    for (int j = 0; j < model::CoordCount; ++j) {
        out += "    \"";
        out += CoordNames[j];
        if (!eq.ExprText[j].empty()) {
            out += "\": {\n        \"expression\": " + JsonString(eq.ExprText[j]) + "\n    }";
            out += j + 1 < model::CoordCount ? ",\n" : "\n";
            continue;
        }
        out += "\": {\n        \"coefficients\": [";
        for (int k = 0; k < model::CoefCount; ++k) {
            if (k > 0) out += ", ";
            out += FloatText(eq.Coef[j][k]);
        }
        out += "],\n        \"factors\": [";
        for (int f = 0; f < model::FactorCount; ++f) {
            if (f > 0) out += ", ";
            out += eq.bFactorOn[j][f] != 0 ? "true" : "false";
        }
        out += "]\n    }";
        out += j + 1 < model::CoordCount ? ",\n" : "\n";
    }
    out += "}\n";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

bool WriteEquationFile(const LocalPath& path, const model::Equations& eq, QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error) {
            *error = QCoreApplication::translate("Files", "Soubor „%1“ nelze uložit: %2.")
                         .arg(path.shownFileName(), reason);
        }
        return false;
    };
    // Only what the file holds is checked: a coordinate's template under its expression
    // is not written.
    for (int j = 0; j < model::CoordCount; ++j) {
        if (!eq.ExprText[j].empty()) {
            model::Equations read;
            QJsonObject obj{{QStringLiteral("expression"), QString::fromStdString(eq.ExprText[j])}};
            if (QString fault = ReadExpression(obj, j, read); !fault.isEmpty()) return fail(fault);
            continue;
        }
        for (int k = 0; k < model::CoefCount; ++k) {
            if (QString fault = CoefFault(eq.Coef[j][k], j, k); !fault.isEmpty())
                return fail(fault);
        }
    }
    if (!model::TimeSpanValid(eq)) return fail(SpanFault());
    if (QString reason; !WriteWholeFile(path, EquationFileBytes(eq), &reason)) return fail(reason);
    if (error) error->clear();
    return true;
}

QString ExpressionErrorText(const model::ExpressionError& error) {
    return QString::fromStdString(model::ExpressionMessage(error, [](const char* text) {
        return QCoreApplication::translate("Expression", text).toStdString();
    }));
}
