// The window and the security-codes dialog in each language with the real catalogues, ours and
// the toolkit's, as the build places them beside the window's program: what the languages make
// longer still shows whole, and keys go by the names the keyboard has in the language.

#include "acquire/unreachablecodestore.h"
#include "app/mainwindow.h"
#include "app/securitycodesdialog.h"
#include "appcore/settingsfile.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace {

QString besideProgram(const QString &fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

void storeLanguage(int stored)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(QLatin1String(SettingsKey::Language), stored);
}

// The width a masked field needs for `characters` mask characters, its text margins and frame.
int maskedWidth(const QLineEdit *field, int characters)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, field));
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    return field->fontMetrics().horizontalAdvance(QString(characters, mask)) + 2 * frame + 4;
}

} // namespace

class TestWindowLanguages : public QObject
{
    Q_OBJECT

    QStringList placed;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QDir built(QStringLiteral(HALVEX_CATALOGUE_DIR));
        const QStringList catalogues = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
        QVERIFY2(catalogues.contains(QStringLiteral("audit_de.qm")), qPrintable(built.path()));
        for (const QString &name : catalogues) {
            QFile::remove(besideProgram(name));
            QVERIFY(QFile::copy(built.filePath(name), besideProgram(name)));
            placed << name;
        }
    }

    void cleanupTestCase()
    {
        for (const QString &name : qAsConst(placed))
            QFile::remove(besideProgram(name));
        QFile::remove(settingsFilePath());
    }

    void languages_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("ctrl");
        QTest::newRow("Italian") << 0 << "Ctrl";
        QTest::newRow("English") << 1 << "Ctrl";
        QTest::newRow("Spanish") << 2 << "Control";
        QTest::newRow("French") << 3 << "Ctrl";
        QTest::newRow("Dutch") << 4 << "Ctrl";
        QTest::newRow("German") << 5 << "Strg";
    }

    // Each field shows the whole code (8 or 6 hexadecimal digits, masked) however long the
    // labels beside it are in the language; the store's message and what follows it stand on
    // lines of their own.
    void securityCodeFieldsHoldTheWholeCode_data() { languages_data(); }
    void securityCodeFieldsHoldTheWholeCode()
    {
        QFETCH(int, stored);
        storeLanguage(stored);
        MainWindow window;
        UnreachableCodeStore store;
        SecurityCodesDialog dialog(&window, &store);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const QList<QPair<const char *, int>> fields{
            {"lineEditAccessCode", 8}, {"lineEditFirstCode", 6}, {"lineEditSecondCode", 6}};
        for (const auto &[name, digits] : fields) {
            const auto *field = dialog.findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(field);
            QCOMPARE(field->maxLength(), digits);
            QVERIFY2(field->width() >= maskedWidth(field, digits),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(field->width()).arg(maskedWidth(field, digits))));
        }

        const QStringList lines = dialog.findChild<QLabel *>(QStringLiteral("labelState"))->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.first().endsWith(UnreachableCodeStore::message()), qPrintable(lines.first()));
        QVERIFY(!lines.last().isEmpty());
        // The dialog is as large as its texts need.
        QVERIFY(dialog.height() >= dialog.layout()->totalHeightForWidth(dialog.width()));
    }

    void tooltipsNameTheKeysInTheLanguage_data() { languages_data(); }
    void tooltipsNameTheKeysInTheLanguage()
    {
        QFETCH(int, stored);
        QFETCH(QString, ctrl);
        storeLanguage(stored);
        MainWindow window;
        const QString save = window.ui->buttonSave->toolTip();
        QVERIFY2(save.contains(ctrl + QStringLiteral("+S")), qPrintable(save));
        QVERIFY(window.ui->buttonRefresh->toolTip().contains(QStringLiteral("F5")));
        // The texts themselves are translated: none is the English one, but in English.
        QCOMPARE(save.startsWith(QStringLiteral("Save the audit")), stored == 1);
        // A language switch names the keys anew.
        window.onLangDe();
        QVERIFY(window.ui->buttonSave->toolTip().contains(QStringLiteral("Strg+S")));
        window.onLangEn();
        QVERIFY(window.ui->buttonSave->toolTip().contains(QStringLiteral("Ctrl+S")));
    }
};

QTEST_MAIN(TestWindowLanguages)
#include "tst_windowlanguages.moc"
