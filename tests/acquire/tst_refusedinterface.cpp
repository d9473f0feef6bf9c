// The time-lock and users-log downloads and the Dallas key read and creation, from a box on a
// serial port that this user may not open: each says "Unable to open USB interface" and, on the next line, which device and what to do,
// as the audit download does (tst_auditdownload).

#include "operationfixture.h"
#include "simulatedsite.h"

#include "acquire/core/dallaskeyread.h"
#include "acquire/core/dallaskeywrite.h"
#include "acquire/core/timelockdownload.h"
#include "acquire/core/userslogdownload.h"
#include "audit/dallasimage.h"
#include "link/deviceaccess.h"
#include "link/fakeserialports.h"
#include "link/refuseddevice.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Runs one operation on the link and tells whether it succeeded.
using Operation = std::function<bool(DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestRefusedInterface : public QObject
{
    Q_OBJECT

private slots:
    void failureSaysWhatToDo_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("time locks") << Operation([](DeviceLink *link, const std::atomic<bool> *stop,
                                                    OperationReport *report) {
            return TimeLockDownload(link, nullptr, stop, report).run().done;
        });
        QTest::newRow("users log") << Operation([](DeviceLink *link, const std::atomic<bool> *stop,
                                                   OperationReport *report) {
            return UsersLogDownload(link, 1, stop, report).run().done;
        });
        QTest::newRow("Dallas key read") << Operation([](DeviceLink *link, const std::atomic<bool> *stop,
                                                         OperationReport *report) {
            return DallasKeyRead(link, stop, report).run().done();
        });
        QTest::newRow("Dallas key creation") << Operation([](DeviceLink *link, const std::atomic<bool> *stop,
                                                             OperationReport *report) {
            return DallasKeyWrite(link, audit::buildDallasKeyImage(audit::kDallasPavoraFamily, 1), stop, report)
                .run()
                .done();
        });
    }

    void failureSaysWhatToDo()
    {
        QFETCH(Operation, operation);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const RefusedDevice device(dir.filePath(QStringLiteral("dev")), QStringLiteral("ttyUSB0"));
        QVERIFY(device.isValid());
        FakeSerialPorts ports;
        ports.entries = {{device.path(), true, kInterfaceProductId}};
        SimulatedBridge noBridgeDevices;
        setUsbBridge(&noBridgeDevices);
        SerialPortsInUse inUse(&ports);

        RecordingReport report;
        bool done = true;
        {
            RefusedAccess refused(device);
            QVERIFY(refused.isActive());
            DeviceLinkList links;
            enumerateInterfaces(links);
            QCOMPARE(int(links.size()), 1);
            const std::atomic<bool> noStop{false};
            done = operation(&links.front(), &noStop, &report);
        }
        setUsbBridge(nullptr);
        QVERIFY(!done);
        QCOMPARE(report.critical,
                 QStringList{QStringLiteral("Unable to open USB interface\n") + DeviceAccess::hint(device.path())});
    }
};

QTEST_GUILESS_MAIN(TestRefusedInterface)
#include "tst_refusedinterface.moc"
