// Starts the program's window as main does, then, from inside a handler that keeps running
// pending events the way playback does, clicks "Konec" or closes the window. The program
// must end there with code 0; if the loop ever gets control back it says so and exits 3.

#include "ui/form1.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    form.Load();
    const bool byClosing = argc > 1 && std::string_view(argv[1]) == "close";

    QTimer::singleShot(0, &form, [&form, byClosing] {
        QTimer::singleShot(0, &form, [&form, byClosing] {
            if (byClosing)
                form.windowHandle()->close();
            else
                QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command3")),
                                  Qt::LeftButton);
        });
        std::puts("loop running");
        std::fflush(stdout);
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired();)
            Form1::DoEvents();
        std::puts("loop returned");
        std::fflush(stdout);
        std::exit(3);
    });
    return QApplication::exec();
}
