/*
 * Splits a date-and-time pattern once into pieces and then writes readings from them digit by
 * digit. The constructor either fills the pieces, the fixed length and the two markers, or gives
 * the whole pattern up by clearing m_written. text() relies on that outcome: it goes to localeText
 * for a pattern given up or a year out of range, and otherwise fills a string whose exact length
 * it works out beforehand.
 */
#include "audit/clockpattern.h"

#include "audit/clockreading.h"
#include "audit/displayformat.h"

namespace audit {

namespace {

constexpr int kFirstWrittenYear = 1;
constexpr int kLastWrittenYear = 9999;
constexpr int kHalfDayHours = 12;

// The quote counts as a letter: it matches no token, so a pattern with quoted text goes to the
// locale.
bool isPatternLetter(QChar character)
{
    const ushort unit = character.unicode();
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || unit == '\'';
}

// Fills from the last digit back, which gives leading zeros: 7 in two places becomes "07". Digits
// beyond count are dropped, so the caller keeps the value in range. Returns the place after the
// digits.
QChar *writeDigits(QChar *out, int value, int count)
{
    for (int position = count - 1; position >= 0; --position) {
        out[position] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    return out + count;
}

} // namespace

ClockPattern::ClockPattern(const QString &pattern)
    : m_pattern(pattern)
{
    // Looked for before the scan because the marker can follow the hour: in "hh:mm AP" it already
    // decides what "hh" means.
    const bool twelveHour = pattern.contains(QLatin1String("AP"));
    const struct
    {
        QLatin1String token;
        Field field;
        int digits;
    } tokens[] = {
        {QLatin1String("dd"), Field::Day, 2},
        {QLatin1String("MM"), Field::Month, 2},
        {QLatin1String("yyyy"), Field::Year, 4},
        {QLatin1String("HH"), Field::Hour24, 2},
        {QLatin1String("hh"), twelveHour ? Field::Hour12 : Field::Hour24, 2},
        {QLatin1String("mm"), Field::Minute, 2},
        {QLatin1String("ss"), Field::Second, 2},
        {QLatin1String("AP"), Field::Marker, 0},
    };

    int position = 0;
    while (position < pattern.size()) {
        const QChar character = pattern.at(position);
        if (!isPatternLetter(character)) {
            m_pieces.append({Field::Literal, character});
            ++m_fixedLength;
            ++position;
            continue;
        }
        // A run of one letter is one field; only the runs of the table are written here.
        int end = position;
        while (end < pattern.size() && pattern.at(end) == character)
            ++end;
        // "AP" is two different letters, so the run of a single "A" is stretched by hand.
        if (character == QLatin1Char('A') && end == position + 1 && end < pattern.size()
            && pattern.at(end) == QLatin1Char('P'))
            end = position + 2;
        const QStringRef run = pattern.midRef(position, end - position);
        bool known = false;
        for (const auto &token : tokens) {
            // The whole run must match: "ddd" is not read as "dd" and a rest.
            if (run == token.token) {
                m_pieces.append({token.field, QChar()});
                m_fixedLength += token.digits;
                known = true;
                break;
            }
        }
        // One unknown run gives up the whole pattern, since written pieces and locale text are not
        // mixed.
        if (!known) {
            m_written = false;
            m_pieces.clear();
            return;
        }
        position = end;
    }
    // The locale's own markers, in capitals as "AP" asks.
    m_am = displayLocale().amText().toUpper();
    m_pm = displayLocale().pmText().toUpper();
}

QString ClockPattern::localeText(qint64 secondsFrom2000) const
{
    return formatDateTime(deviceClockDateTime(secondsFrom2000), m_pattern);
}

QString ClockPattern::text(qint64 secondsFrom2000) const
{
    if (secondsFrom2000 == 0)
        return QString();
    if (!m_written)
        return localeText(secondsFrom2000);

    const ClockReading reading = clockReading(secondsFrom2000);
    int year = 0;
    int month = 0;
    int day = 0;
    clockDate(reading.day).getDate(&year, &month, &day);
    if (year < kFirstWrittenYear || year > kLastWrittenYear)
        return localeText(secondsFrom2000);
    const int hour = reading.secondOfDay / 3600;
    const int minute = reading.secondOfDay / 60 % 60;
    const int second = reading.secondOfDay % 60;
    const QString &marker = hour < kHalfDayHours ? m_am : m_pm;
    // Hours 0 and 12 are both written as 12: hour 0 is 12 AM, hour 13 is 1 PM.
    const int hour12 = hour % kHalfDayHours == 0 ? kHalfDayHours : hour % kHalfDayHours;

    // The marker's length depends on the locale and may differ between the two, so it is added per
    // reading. The string starts uninitialized: the widths written below must agree with the
    // digits of the token table, or characters are left unset or written past the end.
    int length = m_fixedLength;
    for (const Piece &piece : m_pieces)
        length += piece.field == Field::Marker ? marker.size() : 0;
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::Literal: *out++ = piece.literal; break;
        case Field::Day: out = writeDigits(out, day, 2); break;
        case Field::Month: out = writeDigits(out, month, 2); break;
        case Field::Year: out = writeDigits(out, year, 4); break;
        case Field::Hour24: out = writeDigits(out, hour, 2); break;
        case Field::Hour12: out = writeDigits(out, hour12, 2); break;
        case Field::Minute: out = writeDigits(out, minute, 2); break;
        case Field::Second: out = writeDigits(out, second, 2); break;
        case Field::Marker:
            std::copy(marker.cbegin(), marker.cend(), out);
            out += marker.size();
            break;
        }
    }
    return text;
}

} // namespace audit
