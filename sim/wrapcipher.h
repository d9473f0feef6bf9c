#pragma once

#include <QByteArray>

// The reversible transformation that the interface box and the keypad share for secure reads.
// It is keyed by the keypad's 4-byte wrap key and chained, so that the fresh random byte at the
// start of a request changes every byte after it. Length-preserving.
QByteArray wrapBytes(const QByteArray &wrapKey, const QByteArray &clear);
QByteArray unwrapBytes(const QByteArray &wrapKey, const QByteArray &wrapped);
