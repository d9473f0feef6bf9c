/*
 * Checks the About dialog in three settings: built alone for its texts, sizes and logo, opened
 * from the main window's button, and shown on its own while its buttons are clicked. A click that
 * opens a modal dialog does not return until that dialog closes, so each such test first registers
 * a callback with ModalDriver; the callback inspects and closes the dialog while the click is
 * still running. The checks after the click then look at what is left.
 */
#include "acquire/modaldriver.h"
#include "app/mainwindow.h"
#include "app/messageboxrecorder.h"
#include "appcore/settingsfile.h"
#include "ui_mainwindow.h"
#include "update/aboutdialog.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

// The About dialog as the About button shows it.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formCarriesItsTexts();
    void versionTextNamesTheApplicationAndItsMaker();
    void aboutButtonRunsItByTheDialogConvention();
    void cancelCloses();
    void aboutQtShowsTheToolkitsBox();
};

void TestAboutDialog::initTestCase()
{
    // Switched on before settingsFilePath() is asked for, so that a path taken from QStandardPaths
    // leads to the test folders and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(settingsFilePath());
}

void TestAboutDialog::formCarriesItsTexts()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(dialog.size(), QSize(384, 134));
    const QList<QPair<const char *, const char *>> buttons{
        {"pushButtonCheckUpdates", "Check for updates"}, {"pushButtonOk", "Cancel"}, {"pushButtonAbout", "About Qt"}};
    for (const auto &expected : buttons) {
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(expected.first));
        // Leaves the test when the button is missing, so the next line never reads through a null
        // pointer; the message names which one.
        QVERIFY2(button, expected.first);
        QCOMPARE(button->text(), QString::fromLatin1(expected.second));
    }
    auto *version = dialog.findChild<QLabel *>(QStringLiteral("labelVersion"));
    QVERIFY(version);
    QCOMPARE(version->font().pointSize(), 10);
    QCOMPARE(version->textFormat(), Qt::RichText);

    // The logo: a picture of 200 x 26, scaled to fit.
    QLabel *logo = nullptr;
    // Found by its picture, not by an object name. If several labels carried one, the last would
    // be taken.
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->pixmap() && !label->pixmap()->isNull())
            logo = label;
    }
    QVERIFY(logo);
    QCOMPARE(logo->minimumSize(), QSize(200, 26));
    QCOMPARE(logo->maximumSize(), QSize(200, 26));
    QVERIFY(logo->hasScaledContents());
    // Drawn for that shape, so scaling does not distort it.
    QCOMPARE(logo->pixmap()->width() * 26, logo->pixmap()->height() * 200);

    auto *line = dialog.findChild<QFrame *>(QStringLiteral("line"));
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
}

void TestAboutDialog::versionTextNamesTheApplicationAndItsMaker()
{
    AboutDialog dialog;
    const QString text = dialog.findChild<QLabel *>(QStringLiteral("labelVersion"))->text();
    QVERIFY2(text.startsWith(QStringLiteral("<h4>Quorvane Halvex Audit 1.3.0.1</h4>")), qPrintable(text));
    for (const char *part : {"Quorvane S.r.l.", "Bologna", "mailto:", "https://"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
}

void TestAboutDialog::aboutButtonRunsItByTheDialogConvention()
{
    MainWindow window;
    window.setWindowIcon(QIcon(QStringLiteral(":/Resources/Information.png")));
    // Clears itself when the dialog is destroyed, which lets the last check tell a deleted dialog
    // from one that is merely hidden.
    QPointer<AboutDialog> shown;
    ModalDriver driver;
    driver.expect<AboutDialog>([&](AboutDialog *dialog) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), &window);
        QVERIFY(dialog->isModal());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        // Equal cache keys mean that both icons share the same data, so the dialog took over the
        // window's icon.
        QCOMPARE(dialog->windowIcon().cacheKey(), window.windowIcon().cacheKey());
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    });
    window.ui->buttonAbout->click();
    QVERIFY(driver.allMet());
    // Deleted once it has closed.
    QVERIFY(shown.isNull());
}

void TestAboutDialog::cancelCloses()
{
    AboutDialog dialog;
    dialog.show();
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    QVERIFY(!dialog.isVisible());
}

void TestAboutDialog::aboutQtShowsTheToolkitsBox()
{
    AboutDialog dialog;
    dialog.show();
    QString title;
    QWidget *parent = nullptr;
    ModalDriver driver;
    driver.expect<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        // Copied out now, because the box may be gone when the checks below run.
        parent = box->parentWidget();
        box->accept();
    });
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAbout"))->click();
    QVERIFY(driver.allMet());
    QCOMPARE(title, QStringLiteral("About Qt"));
    QCOMPARE(parent, &dialog);
}

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
