// A program with the drop-in library in its own folder finds the simulated interface through the
// transport's default bridge, as the application does (this test is built into a folder of its
// own, next to a copy of libSiUSBXp.so; the installation is the built-in demo).

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"
#include "link/serialportprovider.h"
#include "link/siusbxplibrary.h"
#include "link/usbbridge.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

class NoSerialPorts : public SerialPortProvider
{
public:
    QVector<SerialPortEntry> availablePorts() const override { return {}; }
    std::unique_ptr<QSerialPort> createPort(const QString &) const override { return nullptr; }
};

class TestSimProgramFolder : public QObject
{
    Q_OBJECT

    NoSerialPorts m_noSerialPorts;

private slots:
    void initTestCase()
    {
        qunsetenv("HALVEX_SIM_CONFIG");
        setSerialPortProvider(&m_noSerialPorts);
        setUsbBridge(nullptr);
    }

    void cleanupTestCase() { setSerialPortProvider(nullptr); }

    void theLoaderTakesTheDropInOfTheProgramFolder()
    {
        auto *library = dynamic_cast<SiUsbXpLibrary *>(usbBridge());
        QVERIFY(library);
        QVERIFY(library->isLoaded());
        QCOMPARE(QFileInfo(library->loadedFileName()).absolutePath(),
                 QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath());
    }

    void theDemoInstallationAnswers()
    {
        DeviceLinkList links;
        enumerateInterfaces(links);
        QCOMPARE(int(links.size()), 1);
        DeviceLink &link = links.front();
        QCOMPARE(link.version, 105);

        QVERIFY(openLink(link, LinkSpeed::Interface19200));
        quint8 reply[256];
        QCOMPARE(queryKey(link, reply, sizeof reply, 1), 11);
        QCOMPARE(int(reply[2]), 0x0C);
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        sendWakeUp(link);
        QTest::qWait(100);
        QCOMPARE(identifyDevice(link, reply, sizeof reply, KEYPAD_ADDRESS, FamilyOstrel, 8), 9);
        QCOMPARE(int(reply[6]), 2);
        QCOMPARE(readLockInfo(link, reply, sizeof reply, 2, FamilyOstrel, 2), 160);
        QVERIFY(closeLink(link));
    }
};

QTEST_GUILESS_MAIN(TestSimProgramFolder)
#include "tst_simprogramfolder.moc"
