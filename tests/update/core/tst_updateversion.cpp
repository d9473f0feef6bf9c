/*
 * Tests how a version is read from the bytes of a version file and how it compares with the
 * running one. fromVersionFile() takes the version at the very start of the file and ignores what
 * follows it, or gives a null version if the file does not start with a digit; isNewer() then
 * decides on the result. Tables fix the known cases, and a run of random contents checks what must
 * hold for whatever is read.
 */
#include "update/core/updateversion.h"

#include <QRandomGenerator>
#include <QtTest>

class TestUpdateVersion : public QObject
{
    Q_OBJECT

private slots:
    void readsVersionFile_data();
    void readsVersionFile();
    void comparesWithOwnVersion_data();
    void comparesWithOwnVersion();
    void randomFilesNeverGiveAVersionWithoutALeadingDigit();
};

void TestUpdateVersion::readsVersionFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version"); // empty: null version
    QTest::newRow("plain") << QByteArray("1.3.0.2") << "1.3.0.2";
    QTest::newRow("line break") << QByteArray("1.3.0.2\n") << "1.3.0.2";
    QTest::newRow("windows line break") << QByteArray("1.3.1\r\n") << "1.3.1";
    QTest::newRow("words after") << QByteArray("2.0 released in spring") << "2.0";
    // The length is passed because the constructor would otherwise stop at the first zero byte: 7
    // characters and 3 zeros make 10.
    QTest::newRow("zero byte after the version") << QByteArray("1.3.0.2\0\0\0", 10) << "1.3.0.2";
    QTest::newRow("zero byte cuts what follows") << QByteArray("1.3\0.7", 6) << "1.3";
    // The literal is in two parts because \01 would be read as one octal escape.
    QTest::newRow("zero byte first") << QByteArray("\0" "1.4", 4) << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("letter first") << QByteArray("v1.3.1") << "";
    QTest::newRow("blank first") << QByteArray(" 1.3.1") << "";
    QTest::newRow("sign first") << QByteArray("+1.3.1") << "";
    QTest::newRow("latin-1 after") << QByteArray("1.4\xe9t\xe9") << "1.4";
}

void TestUpdateVersion::readsVersionFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    const QVersionNumber read = UpdateVersion::fromVersionFile(content);
    if (version.isEmpty())
        QVERIFY2(read.isNull(), qPrintable(read.toString()));
    else
        QCOMPARE(read.toString(), version);
}

void TestUpdateVersion::comparesWithOwnVersion_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "1.3.0.1" << false;
    QTest::newRow("last segment up") << "1.3.0.2" << true;
    QTest::newRow("minor up, shorter") << "1.3.1" << true;
    QTest::newRow("one more segment") << "1.3.0.1.0" << true;
    QTest::newRow("one segment less") << "1.3.0" << false;
    QTest::newRow("older") << "1.2.9.9" << false;
    QTest::newRow("segments compare as numbers") << "1.3.0.10" << true;
    QTest::newRow("major up") << "2" << true;
    QTest::newRow("none") << "" << false;
}

void TestUpdateVersion::comparesWithOwnVersion()
{
    QFETCH(QString, server);
    QFETCH(bool, newer);
    QCOMPARE(UpdateVersion::isNewer(QVersionNumber::fromString(server), QVersionNumber({1, 3, 0, 1})), newer);
    // The same comparison by way of the file's text, line break included, must give the same
    // answer.
    QCOMPARE(UpdateVersion::isNewer(UpdateVersion::fromVersionFile(server.toLatin1() + "\n"),
                                    QVersionNumber::fromString(QStringLiteral("1.3.0.1"))),
             newer);
}

void TestUpdateVersion::randomFilesNeverGiveAVersionWithoutALeadingDigit()
{
    // A fixed seed gives the same 20000 contents on each run, so a failure can be repeated.
    QRandomGenerator random(14);
    // The \0 inside is one of the choices; the literal's own closing zero is left out below by the
    // - 1 after sizeof.
    const char alphabet[] = "0123456789...\n\r\0 -+abc\xff";
    for (int i = 0; i < 20000; ++i) {
        QByteArray content(int(random.bounded(12)), '\0');
        for (char &c : content)
            c = alphabet[random.bounded(int(sizeof alphabet) - 1)];
        const QVersionNumber version = UpdateVersion::fromVersionFile(content);
        if (version.isNull())
            continue;
        // The null check above comes first, as at(0) needs at least one byte.
        QVERIFY2(content.at(0) >= '0' && content.at(0) <= '9', content.toHex().constData());
        QVERIFY(version.toString().size() <= content.size());
        for (int segment : version.segments())
            QVERIFY(segment >= 0);
    }
}

QTEST_GUILESS_MAIN(TestUpdateVersion)
#include "tst_updateversion.moc"
