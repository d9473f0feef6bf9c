/*
 * Builds two texts from an audit document: a base name for files made of it and a one-line total
 * of its events. Both take the lock's serial number first and fall back to the keypad's name; the
 * totals line adds the lock's name through deviceName. Fields are trimmed before they are tested,
 * so one that holds only blanks counts as missing.
 */
#include "audittotals.h"

#include "audit/auditdocument.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace audit {
namespace {

constexpr char kDateInName[] = "yyyy-MM-dd";
const QString kPartSeparator = QStringLiteral("   \u00b7   ");

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to the
// source text.
QString translatedTotalsText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString deviceName(const AuditDocument &document)
{
    const QString serial = document.lockSerial.trimmed();
    if (serial.isEmpty())
        return document.keypadName.trimmed();
    // Name and serial go into one arg call, so a "%2" inside the lock's name is not taken for a
    // place marker.
    const QString name = document.lockName.trimmed();
    //: The device an audit came from: %1 is the lock's name, %2 its serial number.
    return name.isEmpty() ? serial
                          : translatedTotalsText(QT_TRANSLATE_NOOP("MainWindow", "%1, serial number %2"))
                                .arg(name, serial);
}

} // namespace

QString suggestedFileBaseName(const AuditDocument &document)
{
    QString device = document.lockSerial.trimmed();
    if (device.isEmpty())
        device = document.keypadName.trimmed();
    // Separators, the characters other systems refuse, and control characters.
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"));
    device.replace(unfit, QStringLiteral("_"));
    // Runs before the empty test, so a name of dots alone becomes "audit". A leading dot would
    // hide the file on Unix.
    while (device.startsWith(QLatin1Char('.')))
        device.remove(0, 1);
    if (device.isEmpty())
        device = QStringLiteral("audit");
    const QDate day = document.downloadTime.date();
    return day.isValid() ? device + QLatin1Char('_') + day.toString(QLatin1String(kDateInName)) : device;
}

QString eventTotalsLine(const AuditDocument &document, const DisplayOptions &options,
                        std::optional<int> newEvents)
{
    if (document.events.isEmpty())
        return QString();
    qint64 first = 0;
    qint64 last = 0;
    for (const AuditEvent &event : document.events) {
        if (event.time == 0)
            continue;
        // Zero in first means that no timed event has been met yet; the list's order is not relied
        // on.
        if (first == 0 || event.time < first)
            first = event.time;
        if (event.time > last)
            last = event.time;
    }

    QStringList parts;
    parts << translatedTotalsText(QT_TRANSLATE_NOOP("MainWindow", "Events: %1")).arg(document.events.size());
    if (first != 0) {
        const QString pattern = dateOnlyPattern(options);
        parts << translatedTotalsText(QT_TRANSLATE_NOOP("MainWindow", "From %1 to %2"))
                     .arg(formatDate(deviceClockDateTime(first).date(), pattern),
                          formatDate(deviceClockDateTime(last).date(), pattern));
    }
    const QString device = deviceName(document);
    if (!device.isEmpty())
        parts << translatedTotalsText(QT_TRANSLATE_NOOP("MainWindow", "Device: %1")).arg(device);
    // Tests whether a count was given, not its value: a download that brought nothing new shows 0.
    if (newEvents)
        parts << translatedTotalsText(QT_TRANSLATE_NOOP("MainWindow", "New events: %1")).arg(*newEvents);
    return parts.join(kPartSeparator);
}

} // namespace audit
