/*
 * Checks two kinds of secret store side by side: one in memory that must work, and the platform's
 * credential store, which must fail with a reason since no session bus answers. The cases share
 * the contract of a bool result plus output arguments: a miss gives false with no error text, a
 * failure gives false with some. The last case takes the same failure one layer up, through the
 * store that keeps security codes.
 */
#include "acquire/core/keychainsecretstore.h"
#include "acquire/core/keychainsecuritycodestore.h"
#include "acquire/core/secretstore.h"
#include "acquire/core/securitycodeformat.h"

#include <QtTest>

// The named secrets, in memory and in the platform's credential store. The tests point the
// session bus at nothing, so the credential store is unreachable here on every machine, as on a
// desktop without a Secret Service.
class TestSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void memoryStoreKeepsEachNameApart();
    void unreachableCredentialStoreSaysSo();
    void securityCodesReportTheUnreachableStoreToo();
};

void TestSecretStore::initTestCase()
{
    // Runs before the first test, so the address is in place before a store first tries the
    // session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/halvex-test-bus");
}

void TestSecretStore::memoryStoreKeepsEachNameApart()
{
    MemorySecretStore store;
    // Both outputs start with old content, so the checks below prove that a miss clears them.
    QByteArray data("left over");
    QString error = QStringLiteral("left over");
    QVERIFY(!store.read(QStringLiteral("update server password"), &data, &error));
    QVERIFY(data.isEmpty());
    QVERIFY(error.isEmpty());

    QVERIFY(store.write(QStringLiteral("update server password"), "first", &error));
    QVERIFY(store.write(QStringLiteral("other"), "second", &error));
    QVERIFY(store.read(QStringLiteral("update server password"), &data, &error));
    QCOMPARE(data, QByteArray("first"));
    QVERIFY(store.write(QStringLiteral("update server password"), "", &error));
    QVERIFY(store.read(QStringLiteral("update server password"), &data, &error)); // stored, though empty
    QVERIFY(data.isEmpty());

    QVERIFY(store.remove(QStringLiteral("update server password"), &error));
    QVERIFY(!store.read(QStringLiteral("update server password"), &data, &error));
    // Removing a name that was never stored counts as success, so a caller needs no read first.
    QVERIFY(store.remove(QStringLiteral("never stored"), &error));
    QVERIFY(store.read(QStringLiteral("other"), &data, &error));
    QCOMPARE(data, QByteArray("second"));
}

void TestSecretStore::unreachableCredentialStoreSaysSo()
{
    KeychainSecretStore store;
    QByteArray data("left over");
    QString error;
    QVERIFY(!store.read(QStringLiteral("update server password"), &data, &error));
    QVERIFY(data.isEmpty());
    QVERIFY(!error.isEmpty());
    // Cleared between calls; otherwise text from the failed read would satisfy the check on the
    // write.
    error.clear();
    QVERIFY(!store.write(QStringLiteral("update server password"), "secret", &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!store.remove(QStringLiteral("update server password"), &error));
    QVERIFY(!error.isEmpty());
}

void TestSecretStore::securityCodesReportTheUnreachableStoreToo()
{
    KeychainSecurityCodeStore store;
    SecurityCodes codes;
    QVERIFY(SecurityCodeFormat::parse(QStringLiteral("01020304"), QStringLiteral("050607"),
                                      QStringLiteral("08090a"), &codes));
    QString error;
    QVERIFY(!store.save(codes, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    SecurityCodes loaded;
    QVERIFY(!store.load(&loaded, &error));
    QVERIFY(!error.isEmpty());
    // Loading failed, so the codes must still pack to zeros alone.
    QCOMPARE(SecurityCodeFormat::pack(loaded), QByteArray(SecurityCodeFormat::kPackedSize, '\0'));
}

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
