/*
 * Puts prepared Dallas key images into the document of a MainWindow, has the window decode them,
 * and checks the message boxes, the document and the info labels that result. Most tests go
 * through decode(), which sets the image and collects the boxes; the last one calls the window's
 * record operations directly on an extracted data area. Images come from buildDallasKeyImage() or
 * are put together record by record with DallasTestImage. Each test gets a new window, so nothing
 * decoded earlier can show up in it.
 */
#include "mainwindow.h"

#include "app/messageboxrecorder.h"
#include "audit/dallasaudit.h"
#include "audit/dallastestimage.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace audit;

// addColumn() and QFETCH need the metatype to carry an image as test data. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(audit::DallasImage)

class TestDallasPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    // Decodes the image as a key read does and returns the boxes it showed, in order.
    QVector<MessageBoxRecorder::Box> decode(const DallasImage &image)
    {
        window->document().dallasImage = image;
        // Must exist before the decoding starts: a modal box blocks the call, and the recorder's
        // timer, which runs in the box's own event loop, is what closes it.
        MessageBoxRecorder recorder;
        window->decodeDallasAudit();
        return recorder.boxes;
    }

private slots:
    void init()
    {
        window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        window.reset();
    }

    void outcomes_data()
    {
        QTest::addColumn<DallasImage>("image");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("critical");

        QTest::newRow("prepared, not written") << buildDallasKeyImage(0x01, 3).bytes
                                               << QStringList{"The Dallas audit key is empty"}
                                               << false;
        DallasImage never;
        never.fill(0x55);
        QTest::newRow("never prepared") << never << QStringList{"Dallas key data error"} << true;
        QTest::newRow("unknown family") << buildDallasKeyImage(0x11, 1).bytes
                                        << QStringList{"Dallas key data error"} << true;

        DallasTestImage written;
        written.record(0x41, 1, DallasTestImage::entry(100, 5, 1).repeated(30)).end();
        DallasImage twoFailed = written.image();
        // Flips one bit in byte 127 and one in byte 255, the last bytes of the first two 128-byte
        // blocks. Each block is checked by itself, so two boxes are expected.
        twoFailed[127] ^= 0x02;
        twoFailed[128 + 127] ^= 0x02;
        QTest::newRow("two blocks fail the check")
            << twoFailed << QStringList{"CRC error", "CRC error"} << true;
        // No box is expected, so the critical value of this row is not used.
        QTest::newRow("good image") << written.image() << QStringList() << false;
    }

    void outcomes()
    {
        QFETCH(DallasImage, image);
        QFETCH(QStringList, messages);
        QFETCH(bool, critical);
        const auto boxes = decode(image);
        QStringList shown;
        for (const auto &box : boxes) {
            shown << box.text;
            QCOMPARE(box.title, QStringLiteral("Quorvane Halvex Audit"));
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.icon, critical ? QMessageBox::Critical : QMessageBox::Information);
        }
        // Compares the number and order of the boxes as well as their texts.
        QCOMPARE(shown, messages);
    }

    void rejectedImageRunsNew()
    {
        auto *weekly = window->findChild<QTableWidget *>(QStringLiteral("tableWidgetT1"));
        // Gives the table two rows and the document an old name, so the test can see that a
        // rejected image clears both.
        weekly->setColumnCount(3);
        weekly->setRowCount(2);
        window->document().keypadName = QStringLiteral("from an earlier audit");

        DallasTestImage writer;
        // The first record is a good one with a keypad event. The image is rejected as a whole, so
        // that event must not remain in the document either.
        writer.record(0x41, 0x7E, DallasTestImage::entry(100, 5, 1)).rawRecord(0x43, 1, "x");
        const auto boxes = decode(writer.image());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Dallas key data error"));
        QCOMPARE(weekly->rowCount(), 0);
        QVERIFY(window->document().keypadName.isEmpty());
        QVERIFY(window->document().keypadEvents.isEmpty());
    }

    void acceptedImageFillsTheDocument()
    {
        DallasTestImage writer;
        writer.date(24, 2, 29, 13, 14, 15)
            .record(0x41, 0x7E, DallasTestImage::entry(10, 1, 2))
            .record(0x41, 2, DallasTestImage::entry(20, 3, 4) + DallasTestImage::entry(30, 5, 6))
            .record(0x42, 2, DallasTestImage::lockText())
            .end();
        QVERIFY(decode(writer.image()).isEmpty());
        const AuditDocument &doc = window->document();
        // Both are 0x41 records. The one numbered 0x7E holds one entry and fills the keypad
        // events, and the one numbered 2 holds two and fills the lock events.
        QCOMPARE(doc.keypadEvents.size(), 1);
        QCOMPARE(doc.lockEvents.size(), 2);
        QCOMPARE(doc.lockName, QStringLiteral("PAV10"));
        // The year is written as 24 and read as 2024, and the time is taken as UTC.
        QCOMPARE(doc.downloadTime, QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15), Qt::UTC));
    }

    void identificationGoesToTheInfoPage()
    {
        DallasTestImage writer;
        writer.date(24, 2, 29, 13, 14, 15).record(0x42, 2, DallasTestImage::lockText()).end();
        // The two bytes appear on the labels as decimal numbers: 0x1E as 30 and 0x05 as 5.
        writer.put(109, QByteArray("\x1E\x05", 2));
        QVERIFY(decode(writer.image()).isEmpty());
        QCOMPARE(window->findChild<QLabel *>("labelLockName")->text(), QStringLiteral("PAV10"));
        QCOMPARE(window->findChild<QLabel *>("labelLockSN")->text(), QStringLiteral("123456789"));
        QCOMPARE(window->findChild<QLabel *>("labelTD")->text(), QStringLiteral("30"));
        QCOMPARE(window->findChild<QLabel *>("labelOW")->text(), QStringLiteral("5"));
        QVERIFY(window->findChild<QLabel *>("labelDlDate")->text().contains("29/02/2024 13.14.15"));
    }

    void withoutInformationTheInfoPageStays()
    {
        // An opened file has already put its stored download label there.
        QLabel *downloadLabel = window->findChild<QLabel *>("labelDlDate");
        downloadLabel->setText(QStringLiteral("stored label"));
        DallasTestImage writer;
        // The image has a date but no 0x42 record, so the date alone must not replace the label.
        writer.date(24, 2, 29, 13, 14, 15).record(0x41, 1, DallasTestImage::entry(9, 1, 1)).end();
        QVERIFY(decode(writer.image()).isEmpty());
        QCOMPARE(downloadLabel->text(), QStringLiteral("stored label"));
    }

    void recordOperationsOfTheWindow()
    {
        DallasTestImage writer;
        writer.record(0x41, 0x7E, DallasTestImage::entry(10, 1, 2)).record(0x42, 3, DallasTestImage::lockText());
        const DallasDataArea area = extractDallasDataArea(writer.image());
        // The result is three more than the length passed in: 7 gives 10 here and 59 gives 62
        // below. The next record's position follows from it, as 33 + 10 + 1 = 44.
        QCOMPARE(window->decodeDallasEvents(area, 33, 7), 10);
        QCOMPARE(window->document().keypadEvents.size(), 1);
        QCOMPARE(window->decodeDallasInfo(area, 44, 59), 62);
        QCOMPARE(window->document().lockSerial, QStringLiteral("123456789"));
        // A length that cannot be right gives this value in place of a count, so a caller has to
        // test for it before moving on by the result.
        QCOMPARE(window->decodeDallasInfo(area, 44, 9000), kDallasRecordMalformed);
    }
};

QTEST_MAIN(TestDallasPage)
#include "tst_dallaspage.moc"
