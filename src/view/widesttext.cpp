/*
 * Keeps one sample for each form of text and puts off measuring until a result is asked for. A new
 * form marks the result stale; text, width and widestTag then share one pass of measure, cached in
 * mutable members.
 */
#include "widesttext.h"

namespace {

bool digitsEquallyWide(const QFontMetricsF &metrics)
{
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
            return false;
    }
    return true;
}

// FNV-1a, 64 bits.
constexpr quint64 kHashStart = 14695981039346656037ULL;
constexpr quint64 kHashPrime = 1099511628211ULL;

} // namespace

WidestText::WidestText(const QFontMetricsF &metrics, Measure measure)
    : m_metrics(metrics), m_measure(std::move(measure)), m_digitsAlike(digitsEquallyWide(metrics))
{
    if (!m_measure)
        m_measure = [metrics](const QString &text) { return metrics.horizontalAdvance(text); };
}

quint64 WidestText::formHash(const QString &text) const
{
    quint64 hash = kHashStart ^ quint64(text.size());
    const ushort *unit = reinterpret_cast<const ushort *>(text.constData());
    const ushort *end = unit + text.size();
    // With equally wide digits, "12:30" and "47:05" both hash as "00:00". The cast to ushort wraps
    // units below '0' to large values, so one comparison tests both ends of the range.
    for (; unit != end; ++unit) {
        // Every digit stands as 0 when the digits are equally wide.
        const ushort folded = m_digitsAlike && ushort(*unit - '0') < 10 ? ushort('0') : *unit;
        hash = (hash ^ folded) * kHashPrime;
    }
    return hash;
}

void WidestText::add(const QString &text, int tag)
{
    // Comparing the set's size before and after shows whether the form was new, with a single
    // lookup.
    const int known = m_forms.size();
    m_forms.insert(formHash(text));
    if (m_forms.size() == known)
        return;
    m_samples.append({text, tag});
    m_measured = false;
}

void WidestText::measure() const
{
    if (m_measured)
        return;
    m_measured = true;
    m_widest = -1;
    m_width = 0;
    for (int index = 0; index < m_samples.size(); ++index) {
        const qreal width = m_measure(m_samples.at(index).text);
        // The strict comparison keeps the earliest of equally wide samples; the test for -1 lets a
        // first sample of width 0 count.
        if (m_widest < 0 || width > m_width) {
            m_width = width;
            m_widest = index;
        }
    }
}

QString WidestText::text() const
{
    measure();
    return m_widest < 0 ? QString() : m_samples.at(m_widest).text;
}

qreal WidestText::width() const
{
    measure();
    return m_width;
}

int WidestText::widestTag() const
{
    measure();
    return m_widest < 0 ? -1 : m_samples.at(m_widest).tag;
}
