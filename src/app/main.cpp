#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MainWindow window;
    window.show();
    // An .aud file named on the command line (a double-click in the file manager) opens at once.
    window.openCommandLineFile(QCoreApplication::arguments());
    return application.exec();
}
