#pragma once

#include "audit/timelockconfiguration.h"
#include "audit/timelocktables.h"

#include <QVector>

namespace audit {

// When a keypad's time-lock configuration lets the safe be opened. The periods of the three
// weekly time locks are the hours in which it may be opened (a period whose closing time is not
// after its opening time runs on past midnight); closing periods keep it shut, and opening periods
// let it be opened whatever the weekly hours and the closing periods say. A configuration without
// weekly periods sets no weekly hours, and one without closing periods shuts nothing.
class TimeLockSchedule
{
public:
    explicit TimeLockSchedule(const TimeLockConfiguration &configuration);

    // Why the safe was shut at a moment; 0 when it could be opened.
    enum Reason { OutsideWeeklyHours = 1, InsideClosingPeriod = 2 };

    // No weekly period and no closing period: no moment is shut.
    bool checksNothing() const { return m_weekly.isEmpty() && m_closing.isEmpty(); }

    // The reasons (a combination of Reason) why the safe was shut at the event time
    // `secondsFrom2000`; 0 when it could be opened then.
    int shutReasons(qint64 secondsFrom2000) const;

private:
    // Seconds of the week from Sunday 00:00, [start, end).
    struct Window
    {
        int start;
        int end;
    };

    bool insideWeeklyHours(qint64 secondsFrom2000) const;
    static bool inside(const QVector<DatePeriod> &periods, qint64 secondsFrom2000);

    QVector<Window> m_weekly;
    QVector<DatePeriod> m_closing;
    QVector<DatePeriod> m_opening;
};

} // namespace audit
