#pragma once

#include "sim/simdallaskey.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

#include <optional>

// The interface box's own commands: version, Dallas key reader, wrapping and unwrapping of keypad
// frames for secure reads.
class SimInterfaceBox
{
public:
    int firmwareMajor = 1;
    int firmwareMinor = 5;
    QString productString = QStringLiteral("Halvex USB Interface");
    QString serialNumber = QStringLiteral("HX000001");
    QByteArray accessCode;     // 4 bytes; a wrap or unwrap with another code is refused
    bool refuseWrap = false;   // refuse every wrap and unwrap, whatever the access code

    std::optional<SimDallasKey> key;
    int keyPagesRead = 0;
    int keyPagesWritten = 0;

    // A key put in or taken out while the host waits: just before the key query numbered atQuery
    // (from 1) is answered, the reader holds `key` (none: the reader is empty).
    struct KeyChange
    {
        int atQuery = 1;
        std::optional<SimDallasKey> key;
    };
    QVector<KeyChange> keyChanges;
    int keyQueries = 0;

    // Told the key's whole memory after every page written into it, so that what a host wrote
    // can outlive the simulated installation.
    std::function<void(const QByteArray &memory)> keyWritten;

    // frame: a whole interface-local frame with a valid CRC. Returns the reply, CRC included.
    QByteArray handle(const QByteArray &frame);

    static QByteArray refusal(quint8 reason);

private:
    QByteArray versionReply() const;
    QByteArray keyQueryReply();
    QByteArray readKey(const QByteArray &frame);
    QByteArray writeKey(const QByteArray &frame);
    QByteArray transform(const QByteArray &frame, bool wrap) const;
};
