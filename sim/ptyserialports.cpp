/*
 * Reports the ports collected beforehand; start a pseudo-terminal before adding it, because its
 * slave path is copied at that moment, and createPort does not consult the list.
 */
#include "sim/ptyserialports.h"

#include "sim/ptyinterface.h"

void PtySerialPorts::add(const PtyInterface &pty)
{
    m_entries.append({pty.slavePath(), true, PtyInterface::kProductIdentifier});
}

void PtySerialPorts::addForeign(const QString &path, quint16 productIdentifier)
{
    m_entries.append({path, true, productIdentifier});
}

QVector<SerialPortEntry> PtySerialPorts::availablePorts() const
{
    return m_entries;
}

std::unique_ptr<QSerialPort> PtySerialPorts::createPort(const QString &portName) const
{
    return std::make_unique<QSerialPort>(portName);
}
