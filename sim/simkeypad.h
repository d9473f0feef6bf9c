#pragma once

#include "sim/simbusdevice.h"

#include <QMap>

// The keypad at address 0x7E: identification text (memory area 0xF0), time-lock areas, the wrap
// key and the identification codes of secure reads, its audit trail (2D/8D).
class SimKeypad : public SimBusDevice
{
public:
    static constexpr quint16 kIdentificationArea = 0xF0;
    static constexpr int kIdentificationSize = 32;

    explicit SimKeypad(quint8 familyCode);

    // 32 bytes; a shorter text is padded with zero bytes, as keypads keep it.
    void setIdentificationText(const QByteArray &text);
    QByteArray identificationText() const { return m_areas.value(kIdentificationArea); }
    // The text in the form that goes with the firmware: "NAME vX.YZDESCRIPT DATE" up to major 2,
    // "NAME v3.xx.yyy yymmdd" from major 3.
    static QByteArray defaultIdentificationText(const QString &name, int major, int minor);

    void setArea(quint16 area, const QByteArray &bytes) { m_areas.insert(area, bytes); }
    QByteArray area(quint16 area) const { return m_areas.value(area); }

    void setWrapKey(const QByteArray &key) { m_wrapKey = key; }
    QByteArray wrapKey() const { return m_wrapKey; }
    // A strict keypad refuses secure reads until it has handed out its wrap key, and again after
    // each end of read; by default it takes them with the key it holds at any time.
    void setWrapKeyRequestRequired(bool required) { m_wrapKeyRequestRequired = required; }
    bool wrapKeyRequestRequired() const { return m_wrapKeyRequestRequired; }
    // The code a secure read must carry: the first for requests sealed with 0x15, the second for
    // the other families.
    void setIdentificationCodes(const QByteArray &ostrel, const QByteArray &others);

    // Plain memory reads are a feature of firmware 3 and later unless set otherwise.
    void setPlainReadSupported(bool supported) { m_plainRead = supported; m_plainReadSet = true; }
    bool plainReadSupported() const;

    int endReadCount() const { return m_endReads; }

    QByteArray handle(const QByteArray &frame, quint8 seed) override;

private:
    QByteArray readArea(quint16 area, int offset, int count, bool *ok) const;
    QByteArray secureRead(const QByteArray &frame, quint8 seed);

    QMap<quint16, QByteArray> m_areas;
    QByteArray m_wrapKey;
    QByteArray m_codeOstrel;
    QByteArray m_codeOthers;
    bool m_plainRead = false;
    bool m_plainReadSet = false;
    bool m_wrapKeyRequestRequired = false;
    bool m_wrapKeyHandedOut = false;
    int m_endReads = 0;
};
