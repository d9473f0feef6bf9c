// Archive::search and Archive::history: events read back from the devices' histories.

#include "archive/archive.h"

#include "archive/archiveconnection.h"

#include "audit/deviceevents.h"
#include "audit/eventtexts.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Rows read between two reports of progress (and chances to stop).
constexpr int kRowsPerReport = 1000;
// Codes 0 to 255 are tried when a text is looked up.
constexpr int kEventCodes = 256;
// The values with which codes 3 and 17 show another text than with any other value.
constexpr int kTextVariantValues[] = {0, 93, 100};

// The marks for an SQL list: 3 gives "?, ?, ?". A count of 0 gives an empty string, and PostgreSQL
// refuses "IN ()", so callers leave the condition out for an empty list.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The event codes any of whose texts hold `text`.
QVector<int> codesWithText(const audit::EventTexts &texts, const QString &text)
{
    QVector<int> codes;
    for (int code = 0; code < kEventCodes; ++code) {
        for (const int value : kTextVariantValues) {
            // One matching variant is enough; the break keeps each code in the result once. The
            // result is therefore a superset: an event with such a code may still show a text
            // without the word.
            if (texts.event(code, value).contains(text, Qt::CaseInsensitive)) {
                codes.append(code);
                break;
            }
        }
    }
    return codes;
}

// Expects a text that is not empty, since each field contains the empty string and every device
// would match. A device without a site label is treated as having an empty one.
bool deviceHasText(const ArchivedDevice &device, const QString &text)
{
    for (const QString &field : {device.device.serial, device.device.name, device.device.keypadIdentification,
                                 device.site.value_or(QString())}) {
        if (field.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Reads (time, code, value, source, device) rows into events, keeping those `keep` accepts, up to
// limit + 1 of them when there is a limit.
template <typename Keep>
ArchiveStatus readEvents(QSqlQuery &query, QVector<ArchivedEvent> *events, int limit, ArchiveProgress *progress,
                         Keep keep)
{
    qint64 read = 0;
    // next() also returns false when reading fails, so the callers check the query's lastError()
    // after a Done status.
    while (query.next()) {
        ArchivedEvent event;
        event.time = query.value(0).toLongLong();
        event.code = query.value(1).toInt();
        event.value = query.value(2).toInt();
        event.source = query.value(3).toInt();
        event.deviceId = query.value(4).toLongLong();
        if (keep(event))
            events->append(event);
        // Stops only once there is one event more than the limit; that extra event tells search
        // that the result was cut.
        if (limit > 0 && events->size() > limit)
            break;
        // Counts the rows read, not those kept, so that a search with few matches can still be
        // stopped. The number reported is that of the events kept.
        if (++read % kRowsPerReport == 0 && progress && !progress->proceed(events->size(), -1))
            return ArchiveStatus::cancelled();
    }
    return {};
}

} // namespace

// Turns the criteria into one SELECT, reads its rows through readEvents and cuts the result to the
// limit. A text is looked up first among the devices and event codes, which narrows the query, and
// is then checked again on each row.
ArchiveStatus Archive::search(const ArchiveSearch &search, QVector<ArchivedEvent> *events, bool *truncated,
                              ArchiveProgress *progress)
{
    events->clear();
    *truncated = false;
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());

    // The query is put together from fixed pieces, one for each criterion that is set; every value
    // is bound.
    QStringList conditions{QStringLiteral("e.shown = 1")};
    // Bound by position, so each value must be appended in the order in which its mark appears in
    // the statement. A search with from 100 and codes 3 and 17 gives "e.shown = 1 AND e.event_time
    // >= ? AND e.code IN (?, ?)" with the values 100, 3, 17.
    QVariantList values;
    // The column name goes into the statement as it is, so it must be a fixed name from this code.
    // An empty list adds no condition, which means that the criterion is not set.
    const auto addList = [&](const char *column, const auto &list) {
        if (list.isEmpty())
            return;
        conditions << QStringLiteral("%1 IN (%2)").arg(QLatin1String(column), placeholders(list.size()));
        for (const auto &entry : list)
            values << QVariant::fromValue(entry);
    };
    if (search.from) {
        conditions << QStringLiteral("e.event_time >= ?");
        values << *search.from;
    }
    if (search.to) {
        conditions << QStringLiteral("e.event_time <= ?");
        values << *search.to;
    }
    addList("e.device_id", search.devices);
    addList("e.user_number", search.users);
    addList("e.code", search.codes);
    // Matches the label of the device, not the one stored with each audit. A device without a
    // label is not found by any entry, as NULL matches nothing in an IN list.
    if (!search.sites.isEmpty()) {
        conditions << QStringLiteral("e.device_id IN (SELECT id FROM devices WHERE site IN (%1))")
                          .arg(placeholders(search.sites.size()));
        for (const QString &site : search.sites)
            values << site;
    }

    // A text of blanks only counts as no text.
    const QString text = search.text.trimmed();
    const audit::EventTexts texts;
    QSet<qint64> devicesWithText;
    if (!text.isEmpty()) {
        QVector<ArchivedDevice> devices;
        // The local variable hides the method of the same name, hence this->.
        const ArchiveStatus listed = this->devices(&devices);
        if (!listed.done())
            return listed;
        QVector<qint64> deviceIds;
        for (const ArchivedDevice &device : qAsConst(devices)) {
            if (deviceHasText(device, text)) {
                deviceIds.append(device.id);
                devicesWithText.insert(device.id);
            }
        }
        const QVector<int> codes = codesWithText(texts, text);
        // Neither a device nor an event text holds the word, so no row can match; the result stays
        // empty and counts as done.
        if (deviceIds.isEmpty() && codes.isEmpty())
            return {};
        QStringList either;
        if (!codes.isEmpty()) {
            either << QStringLiteral("e.code IN (%1)").arg(placeholders(codes.size()));
            for (const int code : codes)
                values << code;
        }
        if (!deviceIds.isEmpty()) {
            either << QStringLiteral("e.device_id IN (%1)").arg(placeholders(deviceIds.size()));
            for (const qint64 id : qAsConst(deviceIds))
                values << id;
        }
        // The parentheses are needed because AND binds tighter than OR: without them, the events
        // of a matching device would be found outside the chosen times and sites too.
        conditions << QLatin1Char('(') + either.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }

    QString sql = QStringLiteral("SELECT e.event_time, e.code, e.value, e.source, e.device_id FROM events e WHERE ")
                  + conditions.join(QStringLiteral(" AND "))
                  + QStringLiteral(" ORDER BY e.event_time DESC, e.device_id, e.seq DESC");
    // The text is checked against the whole event text below, so the database cannot stop early.
    if (search.limit > 0 && text.isEmpty()) {
        // One more than the limit, so that a limit of 100 asks for 101 rows and the 101st shows
        // that there are more.
        sql += QStringLiteral(" LIMIT ?");
        values << search.limit + 1;
    }
    if (progress && !progress->proceed(0, -1))
        return ArchiveStatus::cancelled();
    QSqlQuery query = d->query();
    QString error;
    if (!d->run(query, sql, values, &error))
        return ArchiveStatus::failed(error);
    // The codes were chosen by trying a few values, so each row is checked with its own. If code 3
    // was chosen for its text with value 93, a row with code 3 and value 5 is dropped unless its
    // own text holds the word. Events of a matching device are kept whatever their text.
    const ArchiveStatus status = readEvents(query, events, search.limit, progress, [&](const ArchivedEvent &event) {
        return text.isEmpty() || devicesWithText.contains(event.deviceId)
               || texts.event(event.code, event.value).contains(text, Qt::CaseInsensitive);
    });
    // A search that was stopped hands out no partial result.
    if (!status.done()) {
        events->clear();
        return status;
    }
    if (query.lastError().isValid())
        return ArchiveStatus::failed(d->errorText(query.lastError()));
    if (search.limit > 0 && events->size() > search.limit) {
        events->resize(search.limit);
        *truncated = true;
    }
    return {};
}

// Reads all shown events of one device, newest first within each trail. events is filled only at
// the end, so a stop or a failure leaves it empty.
ArchiveStatus Archive::history(qint64 deviceId, QVector<ArchivedEvent> *events, ArchiveProgress *progress)
{
    events->clear();
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QSqlQuery query = d->query();
    QString error;
    if (!d->run(query, QStringLiteral("SELECT event_time, code, value, source, trail FROM events"
                                      " WHERE device_id = ? AND shown = 1 ORDER BY trail, seq DESC"),
                {deviceId}, &error))
        return ArchiveStatus::failed(error);
    // Each trail in its own order, newest first; a device with several (a lock read from keys
    // holds the keypad's entries too) has them merged by time, as the window merges a key's.
    QMap<int, AuditEventList> trails;
    qint64 read = 0;
    while (query.next()) {
        AuditEvent event;
        event.time = query.value(0).toLongLong();
        event.code = query.value(1).toInt();
        event.value = query.value(2).toInt();
        event.source = quint8(query.value(3).toInt());
        // Creates a trail's list at its first row. The rows of a trail arrive in descending seq,
        // so appending keeps them newest first.
        trails[query.value(4).toInt()].append(event);
        if (++read % kRowsPerReport == 0 && progress && !progress->proceed(read, -1))
            return ArchiveStatus::cancelled();
    }
    // Without this check, a read that broke off would pass for a complete history.
    if (query.lastError().isValid())
        return ArchiveStatus::failed(d->errorText(query.lastError()));
    AuditEventList merged;
    // The first trail is taken as it is, so the order by seq of a device with a single trail is
    // not touched by a merge.
    for (const AuditEventList &trail : qAsConst(trails))
        merged = merged.isEmpty() ? trail : audit::mergeEvents(merged, trail);
    events->reserve(merged.size());
    for (const AuditEvent &event : qAsConst(merged))
        events->append({deviceId, event.time, event.code, event.value, event.source});
    return {};
}
