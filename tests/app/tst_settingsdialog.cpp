/*
 * Operates the settings dialog through its buttons and fields and compares what it shows with what
 * the settings file holds. Each test starts without a settings file, writes one where it needs
 * stored values, and only then builds the dialog. OK must store the choices shown, while Cancel
 * must leave the file as it was. The dialog for choosing a trace file is replaced by a function
 * that gives a prepared answer and records the names offered to it. That replacement is set again
 * before each test and taken out after the last one.
 */
#include "settingsdialog.h"
#include "appcore/settingsfile.h"
#include "tracefiledialog.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QtTest>

// Qt Test runs the private slots as tests. The helpers therefore stay in the plain private
// section, where they are not taken for tests.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private:
    // An invalid QVariant leaves its key out of the file, which is how the rows with "missing"
    // test the defaults. The settings object ends with the function, so the file is written before
    // the caller builds a dialog.
    static void store(const QVariant &dateFormat, const QVariant &hourFormat)
    {
        QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
        if (dateFormat.isValid())
            settings.setValue(SettingsKey::DateFormat, dateFormat);
        if (hourFormat.isValid())
            settings.setValue(SettingsKey::HourFormat, hourFormat);
    }

    // Looks the button up by its object name in the form. A wrong name ends the run with that name
    // in the message, so callers can use the result without a null check.
    static QRadioButton *radio(SettingsDialog &dialog, const char *name)
    {
        auto *button = dialog.findChild<QRadioButton *>(QLatin1String(name));
        if (!button)
            qFatal("no radio button %s", name);
        return button;
    }

    // Same contract as radio(): never returns null.
    static QPushButton *button(SettingsDialog &dialog, const char *name)
    {
        auto *found = dialog.findChild<QPushButton *>(QLatin1String(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }

    static QCheckBox *traceBox(SettingsDialog &dialog)
    {
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxLinkTrace"));
        if (!box)
            qFatal("no link trace box");
        return box;
    }

    // The field shows the path with the platform's separators, so comparisons go through
    // QDir::toNativeSeparators().
    static QLineEdit *traceField(SettingsDialog &dialog)
    {
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditLinkTraceFile"));
        if (!field)
            qFatal("no link trace field");
        return field;
    }

    // Answers the file dialog with answer, and keeps the names it was offered.
    void answerTraceFile(const QString &answer)
    {
        // Names offered before this call are forgotten, so a test can compare the list with
        // exactly what was asked since.
        m_offered.clear();
        // The answer is captured by value because the chooser is called long after this function
        // has returned. An empty answer stands for Cancel.
        TraceFileDialog::setChooser([this, answer](QWidget *, const QString &suggested) {
            m_offered << suggested;
            return answer;
        });
    }

    // The name the file dialog must suggest as long as no trace file has been stored.
    static QString documentsTrace()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("halvex-link-trace.txt"));
    }

    // One entry for each time the file dialog was asked for, so an empty list proves that it never
    // opened.
    QStringList m_offered;

    // Gives an empty array for a missing file as well as for an empty one. A test that must tell
    // them apart checks for the file's existence too.
    static QByteArray fileContents()
    {
        QFile file(settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QFile::remove(settingsFilePath());
        // Were an old file still there, the tests of the defaults would read its values and fail
        // for the wrong reason.
        QVERIFY(!QFile::exists(settingsFilePath()));
        // Cancel is the answer until a test sets another, so a real file dialog never opens and
        // waits for a user.
        answerTraceFile(QString());
    }

    // The chooser holds a pointer to this test object and must not outlive it.
    void cleanupTestCase() { TraceFileDialog::setChooser(nullptr); }

    void freshStart()
    {
        SettingsDialog dialog;
        QVERIFY(radio(dialog, "radioButtonEu")->isChecked());
        QVERIFY(!radio(dialog, "radioButtonUs")->isChecked());
        QVERIFY(radio(dialog, "radioButton24")->isChecked());
        QVERIFY(!radio(dialog, "radioButton12")->isChecked());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quorvane Halvex Audit"));
        // A push button in a dialog is auto-default unless told otherwise, and would then take
        // over the Enter key when it has the focus. With that off for both, Enter stays with Ok
        // even when Cancel has the focus.
        QVERIFY(button(dialog, "btnOk")->isDefault());
        QVERIFY(!button(dialog, "btnOk")->autoDefault());
        QVERIFY(!button(dialog, "btnCancel")->autoDefault());
        // The folders exist so that OK can write, but nothing was written yet.
        QVERIFY(QFileInfo(settingsFilePath()).dir().exists());
        QVERIFY(!QFile::exists(settingsFilePath()));
        // No trace until the user asks for one, and the file is chosen, never typed.
        QVERIFY(!traceBox(dialog)->isChecked());
        QCOMPARE(traceBox(dialog)->text(), QStringLiteral("Record a link trace"));
        QCOMPARE(traceField(dialog)->text(), QString());
        QVERIFY(traceField(dialog)->isReadOnly());
        QCOMPARE(button(dialog, "buttonLinkTraceFile")->text(), QStringLiteral("Choose..."));
    }

    // Turning the trace on without a file asks for one; Cancel there leaves it off. Either way
    // OK stores what the dialog shows, and the dialog shows it again.
    void linkTraceIsStoredAndShownAgain_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("on");
        // The space in the name checks that the path comes back whole from the INI file.
        QTest::newRow("file chosen") << QDir::temp().filePath(QStringLiteral("field trace.txt")) << true;
        QTest::newRow("cancelled") << QString() << false;
    }

    void linkTraceIsStoredAndShownAgain()
    {
        QFETCH(QString, answer);
        QFETCH(bool, on);
        answerTraceFile(answer);
        {
            // The first dialog is gone before the file is read, so the checks below see what OK
            // stored and not what the dialog still holds.
            SettingsDialog dialog;
            // The clicks are sent to widgets on the screen, so the dialog has to be shown first.
            dialog.show();
            QTest::mouseClick(traceBox(dialog), Qt::LeftButton);
            QCOMPARE(m_offered, QStringList{documentsTrace()});
            QCOMPARE(traceBox(dialog)->isChecked(), on);
            // The field shows native separators, but the file stores the path as it was answered;
            // the check of LinkTraceFile below compares it unconverted.
            QCOMPARE(traceField(dialog)->text(), QDir::toNativeSeparators(answer));
            QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value(SettingsKey::LinkTrace).toBool(), on);
        // After Cancel there is no path to store, and the key must be absent rather than present
        // and empty.
        QCOMPARE(settings.contains(SettingsKey::LinkTraceFile), on);
        QCOMPARE(settings.value(SettingsKey::LinkTraceFile).toString(), answer);

        // If reading the stored trace asked for a file, this path would appear in the field and in
        // m_offered.
        answerTraceFile(QStringLiteral("/never/asked.txt"));
        SettingsDialog again;
        QCOMPARE(traceBox(again)->isChecked(), on);
        QCOMPARE(traceField(again)->text(), QDir::toNativeSeparators(answer));
        QVERIFY(m_offered.isEmpty());
    }

    // With a file chosen, the box turns the trace off and on again without asking; Choose...
    // offers the file in use and keeps it when cancelled.
    void traceFileIsKeptAndChangedByChoose()
    {
        const QString first = QDir::temp().filePath(QStringLiteral("first.txt"));
        const QString second = QDir::temp().filePath(QStringLiteral("second.txt"));
        {
            // The block closes the settings, and so writes them, before the dialog reads them.
            QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
            settings.setValue(SettingsKey::LinkTrace, true);
            settings.setValue(SettingsKey::LinkTraceFile, first);
        }
        SettingsDialog dialog;
        dialog.show();
        QVERIFY(traceBox(dialog)->isChecked());
        // The first click turns the trace off, the second on again. With a file already in the
        // field, neither may ask for one.
        QTest::mouseClick(traceBox(dialog), Qt::LeftButton);
        QTest::mouseClick(traceBox(dialog), Qt::LeftButton);
        QVERIFY(traceBox(dialog)->isChecked());
        QVERIFY(m_offered.isEmpty());

        // The answer is still the Cancel set by init(), so the field must keep the first file.
        QTest::mouseClick(button(dialog, "buttonLinkTraceFile"), Qt::LeftButton);
        QCOMPARE(m_offered, QStringList{first});
        QCOMPARE(traceField(dialog)->text(), QDir::toNativeSeparators(first));
        answerTraceFile(second);
        QTest::mouseClick(button(dialog, "buttonLinkTraceFile"), Qt::LeftButton);
        QCOMPARE(traceField(dialog)->text(), QDir::toNativeSeparators(second));
        // Turned off after the second file was chosen, so OK has to store a new path together with
        // a trace that is off.
        QTest::mouseClick(traceBox(dialog), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);

        // Off, the file stays for the next time the trace is turned on.
        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value(SettingsKey::LinkTrace).toBool(), false);
        QCOMPARE(settings.value(SettingsKey::LinkTraceFile).toString(), second);
    }

    void formCarriesItsTextsAndSize()
    {
        SettingsDialog dialog;
        QCOMPARE(dialog.size(), QSize(230, 220));
        QVERIFY(!dialog.windowIcon().isNull());
        // QIcon has no comparison of its own, so both icons are drawn at the same size and their
        // pixels compared.
        QCOMPARE(dialog.windowIcon().pixmap(32, 32).toImage(),
                 QIcon(QStringLiteral(":/Resources/appicon.png")).pixmap(32, 32).toImage());

        // Radio and push buttons share the base class QAbstractButton, so one loop can check the
        // texts of both kinds.
        const QList<QPair<const char *, const char *>> buttons{
            {"radioButtonEu", "dd/mm/yyyy"}, {"radioButtonUs", "mm/dd/yyyy"},
            {"radioButton24", "24 hours"},   {"radioButton12", "12 hours"},
            {"btnOk", "Ok"},                 {"btnCancel", "Cancel"}};
        for (const auto &expected : buttons) {
            auto *button = dialog.findChild<QAbstractButton *>(QLatin1String(expected.first));
            QVERIFY2(button, expected.first);
            QCOMPARE(button->text(), QString::fromLatin1(expected.second));
        }

        // Each pair of choices sits in its own titled group, so the two choices stay independent.
        QCOMPARE(qobject_cast<QGroupBox *>(radio(dialog, "radioButtonEu")->parentWidget())->title(),
                 QStringLiteral("Date format"));
        QCOMPARE(radio(dialog, "radioButtonUs")->parentWidget(), radio(dialog, "radioButtonEu")->parentWidget());
        QCOMPARE(qobject_cast<QGroupBox *>(radio(dialog, "radioButton24")->parentWidget())->title(),
                 QStringLiteral("Hour format"));
        QCOMPARE(radio(dialog, "radioButton12")->parentWidget(), radio(dialog, "radioButton24")->parentWidget());
        // Radio buttons exclude each other within one parent. With a shared parent, choosing the
        // month first would clear the 24 hours that a fresh dialog starts with.
        radio(dialog, "radioButtonUs")->setChecked(true);
        QVERIFY(radio(dialog, "radioButton24")->isChecked());
    }

    void showsStoredFormats_data()
    {
        QTest::addColumn<QVariant>("dateFormat");
        QTest::addColumn<QVariant>("hourFormat");
        QTest::addColumn<bool>("monthFirst");
        QTest::addColumn<bool>("twelveHours");
        QTest::newRow("0 0") << QVariant(0) << QVariant(0) << false << false;
        QTest::newRow("1 1") << QVariant(1) << QVariant(1) << true << true;
        QTest::newRow("1 0") << QVariant(1) << QVariant(0) << true << false;
        QTest::newRow("0 2: any non-zero hour is 12 hours") << QVariant(0) << QVariant(2) << false << true;
        // The date follows the same rule as the hour: -1 is not zero, so the month comes first.
        // The missing hour falls back to 24 hours.
        QTest::newRow("-1 missing") << QVariant(-1) << QVariant() << true << false;
        QTest::newRow("missing 1") << QVariant() << QVariant(1) << false << true;
    }

    void showsStoredFormats()
    {
        QFETCH(QVariant, dateFormat);
        QFETCH(QVariant, hourFormat);
        QFETCH(bool, monthFirst);
        QFETCH(bool, twelveHours);
        store(dateFormat, hourFormat);
        SettingsDialog dialog;
        // Both buttons of each pair are checked, so a dialog that leaves a pair with neither one
        // chosen fails as well.
        QCOMPARE(radio(dialog, "radioButtonUs")->isChecked(), monthFirst);
        QCOMPARE(radio(dialog, "radioButtonEu")->isChecked(), !monthFirst);
        QCOMPARE(radio(dialog, "radioButton12")->isChecked(), twelveHours);
        QCOMPARE(radio(dialog, "radioButton24")->isChecked(), !twelveHours);
    }

    void okWritesChoice_data()
    {
        QTest::addColumn<bool>("monthFirst");
        QTest::addColumn<bool>("twelveHours");
        QTest::newRow("mm/dd and 12 hours") << true << true;
        QTest::newRow("dd/mm and 24 hours") << false << false;
        QTest::newRow("dd/mm and 12 hours") << false << true;
    }

    void okWritesChoice()
    {
        QFETCH(bool, monthFirst);
        QFETCH(bool, twelveHours);
        // The stored date is the opposite of the choice, and the hour 2 is neither of the values
        // OK writes. The file can therefore pass only if OK wrote both: for "mm/dd and 12 hours"
        // it goes from 0 and 2 to 1 and 1.
        store(monthFirst ? 0 : 1, 2);
        SettingsDialog dialog;
        radio(dialog, monthFirst ? "radioButtonUs" : "radioButtonEu")->setChecked(true);
        radio(dialog, twelveHours ? "radioButton12" : "radioButton24")->setChecked(true);
        dialog.show();
        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());

        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value(SettingsKey::DateFormat).toInt(), monthFirst ? 1 : 0);
        QCOMPARE(settings.value(SettingsKey::HourFormat).toInt(), twelveHours ? 1 : 0);
    }

    void nightHoursAreShownAndStored()
    {
        // Without a stored value the night runs from 20:00 to 06:00.
        SettingsDialog fresh;
        QCOMPARE(fresh.findChild<QTimeEdit *>(QStringLiteral("timeEditNightStart"))->time(), QTime(20, 0));
        QCOMPARE(fresh.findChild<QTimeEdit *>(QStringLiteral("timeEditNightEnd"))->time(), QTime(6, 0));

        {
            QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
            // The start is later than the end because this night passes midnight; the dialog must
            // show the two times as they stand and not swap them.
            settings.setValue(SettingsKey::NightHours, QStringLiteral("22:30-05:15"));
        }
        SettingsDialog dialog;
        auto *start = dialog.findChild<QTimeEdit *>(QStringLiteral("timeEditNightStart"));
        auto *end = dialog.findChild<QTimeEdit *>(QStringLiteral("timeEditNightEnd"));
        QCOMPARE(start->time(), QTime(22, 30));
        QCOMPARE(end->time(), QTime(5, 15));
        // Midnight is a real start and must be stored as 00:00, not treated as no value.
        start->setTime(QTime(0, 0));
        end->setTime(QTime(7, 45));
        dialog.show();
        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(storedNightHours().text(), QStringLiteral("00:00-07:45"));
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("no settings file") << false;
        QTest::newRow("stored formats") << true;
    }

    void cancelWritesNothing()
    {
        QFETCH(bool, fileExists);
        if (fileExists)
            store(0, 2);
        // Read before the dialog exists, so that a write while it is being built would show up
        // too.
        const QByteArray before = fileContents();
        SettingsDialog dialog;
        radio(dialog, "radioButtonUs")->setChecked(true);
        radio(dialog, "radioButton24")->setChecked(true);
        dialog.show();
        QTest::mouseClick(button(dialog, "btnCancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // Checked besides the contents, since a newly created empty file would read the same as
        // none.
        QCOMPARE(QFile::exists(settingsFilePath()), fileExists);
        QCOMPARE(fileContents(), before);
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
