#include "ui/commands.h"
#include "ui/csv_export.h"
#include "ui/form1.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstring>

int main(int argc, char** argv) {
    // The export needs no window, so it runs where there is no display at all.
    if (argc > 1 && std::strcmp(argv[1], "--csv") == 0) {
        QCoreApplication app(argc, argv);
        return RunCsvCommand(QCoreApplication::arguments().mid(1));
    }
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    form.Load();
    // An equations file named on the command line is opened once the window is up, as if
    // chosen with "Otevřít rovnice…". Qt has taken its own options out of the arguments.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) form.commands().OpenEquations(arguments.at(1));
    return QApplication::exec();
}
