// The keypad and the locks on the simulated bus, spoken in raw frames over the simulated bridge.

#include "sim/simbuilder.h"
#include "sim/wrapcipher.h"
#include "sim/simtesthost.h"

#include <QtTest>

using namespace SimProtocol;

// QtTest keeps column values in QVariant, so the enum needs this before addColumn and QFETCH can
// use it, and it must stand at global scope.
Q_DECLARE_METATYPE(SimFrameOutcome)

class TestSimBusDevices : public QObject
{
    Q_OBJECT

private:
    // Shared with the bridge in the rig, so a test can change devices and read the frame log while
    // the host is talking to them.
    std::shared_ptr<SimInstallation> m_installation;
    std::unique_ptr<RawRig> m_rig;
    SimSecrets m_secrets;
    // Both pointers are borrowed from m_installation. init() sets them anew, and they must not be
    // used once that installation has been replaced.
    SimKeypad *m_keypad = nullptr;
    SimLock *m_lock = nullptr;

    // Returns the whole reply frame: address plus 0x80, status, then the content and a closing CRC
    // byte. Silence gives an empty array after 100 ms, so at() may only be used where an answer is
    // expected.
    QByteArray ask(quint8 address, const QByteArray &command, quint8 seed = kFamilyOstrel)
    {
        return m_rig->host.exchange(busFrame(address, command, seed), 100);
    }

    // The interface's wrap or unwrap of data, at 19200 baud; the bus is reopened afterwards.
    QByteArray boxTransform(quint8 command, const QByteArray &data)
    {
        // The interface is spoken to at 19200 baud with DTR on, the bus at 9600 with DTR off, so
        // the line has to be reopened in between.
        m_rig->host.openInterface();
        QByteArray body;
        // The length travels in one byte, and the frame around it has a one-byte length too, so
        // data must stay short; the longest here is 54 bytes.
        body.append(char(command)).append(m_secrets.accessCode).append(m_keypad->wrapKey()).append(char(data.size()))
            .append(data);
        const QByteArray reply = m_rig->host.exchange(interfaceFrame(body));
        m_rig->host.openBus();
        // Drops the two leading bytes and the CRC: a 10-byte reply yields 7 bytes of result.
        return reply.mid(2, reply.size() - 3);
    }

private slots:
    // QtTest runs this before every test function and every data row, so settings changed on a
    // device do not reach the next row.
    void init()
    {
        m_installation = instantInstallation();
        // The box must hold the same code that boxTransform() sends.
        m_installation->interfaceBox().accessCode = m_secrets.accessCode;
        SimKeypadSetup keypad;
        keypad.events = 3;
        m_keypad = &addKeypad(*m_installation, keypad, m_secrets);
        SimLockSetup lock;
        lock.events = 4;
        lock.identity.serial = QStringLiteral("123456789");
        lock.identity.name = QStringLiteral("OSTRL");
        lock.identity.version = QStringLiteral("1.07");
        lock.identity.timeDelay = 12;
        lock.identity.openWindow = 3;
        m_lock = &addLock(*m_installation, lock);
        m_rig = std::make_unique<RawRig>(m_installation);
        QVERIFY(m_rig->host.openBus());
        // The devices sleep until they hear this byte; without it the frames of the tests would go
        // unanswered.
        m_rig->host.wakeUp();
    }

    void cleanup()
    {
        // Destroying the rig closes the host's handle while its bridge still exists. The
        // installation itself stays until the next init() replaces it.
        m_rig.reset();
    }

    void identifyGivesFirmwareAtBytesSixAndSeven_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::newRow("keypad") << int(kKeypadAddress) << 2 << 20;
        QTest::newRow("lock 1") << 1 << 1 << 7;
    }

    void identifyGivesFirmwareAtBytesSixAndSeven()
    {
        QFETCH(int, address);
        QFETCH(int, major);
        QFETCH(int, minor);
        const QByteArray reply = ask(quint8(address), QByteArray(1, char(BusIdentify)));
        QCOMPARE(reply.size(), 9);
        // The cast matters where char is signed: 0x81 from lock 1 would otherwise read as -127.
        // The keypad's answer starts with 0xFE, which is its address plus 0x80.
        QCOMPARE(int(quint8(reply.at(0))), address + 0x80);
        QCOMPARE(int(quint8(reply.at(2))), int(BusIdentify));
        QCOMPARE(int(reply.at(6)), major);
        QCOMPARE(int(reply.at(7)), minor);
        QVERIFY(frameCrcValid(reply, kFamilyOstrel));
    }

    void olderDeviceAnswersIdentifyWithUnsupported()
    {
        m_lock->setIdentifySupported(false);
        // Refusals have this shape: 81 is lock 1 answering, 16 the error status and 8a the error
        // for an unsupported command.
        QCOMPARE(ask(1, QByteArray(1, char(BusIdentify))).left(3), QByteArray::fromHex("81168a"));
    }

    void silence_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("wake");
        QTest::addColumn<SimFrameOutcome>("outcome");
        const QByteArray identify(1, char(BusIdentify));
        QTest::newRow("other family") << busFrame(1, identify, kFamilyPavora) << 9600 << true
                                      << SimFrameOutcome::BadCrc;
        // The frame is address, length, command and CRC, so index 3 is the CRC. The row relies on
        // the right CRC not being zero.
        QTest::newRow("broken CRC") << QByteArray(busFrame(1, identify, kFamilyOstrel)).replace(3, 1, QByteArray(1, '\x00')) << 9600
                                    << true << SimFrameOutcome::BadCrc;
        QTest::newRow("no such lock") << busFrame(3, identify, kFamilyOstrel) << 9600 << true
                                      << SimFrameOutcome::UnknownAddress;
        // This row and the next both miss the lock's only speed, yet the log tells them apart:
        // NobodyListening at 4800, WrongSpeed at 2400.
        QTest::newRow("wrong speed") << busFrame(1, identify, kFamilyOstrel) << 4800 << true
                                     << SimFrameOutcome::NobodyListening;
        QTest::newRow("lock answers at 9600 only") << busFrame(1, identify, kFamilyOstrel) << 2400 << true
                                                   << SimFrameOutcome::WrongSpeed;
        QTest::newRow("not woken up") << busFrame(1, identify, kFamilyOstrel) << 9600 << false
                                      << SimFrameOutcome::Asleep;
        // Logged as Silent and not as BadCrc: the keypad knows this seed, but only the end-of-read
        // command may use it.
        QTest::newRow("end seed on another command") << busFrame(kKeypadAddress, identify, kEndReadCrcSeed) << 9600
                                                     << true << SimFrameOutcome::Silent;
    }

    void silence()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, baud);
        QFETCH(bool, wake);
        QFETCH(SimFrameOutcome, outcome);
        // Must come before the installation is replaced below, as m_lock belongs to the one made
        // by init().
        m_lock->setSpeeds({9600});
        if (!wake) {
            // A fresh installation sleeps until it hears a wake-up byte.
            m_rig.reset();
            // No wake-up byte is sent to this one, and m_keypad and m_lock do not point into it,
            // so the rest of the test goes through the host and the log alone.
            m_installation = instantInstallation();
            m_installation->addLock(1, kFamilyOstrel);
            m_rig = std::make_unique<RawRig>(m_installation);
        }
        QVERIFY(m_rig->host.open(quint32(baud), false));
        // init() woke the bus at 9600; at another speed the byte is sent again, so that the speed
        // and not sleep explains the silence.
        if (wake && baud != 9600)
            m_rig->host.wakeUp();
        QVERIFY(m_rig->host.exchange(frame, 50).isEmpty());
        // An empty reply looks the same for every cause, so the log's last entry has to show that
        // the intended one applied.
        QCOMPARE(m_installation->frameLog().last().outcome, outcome);
    }

    void wakeUpLastsAcrossReopeningTheLine()
    {
        m_rig->host.openInterface();
        // A complete interface frame: length 3, command 08, CRC 84. Its answer proves that the
        // line really was switched to the interface before the bus is opened again without a
        // wake-up.
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("030884")).size(), 8);
        m_rig->host.openBus();
        QVERIFY(!ask(1, QByteArray(1, char(BusPingLock))).isEmpty());
    }

    void readMemoryOfTheIdentificationArea()
    {
        m_keypad->setPlainReadSupported(true);
        // After the command byte bc come the area (0000f0), the offset (0000) and the count (20,
        // so 32 bytes). The reply puts three bytes before the data and a CRC after it.
        const QByteArray reply = ask(kKeypadAddress, QByteArray::fromHex("bc0000f0000020"));
        QCOMPARE(int(quint8(reply.at(0))), 0xFE);
        QCOMPARE(int(quint8(reply.at(2))), int(BusReadMemory));
        QCOMPARE(reply.size(), 3 + 32 + 1);
        QCOMPARE(reply.mid(3, 32), m_keypad->identificationText());
        QVERIFY(reply.mid(3, 32).startsWith("OSTREL v2.20STANDARD"));
    }

    void readMemoryRefusals_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("error");
        // The same request succeeds once plain reading is supported, so only the firmware setting
        // can cause this refusal.
        QTest::newRow("old firmware") << false << QByteArray::fromHex("bc0000f0000020") << int(ErrorUnsupported);
        // A count of 0x21 asks for 33 bytes of an area that holds 32.
        QTest::newRow("past the area") << true << QByteArray::fromHex("bc0000f0000021") << int(ErrorBadArgument);
        QTest::newRow("unknown area") << true << QByteArray::fromHex("bc00007700000a") << int(ErrorBadArgument);
        // Offset 0x0402 is 1026 and count 0x37 is 55; together they reach 1081, one byte past the
        // area's 1080.
        QTest::newRow("plain area 0x110 at 1026") << true << QByteArray::fromHex("bc000110040237") << int(ErrorBadArgument);
    }

    void readMemoryRefusals()
    {
        QFETCH(bool, plain);
        QFETCH(QByteArray, command);
        QFETCH(int, error);
        m_keypad->setPlainReadSupported(plain);
        const QByteArray reply = ask(kKeypadAddress, command);
        QCOMPARE(int(quint8(reply.at(1))), int(StatusError));
        QCOMPARE(int(quint8(reply.at(2))), error);
    }

    void plainAreasHaveTheirSizes_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("size");
        QTest::newRow("0x100") << 0x100 << 336;
        QTest::newRow("0x110") << 0x110 << 1080;
        QTest::newRow("0x130") << 0x130 << 157;
        QTest::newRow("DST") << 6 << 155;
        QTest::newRow("closing") << 4 << 240;
        QTest::newRow("pooled opening") << 11 << 240;
        QTest::newRow("time lock 3") << 3 << 112;
    }

    void plainAreasHaveTheirSizes()
    {
        QFETCH(int, area);
        QFETCH(int, size);
        // Read from the keypad object and not over the bus; these sizes are the bounds that a
        // read's offset and count are held to.
        QCOMPARE(m_keypad->area(quint16(area)).size(), size);
    }

    // The full path of a protected read: the interface wraps the request, the keypad answers it on
    // the bus, and the interface unwraps the answer. boxTransform() switches the line both ways.
    void secureReadThroughTheInterface()
    {
        // Area 6 from its start, with a count of 0x32, which is 50 bytes. The leading 5a is an
        // arbitrary byte that has to come back in the answer.
        const QByteArray request = QByteArray::fromHex("5a") + m_secrets.ostrelCode + QByteArray::fromHex("060032");
        const QByteArray wrapped = boxTransform(CommandWrap, request);
        QCOMPARE(wrapped.size(), 7);
        const QByteArray reply = ask(kKeypadAddress, QByteArray(1, char(BusSecureReadMemory)) + wrapped);
        QCOMPARE(int(quint8(reply.at(2))), int(BusSecureReadMemory));
        QCOMPARE(reply.size(), 3 + 4 + 50 + 1);
        // Of the 58 bytes, three in front and the CRC are cut off. The 54 left unwrap to the
        // request's first four bytes and then the 50 bytes of data.
        const QByteArray clear = boxTransform(CommandUnwrap, reply.mid(3, reply.size() - 4));
        QCOMPARE(clear.left(4), request.left(4));
        QCOMPARE(clear.mid(4), m_keypad->area(6).left(50));
    }

    void secureReadChecksTheCodeOfTheFamily_data()
    {
        QTest::addColumn<quint8>("seed");
        QTest::addColumn<bool>("ostrelCode");
        QTest::addColumn<bool>("answered");
        QTest::newRow("Ostrel seed, first code") << kFamilyOstrel << true << true;
        QTest::newRow("Ostrel seed, second code") << kFamilyOstrel << false << false;
        QTest::newRow("Kelvra seed, second code") << kFamilyKelvra << false << true;
        QTest::newRow("Kelvra seed, first code") << kFamilyKelvra << true << false;
    }

    void secureReadChecksTheCodeOfTheFamily()
    {
        QFETCH(quint8, seed);
        QFETCH(bool, ostrelCode);
        QFETCH(bool, answered);
        // With both families accepted, each seed gets an answer, so a refusal below is due to the
        // code and not to the CRC.
        m_keypad->setFamilyCodes({kFamilyOstrel, kFamilyKelvra});
        const QByteArray code = ostrelCode ? m_secrets.ostrelCode : m_secrets.otherCode;
        // wrapBytes() does the interface's work directly, so the line can stay on the bus.
        const QByteArray wrapped = wrapBytes(m_keypad->wrapKey(), QByteArray(1, 9) + code + QByteArray::fromHex("f00020"));
        const QByteArray reply = ask(kKeypadAddress, QByteArray(1, char(BusSecureReadMemory)) + wrapped, seed);
        // A refused read still answers; its third byte then holds the error in place of the
        // command.
        QCOMPARE(quint8(reply.at(2)) == BusSecureReadMemory, answered);
        if (!answered)
            QCOMPARE(int(quint8(reply.at(2))), int(ErrorAccessDenied));
    }

    void wrapKeyAndEndOfRead()
    {
        const QByteArray key = ask(kKeypadAddress, QByteArray(1, char(BusReadWrapKey)));
        QCOMPARE(int(quint8(key.at(2))), int(BusReadWrapKey));
        QCOMPARE(key.mid(3, 4), m_keypad->wrapKey());

        // The end of a read is sealed with its own seed in both directions, not with the family's.
        const QByteArray end = ask(kKeypadAddress, QByteArray(1, char(BusEndKeypadRead)), kEndReadCrcSeed);
        QVERIFY(frameCrcValid(end, kEndReadCrcSeed));
        QCOMPARE(m_keypad->endReadCount(), 1);
    }

    void strictKeypadWantsItsWrapKeyHandedOutFirst()
    {
        m_keypad->setWrapKeyRequestRequired(true);
        const QByteArray request = QByteArray(1, 9) + m_secrets.ostrelCode + QByteArray::fromHex("060032");
        // Wrapped with the right key from the start, so the first refusal can only come from the
        // key not having been asked for.
        const QByteArray read = QByteArray(1, char(BusSecureReadMemory)) + wrapBytes(m_keypad->wrapKey(), request);
        QCOMPARE(int(quint8(ask(kKeypadAddress, read).at(2))), int(ErrorAccessDenied));
        ask(kKeypadAddress, QByteArray(1, char(BusReadWrapKey)));
        QCOMPARE(int(quint8(ask(kKeypadAddress, read).at(2))), int(BusSecureReadMemory));
        // The second read shows that one request for the key serves several reads.
        QCOMPARE(int(quint8(ask(kKeypadAddress, read).at(2))), int(BusSecureReadMemory));
        // The end of a read takes the key back.
        ask(kKeypadAddress, QByteArray(1, char(BusEndKeypadRead)), kEndReadCrcSeed);
        QCOMPARE(int(quint8(ask(kKeypadAddress, read).at(2))), int(ErrorAccessDenied));
    }

    void lockInfoCutShort()
    {
        m_lock->setInfoReplyLength(100);
        const QByteArray reply = ask(1, QByteArray(1, char(BusReadLockInfo)));
        // The set length leaves out the CRC, so 100 gives 101 bytes. Zero, used below, restores
        // the full reply of 160.
        QCOMPARE(reply.size(), 100 + 1);
        QCOMPARE(reply.mid(8, 9), QByteArray("123456789"));
        m_lock->setInfoReplyLength(0);
        QCOMPARE(ask(1, QByteArray(1, char(BusReadLockInfo))).size(), 160);
    }

    void lockInfoHasTheIdentificationAtItsPositions()
    {
        const QByteArray reply = ask(1, QByteArray(1, char(BusReadLockInfo)));
        QCOMPARE(reply.size(), 160);
        QCOMPARE(reply.mid(8, 9), QByteArray("123456789"));
        QCOMPARE(reply.mid(19, 5), QByteArray("OSTRL"));
        QCOMPARE(reply.mid(27, 4), QByteArray("1.07"));
        // Numbers are written with two digits, so the window of 3 minutes set in init() appears as
        // "03" while the delay of 12 fills its place.
        QCOMPARE(reply.mid(33, 2), QByteArray("12"));
        QCOMPARE(reply.mid(36, 2), QByteArray("03"));
        // The 104 status characters run from byte 55 to 158, which leaves byte 159 for the CRC of
        // the 160-byte reply.
        QCOMPARE(reply.mid(55, 104), m_lock->identity().statusCharacters);
        for (char c : reply.mid(55, 104))
            QVERIFY(QByteArray("0123456789ABCDEF").contains(c));
    }

    void pingEchoes()
    {
        // Address 2 has no lock, so the same command stays unanswered there.
        QCOMPARE(ask(2, QByteArray(1, char(BusPingLock)), kFamilyOstrel).size(), 0);
        QCOMPARE(ask(1, QByteArray(1, char(BusPingLock))).left(3), QByteArray::fromHex("810626"));
    }

    void usersLogEntries()
    {
        int logged = -1;
        int empty = -1;
        for (int i = 0; i < SimLock::kUserSlots; ++i) {
            if (m_lock->usersLog().at(i).logged && logged < 0)
                logged = i;
            if (!m_lock->usersLog().at(i).logged && empty < 0)
                empty = i;
        }
        // Both kinds of slot must exist in the generated log; otherwise the index would still be
        // -1 when it is used below.
        QVERIFY(logged >= 0 && empty >= 0);
        const SimUserLogEntry &entry = m_lock->usersLog().at(logged);
        const QByteArray reply = ask(1, QByteArray(1, char(BusReadUserLogEntry)) + char(logged));
        // Two leading bytes, six of date, one of status, one of installer and the CRC make 11.
        QCOMPARE(reply.size(), 11);
        QCOMPARE(reply.mid(2, 6), entry.date);
        QCOMPARE(int(quint8(reply.at(8))), int(entry.status));
        QCOMPARE(int(quint8(reply.at(9))), int(entry.installer));
        QCOMPARE(int(quint8(ask(1, QByteArray(1, char(BusReadUserLogEntry)) + char(empty)).at(1))), int(StatusNoData));
        // 0x68 is slot 104, beyond the log: a bad argument, whereas an existing but empty slot
        // gives the no-data status.
        QCOMPARE(int(quint8(ask(1, QByteArray::fromHex("2c68")).at(2))), int(ErrorBadArgument));

        m_lock->setUsersLogSupported(false);
        QCOMPARE(ask(1, QByteArray::fromHex("2c00")).left(3), QByteArray::fromHex("81168a"));
    }

    void eventSets_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<quint8>("next");
        QTest::addColumn<int>("firstStatus");
        // Each set pairs a first command with its own next command. The first commands differ in
        // length and in the status of their reply, while the record stays at byte 2.
        QTest::newRow("6E/7E") << QByteArray::fromHex("6e000000") << quint8(BusNextEvent7E) << int(StatusFirstEvent6E);
        QTest::newRow("6D/7D") << QByteArray::fromHex("6d0000") << quint8(BusNextEvent7D) << int(StatusFirstEvent6D);
        QTest::newRow("2D/8D") << QByteArray::fromHex("2d0000") << quint8(BusNextEvent8D) << int(StatusOk);
    }

    void eventSets()
    {
        QFETCH(QByteArray, first);
        QFETCH(quint8, next);
        QFETCH(int, firstStatus);
        const QByteArray records = m_lock->events().records();
        QCOMPARE(records.size(), 4 * 8);
        QByteArray reply = ask(1, first);
        QCOMPARE(int(quint8(reply.at(1))), firstStatus);
        QCOMPARE(reply.mid(2, 8), records.left(8));
        // The first command already gave record 0, so three next commands fetch the other three; a
        // fourth must then report no data.
        for (int i = 1; i < 4; ++i) {
            reply = ask(1, QByteArray(1, char(next)));
            QCOMPARE(reply.size(), 11);
            QCOMPARE(reply.mid(2, 8), records.mid(8 * i, 8));
        }
        QCOMPARE(ask(1, QByteArray(1, char(next))).left(2), QByteArray::fromHex("8180"));
    }

    void setsAreNotMixedAndUnsupportedSetsAreSaid()
    {
        ask(1, QByteArray::fromHex("6e000000"));
        // The 6E read began just before, so a next command of another set gets error 8d, which
        // differs from the 8a for a set the lock does not support.
        QCOMPARE(ask(1, QByteArray(1, char(BusNextEvent7D))).left(3), QByteArray::fromHex("81168d"));

        m_lock->setEventSets({SimEventSet::Set2D8D});
        QCOMPARE(ask(1, QByteArray::fromHex("6e000000")).left(3), QByteArray::fromHex("81168a"));
        QCOMPARE(ask(1, QByteArray::fromHex("6d0000")).left(3), QByteArray::fromHex("81168a"));
        QCOMPARE(int(quint8(ask(1, QByteArray::fromHex("2d0000")).at(1))), int(StatusOk));
    }

    void emptyTrailGivesNoDataForEverySet()
    {
        m_lock->events().setRecords(QByteArray());
        // Even the first command answers 8180 here, the same no-data reply that ends a trail with
        // records.
        for (const char *first : {"6e000000", "6d0000", "2d0000"})
            QCOMPARE(ask(1, QByteArray::fromHex(first)).left(2), QByteArray::fromHex("8180"));
    }

    void keypadEventsUseTheFirstSetOnly()
    {
        const QByteArray reply = ask(kKeypadAddress, QByteArray::fromHex("2d0000"));
        QCOMPARE(reply.mid(2, 8), m_keypad->events().records().left(8));
        // The keypad holds three events, so this is a refusal of the command and not an empty
        // trail.
        QCOMPARE(ask(kKeypadAddress, QByteArray::fromHex("6e000000")).left(3), QByteArray::fromHex("fe168a"));
    }

    void generatedEventsAreValidRecords()
    {
        const QByteArray records =
            deviceEventRecords(generateEvents(2000, simNewestEvent(), 5, SimEventSource::Lock));
        QCOMPARE(records.size(), 2000 * 8);
        // The largest value lets the first dated record pass the order check, whatever its time.
        qint64 previous = std::numeric_limits<qint64>::max();
        for (int i = 0; i < records.size(); i += 8) {
            const QByteArray r = records.mid(i, 8);
            const quint8 code = quint8(r.at(6));
            QVERIFY(code != 0x21 && code != 0x26);
            QVERIFY(r != QByteArray(8, '\0'));
            // The first six bytes of these two codes are not checked as a date, so they take no
            // part in the order either.
            if (code == 75 || code == 76)
                continue;
            // The year byte counts from 2000. QDate and QTime turn invalid on an impossible month,
            // day or hour, which the next check catches.
            const QDateTime t(QDate(2000 + r.at(0), r.at(1), r.at(2)), QTime(r.at(3), r.at(4), r.at(5)), Qt::UTC);
            QVERIFY(t.isValid());
            QVERIFY(t.toSecsSinceEpoch() <= previous);   // newest first
            previous = t.toSecsSinceEpoch();
        }
        // The trail must begin exactly at the requested time, so its first record has to be a
        // dated one.
        QCOMPARE(QDateTime(QDate(2000 + records.at(0), records.at(1), records.at(2)),
                           QTime(records.at(3), records.at(4), records.at(5)), Qt::UTC),
                 simNewestEvent());
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSimBusDevices)
#include "tst_simbusdevices.moc"
