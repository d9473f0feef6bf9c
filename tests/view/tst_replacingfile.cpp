#include "view/replacingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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

private:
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
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                        | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(target, shared));

    ReplacingFile file(target);
    QVERIFY(file.open());
    const QString temporary = file.temporaryPath();
    QCOMPARE(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());
    QVERIFY(temporary != QFileInfo(target).absoluteFilePath());
    QVERIFY(writeBytes(temporary, "new"));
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
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    ReplacingFile file(m_dir->filePath(target));
    QVERIFY(!file.open());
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
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(real), QByteArray("new"));
}

QTEST_GUILESS_MAIN(TestReplacingFile)
#include "tst_replacingfile.moc"
