// The drop-in bridge library, loaded the way a program loads the vendor library: by file, with
// the entry points resolved by name.

#include "link/siusbxpabi.h"
#include "link/usbbridgeapi.h"
#include "sim/simconfig.h"

#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

class TestSimDropIn : public QObject
{
    Q_OBJECT

private:
    // Holds both the configuration and the library copy, so it has to last as long as the tests.
    QTemporaryDir m_dir;
    QLibrary m_library;

    // Looks the function up by name on each call. The cast is unchecked, so Fn must be the type
    // that belongs to the entry point, and a missing export gives a null pointer;
    // exportsEveryEntryPoint() checks for that before the other tests call anything.
    template<typename Fn>
    Fn entry(const SiEntryPoint &point)
    {
        return reinterpret_cast<Fn>(m_library.resolve(point.name));
    }

    // Sends one frame and gathers the reply until a read brings nothing. An empty result can mean
    // a failed write as well as no answer.
    QByteArray exchange(SiHandle handle, const QByteArray &frame)
    {
        auto write = entry<SiWriteFn>(SiEntry::Write);
        auto read = entry<SiReadFn>(SiEntry::Read);
        auto timeouts = entry<SiSetTimeoutsFn>(SiEntry::SetTimeouts);
        SiDword written = 0;
        QByteArray bytes = frame;
        if (write(handle, bytes.data(), SiDword(bytes.size()), &written, nullptr) != 0)
            return QByteArray();
        QByteArray reply;
        // The timeouts are set without a handle and the previous exchange may have left the short
        // one in place, so the long wait for the first bytes is restored each time.
        timeouts(500, 500);
        for (;;) {
            char piece[128];
            // Starts at zero for each read, so a read that fails without touching it also ends the
            // loop.
            SiDword got = 0;
            read(handle, piece, sizeof piece, &got, nullptr);
            if (got == 0)
                return reply;
            reply.append(piece, int(got));
            // Once bytes are arriving, 25 ms of silence is enough to call the reply complete.
            timeouts(25, 500);
        }
    }

private slots:
    void initTestCase()
    {
        // The library reads its installation once, at its first call.
        QVERIFY(m_dir.isValid());
        const QString config = m_dir.filePath(QStringLiteral("installation.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"timing": {"timeScale": 0}, "interface": {"firmware": "1.9", "product": "Drop-in box"},
                      "locks": [{"address": 1, "events": 3}]})");
        file.close();
        // Must come before the first call into the library. It is loaded into this process and so
        // sees the same environment.
        qputenv(kSimConfigVariable, config.toLocal8Bit());

        // Where a program would find it: its own folder, under the vendor library's file name.
        const QString copy = m_dir.filePath(QFileInfo(QStringLiteral(HALVEX_SIM_DROPIN)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(HALVEX_SIM_DROPIN), copy));
        m_library.setFileName(copy);
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    }

    void exportsEveryEntryPoint()
    {
        for (const SiEntryPoint &point : {SiEntry::GetNumDevices, SiEntry::GetProductString, SiEntry::Open,
                                          SiEntry::Close, SiEntry::Read, SiEntry::Write, SiEntry::FlushBuffers,
                                          SiEntry::SetTimeouts, SiEntry::SetBaudRate, SiEntry::SetLineControl,
                                          SiEntry::SetFlowControl})
            QVERIFY2(m_library.resolve(point.name), point.name);
    }

    void showsTheConfiguredInterface()
    {
        SiDword count = 0;
        QCOMPARE(entry<SiGetNumDevicesFn>(SiEntry::GetNumDevices)(&count), 0);
        QCOMPARE(count, SiDword(1));
        char name[UsbBridgeApi::kProductStringSize];
        // Zeroed so that the text is terminated even if the library writes only the characters.
        std::memset(name, 0, sizeof name);
        QCOMPARE(entry<SiGetProductStringFn>(SiEntry::GetProductString)(0, name, UsbBridgeApi::kProductStringOption), 0);
        QCOMPARE(QString::fromLatin1(name), QStringLiteral("Drop-in box"));
        SiHandle handle = nullptr;
        // There is one device, at index 0, so opening index 5 has to fail.
        QCOMPARE(entry<SiOpenFn>(SiEntry::Open)(5, &handle), 0xFF);
    }

    void answersAtTheInterfaceSpeedOnly()
    {
        SiHandle handle = nullptr;
        QCOMPARE(entry<SiOpenFn>(SiEntry::Open)(0, &handle), 0);
        QCOMPARE(entry<SiSetLineControlFn>(SiEntry::SetLineControl)(handle, UsbBridgeApi::kLineControl8N1), 0);
        QCOMPARE(entry<SiSetFlowControlFn>(SiEntry::SetFlowControl)(handle, 0, 0, 1, 0, 0, 0), 0);
        QCOMPARE(entry<SiSetBaudRateFn>(SiEntry::SetBaudRate)(handle, 19200), 0);
        const QByteArray version = exchange(handle, QByteArray::fromHex("030884"));
        QCOMPARE(version.size(), 8);
        // The bytes at 5 and 6 are the major and minor numbers: "1.9" gives 100 * 1 + 9 = 109, so
        // the 9 is not read as 90.
        QCOMPARE(100 * version.at(5) + version.at(6), 109);

        // The baud rate stays at 19200. Only the third code after the handle goes from 1 to 0, and
        // the same query that was answered before now gets no reply.
        QCOMPARE(entry<SiSetFlowControlFn>(SiEntry::SetFlowControl)(handle, 0, 0, 0, 0, 0, 0), 0);
        QVERIFY(exchange(handle, QByteArray::fromHex("030884")).isEmpty());
        QCOMPARE(entry<SiCloseFn>(SiEntry::Close)(handle), 0);
        // The handle is no longer open after the first close, so a second one must report an
        // error.
        QCOMPARE(entry<SiCloseFn>(SiEntry::Close)(handle), 0x01);
    }
};

QTEST_GUILESS_MAIN(TestSimDropIn)
#include "tst_simdropin.moc"
