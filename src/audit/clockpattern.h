#pragma once

#include <QString>
#include <QVector>

namespace audit {

// A date-and-time pattern made ready for writing many device clock readings. The display
// patterns use only two-digit days, months, hours, minutes and seconds, four-digit years and the
// AM/PM marker: those are written digit by digit, without building a date-time object and
// without the locale parsing the pattern again for every reading. The text is the one
// formatDateTime gives for deviceClockDateTime; a pattern with any other field, or a year
// outside 1 to 9999, is left to the locale.
class ClockPattern
{
public:
    explicit ClockPattern(const QString &pattern);

    // Empty for time 0 (no time), as eventDateText.
    QString text(qint64 secondsFrom2000) const;

private:
    enum class Field { Literal, Day, Month, Year, Hour24, Hour12, Minute, Second, Marker };
    struct Piece
    {
        Field field;
        QChar literal;
    };

    QString localeText(qint64 secondsFrom2000) const;

    QString m_pattern;
    bool m_written = true; // false: the locale formats every reading
    QVector<Piece> m_pieces;
    int m_fixedLength = 0; // the length of a text without its marker
    QString m_am;
    QString m_pm;
};

} // namespace audit
