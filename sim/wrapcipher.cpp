/*
 * Wraps and unwraps bytes for secure reads: each byte is mixed with a key-derived stream, rotated,
 * then added to the previous wrapped byte, so both directions walk the same chain in step.
 */
#include "sim/wrapcipher.h"

namespace {
constexpr quint8 kChainStart = 0x5A;
constexpr quint8 kStreamStep = 0x3B;
constexpr quint8 kStreamOffset = 0xA7;
constexpr int kRotation = 3;

quint8 rotateLeft(quint8 value) { return quint8((value << kRotation) | (value >> (8 - kRotation))); }
quint8 rotateRight(quint8 value) { return quint8((value >> kRotation) | (value << (8 - kRotation))); }

quint8 keyByte(const QByteArray &wrapKey, int i)
{
    // An empty key counts as zeros, which also avoids a remainder by zero.
    return wrapKey.isEmpty() ? 0 : quint8(wrapKey.at(i % wrapKey.size()));
}

quint8 chainStart(const QByteArray &wrapKey)
{
    quint8 chain = kChainStart;
    for (char byte : wrapKey)
        chain ^= quint8(byte);
    return chain;
}

quint8 streamByte(const QByteArray &wrapKey, int i)
{
    return quint8(keyByte(wrapKey, i) + quint8(i * kStreamStep) + kStreamOffset);
}
}

QByteArray wrapBytes(const QByteArray &wrapKey, const QByteArray &clear)
{
    QByteArray out(clear.size(), '\0');
    quint8 chain = chainStart(wrapKey);
    for (int i = 0; i < clear.size(); ++i) {
        const quint8 c = quint8(rotateLeft(quint8(clear.at(i)) ^ streamByte(wrapKey, i)) + chain);
        out[i] = char(c);
        chain = c;
    }
    return out;
}

QByteArray unwrapBytes(const QByteArray &wrapKey, const QByteArray &wrapped)
{
    QByteArray out(wrapped.size(), '\0');
    quint8 chain = chainStart(wrapKey);
    for (int i = 0; i < wrapped.size(); ++i) {
        const quint8 c = quint8(wrapped.at(i));
        // Undoes wrapBytes in reverse order: subtract the chain, rotate right, then XOR. The chain
        // goes on with the wrapped byte, as it did there.
        out[i] = char(rotateRight(quint8(c - chain)) ^ streamByte(wrapKey, i));
        chain = c;
    }
    return out;
}
