#pragma once

// Audit files for the archive tests, made as the window saves them: a lock's or a keypad's device
// audit, or a Dallas key, holding slices of one device's trail of generated events.

#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "link/lockbus.h"
#include "sim/simbuilder.h"
#include "sim/simdallaskey.h"
#include "sim/simevents.h"

#include <QByteArray>
#include <QDateTime>

#include <memory>

namespace ArchiveAudits {

// Identification text positions of a lock (serial at text position 32, name at 43).
constexpr int kTextStart = 6;
constexpr int kLockSerialAt = kTextStart + 32;
constexpr int kLockNameAt = kTextStart + 43;

// count generated events of one device, newest first.
inline QVector<SimEvent> trail(int count, quint32 seed = 7, SimEventSource source = SimEventSource::Lock)
{
    return generateEvents(count, simNewestEvent(), seed, source);
}

// The download moment in bytes 0..5 of the identification block: minutes after the trail's newest
// event, so that two downloads of one device differ in their bytes.
inline void putDownloadMoment(AuditDocument &document, int minutesAfter)
{
    const QDateTime moment = simNewestEvent().addSecs(60 * qint64(minutesAfter));
    const QDate date = moment.date();
    const QTime time = moment.time();
    const quint8 bytes[] = {quint8(date.year() - 2000), quint8(date.month()), quint8(date.day()),
                            quint8(time.hour()), quint8(time.minute()), quint8(time.second())};
    std::copy(std::begin(bytes), std::end(bytes), document.deviceInfo.begin());
}

inline void putRecords(AuditDocument &document, const QVector<SimEvent> &events)
{
    const QByteArray records = deviceEventRecords(events);
    std::copy(records.begin(), records.end(), document.deviceAudit.begin());
}

inline QByteArray saved(const AuditDocument &document, quint8 source)
{
    return AuditFile::write(document, QStringLiteral("Download time and date: test"), source);
}

// A lock's device audit as the window saves it (source byte "a lock").
inline QByteArray lockFile(const QByteArray &serial, const QVector<SimEvent> &events, int minutesAfter = 1,
                           const QByteArray &name = "OSTRL")
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    putRecords(*document, events);
    putDownloadMoment(*document, minutesAfter);
    std::fill(document->deviceInfo.begin() + kLockSerialAt, document->deviceInfo.begin() + kLockSerialAt + 60, quint8(' '));
    std::copy(serial.begin(), serial.end(), document->deviceInfo.begin() + kLockSerialAt);
    std::copy(name.begin(), name.end(), document->deviceInfo.begin() + kLockNameAt);
    return saved(*document, events.isEmpty() ? AuditFile::kSourceNone : AuditFile::kSourceLock);
}

// A keypad's device audit.
inline QByteArray keypadFile(const QByteArray &identification, const QVector<SimEvent> &events, int minutesAfter = 1)
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    putRecords(*document, events);
    putDownloadMoment(*document, minutesAfter);
    std::copy(identification.begin(), identification.end(), document->deviceInfo.begin() + kTextStart);
    return saved(*document, AuditFile::kSourceKeypad);
}

// A Dallas key that a Pavora lock with this serial number wrote its audit onto.
inline QByteArray keyFile(const QString &serial, const QVector<SimEvent> &lockEvents,
                          const QVector<SimEvent> &keypadEvents, int minutesAfter = 60)
{
    DallasAuditContent content;
    content.lockFamily = 0x01;
    content.lockNumber = 1;
    content.written = simNewestEvent().addSecs(60 * qint64(minutesAfter));
    content.lockText = dallasLockText(serial, QStringLiteral("PAVRA"), QStringLiteral("2.04"));
    content.userStates = QByteArray(15, '\0');
    content.keypadText = dallasKeypadText(QStringLiteral("PAVORA"), 2, 15, QStringLiteral("MAIN"),
                                          QStringLiteral("15/03/25"));
    content.lockEvents = lockEvents;
    content.keypadEvents = keypadEvents;
    const QByteArray image = dallasAuditImage(content);
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = false;
    std::copy(image.begin(), image.end(), document->dallasImage.begin());
    return AuditFile::write(*document, QStringLiteral("key"), AuditFile::kSourceNone);
}

} // namespace ArchiveAudits
