// An interface box whose serial port this process may not open: it is listed all the same, its
// open fails, and the link then carries the device file, so that "Unable to open USB interface" is
// followed by a line naming the device and the way to get access. Ports that fail for another
// reason get no such line.

#include "fakeserialports.h"
#include "fakeusbbridge.h"
#include "ptydevice.h"
#include "refuseddevice.h"

#include "link/deviceaccess.h"
#include "link/linktransport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr gid_t kRootGroup = 0;
constexpr gid_t kDialoutGroup = 20;

SerialPortEntry interfaceEntry(const QString &portName)
{
    SerialPortEntry entry;
    entry.portName = portName;
    entry.hasProductIdentifier = true;
    entry.productIdentifier = kInterfaceProductId;
    return entry;
}

} // namespace

class TestDeviceAccess : public QObject
{
    Q_OBJECT

    FakeSerialPorts m_ports;
    FakeUsbBridge m_bridge;
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_ports = FakeSerialPorts();
        setSerialPortProvider(&m_ports);
        setUsbBridge(&m_bridge);
    }

    void cleanup()
    {
        setSerialPortProvider(nullptr);
        setUsbBridge(nullptr);
    }

    void refusedPortIsListedAndItsOpenSaysWhatToDo_data()
    {
        QTest::addColumn<uint>("group");
        QTest::addColumn<bool>("joiningAdvised");
        // Only root can give the file to another group; others test their own group.
        if (::geteuid() == 0) {
            QTest::newRow("owned by dialout") << uint(kDialoutGroup) << true;
            QTest::newRow("owned by root's group") << uint(kRootGroup) << false;
        } else {
            QTest::newRow("owned by the user's group") << uint(::getegid()) << true;
        }
    }

    void refusedPortIsListedAndItsOpenSaysWhatToDo()
    {
        QFETCH(uint, group);
        QFETCH(bool, joiningAdvised);
        const RefusedDevice device(m_dir.filePath(QStringLiteral("dev")), QStringLiteral("ttyUSB7"), gid_t(group));
        QVERIFY(device.isValid());
        m_ports.entries = {interfaceEntry(device.path())};

        DeviceLinkList list;
        bool opened = true;
        {
            RefusedAccess refused(device);
            QVERIFY(refused.isActive());
            enumerateInterfaces(list);
            QCOMPARE(int(list.size()), 1);
            DeviceLink link = list.front().closedCopy();
            opened = openLink(link, LinkSpeed::Bus9600);
            QCOMPARE(link.refusedDevice, device.path());
        }
        QVERIFY(!opened);
        const DeviceLink &listed = list.front();
        QCOMPARE(listed.name, device.path());
        QVERIFY(listed.isSerial());
        QCOMPARE(listed.version, 0);
        QCOMPARE(listed.refusedDevice, device.path());

        const QString message = DeviceAccess::withHint(QStringLiteral("Unable to open USB interface"), listed);
        const QStringList lines = message.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("Unable to open USB interface"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("No permission to use %1:").arg(device.path())),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(1).contains(QLatin1String(DeviceAccess::kPackageName)));
        const QString joining = QStringLiteral("join the group \"%1\"").arg(device.groupName());
        QCOMPARE(lines.at(1).contains(QStringLiteral("join the group")), joiningAdvised);
        if (joiningAdvised)
            QVERIFY2(lines.at(1).contains(joining), qPrintable(lines.at(1)));
    }

    // A port that vanished is neither listed nor explained as a matter of rights.
    void missingDeviceIsNoAccessProblem()
    {
        const QString missing = m_dir.filePath(QStringLiteral("ttyUSB9"));
        m_ports.entries = {interfaceEntry(missing)};
        DeviceLinkList list;
        enumerateInterfaces(list);
        QVERIFY(list.empty());

        DeviceLink link;
        link.name = missing;
        link.kind = LinkKind::SerialPort;
        QVERIFY(!openLink(link, LinkSpeed::Bus9600));
        QVERIFY(link.refusedDevice.isEmpty());
        QCOMPARE(DeviceAccess::withHint(QStringLiteral("Unable to open USB interface"), link),
                 QStringLiteral("Unable to open USB interface"));
    }

    // A port that another program holds fails with a permission error of the serial module too,
    // but its file is open to us: no advice about rights.
    void portInUseIsNoAccessProblem()
    {
        PtyDevice pty;
        QVERIFY(pty.isValid());
        DeviceLink first;
        first.name = pty.slavePath();
        first.kind = LinkKind::SerialPort;
        QVERIFY(openLink(first, LinkSpeed::Bus9600));
        DeviceLink second;
        second.name = pty.slavePath();
        second.kind = LinkKind::SerialPort;
        QVERIFY(!openLink(second, LinkSpeed::Bus9600));
        QVERIFY(second.refusedDevice.isEmpty());
        QVERIFY(closeLink(first));
    }

    // A successful open clears what an earlier refusal noted.
    void openThatSucceedsForgetsTheRefusal()
    {
        PtyDevice pty;
        QVERIFY(pty.isValid());
        DeviceLink link;
        link.name = pty.slavePath();
        link.kind = LinkKind::SerialPort;
        link.refusedDevice = pty.slavePath();
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        QVERIFY(link.refusedDevice.isEmpty());
        QVERIFY(closeLink(link));
    }
};

QTEST_GUILESS_MAIN(TestDeviceAccess)
#include "tst_deviceaccess.moc"
