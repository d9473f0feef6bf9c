// `cmake --install` of this build into a folder of its own: the programs and their files, and
// nothing of the simulator or the tests; each file valid for the tool that reads it on a desktop.

#include "installedfiles.h"

#include "link/linktransport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty text, so the caller's checks on its content fail.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The command names of halvex-audit-cli --help: the lines of its "Commands:" list.
QStringList helpCommands(const QString &help)
{
    QStringList names;
    bool inList = false;
    for (const QString &line : help.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("Commands:")) {
            inList = true;
        } else if (inList && line.isEmpty()) {
            // The first empty line ends the list, so indented lines of later parts are not taken
            // for commands.
            break;
        } else if (inList && line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("   "))) {
            // Exactly two leading blanks mark a command; deeper lines continue a description. The
            // first word of the trimmed line is the name.
            names << line.trimmed().section(QLatin1Char(' '), 0, 0);
        }
    }
    return names;
}

// The manual page as `man -l` shows it on an 80-column terminal, with groff's warnings on stderr.
Installed::Result renderManualPage(const QString &page)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With cat as the pager, man writes straight to the output and does not wait for keys.
    environment.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    // A fixed width keeps line breaks and indents the same everywhere; the search for command
    // entries relies on them.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return Installed::run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                                  QStringLiteral("UTF-8"), QStringLiteral("-l"), page},
                          environment);
}

} // namespace

// initTestCase installs once, and the other tests read that one tree without changing it. If it
// fails, Qt Test runs none of them. The temporary folder is removed together with m_dir.
class TestInstallTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsTheProgramsAndTheirFilesOnly();
    void installedProgramsRun();
    void desktopEntryIsValidAndOpensAuditFiles();
    void metainfoIsValid();
    void manualPagesRender_data();
    void manualPagesRender();
    void cliManualPageListsEveryCommand();
    void audFilesGetTheirType();
    void udevRuleGivesTheSeatTheInterface();

private:
    QString path(const QString &relative) const { return m_prefix + QLatin1Char('/') + relative; }

    QTemporaryDir m_dir;
    QString m_prefix;
};

void TestInstallTree::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.filePath(QStringLiteral("usr"));
    // The --prefix given here takes the place of the configured one, so the files land in the
    // temporary folder.
    const Installed::Result install = Installed::run(
        QStringLiteral(HALVEX_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(HALVEX_BUILD_DIR), QStringLiteral("--prefix"), m_prefix});
    // finished is false when the program did not start, crashed or ran out of time; the exit code
    // means something only when it is true.
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.err));
}

void TestInstallTree::holdsTheProgramsAndTheirFilesOnly()
{
    // Both lists are sorted, so one comparison finds missing files as well as extra ones.
    QCOMPARE(Installed::filesUnder(m_prefix), Installed::expectedFiles());
    // The list of names cannot show a lost execute permission.
    for (const QString &program : {QStringLiteral("bin/halvex-audit"), QStringLiteral("bin/halvex-audit-cli")})
        QVERIFY2(QFileInfo(path(program)).isExecutable(), qPrintable(program));
}

void TestInstallTree::installedProgramsRun()
{
    // A program that cannot load its libraries from the installed place would fail here although
    // its file is present.
    const Installed::Result help = Installed::run(path(QStringLiteral("bin/halvex-audit-cli")), {QStringLiteral("--help")});
    QVERIFY(help.finished);
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith(QStringLiteral("Usage: halvex-audit-cli")));
}

void TestInstallTree::desktopEntryIsValidAndOpensAuditFiles()
{
    const QString entry = path(QStringLiteral("share/applications/com.quorvane.HalvexAudit.desktop"));
    const Installed::Result validate = Installed::run(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validate.finished, "desktop-file-validate (desktop-file-utils) did not run");
    QCOMPARE(validate.exitCode, 0);
    // The validator can print warnings and still exit with 0, so its output must be empty as well.
    QCOMPARE(validate.out + validate.err, QString());

    const QString text = readText(entry);
    // A double-click hands the file to the program, which opens it.
    QCOMPARE(Installed::desktopValue(text, QStringLiteral("Exec")), QStringLiteral("halvex-audit %f"));
    // Desktops hide an entry whose TryExec program they cannot find.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("bin/") + Installed::desktopValue(text, QStringLiteral("TryExec")))));
    QVERIFY(!Installed::desktopValue(text, QStringLiteral("Categories")).isEmpty());
    const QString mimeFile = readText(path(QStringLiteral("share/mime/packages/com.quorvane.HalvexAudit.xml")));
    // MimeType is a list separated by semicolons. Its first type must be one that the installed
    // MIME package declares, or the desktop would not link the files to this entry.
    const QString mimeType = Installed::desktopValue(text, QStringLiteral("MimeType")).section(QLatin1Char(';'), 0, 0);
    QVERIFY(mimeFile.contains(QStringLiteral("<mime-type type=\"%1\">").arg(mimeType)));
    // The entry gives the icon by name, without folder or suffix, so the file name must match it.
    const QString icon = Installed::desktopValue(text, QStringLiteral("Icon"));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
}

void TestInstallTree::metainfoIsValid()
{
    const QString metainfo = path(QStringLiteral("share/metainfo/com.quorvane.HalvexAudit.metainfo.xml"));
    // With --no-net the result does not depend on whether the links in the file can be reached.
    const Installed::Result validate =
        Installed::run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(validate.finished, "appstreamcli (appstream) did not run");
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
    const QString text = readText(metainfo);
    // The version is joined into the text at compile time, so raising it in the build without
    // adding a release entry fails here.
    QVERIFY(text.contains(QStringLiteral("<release version=\"" HALVEX_PROJECT_VERSION "\"")));
    // This ties the metainfo to the desktop file by its file name; the two must be renamed
    // together.
    QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">com.quorvane.HalvexAudit.desktop</launchable>")));
}

void TestInstallTree::manualPagesRender_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    // The " -" after the name keeps the two pages apart: "halvex-audit -" does not occur in
    // "halvex-audit-cli -".
    QTest::newRow("window") << QStringLiteral("share/man/man1/halvex-audit.1") << QStringLiteral("halvex-audit -");
    QTest::newRow("command line") << QStringLiteral("share/man/man1/halvex-audit-cli.1")
                                  << QStringLiteral("halvex-audit-cli -");
}

void TestInstallTree::manualPagesRender()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    const Installed::Result man = renderManualPage(path(page));
    QVERIFY2(man.finished, "man (man-db) did not run");
    QCOMPARE(man.exitCode, 0);
    // groff reports every construct it cannot lay out.
    QCOMPARE(man.err, QString());
    // The NAME line may be justified, so blanks are compared as one.
    QVERIFY2(man.out.simplified().contains(QStringLiteral("NAME ") + name), qPrintable(man.out.left(400)));
    QVERIFY(man.out.contains(QStringLiteral("SYNOPSIS")));
}

void TestInstallTree::cliManualPageListsEveryCommand()
{
    // The names come from the program's own help, so a command added there without a manual entry
    // fails this test.
    const Installed::Result help = Installed::run(path(QStringLiteral("bin/halvex-audit-cli")), {QStringLiteral("--help")});
    const QStringList commands = helpCommands(help.out);
    // Two known commands guard against an empty list, with which the loop below would pass without
    // checking anything.
    QVERIFY(commands.contains(QStringLiteral("events")));
    QVERIFY(commands.contains(QStringLiteral("download")));

    const Installed::Result man = renderManualPage(path(QStringLiteral("share/man/man1/halvex-audit-cli.1")));
    // Each command heads an entry of the COMMANDS section, as its own word at the entry's indent.
    const QString commandsSection = QLatin1Char('\n')
        + man.out.section(QStringLiteral("\nCOMMANDS\n"), 1).section(QStringLiteral("\nOPTIONS\n"), 0, 0);
    for (const QString &command : commands) {
        // Seven blanks are the indent of an entry, and the blank or line end after the name keeps
        // a longer word from matching. The pattern starts with a line break, which is why one is
        // put in front of the section: the first entry needs it.
        const QRegularExpression heading(QStringLiteral("\\n       %1( |\\n)").arg(QRegularExpression::escape(command)));
        QVERIFY2(heading.match(commandsSection).hasMatch(), qPrintable(command));
    }
    for (const char *option : {"--date-format", "--hour-format", "--lang", "EXIT STATUS"})
        QVERIFY2(man.out.contains(QLatin1String(option)), option);
}

void TestInstallTree::audFilesGetTheirType()
{
    // What the desktop's shared MIME database makes of the file: *.aud is an audit file.
    QTemporaryDir mime;
    // The database is built in a folder of its own, so the one of the user or the system stays
    // untouched.
    QVERIFY(mime.isValid());
    // update-mime-database reads the XML files in packages and writes globs2 beside that folder.
    QVERIFY(QDir().mkpath(mime.filePath(QStringLiteral("packages"))));
    QVERIFY(QFile::copy(path(QStringLiteral("share/mime/packages/com.quorvane.HalvexAudit.xml")),
                        mime.filePath(QStringLiteral("packages/com.quorvane.HalvexAudit.xml"))));
    const Installed::Result update = Installed::run(QStringLiteral("update-mime-database"), {mime.path()});
    QVERIFY2(update.finished, "update-mime-database (shared-mime-info) did not run");
    QVERIFY2(update.exitCode == 0, qPrintable(update.err));
    const QString globs = readText(mime.filePath(QStringLiteral("globs2")));
    // A line of globs2 holds weight, type and pattern, such as
    // 50:application/x-halvex-audit:*.aud. The weight may be any number.
    QVERIFY2(globs.contains(QRegularExpression(QStringLiteral("\\n\\d+:application/x-halvex-audit:\\*\\.aud\\n"))),
             qPrintable(globs));
}

void TestInstallTree::udevRuleGivesTheSeatTheInterface()
{
    // The rule file as installed: udev reads the files of all its folders in the order of their
    // names, and the uaccess tag is applied by 73-seat-late.rules, so ours must come before.
    const QStringList installed =
        QDir(path(QStringLiteral("lib/udev/rules.d"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // With exactly one file, the checks on first() cover all the rules that are installed.
    QCOMPARE(installed.size(), 1);
    // The names are compared as text: one that begins with 70- sorts before 73- because 0 comes
    // before 3.
    QVERIFY2(installed.first() < QStringLiteral("73-seat-late.rules"), qPrintable(installed.first()));
    QVERIFY(installed.first().endsWith(QStringLiteral(".rules")));
    const QString rule = QStringLiteral("lib/udev/rules.d/") + installed.first();
    // udev compares the number as text, so it is written as four lower-case hex digits with
    // leading zeros; 0xAB would become 00ab. Taking it from kInterfaceProductId keeps the rule in
    // step with the enumeration of serial ports.
    const QString productId = QStringLiteral("%1").arg(kInterfaceProductId, 4, 16, QLatin1Char('0'));
    QStringList rules;
    for (const QString &line : readText(path(rule)).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rules << line;
    }
    // One rule covers the serial port and the other the USB device itself, as the interface can be
    // reached either way.
    QCOMPARE(rules.size(), 2);
    QVERIFY(rules.at(0).startsWith(QStringLiteral("SUBSYSTEM==\"tty\", ")));
    QVERIFY(rules.at(1).startsWith(QStringLiteral("SUBSYSTEM==\"usb\", ")));
    for (const QString &line : rules) {
        // Each rule must name both product and vendor, or it would also open devices that share
        // only one of them.
        QVERIFY2(line.contains(QStringLiteral("{idProduct}==\"%1\"").arg(productId)), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("{idVendor}==\"10c4\"")), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("TAG+=\"uaccess\"")), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestInstallTree)
#include "tst_installtree.moc"
