#pragma once

#include "link/serialportprovider.h"

#include <QStringList>

// A serial port list of the test's own; the ports themselves are real (e.g. pseudo-terminals).
// Every port object created is recorded by name.
class FakeSerialPorts : public SerialPortProvider
{
public:
    QVector<SerialPortEntry> entries;
    mutable QStringList created;

    QVector<SerialPortEntry> availablePorts() const override { return entries; }

    std::unique_ptr<QSerialPort> createPort(const QString &portName) const override
    {
        created << portName;
        auto port = std::make_unique<QSerialPort>();
        port->setPortName(portName);
        return port;
    }
};

// Puts a serial port list behind the transport for the life of a test.
class SerialPortsInUse
{
public:
    explicit SerialPortsInUse(SerialPortProvider *provider) { setSerialPortProvider(provider); }
    ~SerialPortsInUse() { setSerialPortProvider(nullptr); }
    SerialPortsInUse(const SerialPortsInUse &) = delete;
    SerialPortsInUse &operator=(const SerialPortsInUse &) = delete;
};
