// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves one thing from a freshly started window through its commands: "equations", "data",
// "view", "graph" or "window", to the path given. Ends with 0 when saved and 1 when the save
// was refused, after the message the window would show, on stderr. The test that starts it
// may limit the size of the files it can write.

#include "window/commands.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    PrepareApplication();
    Form1 form;
    form.Load();
    if (!QTest::qWaitForWindowExposed(&form)) return 2;
    Commands& commands = form.commands();
    commands.SetTell(
        [](const QString& message) { std::fprintf(stderr, "%s\n", message.toUtf8().constData()); });
    const std::string_view what = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    const auto picture = [&](const char* name) {
        return commands.SavePicture(path, *form.findChild<QWidget*>(QString::fromLatin1(name)));
    };
    bool saved = false;
    if (what == "equations")
        saved = commands.SaveEquations(path);
    else if (what == "data")
        saved = commands.ExportData(path);
    else if (what == "view")
        saved = picture("Picture1");
    else if (what == "graph")
        saved = picture("Picture2");
    else if (what == "window")
        saved = commands.SavePicture(path, form);
    else
        return 2;
    return saved ? 0 : 1;
}
