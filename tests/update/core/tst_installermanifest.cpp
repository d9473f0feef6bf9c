/*
 * Checks InstallerManifest in both directions: describe() turns a version, a file name and the
 * installer's bytes into a text, and fromSigned() turns a text, a signature and a public key back
 * into a manifest or nothing. One key pair, made before the other tests, is shared through the
 * members, and signedByMaker() signs with it, so a refusal there comes from the text's form and
 * not from the signature. The tests of offers() and matches() start from a manifest gained that
 * way. Most cases are tables, filled by a slot ending in _data and run row by row.
 */
#include "update/core/installermanifest.h"
#include "update/core/installersignature.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

const QString kInstallerName = QStringLiteral("QuorvaneHalvexAuditSetup.run");
const QVersionNumber kOwnVersion = QVersionNumber::fromString(QStringLiteral("1.3.0.1"));

QByteArray sha256Hex(const QByteArray &data)
{
    // toHex() writes lower case, 64 digits for the 32 bytes of SHA-256; the manifest takes no
    // capitals, so the case matters here.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

} // namespace

// The maker's manifest of an installer: what it says, that only a text signed with the maker's key
// and of exactly the manifest's form is taken, and what it offers.
class TestInstallerManifest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, the _data slots included, which is why those
    // may already sign with the key.
    void initTestCase();
    void describesTheInstaller();
    void describesOnlyWhatCanBeOffered_data();
    void describesOnlyWhatCanBeOffered();
    void takesOnlyTheMakersSignedText_data();
    void takesOnlyTheMakersSignedText();
    void refusesTextsOfAnotherForm_data();
    void refusesTextsOfAnotherForm();
    void offersOnlyANewerVersionOfThisInstaller_data();
    void offersOnlyANewerVersionOfThisInstaller();
    void matchesOnlyTheDescribedBytes_data();
    void matchesOnlyTheDescribedBytes();
    void releaseVersions_data();
    void releaseVersions();

private:
    // Signs the text whatever it says, even one that describe() left empty, and needs the keys
    // from initTestCase(). Callers that go on to use the manifest must check the optional first.
    std::optional<InstallerManifest> signedByMaker(const QByteArray &text) const
    {
        return InstallerManifest::fromSigned(text, InstallerSignature::sign(text, m_secretKey), m_publicKey);
    }

    QByteArray m_publicKey;
    QByteArray m_secretKey;
    // 10 bytes for the first line, 16 for the second and 5000 of filling make the 5026 that the
    // expected texts below spell out; a change here must be made there too.
    const QByteArray m_installer = QByteArray("#!/bin/sh\necho installing\n") + QByteArray(5000, 'x');
};

void TestInstallerManifest::initTestCase()
{
    QVERIFY(InstallerSignature::generateKeyPair(&m_publicKey, &m_secretKey));
}

void TestInstallerManifest::describesTheInstaller()
{
    const QByteArray text =
        InstallerManifest::describe(QVersionNumber::fromString(QStringLiteral("1.3.1")), kInstallerName, m_installer);
    // Written out in full so that the header, the order of the lines and the line break at the end
    // are all fixed; fromSigned() refuses a text that differs in them.
    QCOMPARE(text, "Quorvane Halvex Audit installer manifest 1\n"
                   "version=1.3.1\n"
                   "file=QuorvaneHalvexAuditSetup.run\n"
                   "size=5026\n"
                   "sha256=" + sha256Hex(m_installer) + "\n");
    const std::optional<InstallerManifest> manifest = signedByMaker(text);
    QVERIFY(manifest);
    QCOMPARE(manifest->version(), QVersionNumber(1, 3, 1));
    QCOMPARE(manifest->fileName(), kInstallerName);
    QCOMPARE(manifest->size(), qint64(m_installer.size()));
    QVERIFY(manifest->matches(m_installer));
}

void TestInstallerManifest::describesOnlyWhatCanBeOffered_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("size");
    QTest::newRow("no version") << "" << kInstallerName << 10;
    QTest::newRow("a folder in the name") << "1.3.1" << "folder/Setup.run" << 10;
    QTest::newRow("a Windows folder in the name") << "1.3.1" << "folder\\Setup.exe" << 10;
    QTest::newRow("no name") << "1.3.1" << "" << 10;
    QTest::newRow("parent folder") << "1.3.1" << ".." << 10;
    // Written into the manifest as it stands, this name would end its own line and start a second
    // one with size=1.run.
    QTest::newRow("line break in the name") << "1.3.1" << "Setup\nsize=1.run" << 10;
    QTest::newRow("empty installer") << "1.3.1" << kInstallerName << 0;
}

void TestInstallerManifest::describesOnlyWhatCanBeOffered()
{
    QFETCH(QString, version);
    QFETCH(QString, fileName);
    QFETCH(int, size);
    // fromString() gives a null version for the empty text, and a size of 0 gives an empty
    // installer; describe() answers each such input with an empty text instead of a manifest.
    QCOMPARE(InstallerManifest::describe(QVersionNumber::fromString(version), fileName, QByteArray(size, 'x')),
             QByteArray());
}

void TestInstallerManifest::takesOnlyTheMakersSignedText_data()
{
    const QByteArray text =
        InstallerManifest::describe(QVersionNumber::fromString(QStringLiteral("1.3.1")), kInstallerName, m_installer);
    const QByteArray signature = InstallerSignature::sign(text, m_secretKey);
    QByteArray otherPublic;
    QByteArray otherSecret;
    QVERIFY(InstallerSignature::generateKeyPair(&otherPublic, &otherSecret));
    QByteArray raised = text;
    // The old signature stays with the raised text. Were the replaced words not found, the text
    // would still be the signed one and its row would fail.
    raised.replace("version=1.3.1", "version=9.3.1");

    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<bool>("taken");
    QTest::newRow("signed by the maker") << text << signature << true;
    QTest::newRow("version raised after signing") << raised << signature << false;
    QTest::newRow("signed by someone else") << text << InstallerSignature::sign(text, otherSecret) << false;
    // The right key, but over other bytes: a signature counts only for the text it was made from.
    QTest::newRow("signature of the installer itself") << text << InstallerSignature::sign(m_installer, m_secretKey)
                                                      << false;
    QTest::newRow("no signature") << text << QByteArray() << false;
    QTest::newRow("signature cut short") << text << signature.left(63) << false;
}

void TestInstallerManifest::takesOnlyTheMakersSignedText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, signature);
    QFETCH(bool, taken);
    QCOMPARE(bool(InstallerManifest::fromSigned(text, signature, m_publicKey)), taken);
}

void TestInstallerManifest::refusesTextsOfAnotherForm_data()
{
    const QByteArray good =
        InstallerManifest::describe(QVersionNumber::fromString(QStringLiteral("1.3.1")), kInstallerName, m_installer);
    // The unchanged text must be taken first; otherwise the refusals below would prove nothing
    // about the one change each row makes.
    QVERIFY(signedByMaker(good));
    // Replaces every occurrence in a copy of the good text. If from is not found, the text stays
    // good, is taken, and the row fails, so a row cannot pass unnoticed after the manifest's form
    // changes.
    const auto with = [&good](const char *from, const QByteArray &to) {
        QByteArray text = good;
        text.replace(from, to);
        return text;
    };
    const QByteArray hash = sha256Hex(m_installer);

    // Each is signed by the maker: only the form decides.
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("another header") << with("manifest 1", "manifest 2");
    QTest::newRow("no header") << good.mid(good.indexOf('\n') + 1);
    QTest::newRow("last line unended") << good.left(good.size() - 1);
    QTest::newRow("a line more") << good + "note=hello\n";
    QTest::newRow("carriage returns") << QByteArray(good).replace("\n", "\r\n");
    QTest::newRow("lines swapped") << with("version=1.3.1\nfile=QuorvaneHalvexAuditSetup.run",
                                          "file=QuorvaneHalvexAuditSetup.run\nversion=1.3.1");
    // QVersionNumber reads 1.3.1 from this and stops at the suffix, so the whole value has to be
    // looked at, not just what was parsed.
    QTest::newRow("version with a suffix") << with("version=1.3.1", "version=1.3.1-beta");
    QTest::newRow("version with a blank") << with("version=1.3.1", "version= 1.3.1");
    QTest::newRow("version with a leading zero") << with("version=1.3.1", "version=01.3.1");
    QTest::newRow("empty version") << with("version=1.3.1", "version=");
    QTest::newRow("name with a folder") << with("file=Quorvane", "file=../Quorvane");
    QTest::newRow("empty name") << with("file=QuorvaneHalvexAuditSetup.run", "file=");
    QTest::newRow("size zero") << with("size=5026", "size=0");
    QTest::newRow("size negative") << with("size=5026", "size=-5026");
    QTest::newRow("size with a sign") << with("size=5026", "size=+5026");
    QTest::newRow("size beyond the largest installer") << with("size=5026", "size=536870913");
    // Seventeen digits whose value is still 5026, so it has to be refused for its spelling.
    QTest::newRow("size of many digits") << with("size=5026", "size=00000000000005026");
    QTest::newRow("hash in capitals") << with(hash.constData(), hash.toUpper());
    QTest::newRow("hash cut short") << with(hash.constData(), hash.left(62));
    QTest::newRow("hash not hexadecimal") << with(hash.constData(), QByteArray(64, 'g'));
    QTest::newRow("longer than any manifest") << good + QByteArray(4096, '#');
}

void TestInstallerManifest::refusesTextsOfAnotherForm()
{
    QFETCH(QByteArray, text);
    QVERIFY(!signedByMaker(text));
}

void TestInstallerManifest::offersOnlyANewerVersionOfThisInstaller_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("manifestFile");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("offered");
    QTest::newRow("newer") << "1.3.1" << kInstallerName << kInstallerName << true;
    // With the first four segments equal, the longer version counts as higher, even when the added
    // segment is 0.
    QTest::newRow("newer by a segment") << "1.3.0.1.0" << kInstallerName << kInstallerName << true;
    QTest::newRow("the same") << "1.3.0.1" << kInstallerName << kInstallerName << false;
    QTest::newRow("older") << "1.3.0" << kInstallerName << kInstallerName << false;
    QTest::newRow("much older") << "1.2.9.9" << kInstallerName << kInstallerName << false;
    // The version is high enough here and in the next row, so the name alone decides, and its case
    // counts.
    QTest::newRow("another installer") << "1.3.1" << "QuorvaneHalvexAuditSetup.exe" << kInstallerName << false;
    QTest::newRow("name differs in case") << "1.3.1" << "quorvanehalvexauditsetup.run" << kInstallerName << false;
}

void TestInstallerManifest::offersOnlyANewerVersionOfThisInstaller()
{
    QFETCH(QString, version);
    QFETCH(QString, manifestFile);
    QFETCH(QString, asked);
    QFETCH(bool, offered);
    const std::optional<InstallerManifest> manifest =
        signedByMaker(InstallerManifest::describe(QVersionNumber::fromString(version), manifestFile, m_installer));
    QVERIFY(manifest);
    QCOMPARE(manifest->offers(asked, kOwnVersion), offered);
}

void TestInstallerManifest::matchesOnlyTheDescribedBytes_data()
{
    QByteArray changed = m_installer;
    // Byte 100 lies in the filling, which starts at byte 26, so an x becomes a y; the size stays
    // 5026 and only the hash can tell.
    changed[100] = 'y';
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("matched");
    QTest::newRow("the same bytes") << m_installer << true;
    QTest::newRow("one byte changed") << changed << false;
    QTest::newRow("one byte more") << m_installer + 'x' << false;
    QTest::newRow("one byte less") << m_installer.left(m_installer.size() - 1) << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestInstallerManifest::matchesOnlyTheDescribedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, matched);
    const std::optional<InstallerManifest> manifest = signedByMaker(
        InstallerManifest::describe(QVersionNumber::fromString(QStringLiteral("1.3.1")), kInstallerName, m_installer));
    QVERIFY(manifest);
    QCOMPARE(manifest->matches(bytes), matched);
}

void TestInstallerManifest::releaseVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("valid");
    QTest::newRow("three segments") << "1.3.1" << true;
    QTest::newRow("one segment") << "2" << true;
    QTest::newRow("five segments") << "1.3.0.1.0" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("trailing dot") << "1.3." << false;
    QTest::newRow("double dot") << "1..3" << false;
    // The digits in front would parse as 1.3.1; the rest makes it invalid.
    QTest::newRow("suffix") << "1.3.1rc1" << false;
    QTest::newRow("leading zero") << "1.03" << false;
    QTest::newRow("sign") << "-1.3" << false;
    QTest::newRow("letters") << "one" << false;
}

void TestInstallerManifest::releaseVersions()
{
    QFETCH(QString, version);
    QFETCH(bool, valid);
    QCOMPARE(InstallerManifest::isReleaseVersion(version), valid);
}

QTEST_GUILESS_MAIN(TestInstallerManifest)
#include "tst_installermanifest.moc"
