// On a bus without faults, every device operation sends the frames it has always sent, in the
// same order and at the same speeds: what the link does to stay exact under faults must cost
// nothing when there are none. The frames are compared with data/faultfreeframes.txt; the bytes
// that depend on the random byte of a secure read are left out of the comparison.
//
// After a deliberate change of the frames, write the file anew with
//   HALVEX_WRITE_FRAMES=path/to/faultfreeframes.txt build/tests/tst_faultfreeframes/tst_faultfreeframes

#include "operationfixture.h"
#include "simulatedsite.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/dallaskeyread.h"
#include "acquire/core/timelockdownload.h"
#include "acquire/core/userslogdownload.h"
#include "link/lockframes.h"

#include <QFile>
#include <QMap>
#include <QtTest>

#include <functional>

namespace {

constexpr quint8 kSecureRead = 0xB4;

// A frame as the comparison sees it: the bytes that a secure read's random byte changes (the
// wrapped fields and the CRCs over them) are replaced by "..".
QString frameText(const SimFrameRecord &record)
{
    // The command stands at byte 1 in a frame to the interface and at byte 2 in a frame to a
    // device, so what is kept ends right behind the command. A secure read to a device shows three
    // bytes and then "..". The size checks let frames too short to hold a command through
    // unchanged.
    const QByteArray &frame = record.frame;
    int keep = frame.size();
    if (record.target == SimFault::kInterfaceTarget && frame.size() > 1
        && (quint8(frame.at(1)) == InterfaceCommand::WrapFrame || quint8(frame.at(1)) == InterfaceCommand::UnwrapFrame))
        keep = 2;
    else if (record.target != SimFault::kInterfaceTarget && frame.size() > 2 && quint8(frame.at(2)) == kSecureRead)
        keep = 3;
    QString text = QString::fromLatin1(frame.left(keep).toHex(' '));
    // Only a frame that was really cut gets the mark, so one that ends with its command differs
    // from one with hidden bytes. The number of hidden bytes is not compared.
    if (keep < frame.size())
        text += QStringLiteral(" ..");
    return text;
}

// These words are part of the recorded lines: changing one makes the recorded operations that
// contain it fail until the frames are written anew.
QString outcomeText(SimFrameOutcome outcome)
{
    // Without a default label, a compiler can warn when a new outcome has no text here. Such a
    // value would fall through to the empty string.
    switch (outcome) {
    case SimFrameOutcome::Answered: return QStringLiteral("answered");
    case SimFrameOutcome::Silent: return QStringLiteral("silent");
    case SimFrameOutcome::WakeUp: return QStringLiteral("wake-up");
    case SimFrameOutcome::NobodyListening: return QStringLiteral("nobody-listening");
    case SimFrameOutcome::BadCrc: return QStringLiteral("bad-crc");
    case SimFrameOutcome::UnknownAddress: return QStringLiteral("unknown-address");
    case SimFrameOutcome::WrongSpeed: return QStringLiteral("wrong-speed");
    case SimFrameOutcome::Asleep: return QStringLiteral("asleep");
    case SimFrameOutcome::Malformed: return QStringLiteral("malformed");
    case SimFrameOutcome::RequestLost: return QStringLiteral("request-lost");
    case SimFrameOutcome::ReplyDropped: return QStringLiteral("reply-dropped");
    case SimFrameOutcome::Unplugged: return QStringLiteral("unplugged");
    }
    return QString();
}

QStringList logLines(const QVector<SimFrameRecord> &log)
{
    QStringList lines;
    // One line per frame: speed, bytes, outcome. A frame with the right bytes at another speed, or
    // with another outcome, therefore counts as a difference too.
    for (const SimFrameRecord &record : log)
        lines << QStringLiteral("%1 %2 %3").arg(record.baud).arg(frameText(record), outcomeText(record.outcome));
    return lines;
}

// The expected logs, by operation: "== name" starts one, each following line is one frame.
QMap<QString, QStringList> readExpected(const QString &fileName)
{
    QMap<QString, QStringList> expected;
    QFile file(fileName);
    // A file that can't be opened gives an empty map, which the test reports as an operation
    // without recorded frames.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return expected;
    QString current;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // Trimming also removes a carriage return, so line endings don't matter. An operation name
        // must not begin or end with a blank, or it would no longer match its heading.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("== "))) {
            current = line.mid(3);
            // Inserting the empty list at once makes an operation known even if no frame follows.
            // If a name occurs twice, the later section replaces the earlier one instead of adding
            // to it.
            expected.insert(current, QStringList());
        } else {
            expected[current] << line;
        }
    }
    return expected;
}

using Operation = std::function<bool(SimulatedSite &site, DeviceLink &link)>;

// One operation with the site it needs. build sets up the devices before the interface is plugged
// in; run carries out the operation and returns whether it succeeded. name is both the row name
// and the key into the recorded frames, so it must be unique, and renaming a case means renaming
// its section.
struct Case
{
    QString name;
    std::function<void(SimulatedSite &site)> build;
    Operation run;
};

SimLockSetup lockWithSets(quint8 address, int events, QVector<SimEventSet> sets)
{
    SimLockSetup setup;
    setup.address = address;
    setup.events = events;
    setup.eventSets = std::move(sets);
    return setup;
}

// The download gets pointers to the codes, the stop flag and the report. They are declared before
// it and so outlive it. Nothing sets the flag, so the run is never stopped from here.
bool downloadAudit(SimulatedSite &site, DeviceLink &link, quint8 target, int count, int family)
{
    RecordingReport report;
    std::atomic<bool> stop{false};
    const SecurityCodes codes = site.codes();
    AuditDownload download(&link, target, count, family, &codes, &stop, &report);
    return download.run();
}

bool downloadTimeLocks(SimulatedSite &site, DeviceLink &link)
{
    RecordingReport report;
    std::atomic<bool> stop{false};
    const SecurityCodes codes = site.codes();
    TimeLockDownload download(&link, &codes, &stop, &report);
    return download.run().done;
}

// Called once for the rows and again in each test run, which picks its case by index. The list
// must therefore come out the same, in the same order, on each call.
QVector<Case> cases()
{
    QVector<Case> all;
    all.append({QStringLiteral("lock audit, sets 6E 6D 2D, keypad without plain reads"),
                [](SimulatedSite &site) {
                    site.addKeypad(SimKeypadSetup());
                    // The address given here must be the target passed to downloadAudit below; the
                    // same holds for the other lock cases.
                    site.addLock(lockWithSets(1, 30, {SimEventSet::Set6E7E, SimEventSet::Set6D7D, SimEventSet::Set2D8D}));
                },
                [](SimulatedSite &site, DeviceLink &link) { return downloadAudit(site, link, 1, 0, AuditDownload::Ostrel); }});
    all.append({QStringLiteral("lock audit, set 6D, plain keypad read"),
                [](SimulatedSite &site) {
                    site.addPlainKeypad();
                    site.addLock(lockWithSets(2, 12, {SimEventSet::Set6D7D}));
                },
                [](SimulatedSite &site, DeviceLink &link) { return downloadAudit(site, link, 2, 0, AuditDownload::Ostrel); }});
    all.append({QStringLiteral("lock audit, set 2D, count 5"),
                [](SimulatedSite &site) {
                    // The lock holds 40 events while the download is given a count of 5, unlike
                    // the other audits, which pass 0.
                    site.addPlainKeypad();
                    site.addLock(lockWithSets(3, 40, {SimEventSet::Set2D8D}));
                },
                [](SimulatedSite &site, DeviceLink &link) { return downloadAudit(site, link, 3, 5, AuditDownload::Ostrel); }});
    all.append({QStringLiteral("keypad audit, Pavora"),
                [](SimulatedSite &site) {
                    SimKeypadSetup setup;
                    setup.family = SimProtocol::kFamilyPavora;
                    setup.events = 20;
                    site.addKeypad(setup);
                },
                [](SimulatedSite &site, DeviceLink &link) {
                    // No lock is added in this case: the keypad itself is the target, and its 20
                    // events come from the setup above.
                    return downloadAudit(site, link, KEYPAD_ADDRESS, 0, AuditDownload::Pavora);
                }});
    all.append({QStringLiteral("time locks, Ostrel keypad 2.30"),
                [](SimulatedSite &site) {
                    SimKeypadSetup setup;
                    setup.minor = 30;
                    site.addKeypad(setup);
                },
                downloadTimeLocks});
    all.append({QStringLiteral("time locks, Kelvra two-user keypad 2.20"),
                [](SimulatedSite &site) {
                    SimKeypadSetup setup;
                    setup.family = SimProtocol::kFamilyKelvraTwoUser;
                    site.addKeypad(setup);
                },
                downloadTimeLocks});
    all.append({QStringLiteral("time locks, plain keypad 3.04"),
                [](SimulatedSite &site) {
                    SimKeypadSetup setup;
                    setup.major = 3;
                    setup.minor = 4;
                    // addKeypad returns the simulated keypad, so plain reads can be switched on
                    // after its setup.
                    site.addKeypad(setup).setPlainReadSupported(true);
                },
                downloadTimeLocks});
    all.append({QStringLiteral("users log of lock 1"),
                [](SimulatedSite &site) { site.addLock(lockWithSets(1, 10, {SimEventSet::Set6E7E})); },
                [](SimulatedSite &, DeviceLink &link) {
                    RecordingReport report;
                    std::atomic<bool> stop{false};
                    UsersLogDownload download(&link, 1, &stop, &report);
                    return download.run().done;
                }});
    // No keypad or lock is added; the key is inserted into the installation directly.
    all.append({QStringLiteral("Dallas key, eight pages read"),
                [](SimulatedSite &site) { site.installation().insertKey(auditKey(0x01, 1, 30, 10, 0x1234)); },
                [](SimulatedSite &, DeviceLink &link) {
                    RecordingReport report;
                    std::atomic<bool> stop{false};
                    DallasKeyRead read(&link, &stop, &report, 8);
                    return read.run().outcome == DallasKeyOutcome::Done;
                }});
    return all;
}

} // namespace

class TestFaultFreeFrames : public QObject
{
    Q_OBJECT

private slots:
    void operationsSendTheirUsualFrames_data()
    {
        // The row carries an index because a Case, which holds std::function members, is not a
        // type known to the meta-object system, as a test column must be.
        QTest::addColumn<int>("index");
        const QVector<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all.at(i).name)) << i;
    }

    void operationsSendTheirUsualFrames()
    {
        QFETCH(int, index);
        // A copy, not a reference: the list returned by cases() is destroyed at the end of this
        // statement.
        const Case c = cases().at(index);
        SimulatedSite site(SimTransport::UsbBridge);
        c.build(site);
        QVERIFY(site.plugIn());
        // Declared after the site, so the links are destroyed before the simulated bus they use.
        DeviceLinkList links;
        enumerateSimulatedInterfaces(links);
        // The operation uses links.front(), so there must be one interface, and a second would
        // leave open which of them is meant.
        QCOMPARE(int(links.size()), 1);
        // Drops whatever plugging in and enumerating may have logged, so the comparison starts
        // with the first frame of the operation. It has to stay directly before the run.
        site.installation().clearFrameLog();
        // A failed operation ends the test here, so its frames are neither compared nor written
        // out.
        QVERIFY(c.run(site, links.front()));
        const QStringList actual = logLines(site.installation().frameLog());

        const QByteArray writeTo = qgetenv("HALVEX_WRITE_FRAMES");
        if (!writeTo.isEmpty()) {
            QFile file(QString::fromLocal8Bit(writeTo));
            // Each row opens the file anew, so appending is what collects the sections of all rows
            // in one file. Writing to a file that already has content adds second sections behind
            // the first ones, and readExpected then takes the later ones.
            QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
            file.write(QStringLiteral("== %1\n%2\n").arg(c.name, actual.join(QLatin1Char('\n'))).toLatin1());
            // A writing run compares nothing and passes; it has to be followed by a run without
            // the variable to check the frames.
            return;
        }
        const QMap<QString, QStringList> expected = readExpected(QStringLiteral(HALVEX_FRAMES_FILE));
        QVERIFY2(expected.contains(c.name), "no frames recorded for this operation");
        // value() returns a temporary list; binding it to a const reference keeps it alive to the
        // end of the function.
        const QStringList &wanted = expected.value(c.name);
        // The common part is compared first, so a failure shows the first frame that differs
        // rather than just two unequal counts. If 12 frames are recorded and 14 sent, with the
        // first 12 equal, only the size check below fails.
        for (int i = 0; i < qMin(wanted.size(), actual.size()); ++i)
            QCOMPARE(actual.at(i), wanted.at(i));
        QCOMPARE(actual.size(), wanted.size());
    }
};

// Runs the tests with a QCoreApplication, so Qt code that needs an application object or an event
// loop has one, without requiring a display.
QTEST_GUILESS_MAIN(TestFaultFreeFrames)
#include "tst_faultfreeframes.moc"
