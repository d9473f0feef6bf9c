#pragma once

#include <QSerialPort>
#include <QString>
#include <QVector>

#include <memory>

// One entry of the system's serial port list, as far as the transport reads it.
struct SerialPortEntry
{
    QString portName;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
};

// Where the transport gets its serial port list and port objects. The system's ports by default;
// tests and the simulator put their own in (e.g. a pseudo-terminal).
class SerialPortProvider
{
public:
    virtual ~SerialPortProvider() = default;
    virtual QVector<SerialPortEntry> availablePorts() const = 0;
    // A closed port object on portName, without parent.
    virtual std::unique_ptr<QSerialPort> createPort(const QString &portName) const = 0;
};

// The provider in use: the one set, otherwise the system's. Never null.
SerialPortProvider *serialPortProvider();
// Puts provider (not owned) in use; nullptr goes back to the system's ports.
void setSerialPortProvider(SerialPortProvider *provider);
