// Starts the program's window as main does, then ends it from inside a handler that keeps
// running pending events: "konec" and "close" from a loop that runs them the way playback
// does, "start-konec" and "start-close" from inside a real playback begun by "Start", a few
// steps into it. The program must end there with code 0; if the loop or the playback ever
// gets control back it says so and exits 3.

#include "ui/form1.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QScrollBar>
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    form.Load();
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const bool byClosing = mode.ends_with("close");
    const bool duringPlayback = mode.starts_with("start-");

    if (duringPlayback) {
        // A few steps in, the end is queued; the playback's own processing of pending events
        // runs it.
        auto* scroll = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QObject::connect(&form, &Form1::controlEvent, &form,
                         [&form, scroll, byClosing](const QString& control, ControlEvent event) {
                             if (control != scroll->objectName() || event != ControlEvent::Change ||
                                 scroll->value() != 5)
                                 return;
                             QTimer::singleShot(0, &form, [&form, byClosing] {
                                 if (form.playback().bRunning) Say("loop running");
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

    QTimer::singleShot(0, &form, [&form, byClosing] {
        QTimer::singleShot(0, &form, [&form, byClosing] { End(form, byClosing); });
        Say("loop running");
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired();)
            Form1::DoEvents();
        Say("loop returned");
        std::exit(3);
    });
    return QApplication::exec();
}
