// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Konec" and closing the window end the program at once with code 0, also from inside a
// handler that is running pending events, from inside a playback, while a message, a file
// dialog or the help window opened during a playback is open, and in the middle of a drag.
// Each way leaves the equations of the run for "Rovnice z minulého spuštění".

#include "files/equation_file.h"
#include "window/undo.h"

#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

class Ending : public ::testing::TestWithParam<const char*> {};

TEST_P(Ending, EndsTheProgramAtOnceFromInsideANestedLoop) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The helper keeps its settings under its home, in Qt's test mode.
    const QTemporaryDir home;
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(FORM1_EXIT_HELPER), {QString::fromLatin1(GetParam())});
    ASSERT_TRUE(program.waitForFinished(20000));

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("loop running"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("loop returned"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("dialog closed"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("window blocked"))) << out.toStdString();
    QDirIterator found(home.path(), {QStringLiteral("minule.pohyb")}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext()) << "no equations left";
    const EquationFileResult last = ReadEquationFile(found.next());
    ASSERT_TRUE(last.equations) << last.error.toStdString();
    model::Equations start;
    model::SetDefaultEquations(start);
    EXPECT_TRUE(SameEquations(*last.equations, start));
    if (std::string_view(GetParam()).find("drag") != std::string_view::npos) {
        EXPECT_TRUE(out.contains(QStringLiteral("dragging"))) << out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, Ending,
                         ::testing::Values("konec", "close", "start-konec", "start-close",
                                           "start-message-close", "start-dialog-close",
                                           "start-help-close", "drag-konec", "drag-close",
                                           "start-drag-konec", "start-drag-close"),
                         [](const auto& test) {
                             std::string name = test.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
