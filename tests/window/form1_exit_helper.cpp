// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program's window as main does, then ends it from inside a handler that keeps
// running pending events: "konec" and "close" from a loop that runs them the way playback
// does, "start-konec" and "start-close" from inside a real playback begun by "Start", a few
// steps into it. The program must end there with code 0; if the loop or the playback ever
// gets control back it says so and exits 3. "start-message-close", "start-dialog-close" and
// "start-help-close" first open a message, the file dialog or the help window from inside the
// playback and close the window while it is open. Modes with "drag" end the program while
// the left button is held down in the spatial view, a few turning steps into the drag.

#include "window/commands.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Say(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

void End(Form1& form, bool byClosing) {
    if (byClosing)
        form.windowHandle()->close();
    else
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
}

void StartDrag(Form1& form) {
    auto* picture = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    const QPoint centre = picture->rect().center();
    QTest::mousePress(picture, Qt::LeftButton, {}, centre);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(picture, centre + QPoint(7 * step, 3 * step));
    Say("dragging");
}

// Opens what mode names from inside the running playback and, once it shows, closes the
// window under it.
void OpenThenClose(Form1& form, std::string_view mode) {
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll] {
        QDialog* open = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                open = dialog;
        }
        if (open == nullptr) return;
        poll->stop();
        // A close that the window system sends is dropped for a window a modal dialog blocks.
        if (QGuiApplication::modalWindow()) Say("window blocked by a modal dialog");
        if (form.playback().bRunning) Say("loop running");
        End(form, true);
    });
    poll->start(10);
    if (mode.starts_with("start-message"))
        form.commands().OpenEquations(QStringLiteral("/není/tu/rovnice.pohyb"));
    else if (mode.starts_with("start-dialog"))
        form.commands().openAction()->trigger();
    else
        form.commands().helpAction()->trigger();
    Say("dialog closed");
}

} // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    form.Load();
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const bool byClosing = mode.ends_with("close");
    const bool duringPlayback = mode.starts_with("start-");
    const bool duringDrag = mode.find("drag-") != std::string_view::npos;
    const bool dialogFirst = mode.starts_with("start-message") ||
                             mode.starts_with("start-dialog") || mode.starts_with("start-help");

    if (duringPlayback) {
        // A few steps in, the end is queued; the playback's own processing of pending events
        // runs it.
        auto* scroll = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QObject::connect(&form, &Form1::controlEvent, &form,
                         [&form, scroll, byClosing, dialogFirst, duringDrag,
                          mode](const QString& control, ControlEvent event) {
                             if (control != scroll->objectName() || event != ControlEvent::Change ||
                                 scroll->value() != 5)
                                 return;
                             QTimer::singleShot(0, &form,
                                                [&form, byClosing, dialogFirst, duringDrag, mode] {
                                                    if (dialogFirst) {
                                                        OpenThenClose(form, mode);
                                                        return;
                                                    }
                                                    if (duringDrag) StartDrag(form);
                                                    if (form.playback().bRunning)
                                                        Say("loop running");
                                                    End(form, byClosing);
                                                });
                         });
        QTimer::singleShot(0, &form, [&form] {
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
            Say("loop returned");
            std::exit(3);
        });
        return QApplication::exec();
    }

    QTimer::singleShot(0, &form, [&form, byClosing, duringDrag] {
        QTimer::singleShot(0, &form, [&form, byClosing, duringDrag] {
            if (duringDrag) StartDrag(form);
            End(form, byClosing);
        });
        Say("loop running");
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired();)
            Form1::DoEvents();
        Say("loop returned");
        std::exit(3);
    });
    return QApplication::exec();
}
