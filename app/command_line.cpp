// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace {

// A byte that is not part of UTF-8 text, as the lone surrogate U+DC80 + byte: no UTF-8 text
// decodes to one, so the text maps back to exactly the bytes.
constexpr char16_t EscapeBase = 0xDC00;

// Builds the text the parser sees from one argument's bytes. Each well-formed UTF-8 sequence is
// kept as its characters, and each other byte becomes the single code point EscapeBase plus the
// byte. For example, the bytes 0x41 0xFF 0x42 become "A", U+DCFF, "B". ArgumentBytes reverses this
// exactly.
QString ArgumentText(const QByteArray& bytes) {
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
        // 11110xxx is 4. A continuation byte or any byte from 0xF8 up gives 0, so it is escaped on
        // its own.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the argument fails this test, so only its lead byte is
        // escaped here and the bytes after it are tried again one by one.
        if (length > 0 && i + length <= bytes.size()) {
            const QByteArray piece = bytes.mid(i, length);
            const QString decoded = QString::fromUtf8(piece);
            // A valid sequence (not overlong, no surrogate) encodes back to itself.
            if (!decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == piece) {
                // Only a sequence that survives the round trip is taken whole. An overlong 0xC0
                // 0x80, for instance, fails it, so it comes out as two escaped code points.
                text += decoded;
                i += length;
                continue;
            }
        }
        // An ASCII byte always decodes back to itself, so only bytes from 0x80 up reach this line.
        // Escapes therefore lie in U+DC80..U+DCFF, which is the range ArgumentBytes looks for.
        text += QChar(static_cast<char16_t>(EscapeBase + lead));
        ++i;
    }
    return text;
}

// Turns the parser's text back into the argument's bytes. A lone low surrogate in U+DC80..U+DCFF
// becomes its byte again, and everything else is encoded as UTF-8. For example, "A", U+DCFF, "B"
// gives 0x41 0xFF 0x42.
QByteArray ArgumentBytes(const QString& text) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate() && c.unicode() >= EscapeBase + 0x80 &&
            (i == 0 || !text[i - 1].isHighSurrogate())) {
            bytes += static_cast<char>(c.unicode() - EscapeBase);
            continue;
        }
        // A high surrogate is encoded together with the unit after it. Encoding each half alone
        // would not yield the four bytes of the original character.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        bytes += text.mid(i, length).toUtf8();
        i += length - 1;
    }
    return bytes;
}

// Every path taken from the command line goes through here, so a file name keeps bytes that are
// not UTF-8.
LocalPath PathOf(const QString& value) {
    return LocalPath::FromNative(ArgumentBytes(value));
}

// The parts a picture may show. ParseCommandLine rejects any other --what for --picture.
const QStringList WhatNames = {QStringLiteral("view"), QStringLiteral("graph1"),
                               QStringLiteral("graph2"), QStringLiteral("graphs"),
                               QStringLiteral("window")};

// The largest side of a picture. The video limit of 8192 is written out in ReadVideo.
constexpr int MaxSide = 8000;

// The parts a video may show: the picture names without graph1 and graph2.
const QStringList VideoWhatNames = {QStringLiteral("view"), QStringLiteral("graphs"),
                                    QStringLiteral("window")};

// "WxH" (or "W×H") with both sides from least to most pixels; empty otherwise.
QSize SizeWithin(const QString& text, int least, int most) {
    // At most five digits per side, so toInt cannot overflow: the most is 99999. The separator may
    // be x, X or the multiplication sign.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,5})[x×X](\\d{1,5})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) return {};
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    // With least at 1 or more, a size that passes is never empty, so callers test isEmpty only to
    // tell failure. For example, "0x10" with least 1 fails here and returns an empty QSize.
    if (w < least || h < least || w > most || h > most) return {};
    return {w, h};
}

// The video's own choices: its parts, sizes within what the encoders take, and a speed that
// gives at least one frame a second up to a hundred times real time.
CommandLine& ReadVideo(const QCommandLineParser& parser, const QCommandLineOption& video,
                       const QCommandLineOption& what, const QCommandLineOption& size,
                       const QCommandLineOption& speed, CommandLine& line) {
    // The mode is set before any check, so a line returned with an error still reports Video to a
    // caller that reads only the mode.
    line.mode = CommandLine::Mode::Video;
    // The option was given with an empty value, as in --video "".
    if (parser.value(video).isEmpty()) {
        line.error =
            QCoreApplication::translate("CommandLine", "u volby --video chybí název souboru");
        return line;
    }
    line.output = PathOf(parser.value(video));
    if (parser.isSet(what)) {
        line.what = parser.value(what);
        if (!VideoWhatNames.contains(line.what)) {
            line.error = QCoreApplication::translate("CommandLine",
                                                     "--what je view, graphs nebo window, ne „%1“")
                             .arg(line.what);
            return line;
        }
    }
    if (parser.isSet(size)) {
        // Video sides run from 16 to 8192 pixels, wider at the low end than the picture's 1.
        const QSize wanted = SizeWithin(parser.value(size), 16, 8192);
        if (wanted.isEmpty()) {
            line.error = QCoreApplication::translate(
                             "CommandLine", "--size je ŠÍŘKAxVÝŠKA v pixelech, 16 až 8192, ne „%1“")
                             .arg(parser.value(size));
            return line;
        }
        line.size = wanted;
    }
    if (parser.isSet(speed)) {
        bool ok = false;
        const double s = parser.value(speed).toDouble(&ok);
        // Written as !(s > 0.0) so that NaN, for which every comparison is false, fails along with
        // zero and negatives. "inf" fails the check against 100.
        if (!ok || !(s > 0.0) || s > 100.0) {
            line.error = QCoreApplication::translate(
                             "CommandLine",
                             "--speed je kladné číslo do 100 (1 je skutečná rychlost), ne „%1“")
                             .arg(parser.value(speed));
            return line;
        }
        line.speed = s;
    }
    return line;
}

} // namespace

// Scans only up to "--". Any long option counts, even an unknown one, so its error is reported
// without a window. So does "-h". For example, "a.pohyb --csv out.csv" gives true at the second
// argument, while "-- --csv" gives false.
bool AsksWithoutWindow(const QByteArrayList& arguments) {
    for (const QByteArray& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "-h" || (argument.startsWith("--") && argument.size() > 2)) return true;
    }
    return false;
}

QString Usage() {
    return QCoreApplication::translate(
        "CommandLine",
        "použití: pohybovnik [--] [ROVNICE.pohyb]\n"
        "         pohybovnik --csv VÝSTUP.csv [--] [ROVNICE.pohyb]\n"
        "         pohybovnik --picture VÝSTUP.png|VÝSTUP.svg|VÝSTUP.pdf [--what ČÁST]\n"
        "                    [--size ŠxV] [--time T] [--] [ROVNICE.pohyb]\n"
        "         pohybovnik --video VÝSTUP.mp4|VÝSTUP.gif [--what view|graphs|window]\n"
        "                    [--size ŠxV] [--speed S] [--] [ROVNICE.pohyb]\n"
        "         pohybovnik --help | -h | --version\n"
        "\n"
        "Bez voleb otevře okno, se souborem ROVNICE.pohyb s jeho rovnicemi.\n"
        "  --csv VÝSTUP.csv   zapíše 401 vzorků pohybu jako tabulku CSV, bez okna;\n"
        "                     VÝSTUP - je standardní výstup\n"
        "  --picture VÝSTUP   uloží obrázek bez okna, formát podle přípony:\n"
        "                     .png, .svg nebo .pdf\n"
        "  --what ČÁST        co obrázek ukazuje: view (prostorový pohled, výchozí),\n"
        "                     graph1, graph2, graphs (oba grafy), window (celé okno)\n"
        "  --size ŠxV         šířka a výška v pixelech: obrázku každá 1 až 8000,\n"
        "                     videa 16 až 8192 (MP4 má sudé strany, lichá se zvětší\n"
        "                     o pixel); bez ní velikost jako v okně\n"
        "  --time T           čas v sekundách, k němuž se obrázek kreslí (výchozí\n"
        "                     začátek pohybu)\n"
        "  --video VÝSTUP     uloží celý pohyb jako video bez okna, formát podle\n"
        "                     přípony: .mp4 (H.264) nebo .gif; --what je view,\n"
        "                     graphs (pohled a oba grafy) nebo window\n"
        "  --speed S          rychlost videa, 1 je skutečný čas (výchozí), nejvýš 100\n"
        "  --help, -h         vypíše tento návod\n"
        "  --version          vypíše název a verzi programu\n"
        "  --                 za ním jsou jen názvy souborů\n");
}

QString VersionText() {
    return QStringLiteral("pohybovnik %1").arg(QStringLiteral(POHYBOVNIK_VERSION));
}

// The newlines are replaced first, so a multi-line message still prints as one line: "a\nb"
// becomes "a b". The returned 1 is meant as the exit code.
int Fail(QString message) {
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // What the user typed is quoted in it, and must neither hide nor turn the line around.
    std::fprintf(stderr, "pohybovnik: %s\n", VisibleText(message).toUtf8().constData());
    return 1;
}

// The first error found wins. Parse errors come first, then help, version, repeated options, the
// number of files, conflicting modes and options without their mode, and last the checks for each
// mode. The returned line carries the error together with whatever mode was set before it.
CommandLine ParseCommandLine(const QByteArrayList& arguments) {
    QCommandLineParser parser;
    // With this mode "-help" is read as "--help" and "-h" as the long name "h". An unknown "-foo"
    // is reported as the option "foo".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption csv(QStringLiteral("csv"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption picture(QStringLiteral("picture"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption what(QStringLiteral("what"), QString(), QStringLiteral("WHAT"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption time(QStringLiteral("time"), QString(), QStringLiteral("T"));
    const QCommandLineOption video(QStringLiteral("video"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption speed(QStringLiteral("speed"), QString(), QStringLiteral("S"));
    parser.addOptions({help, version, csv, picture, what, size, time, video, speed});

    // QCommandLineParser::parse takes the first element as the program's name and skips it, so one
    // is put in front of the real arguments.
    QStringList texts{QStringLiteral("pohybovnik")};
    for (const QByteArray& argument : arguments)
        texts << ArgumentText(argument);

    CommandLine line;
    // Stores the message and returns a copy of the line, keeping any mode already set.
    const auto wrong = [&line](const QString& message) {
        line.error = message;
        return line;
    };
    if (!parser.parse(texts)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Only the first unknown option is named. A one-letter name gets one dash and a longer
            // name gets two, so "-x" stays "-x" and "-foo" shows as "--foo".
            const QString& name = unknown.constFirst();
            return wrong(
                QCoreApplication::translate("CommandLine",
                                            "neznámá volba „%1“; návod vypíše pohybovnik --help")
                    .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        }
        // A value is missing: Qt's error text names the option, which is found by substring. If
        // none matches, Qt's own text is used.
        for (const QString& option :
             {QStringLiteral("--csv"), QStringLiteral("--picture"), QStringLiteral("--what"),
              QStringLiteral("--size"), QStringLiteral("--time"), QStringLiteral("--video"),
              QStringLiteral("--speed")})
            if (parser.errorText().contains(option))
                return wrong(
                    QCoreApplication::translate(
                        "CommandLine", "u volby %1 chybí hodnota; návod vypíše pohybovnik --help")
                        .arg(option));
        return wrong(parser.errorText());
    }
    // Help and then version are checked before everything else, so "--csv out.csv --help" prints
    // the usage and nothing is written.
    if (parser.isSet(help)) {
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.mode = CommandLine::Mode::Version;
        return line;
    }
    // values() has one entry per occurrence. A second --size, for example, is an error rather than
    // a silent replacement of the first.
    for (const QCommandLineOption* option : {&csv, &picture, &what, &size, &time, &video, &speed})
        if (parser.values(*option).size() > 1)
            return wrong(QCoreApplication::translate("CommandLine", "volba --%1 je zadána víckrát")
                             .arg(option->names().constFirst()));

    // This includes every argument after "--", whatever it looks like.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QString hint =
            parser.isSet(csv)
                ? QCoreApplication::translate(
                      "CommandLine", "použití: pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb]")
            : parser.isSet(picture)
                ? QCoreApplication::translate(
                      "CommandLine", "použití: pohybovnik --picture VÝSTUP [ROVNICE.pohyb]")
            : parser.isSet(video)
                ? QCoreApplication::translate("CommandLine",
                                              "použití: pohybovnik --video VÝSTUP [ROVNICE.pohyb]")
                : QCoreApplication::translate("CommandLine", "návod vypíše pohybovnik --help");
        // The hint matches the output option given, so the message shows the usage the user is
        // most likely after.
        return wrong(QCoreApplication::translate("CommandLine",
                                                 "zadejte nejvýš jeden soubor rovnic, ne %1; %2")
                         .arg(files.size())
                         .arg(hint));
    }
    if (!files.isEmpty()) {
        // An empty argument such as "" is not taken as a file name.
        if (files.constFirst().isEmpty())
            return wrong(
                QCoreApplication::translate("CommandLine", "název souboru rovnic je prázdný"));
        line.equations = PathOf(files.constFirst());
    }

    // At most one of the three output options may be given.
    const int modes =
        int(parser.isSet(csv)) + int(parser.isSet(picture)) + int(parser.isSet(video));
    if (modes > 1)
        return wrong(QCoreApplication::translate(
            "CommandLine", "volby --csv, --picture a --video nelze zadat spolu"));
    if (parser.isSet(speed) && !parser.isSet(video))
        return wrong(QCoreApplication::translate("CommandLine", "volba --speed patří k --video"));
    if (parser.isSet(time) && !parser.isSet(picture))
        return wrong(QCoreApplication::translate("CommandLine", "volba --time patří k --picture"));
    // --what and --size matter only for --picture and --video. Both the CSV branch and the window
    // branch reject them.
    const bool drawing = parser.isSet(what) || parser.isSet(size);
    if (parser.isSet(csv)) {
        if (drawing)
            return wrong(QCoreApplication::translate(
                "CommandLine", "volby --what a --size patří k --picture a --video"));
        // Only an empty value is rejected here, so "-" passes through as a name.
        if (parser.value(csv).isEmpty())
            return wrong(QCoreApplication::translate(
                "CommandLine", "použití: pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb], VÝSTUP „-“ "
                               "je standardní výstup"));
        line.mode = CommandLine::Mode::Csv;
        line.output = PathOf(parser.value(csv));
        return line;
    }
    // ReadVideo fills this same line and returns it, errors included.
    if (parser.isSet(video)) return ReadVideo(parser, video, what, size, speed, line);
    // With no output option the line stays in Window mode, carrying at most the equations file.
    if (!parser.isSet(picture)) {
        if (drawing)
            return wrong(QCoreApplication::translate(
                "CommandLine", "volby --what a --size patří k --picture a --video"));
        return line;
    }

    // Set before the checks, for the same reason as in ReadVideo.
    line.mode = CommandLine::Mode::Picture;
    if (parser.value(picture).isEmpty())
        return wrong(
            QCoreApplication::translate("CommandLine", "u volby --picture chybí název souboru"));
    line.output = PathOf(parser.value(picture));
    if (parser.isSet(what)) {
        line.what = parser.value(what);
        if (!WhatNames.contains(line.what))
            return wrong(QCoreApplication::translate(
                             "CommandLine",
                             "--what „%1“ neznám; zvolte view, graph1, graph2, graphs nebo window")
                             .arg(line.what));
    }
    if (parser.isSet(size)) {
        // Sides from 1 to MaxSide. For example, "8001x10" fails.
        const QSize wanted = SizeWithin(parser.value(size), 1, MaxSide);
        if (wanted.isEmpty())
            return wrong(
                QCoreApplication::translate(
                    "CommandLine", "--size „%1“ není velikost ŠxV v pixelech od 1x1 do 8000x8000")
                    .arg(parser.value(size)));
        line.size = wanted;
    }
    if (parser.isSet(time)) {
        QString text = parser.value(time);
        // A comma is taken as the decimal point as well, so "1,5" reads as 1.5 seconds.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double t = text.toDouble(&ok);
        // "inf" and "nan" parse but are refused. Whether the time falls within the motion is left
        // to RunPictureCommand.
        if (!ok || !std::isfinite(t))
            return wrong(
                QCoreApplication::translate("CommandLine", "--time „%1“ není čas v sekundách")
                    .arg(parser.value(time)));
        line.time = t;
    }
    return line;
}
