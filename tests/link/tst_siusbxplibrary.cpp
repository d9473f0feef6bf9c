/*
 * Checks how the transport finds and calls the SiUSBXp library at run time, and that a library
 * which cannot be loaded leads to an empty device list. The tests use SiUsbXpLibrary directly or
 * through usbBridge(). A serial port provider without entries stays set for the whole run, so the
 * computer's own ports do not enter the enumeration.
 */
#include "fakeserialports.h"

#include "link/linktransport.h"
#include "link/siusbxplibrary.h"
#include "link/usbbridge.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

// Runs from a folder that holds a stand-in libSiUSBXp reporting two devices "Fake bridge 0/1".
class TestSiUsbXpLibrary : public QObject
{
    Q_OBJECT

    FakeSerialPorts m_noSerialPorts;

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // Skipping in initTestCase leaves out all test functions of the class.
        QSKIP("the stand-in library is built for the other systems only");
#endif
        setSerialPortProvider(&m_noSerialPorts);
    }

    void cleanupTestCase() { setSerialPortProvider(nullptr); }

    void looksInTheProgramFolderFirst()
    {
        const QStringList candidates = SiUsbXpLibrary::defaultCandidates();
        QCOMPARE(candidates.size(), 2);
        QCOMPARE(candidates.first(), QDir(QCoreApplication::applicationDirPath()).filePath("SiUSBXp"));
        QCOMPARE(candidates.last(), QStringLiteral("SiUSBXp"));
    }

    void loadsTheLibraryOfTheProgramFolder()
    {
        SiUsbXpLibrary library;
        QVERIFY(library.isLoaded());
        QCOMPARE(QFileInfo(library.loadedFileName()).absolutePath(),
                 QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath());

        quint32 count = 0;
        QCOMPARE(library.getNumDevices(&count), int(UsbBridgeApi::kSuccess));
        QCOMPARE(count, 2u);
        // Zero-filled, so the text has an end even if the call writes no terminator.
        char product[UsbBridgeApi::kProductStringSize] = {};
        QCOMPARE(library.getProductString(1, product, UsbBridgeApi::kProductStringOption), 0);
        QCOMPARE(QByteArray(product), QByteArray("Fake bridge 1"));
    }

    // With no bridge set, the transport goes through the library it found.
    void theTransportUsesTheLoadedLibrary()
    {
        setUsbBridge(nullptr);
        // The cast gives null if some other bridge, such as a fake, were in use.
        auto *library = dynamic_cast<SiUsbXpLibrary *>(usbBridge());
        QVERIFY(library);
        QVERIFY(library->isLoaded());
        quint32 count = 0;
        usbBridge()->getNumDevices(&count);
        QCOMPARE(count, 2u);
        // The stand-in opens nothing, so no device answers the version query.
        DeviceLinkList list;
        enumerateInterfaces(list);
        QVERIFY(list.empty());
    }

    void withoutALibraryThereAreNoDevices()
    {
        // The only candidate is a path that does not exist, so the default places are not tried.
        SiUsbXpLibrary missing(QStringList{QStringLiteral("/nonexistent/halvex/SiUSBXp")});
        QVERIFY(!missing.isLoaded());
        QVERIFY(missing.loadedFileName().isEmpty());
        quint32 count = 0;
        QVERIFY(missing.getNumDevices(&count) != UsbBridgeApi::kSuccess);
        QCOMPARE(count, 0u);
        UsbBridgeApi::Handle handle = nullptr;
        QVERIFY(missing.open(0, &handle) != UsbBridgeApi::kSuccess);
        QVERIFY(!handle);

        setUsbBridge(&missing);
        DeviceLinkList list;
        enumerateInterfaces(list);
        // The transport holds the address of a local object, so it is withdrawn before the check
        // below, which returns from the function when it fails.
        setUsbBridge(nullptr);
        QVERIFY(list.empty());
    }
};

QTEST_GUILESS_MAIN(TestSiUsbXpLibrary)
#include "tst_siusbxplibrary.moc"
