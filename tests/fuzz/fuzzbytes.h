#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Hands out the bytes of a fuzz input in order; past its end every byte reads as 0, so a target
// never has to care how short an input is.
class FuzzBytes
{
public:
    FuzzBytes(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_position >= m_size; }
    size_t remaining() const { return m_size - std::min(m_position, m_size); }

    quint8 byte() { return atEnd() ? 0 : m_data[m_position++]; }

    // Up to count bytes, fewer when the input ends first.
    QByteArray take(size_t count)
    {
        const size_t available = std::min(count, remaining());
        const QByteArray part(reinterpret_cast<const char *>(m_data + m_position), int(available));
        m_position += available;
        return part;
    }

    // Copies the next bytes over the start of target; positions the input does not reach keep
    // their value.
    template <typename Block>
    void fill(Block &target)
    {
        const QByteArray part = take(target.size());
        std::copy(part.begin(), part.end(), target.begin());
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};
