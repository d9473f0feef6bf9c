/*
 * Checks signature verification on its own, then the launch of an installer against a signed
 * manifest. A key pair generated at the start serves all the tests: manifestOf() signs a
 * description with the secret half and has it checked with the public half, and the resulting
 * manifest goes to verifyAndStart() together with the installer's bytes. The outcome is judged by
 * the returned result, by what remains in the temporary folder, and by a marker file that the test
 * script writes when it really runs. The keys and the redirected temporary folder must be in place
 * before any other test.
 */
#include "update/core/installerlaunch.h"
#include "update/core/installermanifest.h"
#include "update/core/installersignature.h"
#include "update/markerinstaller.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Signatures, and starting an installer only when the maker's signed manifest describes it. The
// system's temporary folder is a private one here, so every folder the launch leaves behind can
// be seen.
class TestInstallerLaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void checksSignatures_data();
    void checksSignatures();
    void makerKeyIsAKey();
    void unverifiedInstallerIsNeverWritten_data();
    void unverifiedInstallerIsNeverWritten();
    void signedInstallerStartsFromAPrivateFolder();
    void installerTheSystemCannotStartLeavesNothing();

private:
    // The manifest the maker publishes for installer, checked as the application checks it.
    InstallerManifest manifestOf(const QByteArray &installer, const QString &fileName = kInstallerName,
                                 const char *version = "1.3.1") const
    {
        const QByteArray text = InstallerManifest::describe(QVersionNumber::fromString(QLatin1String(version)),
                                                            fileName, installer);
        // Needs the key pair made by initTestCase(). The result is dereferenced directly, so the
        // text must be one that fromSigned() accepts under the matching key.
        return *InstallerManifest::fromSigned(text, InstallerSignature::sign(text, m_secretKey), m_publicKey);
    }
    static const QString kInstallerName;
    static const QVersionNumber kOwnVersion;

    // Whatever the launch leaves in the temporary folder, by name; an empty list means nothing
    // remained.
    QStringList leftBehind() const { return QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir m_temp;
    // Holds the marker files, kept apart from m_temp so that they do not show up in leftBehind().
    QTemporaryDir m_work;
    QByteArray m_publicKey;
    QByteArray m_secretKey;
};

const QString TestInstallerLaunch::kInstallerName = QStringLiteral("QuorvaneHalvexAuditSetup.run");
// Lies between the versions used below: 1.3.0 is older because it lacks the fourth segment, while
// 1.3.1 is newer because its third segment is higher.
const QVersionNumber TestInstallerLaunch::kOwnVersion = QVersionNumber::fromString(QStringLiteral("1.3.0.1"));

void TestInstallerLaunch::initTestCase()
{
    QVERIFY(m_temp.isValid() && m_work.isValid());
    // On Unix QDir::tempPath() follows TMPDIR, and the comparison below confirms that it took
    // effect. Both member folders were created with the test object, before this change, so
    // neither lies inside the other.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
    QVERIFY(InstallerSignature::generateKeyPair(&m_publicKey, &m_secretKey));
    QCOMPARE(m_publicKey.size(), InstallerSignature::kPublicKeySize);
    QCOMPARE(InstallerSignature::publicKeyOf(m_secretKey), m_publicKey);
}

// Qt Test calls this after every test function and every data row, so a folder left by one launch
// is not counted against the next.
void TestInstallerLaunch::cleanup()
{
    for (const QString &entry : leftBehind())
        QDir(QDir(m_temp.path()).filePath(entry)).removeRecursively();
}

// Qt Test calls data functions after initTestCase(), so the key pair is already there to sign
// with.
void TestInstallerLaunch::checksSignatures_data()
{
    QByteArray otherPublic;
    QByteArray otherSecret;
    QVERIFY(InstallerSignature::generateKeyPair(&otherPublic, &otherSecret));
    const QByteArray installer = "#!/bin/sh\necho installing\n";
    const QByteArray signature = InstallerSignature::sign(installer, m_secretKey);
    QCOMPARE(signature.size(), InstallerSignature::kSignatureSize);
    QByteArray tampered = installer;
    // The first line takes up indexes 0 to 9, so index 12 is the h of "echo". The length stays the
    // same and only the content differs.
    tampered[12] = 'E';
    QByteArray flipped = signature;
    // Exclusive-or with 1 turns over the lowest bit, so the byte changes whatever value it had.
    flipped[5] = char(flipped[5] ^ 1);

    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("publicKey");
    QTest::addColumn<bool>("valid");
    QTest::newRow("signed") << installer << signature << m_publicKey << true;
    // No data is still something that can be signed, unlike a missing signature or key, which must
    // be refused.
    QTest::newRow("empty file signed") << QByteArray() << InstallerSignature::sign({}, m_secretKey) << m_publicKey << true;
    QTest::newRow("one byte changed") << tampered << signature << m_publicKey << false;
    QTest::newRow("one byte more") << installer + '\n' << signature << m_publicKey << false;
    QTest::newRow("signature of another file")
        << installer << InstallerSignature::sign("something else", m_secretKey) << m_publicKey << false;
    QTest::newRow("signature bit flipped") << installer << flipped << m_publicKey << false;
    QTest::newRow("no signature") << installer << QByteArray() << m_publicKey << false;
    QTest::newRow("signature short") << installer << signature.left(63) << m_publicKey << false;
    QTest::newRow("signature long") << installer << signature + '\0' << m_publicKey << false;
    QTest::newRow("another maker's key") << installer << InstallerSignature::sign(installer, otherSecret)
                                         << m_publicKey << false;
    // The counterpart of the row above: here the signature is the right one and the key is wrong.
    QTest::newRow("checked with another key") << installer << signature << otherPublic << false;
    QTest::newRow("key short") << installer << signature << m_publicKey.left(31) << false;
    QTest::newRow("no key") << installer << signature << QByteArray() << false;
}

void TestInstallerLaunch::checksSignatures()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, publicKey);
    QFETCH(bool, valid);
    QCOMPARE(InstallerSignature::isSignedBy(data, signature, publicKey), valid);
}

// Needs no secret half of the maker's key: it looks at the public key's size and content, and at
// its refusal of a signature made with this run's own key.
void TestInstallerLaunch::makerKeyIsAKey()
{
    const QByteArray maker = InstallerSignature::makerPublicKey();
    QCOMPARE(maker.size(), InstallerSignature::kPublicKeySize);
    QVERIFY(maker != QByteArray(InstallerSignature::kPublicKeySize, '\0'));
    // A file signed with the tests' key does not pass for the maker's.
    const QByteArray installer = "#!/bin/sh\n";
    QVERIFY(!InstallerSignature::isSignedBy(installer, InstallerSignature::sign(installer, m_secretKey), maker));
}

void TestInstallerLaunch::unverifiedInstallerIsNeverWritten_data()
{
    const QString marker = QDir(m_work.path()).filePath(QStringLiteral("unverified-ran"));
    const QByteArray installer = MarkerInstaller::script(marker);
    QByteArray changed = installer;
    // Overwrites a byte without changing the length, so the size alone cannot give the change
    // away.
    changed[3] = 'X';

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("described");
    QTest::addColumn<QString>("manifestFile");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("startedAs");
    QTest::newRow("older release") << installer << installer << kInstallerName << "1.3.0" << kInstallerName;
    QTest::newRow("the same version") << installer << installer << kInstallerName << "1.3.0.1" << kInstallerName;
    QTest::newRow("manifest of another file") << installer << installer << "OtherSetup.run" << "1.3.1" << kInstallerName;
    QTest::newRow("one byte changed") << changed << installer << kInstallerName << "1.3.1" << kInstallerName;
    QTest::newRow("one byte more") << installer + '\n' << installer << kInstallerName << "1.3.1" << kInstallerName;
    QTest::newRow("one byte less") << installer.left(installer.size() - 1) << installer << kInstallerName << "1.3.1"
                                   << kInstallerName;
    // The two names differ only in case, so the comparison has to be case-sensitive.
    QTest::newRow("started under another name") << installer << installer << "Setup.run" << "1.3.1" << "setup.run";
}

void TestInstallerLaunch::unverifiedInstallerIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, described);
    QFETCH(QString, manifestFile);
    QFETCH(QString, version);
    QFETCH(QString, startedAs);
    // The manifest is properly signed in every row; the refusal must come from comparing it with
    // the bytes, the name and the running version.
    const InstallerManifest manifest = manifestOf(described, manifestFile, qPrintable(version));
    QCOMPARE(InstallerLaunch::verifyAndStart(bytes, manifest, kOwnVersion, startedAs),
             InstallerLaunch::Result::NotVerified);
    QCOMPARE(leftBehind(), QStringList());
    // A started script runs on its own, so it gets 200 ms to write its marker before its absence
    // counts as proof.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(QDir(m_work.path()).filePath(QStringLiteral("unverified-ran"))));
}

void TestInstallerLaunch::signedInstallerStartsFromAPrivateFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("the test installer is a shell script");
#endif
    // A different name from the one in the refusal tests, as both markers would lie in the same
    // folder.
    const QString marker = QDir(m_work.path()).filePath(QStringLiteral("signed-ran"));
    const QByteArray installer = MarkerInstaller::script(marker);
    QCOMPARE(InstallerLaunch::verifyAndStart(installer, manifestOf(installer), kOwnVersion, kInstallerName),
             InstallerLaunch::Result::Started);

    const QStringList lines = MarkerInstaller::waitForMarker(marker);
    // Checked before the lines are indexed; a marker that never came or is incomplete ends the
    // test here.
    QCOMPARE(lines.size(), 4);
    const QFileInfo started(lines.at(0));
    QCOMPARE(started.fileName(), kInstallerName);
    QCOMPARE(lines.at(1), QStringLiteral("700")); // the installer: its owner's alone
    QCOMPARE(lines.at(2), QStringLiteral("700")); // its folder: a new one, its owner's alone
    // Both sides are resolved, since a symbolic link in the temporary path would make equal
    // folders look different.
    QCOMPARE(QFileInfo(lines.at(3)).canonicalFilePath(), started.dir().canonicalPath());
    // value(0) gives an empty string for an empty list, where at(0) would abort the test program.
    QCOMPARE(started.dir().absolutePath(), QDir(m_temp.path()).filePath(leftBehind().value(0)));
    QCOMPARE(leftBehind().size(), 1);
    // The file is the verified bytes, not something written there afterwards.
    QFile file(started.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The folder is still there after a successful start; cleanup() removes it once this test is
    // over.
    QCOMPARE(file.readAll(), installer);
}

void TestInstallerLaunch::installerTheSystemCannotStartLeavesNothing()
{
#ifndef Q_OS_UNIX
    QSKIP("relies on the system refusing a file of no known format");
#endif
    // The manifest matches these bytes, so verification passes and only the start can fail. That
    // is why NotStarted is expected rather than NotVerified.
    const QByteArray installer("\x01\x02 no program at all\n");
    QCOMPARE(InstallerLaunch::verifyAndStart(installer, manifestOf(installer), kOwnVersion, kInstallerName),
             InstallerLaunch::Result::NotStarted);
    // After a failed start the launch itself has to clear up, because cleanup() has not run yet.
    QCOMPARE(leftBehind(), QStringList());
}

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestInstallerLaunch)
#include "tst_installerlaunch.moc"
