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

} // namespace

WidestText::WidestText(const QFontMetricsF &metrics, Measure measure)
    : m_metrics(metrics), m_measure(std::move(measure)), m_digitsAlike(digitsEquallyWide(metrics))
{
    if (!m_measure)
        m_measure = [metrics](const QString &text) { return metrics.horizontalAdvance(text); };
}

QString WidestText::form(const QString &text) const
{
    if (!m_digitsAlike)
        return text;
    // Copied only when the text holds a digit other than 0.
    QString folded = text;
    const QChar *begin = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        if (begin[i] >= QLatin1Char('1') && begin[i] <= QLatin1Char('9'))
            folded[i] = QLatin1Char('0');
    }
    return folded;
}

void WidestText::add(const QString &text, int tag)
{
    const QString key = form(text);
    if (m_forms.contains(key))
        return;
    m_forms.insert(key, {text, tag});
    m_order.append(key);
    m_measured = false;
}

void WidestText::measure() const
{
    if (m_measured)
        return;
    m_measured = true;
    m_width = 0;
    m_widest = {QString(), -1};
    bool first = true;
    for (const QString &key : m_order) {
        const Sample &sample = m_forms[key];
        const qreal width = m_measure(sample.text);
        if (first || width > m_width) {
            m_width = width;
            m_widest = sample;
            first = false;
        }
    }
}

QString WidestText::text() const
{
    measure();
    return m_widest.text;
}

qreal WidestText::width() const
{
    measure();
    return m_width;
}

int WidestText::widestTag() const
{
    measure();
    return m_widest.tag;
}
