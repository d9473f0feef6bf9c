/*
 * Converts security codes between the struct, a fixed-size byte string and typed hexadecimal text.
 * Packing and unpacking must keep the same field order, as the bytes carry no tags or lengths.
 * Parsing works on temporaries, so that a malformed code leaves the caller's codes as they were.
 */
#include "securitycodeformat.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// N fixes the required length: a 3-byte code needs exactly 6 digits once blanks and colons are
// removed, so "A4:0B:10" becomes 164, 11, 16. The bytes are collected in a local array and reach
// out only when every pair has parsed.
template <std::size_t N>
bool parseHexBytes(const QString &text, std::array<quint8, N> *out)
{
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[\\s:]")));
    if (digits.size() != int(2 * N))
        return false;
    std::array<quint8, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        bool ok = false;
        const uint value = digits.midRef(int(2 * i), 2).toUInt(&ok, 16);
        if (!ok)
            return false;
        bytes[i] = quint8(value);
    }
    *out = bytes;
    bytes.fill(0);
    return true;
}

template <std::size_t N>
void appendBytes(QByteArray *data, const std::array<quint8, N> &bytes)
{
    data->append(reinterpret_cast<const char *>(bytes.data()), int(N));
}

// Returns the position behind the bytes taken, so calls can be chained. It checks no length; the
// caller must have made sure that N bytes are there.
template <std::size_t N>
const char *takeBytes(const char *from, std::array<quint8, N> *bytes)
{
    std::copy_n(reinterpret_cast<const quint8 *>(from), N, bytes->begin());
    return from + N;
}

} // namespace

QByteArray SecurityCodeFormat::pack(const SecurityCodes &codes)
{
    QByteArray data;
    // With the full size reserved, the appends do not reallocate and leave partial copies of the
    // codes in freed memory.
    data.reserve(kPackedSize);
    appendBytes(&data, codes.interfaceAccess);
    appendBytes(&data, codes.ostrelIdentification);
    appendBytes(&data, codes.otherIdentification);
    return data;
}

bool SecurityCodeFormat::unpack(const QByteArray &data, SecurityCodes *codes)
{
    wipe(codes);
    // The exact size is what keeps the three unchecked takes below inside data.
    if (data.size() != kPackedSize)
        return false;
    const char *next = takeBytes(data.constData(), &codes->interfaceAccess);
    next = takeBytes(next, &codes->ostrelIdentification);
    takeBytes(next, &codes->otherIdentification);
    return true;
}

bool SecurityCodeFormat::parse(const QString &access, const QString &ostrel, const QString &other,
                               SecurityCodes *codes)
{
    SecurityCodes parsed;
    // Parsing stops at the first malformed code, possibly with earlier ones already in parsed;
    // hence the wipe below runs in either case.
    const bool ok = parseHexBytes(access, &parsed.interfaceAccess)
                    && parseHexBytes(ostrel, &parsed.ostrelIdentification)
                    && parseHexBytes(other, &parsed.otherIdentification);
    if (ok)
        *codes = parsed;
    wipe(&parsed);
    return ok;
}

void SecurityCodeFormat::wipe(SecurityCodes *codes)
{
    codes->interfaceAccess.fill(0);
    codes->ostrelIdentification.fill(0);
    codes->otherIdentification.fill(0);
}
