#pragma once

#include <QFontMetricsF>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

// Finds the widest of many texts in one font without laying each of them out. In nearly every
// font the ten digits are equally wide, so texts that differ only in their digits (row numbers,
// dates, times, numbered users) are equally wide too: each such form is measured once, through
// the first text seen of it. A font whose digits differ in width gets every distinct text
// measured. Thousands of rows of numbers and dates come down to a handful of measurements, and
// adding a text neither copies nor allocates anything unless it is of a new form. Forms are told
// apart by a 64-bit hash: two forms that shared one (odds of about one in 10^12 for ten thousand
// forms) would only leave one of them unmeasured.
class WidestText
{
public:
    // How wide a text is where it is shown; the font's own advance when none is given.
    using Measure = std::function<qreal(const QString &)>;

    explicit WidestText(const QFontMetricsF &metrics, Measure measure = {});

    // `tag` is handed back by widestTag when this text is (the first of) the widest.
    void add(const QString &text, int tag = -1);

    bool isEmpty() const { return m_samples.isEmpty(); }
    // The widest text, its width and its tag; an empty text, 0 and -1 when none was added.
    QString text() const;
    qreal width() const;
    int widestTag() const;

private:
    // The first text seen of one form.
    struct Sample
    {
        QString text;
        int tag;
    };

    quint64 formHash(const QString &text) const;
    void measure() const;

    QFontMetricsF m_metrics;
    Measure m_measure;
    bool m_digitsAlike = false;
    QVector<Sample> m_samples; // one per form, in the order first seen
    QSet<quint64> m_forms;

    mutable bool m_measured = true;
    mutable int m_widest = -1;
    mutable qreal m_width = 0;
};
