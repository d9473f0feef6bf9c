#include "busfaulttable.h"

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    busfaults::TestBusFaults test(SimTransport::UsbBridge);
    return QTest::qExec(&test, argc, argv);
}
#include "moc_busfaulttable.cpp"
