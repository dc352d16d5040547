#include "files/equation_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

constexpr char FormatName[] = "pohybovnik-equations";
constexpr double FormatVersion = 1;
constexpr double CoefLimit = 100;
constexpr const char* CoordNames[model::CoordCount] = {"x", "y", "z"};
// Czech names of the factors, in the order of the switches.
const char* const FactorNames[model::FactorCount] = {"polynom", "sinus", "kosinus", "exponenciála"};

QString DisplayName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Keeps a quoted piece of a foreign file short enough for a message box.
QString Elided(const QString& text) {
    constexpr qsizetype Max = 40;
    return text.size() <= Max ? text : text.left(Max) + QStringLiteral("…");
}

QString InvalidFile(const QString& name, const QString& detail) {
    return QStringLiteral("Soubor „%1“ není platný soubor rovnic: %2.").arg(name, detail);
}

// Empty when v may be stored as coefficient k of coordinate j.
QString CoefFault(double v, int j, int k) {
    const QString which = QStringLiteral("koeficient c%1 souřadnice %2").arg(k).arg(CoordNames[j]);
    if (std::isnan(v)) return which + QStringLiteral(" není číslo");
    // Infinities fall here too: they are out of range like any other large number.
    if (v < -CoefLimit || v > CoefLimit)
        return which + QStringLiteral(" je mimo rozsah −100 až 100");
    return {};
}

QString ParseErrorText(QJsonParseError::ParseError e) {
    switch (e) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("neukončený objekt");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("chybí dvojtečka za názvem pole");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("neukončený seznam");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("chybí čárka mezi hodnotami");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("neplatná hodnota");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("soubor končí uprostřed čísla");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("neplatné číslo nebo číslo mimo rozsah");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("neplatná sekvence se zpětným lomítkem");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("neplatný znak UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("neukončený text v uvozovkách");
    case QJsonParseError::MissingObject:
        return QStringLiteral("za čárkou chybí hodnota");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("příliš hluboké vnoření");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("dokument je příliš velký");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("text za koncem dokumentu");
    case QJsonParseError::NoError:
        break;
    }
    return QStringLiteral("neznámá chyba");
}

QString NotJson(const QByteArray& bytes, const QJsonParseError& pe) {
    const qsizetype end = qBound(qsizetype{0}, qsizetype{pe.offset}, bytes.size());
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
    return QStringLiteral("nejde o platný JSON (%1 na řádku %2, ve sloupci %3)")
        .arg(ParseErrorText(pe.error))
        .arg(line)
        .arg(column);
}

// Qt's JSON keeps every integral double as an integer, which loses the sign of a negative
// zero. The least negative double rounds to -0.0f just the same and survives, so each
// negative zero in the text is swapped for it. The text must already be valid JSON, where a
// '-' outside a string always starts a number. Returns false when there was nothing to swap.
bool KeepNegativeZeros(const QByteArray& bytes, QByteArray* out) {
    static constexpr char Substitute[] = "-5e-324";
    bool any = false;
    QByteArray result;
    const qsizetype n = bytes.size();
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = bytes[i];
        if (c == '"') {
            for (++i; i < n && bytes[i] != '"'; ++i) {
                if (bytes[i] == '\\') ++i;
            }
            ++i;
        } else if (c == '-') {
            const qsizetype start = i++;
            bool zero = true;
            for (; i < n && bytes[i] != 'e' && bytes[i] != 'E'; ++i) {
                const char d = bytes[i];
                if (d >= '1' && d <= '9')
                    zero = false;
                else if (d != '0' && d != '.')
                    break;
            }
            while (i < n && (bytes[i] == 'e' || bytes[i] == 'E' || bytes[i] == '+' ||
                             bytes[i] == '-' || (bytes[i] >= '0' && bytes[i] <= '9'))) {
                ++i;
            }
            if (zero) {
                result.append(bytes.constData() + copied, start - copied);
                result.append(Substitute);
                copied = i;
                any = true;
            }
        } else {
            ++i;
        }
    }
    if (!any) return false;
    result.append(bytes.constData() + copied, n - copied);
    *out = result;
    return true;
}

// Empty when obj holds exactly the given fields; else the first one missing or extra.
QString FieldFault(const QJsonObject& obj, std::initializer_list<const char*> fields,
                   const QString& where) {
    for (const char* f : fields) {
        if (!obj.contains(QLatin1String(f))) {
            return QStringLiteral("chybí pole „%1“%2").arg(QLatin1String(f), where);
        }
    }
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* f : fields)
            known = known || it.key() == QLatin1String(f);
        if (!known) return QStringLiteral("nadbytečné pole „%1“%2").arg(Elided(it.key()), where);
    }
    return {};
}

// Empty when coordinate j is valid; its values then stand in eq.
QString ReadCoord(const QJsonValue& value, int j, model::Equations& eq) {
    const QString coord = QLatin1String(CoordNames[j]);
    if (!value.isObject()) return QStringLiteral("pole „%1“ není objekt").arg(coord);
    const QJsonObject obj = value.toObject();
    const QString where = QStringLiteral(" u souřadnice %1").arg(coord);
    if (QString fault = FieldFault(obj, {"coefficients", "factors"}, where); !fault.isEmpty()) {
        return fault;
    }

    const QJsonValue coefs = obj.value(QLatin1String("coefficients"));
    if (!coefs.isArray()) {
        return QStringLiteral("pole „coefficients“ souřadnice %1 není seznam").arg(coord);
    }
    const QJsonArray coefArray = coefs.toArray();
    if (coefArray.size() != model::CoefCount) {
        return QStringLiteral("počet koeficientů souřadnice %1 je %2, má být %3")
            .arg(coord)
            .arg(coefArray.size())
            .arg(model::CoefCount);
    }
    for (int k = 0; k < model::CoefCount; ++k) {
        const QJsonValue c = coefArray.at(k);
        if (!c.isDouble()) {
            return QStringLiteral("koeficient c%1 souřadnice %2 není číslo").arg(k).arg(coord);
        }
        const double v = c.toDouble();
        if (QString fault = CoefFault(v, j, k); !fault.isEmpty()) return fault;
        eq.Coef[j][k] = static_cast<float>(v);
    }

    const QJsonValue factors = obj.value(QLatin1String("factors"));
    if (!factors.isArray()) {
        return QStringLiteral("pole „factors“ souřadnice %1 není seznam").arg(coord);
    }
    const QJsonArray factorArray = factors.toArray();
    if (factorArray.size() != model::FactorCount) {
        return QStringLiteral("počet přepínačů činitelů souřadnice %1 je %2, má být %3")
            .arg(coord)
            .arg(factorArray.size())
            .arg(model::FactorCount);
    }
    for (int f = 0; f < model::FactorCount; ++f) {
        const QJsonValue s = factorArray.at(f);
        if (!s.isBool()) {
            return QStringLiteral("přepínač činitele %1 souřadnice %2 není true ani false")
                .arg(QString::fromUtf8(FactorNames[f]), coord);
        }
        eq.bFactorOn[j][f] = s.toBool() ? model::FlagOn : model::FlagOff;
    }
    return {};
}

// Empty when the document holds valid equations; they then stand in eq.
QString ReadDocument(const QJsonDocument& doc, model::Equations& eq) {
    if (!doc.isObject()) return QStringLiteral("obsah není objekt JSON");
    const QJsonObject top = doc.object();

    if (!top.contains(QLatin1String("format"))) return QStringLiteral("chybí pole „format“");
    if (top.value(QLatin1String("format")).toString() != QLatin1String(FormatName)) {
        return QStringLiteral("jde o jiný formát než „%1“").arg(QLatin1String(FormatName));
    }
    if (!top.contains(QLatin1String("version"))) return QStringLiteral("chybí pole „version“");
    const QJsonValue version = top.value(QLatin1String("version"));
    if (!version.isDouble()) return QStringLiteral("pole „version“ není číslo");
    if (version.toDouble() != FormatVersion) {
        return QStringLiteral("jiná verze formátu (%1)")
            .arg(QString::number(version.toDouble(), 'g', QLocale::FloatingPointShortest));
    }
    if (QString fault = FieldFault(top, {"format", "version", "x", "y", "z"}, QString());
        !fault.isEmpty()) {
        return fault;
    }
    for (int j = 0; j < model::CoordCount; ++j) {
        if (QString fault = ReadCoord(top.value(QLatin1String(CoordNames[j])), j, eq);
            !fault.isEmpty()) {
            return fault;
        }
    }
    return {};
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
        return fail(QStringLiteral("soubor je větší než 64 kB"));
    if (bytes.trimmed().isEmpty()) return fail(QStringLiteral("soubor je prázdný"));

    QJsonParseError pe{};
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
    if (pe.error != QJsonParseError::NoError) return fail(NotJson(bytes, pe));
    if (QByteArray kept; KeepNegativeZeros(bytes, &kept)) doc = QJsonDocument::fromJson(kept);

    model::Equations eq;
    if (QString fault = ReadDocument(doc, eq); !fault.isEmpty()) return fail(fault);
    return EquationFileResult{eq, QString()};
}

EquationFileResult ReadEquationFile(const QString& path) {
    const QString name = DisplayName(path);
    const auto fail = [&](const char* verb, const QString& reason) {
        return EquationFileResult{
            std::nullopt,
            QStringLiteral("Soubor „%1“ nelze %2: %3.").arg(name, QString::fromUtf8(verb), reason)};
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail("otevřít", QStringLiteral("soubor neexistuje"));
    if (info.isDir()) return fail("otevřít", QStringLiteral("jde o složku"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail("otevřít", file.errorString());
    // One byte past the limit is enough to refuse an oversized file without loading it.
    const QByteArray bytes = file.read(EquationFileMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) return fail("přečíst", file.errorString());
    return ParseEquationFile(bytes, path);
}

QByteArray EquationFileBytes(const model::Equations& eq) {
    std::string out = "{\n";
    out += "    \"format\": \"";
    out += FormatName;
    out += "\",\n    \"version\": 1,\n";
    for (int j = 0; j < model::CoordCount; ++j) {
        out += "    \"";
        out += CoordNames[j];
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

bool WriteEquationFile(const QString& path, const model::Equations& eq, QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error) {
            *error = QStringLiteral("Soubor „%1“ nelze uložit: %2.").arg(DisplayName(path), reason);
        }
        return false;
    };
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            if (QString fault = CoefFault(eq.Coef[j][k], j, k); !fault.isEmpty())
                return fail(fault);
        }
    }
    // Qt reports a missing folder only as an unknown error.
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists()) {
        return fail(
            QStringLiteral("složka „%1“ neexistuje").arg(QDir::toNativeSeparators(folder.path())));
    }

    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows here: a buffered QSaveFile drops
    // the rest silently and commits a truncated file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    const QByteArray bytes = EquationFileBytes(eq);
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason =
            written < 0
                ? file.errorString()
                : QStringLiteral("zapsalo se jen %1 z %2 bajtů").arg(written).arg(bytes.size());
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return fail(reason);
    }
    if (!file.commit()) return fail(file.errorString());
    if (error) error->clear();
    return true;
}
