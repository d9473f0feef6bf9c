/*
 * Computes a CRC-8 bit by bit, without a table.
 */
#include "link/crc8.h"

namespace {
constexpr quint8 kReflectedPolynomial = 0x8C;
}

quint8 computeCrc8(const quint8 *buffer, int first, int last, quint8 init)
{
    quint8 crc = init;
    for (int i = first; i <= last; ++i) {
        crc ^= buffer[i];
        // Low bit first: a crc of 0x01 becomes 0x8C after one step, 0x02 becomes 0x01.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint8((crc >> 1) ^ kReflectedPolynomial) : quint8(crc >> 1);
    }
    return crc;
}
