#pragma once

#include "link/serialportprovider.h"

#include <QStringList>

class PtyInterface;

// The serial port list of a machine whose only interface boxes are simulated on pseudo-terminals:
// each is listed under its slave path with the box's USB product identifier. Install it with
// setSerialPortProvider.
class PtySerialPorts : public SerialPortProvider
{
public:
    void add(const PtyInterface &pty);
    // A port of another device, listed under productIdentifier (never opened by the transport).
    void addForeign(const QString &path, quint16 productIdentifier);

    QVector<SerialPortEntry> availablePorts() const override;
    std::unique_ptr<QSerialPort> createPort(const QString &portName) const override;

private:
    QVector<SerialPortEntry> m_entries;
};
