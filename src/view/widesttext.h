#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <functional>

// Finds the widest of many texts in one font without laying each of them out. In nearly every
// font the ten digits are equally wide, so texts that differ only in their digits (row numbers,
// dates, times, numbered users) are equally wide too: each such form is measured once, through
// the first text seen of it. A font whose digits differ in width gets every distinct text
// measured. Thousands of rows of numbers and dates come down to a handful of measurements.
class WidestText
{
public:
    // How wide a text is where it is shown; the font's own advance when none is given.
    using Measure = std::function<qreal(const QString &)>;

    explicit WidestText(const QFontMetricsF &metrics, Measure measure = {});

    // `tag` is handed back by widestTag when this text is (the first of) the widest.
    void add(const QString &text, int tag = -1);

    bool isEmpty() const { return m_forms.isEmpty(); }
    // The widest text, its width and its tag; an empty text, 0 and -1 when none was added.
    QString text() const;
    qreal width() const;
    int widestTag() const;

private:
    struct Sample
    {
        QString text;
        int tag;
    };

    QString form(const QString &text) const;
    void measure() const;

    QFontMetricsF m_metrics;
    Measure m_measure;
    bool m_digitsAlike = false;
    QHash<QString, Sample> m_forms;
    QVector<QString> m_order; // forms in the order first seen, so that ties go to the first

    mutable bool m_measured = true;
    mutable Sample m_widest{QString(), -1};
    mutable qreal m_width = 0;
};
