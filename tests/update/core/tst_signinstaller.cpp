/*
 * Runs the signing tool as a separate process and judges it by its exit code, its output and the
 * files it leaves. Each test function, and each row of a table, gets an empty temporary folder
 * from init(); path() names files in it, write() and contents() fill and read them, and run()
 * starts the tool and gathers the result. What the tool writes is then read with
 * InstallerSignature and InstallerManifest, so both sides have to agree on the formats. Exit code
 * 0 stands for success, 1 for a job refused and 2 for a wrong command line.
 */
#include "update/core/installermanifest.h"
#include "update/core/installersignature.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The maker's tool, run as the maker runs it.
class TestSignInstaller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void generatesAKeyPairForTheOwnerOnly();
    void neverReplacesAKey();
    void releasesAnInstallerTheApplicationAccepts();
    void refusesABrokenSecretKey_data();
    void refusesABrokenSecretKey();
    void wrongCommandLine_data();
    void wrongCommandLine();

private:
    struct Run
    {
        // Stays -1 if the tool does not start, crashes or runs past the time limit, which matches
        // none of the codes the tests expect.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    static Run run(const QStringList &arguments);
    QString path(const char *name) const { return QDir(m_folder->path()).filePath(QLatin1String(name)); }
    static QByteArray contents(const QString &file);
    static bool write(const QString &file, const QByteArray &data);

    std::unique_ptr<QTemporaryDir> m_folder;
};

TestSignInstaller::Run TestSignInstaller::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(SIGN_INSTALLER_PATH), arguments);
    Run result;
    // A crash is asked for separately because exitCode() means nothing after one. After a timeout
    // the QProcess destructor kills the tool.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray TestSignInstaller::contents(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened looks the same as an empty one, so a test that must tell them
    // apart checks the size or asks QFile::exists().
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestSignInstaller::write(const QString &file, const QByteArray &data)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

void TestSignInstaller::init()
{
    // The folder of the test before is deleted with its contents, so no key or manifest carries
    // over.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestSignInstaller::generatesAKeyPairForTheOwnerOnly()
{
    const Run result = run({"--generate", path("maker.key"), path("maker.pub")});
    QCOMPARE(result.exitCode, 0);
    const QByteArray secretKey = contents(path("maker.key"));
    const QByteArray publicKey = contents(path("maker.pub"));
    QCOMPARE(secretKey.size(), InstallerSignature::kSecretKeySize);
    QCOMPARE(publicKey.size(), InstallerSignature::kPublicKeySize);
    QCOMPARE(InstallerSignature::publicKeyOf(secretKey), publicKey);
    // The public key is printed in the form the application holds it.
    QCOMPARE(result.out.trimmed(), publicKey.toHex());
    QVERIFY(!result.out.contains(secretKey.toHex()));
    // On Unix, Qt reports the owner's rights a second time as the User flags when the owner is the
    // one asking. With those masked out, exactly read and write for the owner may remain; a single
    // right for group or others fails the test.
    QCOMPARE(QFile::permissions(path("maker.key")) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    // Two runs never give the same pair.
    QCOMPARE(run({"--generate", path("second.key"), path("second.pub")}).exitCode, 0);
    QVERIFY(contents(path("second.key")) != secretKey);
}

void TestSignInstaller::neverReplacesAKey()
{
    QVERIFY(write(path("maker.key"), "the maker's real key"));
    const Run result = run({"--generate", path("maker.key"), path("maker.pub")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.err.contains("maker.key"));
    QCOMPARE(contents(path("maker.key")), QByteArray("the maker's real key"));
    // The refusal must leave nothing new behind: a fresh public key beside the old secret one
    // would not belong to it.
    QVERIFY(!QFile::exists(path("maker.pub")));
}

void TestSignInstaller::releasesAnInstallerTheApplicationAccepts()
{
    QCOMPARE(run({"--generate", path("maker.key"), path("maker.pub")}).exitCode, 0);
    const QByteArray installer = QByteArray("#!/bin/sh\n") + QByteArray(100000, 'x');
    QVERIFY(write(path("Setup.run"), installer));
    const Run result = run({"--release", "1.3.1", path("maker.key"), path("Setup.run")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, (path("Setup.run.manifest") + '\n' + path("Setup.run.manifest.sig") + '\n').toLocal8Bit());
    const QByteArray text = contents(path("Setup.run.manifest"));
    const QByteArray signature = contents(path("Setup.run.manifest.sig"));
    QCOMPARE(signature.size(), InstallerSignature::kSignatureSize);
    // It is the manifest that gets signed; the installer is covered through the size and hash in
    // it.
    QVERIFY(!QFile::exists(path("Setup.run.sig")));

    const std::optional<InstallerManifest> manifest =
        InstallerManifest::fromSigned(text, signature, contents(path("maker.pub")));
    QVERIFY(manifest);
    QCOMPARE(manifest->version(), QVersionNumber(1, 3, 1));
    QCOMPARE(manifest->fileName(), QStringLiteral("Setup.run"));
    QVERIFY(manifest->matches(installer));
    QVERIFY(!manifest->matches(installer + ' '));
    // Releasing again replaces both files (Ed25519 signs deterministically).
    QCOMPARE(run({"--release", "1.3.1", path("maker.key"), path("Setup.run")}).exitCode, 0);
    QCOMPARE(contents(path("Setup.run.manifest")), text);
    QCOMPARE(contents(path("Setup.run.manifest.sig")), signature);
}

void TestSignInstaller::refusesABrokenSecretKey_data()
{
    QTest::addColumn<int>("damage"); // 0: cut short, 1: public half changed, 2: missing
    QTest::newRow("cut short") << 0;
    QTest::newRow("public half changed") << 1;
    QTest::newRow("missing") << 2;
}

void TestSignInstaller::refusesABrokenSecretKey()
{
    QFETCH(int, damage);
    QCOMPARE(run({"--generate", path("maker.key"), path("maker.pub")}).exitCode, 0);
    QByteArray secretKey = contents(path("maker.key"));
    // Damage 1 keeps 40 bytes and adds 24 others, 64 in all, so the length looks right and only
    // checking the public half against the rest of the key can find it.
    if (damage == 0)
        QVERIFY(write(path("maker.key"), secretKey.left(40)));
    else if (damage == 1)
        QVERIFY(write(path("maker.key"), secretKey.left(40) + QByteArray(24, '\x5a')));
    else
        QVERIFY(QFile::remove(path("maker.key")));
    // The installer is there and the version is good, so the key is the only reason left to fail.
    QVERIFY(write(path("Setup.run"), "#!/bin/sh\n"));
    const Run result = run({"--release", "1.3.1", path("maker.key"), path("Setup.run")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(!result.err.isEmpty());
    QVERIFY(!QFile::exists(path("Setup.run.manifest")));
    QVERIFY(!QFile::exists(path("Setup.run.manifest.sig")));
}

void TestSignInstaller::wrongCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("one file") << QStringList{"maker.key"};
    QTest::newRow("generate one file") << QStringList{"--generate", "maker.key"};
    QTest::newRow("unknown option") << QStringList{"--verify", "a", "b"};
    QTest::newRow("three files") << QStringList{"a", "b", "c"};
    QTest::newRow("installer without a version") << QStringList{"maker.key", "Setup.run"};
    QTest::newRow("release without an installer") << QStringList{"--release", "1.3.1", "maker.key"};
    // The number of arguments is right here and in the next row; the version text itself makes the
    // command line wrong.
    QTest::newRow("release of no version") << QStringList{"--release", "latest", "maker.key", "Setup.run"};
    QTest::newRow("release of a version with a suffix") << QStringList{"--release", "1.3.1-rc1", "maker.key", "Setup.run"};
}

void TestSignInstaller::wrongCommandLine()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.contains("usage"));
}

QTEST_GUILESS_MAIN(TestSignInstaller)
#include "tst_signinstaller.moc"
