// Starts the program as main does and ends as soon as the window's first frame is complete:
// the subject of startup_bench.

#include "ui/form1.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>

namespace {

// The window paints itself first and its controls after it, all within one update; a call
// queued from its first paint therefore runs once the whole frame has been drawn and shown.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    FirstFrame firstFrame;
    form.installEventFilter(&firstFrame);
    form.Load();
    QApplication::exec();
    return 1;
}
