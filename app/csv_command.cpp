// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/csv_command.h"

#include "app/command_line.h"
#include "files/csv_export.h"
#include "files/equation_file.h"
#include "files/file_io.h"
#include "model/equations.h"
#include "model/motion.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <array>
#include <memory>

// Order matters here. The same-file check runs before the equations are read and before anything
// is opened for writing, then come the equations or the defaults, the check that every coordinate
// has some value, and last the computation and writing.
int RunCsvCommand(const LocalPath& output, const std::optional<LocalPath>& equations) {
    model::Equations eq;
    if (equations) {
        // Checked before writing, since creating the output would destroy the equations it is
        // about to read.
        if (SameFile(output, *equations)) {
            return Fail(QCoreApplication::translate(
                            "CommandLine", "Výstup „%1“ je týž soubor jako soubor rovnic „%2“; "
                                           "zápisem by se rovnice ztratily.")
                            .arg(output.shown(), equations->shown()));
        }
        EquationFileResult read = ReadEquationFile(*equations);
        if (!read.equations) return Fail(read.error);
        eq = *read.equations;
    } else {
        model::SetDefaultEquations(eq);
    }
    // A table of times alone would be written, and read as a motion, without a word.
    const std::array<bool, model::CoordCount> none = model::CoordinatesWithoutValue(eq);
    // j counts the coordinates. The letter shown is the one j places after x: x for 0, y for 1.
    for (int j = 0; j < model::CoordCount; ++j)
        if (none[static_cast<std::size_t>(j)])
            return Fail(
                QCoreApplication::translate(
                    "CommandLine", "%1(t) = %2 nemá v úseku od %3 s do %4 s žádnou hodnotu.")
                    .arg(QChar(u'x' + j))
                    .arg(QString::fromStdString(eq.ExprText[static_cast<std::size_t>(j)]))
                    .arg(eq.TimeStart)
                    .arg(eq.TimeEnd));
    const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    QString error;
    // Writes by the rules of the system locale. Any failure message comes back through error.
    if (!WriteMotionCsv(output, *tab, QLocale::system(), &error)) return Fail(error);
    return 0;
}
