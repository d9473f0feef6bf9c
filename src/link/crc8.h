#pragma once

#include <QtGlobal>

// The 1-Wire CRC-8 (reflected polynomial 0x8C, no final inversion) over bytes first..last
// inclusive, starting from init. An empty range (first > last) gives init.
quint8 computeCrc8(const quint8 *buffer, int first, int last, quint8 init);
