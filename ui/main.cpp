#include "ui/form1.h"
#include "ui/program_style.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    form.Load();
    return QApplication::exec();
}
