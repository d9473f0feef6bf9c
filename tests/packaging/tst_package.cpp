// The Debian package of this build, as `scripts/package` makes it (here with quicker compression):
// its name and control fields, its contents, and its programs run from the unpacked package with
// their catalogues found in the package's share folder.

#include "installedfiles.h"
#include "testcatalogue.h"

#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/deviceauditbytes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr char kPackageName[] = "quorvane-halvex-audit";

// Files opened in watched folders, as the kernel reports them.
class OpenedFiles
{
public:
    OpenedFiles() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenedFiles()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool watch(const QString &folder)
    {
        return m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
    }

    // Waits until every name was opened, at most timeoutMs; the names seen by then.
    QStringList waitFor(const QStringList &names, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!containsAll(names) && clock.elapsed() < timeoutMs) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) > 0)
                readEvents();
        }
        return m_seen;
    }

private:
    bool containsAll(const QStringList &names) const
    {
        for (const QString &name : names) {
            if (!m_seen.contains(name))
                return false;
        }
        return true;
    }

    void readEvents()
    {
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0)
                m_seen << QFile::decodeName(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }

    int m_fd;
    QStringList m_seen;
};

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isNamedAfterVersionAndArchitecture();
    void controlFieldsDescribeIt();
    void holdsTheInstallation();
    void cliRunsFromTheUnpackedPackage();
    void windowRunsFromTheUnpackedPackage();

private:
    QString unpacked(const QString &relative) const { return m_dir.filePath(QStringLiteral("root/usr/") + relative); }
    QString field(const QString &name) const;
    // A lock audit of two events, and a German catalogue of the program's texts in the package.
    void writeAudit();
    // A small German catalogue in the unpacked share folder, in place of the packaged one.
    void putGermanCatalogue();

    QTemporaryDir m_dir;
    QString m_package;
    QString m_audit;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QElapsedTimer clock;
    clock.start();
    // Gzip instead of xz: the same package, packed in a fraction of the time.
    const Installed::Result pack = Installed::run(
        QStringLiteral(HALVEX_CPACK),
        {QStringLiteral("--config"), QStringLiteral(HALVEX_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-G"),
         QStringLiteral("DEB"), QStringLiteral("-B"), m_dir.filePath(QStringLiteral("out")), QStringLiteral("-D"),
         QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=gzip")},
        QProcessEnvironment::systemEnvironment(), 500000);
    QVERIFY2(pack.finished && pack.exitCode == 0, qPrintable(pack.out + pack.err));
    const QStringList packages =
        QDir(m_dir.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = m_dir.filePath(QStringLiteral("out/") + packages.first());
    const Installed::Result unpack = Installed::run(
        QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_dir.filePath(QStringLiteral("root"))});
    QVERIFY2(unpack.finished && unpack.exitCode == 0, qPrintable(unpack.err));
    qInfo("packed and unpacked in %lld ms", static_cast<long long>(clock.elapsed()));
    writeAudit();
}

QString TestPackage::field(const QString &name) const
{
    return Installed::run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_package, name}).out.trimmed();
}

void TestPackage::writeAudit()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("0F03150E05090503"));
    DeviceAuditBytes::putRecord(*document, 1, QByteArray::fromHex("0F0315010203FA01"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("audits"))));
    m_audit = m_dir.filePath(QStringLiteral("audits/shop.aud"));
    QVERIFY(AuditFile::writeFile(m_audit, AuditFile::write(*document, QString(), AuditFile::kSourceLock)));
}

void TestPackage::putGermanCatalogue()
{
    // The build made its own catalogues with the same tool.
    QVERIFY2(!TestCatalogue::lrelease().isEmpty(), "lrelease is not installed");
    const QString folder = unpacked(QStringLiteral(HALVEX_CATALOGUE_INSTALL_DIR));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(TestCatalogue::make(folder + QStringLiteral("/audit_de.qm"), QStringLiteral("de"),
                                {{QStringLiteral("Lock 1"), QStringLiteral("Schloss 1")}}));
    QFile::remove(folder + QStringLiteral("/audit_de.ts"));
}

void TestPackage::isNamedAfterVersionAndArchitecture()
{
    const QString architecture =
        Installed::run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed();
    QVERIFY(!architecture.isEmpty());
    QCOMPARE(QFileInfo(m_package).fileName(),
             QStringLiteral("%1_%2_%3.deb").arg(QLatin1String(kPackageName), QStringLiteral(HALVEX_PROJECT_VERSION), architecture));
    QCOMPARE(field(QStringLiteral("Architecture")), architecture);
}

void TestPackage::controlFieldsDescribeIt()
{
    QCOMPARE(field(QStringLiteral("Package")), QLatin1String(kPackageName));
    QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(HALVEX_PROJECT_VERSION));
    QCOMPARE(field(QStringLiteral("Section")), QStringLiteral("electronics"));
    QVERIFY(field(QStringLiteral("Maintainer")).contains(QRegularExpression(QStringLiteral("^.+ <[^ ]+@[^ ]+>$"))));
    const QStringList description = field(QStringLiteral("Description")).split(QLatin1Char('\n'));
    QCOMPARE(description.first(), QStringLiteral("audit tool for Pavora, Kelvra and Ostrel safe locks"));
    QVERIFY(description.size() > 5);
    // The extended description: wrapped text (one blank, no verbatim lines of two), paragraphs
    // parted by " .", and not the summary again.
    QCOMPARE(description.at(1).trimmed().left(21), QStringLiteral("Quorvane Halvex Audit"));
    QVERIFY(description.contains(QStringLiteral(" .")));
    for (const QString &line : description.mid(1))
        QVERIFY2(line == QLatin1String(" .") || QRegularExpression(QStringLiteral("^ \\S")).match(line).hasMatch(),
                 qPrintable(line));

    // Worked out by dpkg-shlibdeps from what the programs link.
    const QString depends = field(QStringLiteral("Depends"));
    for (const char *library : {"libc6", "libqt5core5a", "libqt5widgets5", "libqt5serialport5", "libqt5network5",
                                "libqt5printsupport5", "libxlsxwriter", "libsodium", "libqt5keychain", "libqt5sql5"})
        QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(library + QStringLiteral(" in ") + depends));
    // The archive's drivers, which Qt loads as plugins.
    QVERIFY2(depends.contains(QLatin1String("libqt5sql5-sqlite")), qPrintable(depends));
    QVERIFY(field(QStringLiteral("Recommends")).contains(QLatin1String("libqt5sql5-psql")));

    // The maintainer script that lets a box already plugged in get the device rule's access.
    const Installed::Result control = Installed::run(
        QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), m_package, m_dir.filePath(QStringLiteral("control"))});
    QCOMPARE(control.exitCode, 0);
    const QFileInfo postinst(m_dir.filePath(QStringLiteral("control/postinst")));
    QVERIFY(postinst.isExecutable());
    const Installed::Result syntax = Installed::run(QStringLiteral("sh"), {QStringLiteral("-n"), postinst.filePath()});
    QCOMPARE(syntax.exitCode, 0);
}

void TestPackage::holdsTheInstallation()
{
    // dpkg-deb --contents: "mode owner/group size date time ./path"; every file root's.
    const Installed::Result contents = Installed::run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_package});
    QStringList files;
    for (const QString &line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        QCOMPARE(columns.value(1), QStringLiteral("root/root"));
        if (!columns.value(0).startsWith(QLatin1Char('d')))
            files << columns.value(5).mid(int(sizeof "./usr/") - 1);
    }
    files.sort();
    QCOMPARE(files, Installed::expectedFiles());
}

void TestPackage::cliRunsFromTheUnpackedPackage()
{
    putGermanCatalogue();
    QVERIFY(!QTest::currentTestFailed());
    const QString cli = unpacked(QStringLiteral("bin/halvex-audit-cli"));
    Installed::Result run = Installed::run(cli, {QStringLiteral("events"), m_audit});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("\r\n1,Lock 1,")), qPrintable(run.out));
    // The catalogue comes from the package's share folder: nothing lies beside the program.
    run = Installed::run(cli, {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("events"), m_audit});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("\r\n1,Schloss 1,")), qPrintable(run.out));
}

void TestPackage::windowRunsFromTheUnpackedPackage()
{
    // Started with German stored and the audit named on its command line, offscreen, the window
    // reads its catalogues from the package's share folder and opens the file.
    const QString data = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/Quorvane/HalvexAudit")));
    QFile settings(data + QStringLiteral("/Quorvane/HalvexAudit/Settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nLanguage=5\n");
    settings.close();

    const QString catalogues = unpacked(QStringLiteral(HALVEX_CATALOGUE_INSTALL_DIR));
    QStringList expected{QStringLiteral("audit_de.qm"), QFileInfo(m_audit).fileName()};
    if (QFileInfo::exists(catalogues + QStringLiteral("/qt_de.qm")))
        expected << QStringLiteral("qt_de.qm");
    OpenedFiles opened;
    QVERIFY(opened.watch(catalogues));
    QVERIFY(opened.watch(QFileInfo(m_audit).path()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(unpacked(QStringLiteral("bin/halvex-audit")), {m_audit});
    QVERIFY(window.waitForStarted());
    const QStringList seen = opened.waitFor(expected, 60000);
    const bool running = window.state() == QProcess::Running;
    window.kill();
    window.waitForFinished();
    QVERIFY2(running, qPrintable(QString::fromUtf8(window.readAllStandardError())));
    for (const QString &name : expected)
        QVERIFY2(seen.contains(name), qPrintable(name + QStringLiteral(" not opened; opened: ") + seen.join(", ")));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
