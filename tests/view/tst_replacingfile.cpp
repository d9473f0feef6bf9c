/*
 * Checks how ReplacingFile swaps a new file in for an earlier one. The usual order is open(),
 * writing to temporaryPath() and then commit(); until the commit the target keeps its old
 * contents. The tests cover the commit, leaving without one, targets that can't be replaced,
 * symbolic links and the file modes during and after writing. Each run works in its own temporary
 * folder, whose listing shows whether anything was left behind.
 */
#include "view/replacingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The permission bits of a file, as chmod would give them.
int modeOf(const QString &path)
{
#ifdef Q_OS_UNIX
    // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
    // A failed stat gives -1, which no real mode can equal.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
#else
    Q_UNUSED(path);
    return -1;
#endif
}

// Creates the file if needed and empties one that exists, whose mode stays as it was. Returning
// closes the file, so the bytes can be read back right after the call.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReplacingFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void commitPutsTheNewFileInPlaceWithTheOldPermissions();
    void withoutCommitTheEarlierFileStaysAndNothingIsLeft();
    void targetsThatCannotBeReplaced_data();
    void targetsThatCannotBeReplaced();
    void aLinkKeepsPointingAtTheNewContents();
    void onlyTheOwnerCanReadWhileItIsWritten_data();
    void onlyTheOwnerCanReadWhileItIsWritten();

private:
    // Lists hidden entries and folders too, so a leftover temporary file shows up whatever its
    // name.
    QStringList folderEntries() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReplacingFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestReplacingFile::commitPutsTheNewFileInPlaceWithTheOldPermissions()
{
    const QString target = m_dir->filePath(QStringLiteral("report.pdf"));
    QVERIFY(writeBytes(target, "old"));
    // Not what a new file gets (rw-r--r-- under the usual umask).
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    // QFile::permissions() can also report what the current user may do, as separate flags.
    // Masking with these nine bits leaves the owner, group and other rights that setPermissions()
    // was given.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                        | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(target, shared));

    ReplacingFile file(target);
    QVERIFY(file.open());
    const QString temporary = file.temporaryPath();
    // The temporary file has to be in the target's folder: a rename replaces a file in one step
    // only within one file system.
    QCOMPARE(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());
    QVERIFY(temporary != QFileInfo(target).absoluteFilePath());
    QVERIFY(writeBytes(temporary, "new"));
    // The new bytes are already on disk, but the target must not change before commit().
    QCOMPARE(contents(target), QByteArray("old"));

    QVERIFY(file.commit());
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(QFile::permissions(target) & modeBits, shared);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("report.pdf")});
}

void TestReplacingFile::withoutCommitTheEarlierFileStaysAndNothingIsLeft()
{
    const QString target = m_dir->filePath(QStringLiteral("report.pdf"));
    QVERIFY(writeBytes(target, "old"));
    {
        // The object is destroyed at the end of this block without a commit, and that has to
        // remove the half-written file.
        ReplacingFile file(target);
        QVERIFY(file.open());
        QVERIFY(writeBytes(file.temporaryPath(), "half a rep"));
    }
    QCOMPARE(contents(target), QByteArray("old"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("report.pdf")});
}

void TestReplacingFile::targetsThatCannotBeReplaced_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("folder missing") << QStringLiteral("missing/report.pdf");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestReplacingFile::targetsThatCannotBeReplaced()
{
    QFETCH(QString, target);
    // The folder exists in both cases, so the final listing is the same: neither a "missing"
    // folder nor a temporary file may appear.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    ReplacingFile file(m_dir->filePath(target));
    QVERIFY(!file.open());
    // A commit after a failed open() must report failure too, and must leave the existing folder
    // alone.
    QVERIFY(!file.commit());
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("folder")});
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("folder"))).isDir());
}

void TestReplacingFile::aLinkKeepsPointingAtTheNewContents()
{
    const QString real = m_dir->filePath(QStringLiteral("real.pdf"));
    const QString link = m_dir->filePath(QStringLiteral("link.pdf"));
    QVERIFY(writeBytes(real, "old"));
    QVERIFY(QFile::link(real, link));

    ReplacingFile file(link);
    QVERIFY(file.open());
    QVERIFY(writeBytes(file.temporaryPath(), "new"));
    QVERIFY(file.commit());
    // Renaming the temporary file onto the link's own path would turn the link into a plain file
    // and leave real.pdf with the old bytes. Both checks together rule that out.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(real), QByteArray("new"));
}

// Without an earlier file the final mode is 0666 without the umask bits, so 027 gives 0640. With
// an earlier file its mode wins: 0664 stays 0664 even under umask 077.
void TestReplacingFile::onlyTheOwnerCanReadWhileItIsWritten_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("earlierMode"); // -1: no earlier file
    QTest::addColumn<int>("finalMode");
    QTest::newRow("new file, usual umask") << 022 << -1 << 0644;
    QTest::newRow("new file, group may read") << 027 << -1 << 0640;
    QTest::newRow("new file, group may write") << 002 << -1 << 0664;
    QTest::newRow("replaces a shared file") << 077 << 0664 << 0664;
    QTest::newRow("replaces a private file") << 022 << 0600 << 0600;
}

// An export is owner-only for as long as it is being written, whatever it becomes afterwards: a
// reader that opened it half-way could keep reading what follows.
void TestReplacingFile::onlyTheOwnerCanReadWhileItIsWritten()
{
#ifndef Q_OS_UNIX
    QSKIP("file modes of POSIX systems");
#else
    QFETCH(int, umask);
    QFETCH(int, earlierMode);
    QFETCH(int, finalMode);
    const QString target = m_dir->filePath(QStringLiteral("events.xlsx"));
    if (earlierMode >= 0) {
        QVERIFY(writeBytes(target, "old"));
        // Sets the mode explicitly, because the one writeBytes() leaves depends on the umask the
        // test was started with.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(earlierMode)) == 0);
    }
    // The umask belongs to the whole process. A failing QVERIFY returns at once, so results are
    // kept in variables and checked after the old mask is back. The local variable hides the
    // function of the same name, hence the leading colons.
    const mode_t before = ::umask(mode_t(umask));

    ReplacingFile file(target);
    const bool opened = file.open();
    const int whileWritten = modeOf(file.temporaryPath());
    const bool written = writeBytes(file.temporaryPath(), "new");
    // Measured again after the write, so that the mode is checked both for the empty file and for
    // the one that holds data.
    const int stillWhileWritten = modeOf(file.temporaryPath());
    const bool committed = file.commit();
    ::umask(before);

    QVERIFY(opened && written && committed);
    QCOMPARE(whileWritten, 0600);
    QCOMPARE(stillWhileWritten, 0600);
    QCOMPARE(modeOf(target), finalMode);
    QCOMPARE(contents(target), QByteArray("new"));
#endif
}

QTEST_GUILESS_MAIN(TestReplacingFile)
#include "tst_replacingfile.moc"
