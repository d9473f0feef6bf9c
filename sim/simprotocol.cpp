/*
 * Appends and checks the seeded CRC byte that ends a simulated frame, through one shared
 * calculation.
 */
#include "sim/simprotocol.h"

#include "link/crc8.h"

namespace SimProtocol {

namespace {
// last is inclusive: sealing covers the whole frame, checking stops before its CRC byte.
quint8 crcOf(const QByteArray &bytes, int last, quint8 seed)
{
    return computeCrc8(reinterpret_cast<const quint8 *>(bytes.constData()), 0, last, seed);
}
}

QByteArray sealFrame(QByteArray frame, quint8 seed)
{
    frame.append(char(crcOf(frame, frame.size() - 1, seed)));
    return frame;
}

bool frameCrcValid(const QByteArray &frame, quint8 seed)
{
    if (frame.size() < 2)
        return false;
    return crcOf(frame, frame.size() - 2, seed) == quint8(frame.at(frame.size() - 1));
}

}
