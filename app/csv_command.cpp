// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/csv_command.h"

#include "files/csv_export.h"
#include "files/equation_file.h"
#include "files/file_io.h"
#include "model/equations.h"
#include "model/motion.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <memory>

namespace {

// Exactly one line, whatever the message holds.
int Fail(QString message) {
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "pohybovnik: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int RunCsvCommand(const QByteArrayList& arguments) {
    if (arguments.size() < 2 || arguments.size() > 3 || arguments[0] != "--csv" ||
        arguments[1].isEmpty()) {
        return Fail(QStringLiteral("použití: pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb], VÝSTUP "
                                   "„-“ je standardní výstup"));
    }
    const LocalPath output = LocalPath::FromNative(arguments[1]);
    model::Equations eq;
    if (arguments.size() == 3) {
        const LocalPath input = LocalPath::FromNative(arguments[2]);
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
    const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    QString error;
    if (!WriteMotionCsv(output, *tab, QLocale::system(), &error)) return Fail(error);
    return 0;
}
