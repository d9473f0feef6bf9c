/*
 * Supplies port lists and port objects through one replaceable provider. Callers ask
 * serialPortProvider each time, so a provider set later serves the next call; ports already
 * created stay as they are.
 */
#include "link/serialportprovider.h"

#include <QSerialPortInfo>

#include <atomic>

namespace {
class SystemSerialPorts : public SerialPortProvider
{
public:
    QVector<SerialPortEntry> availablePorts() const override
    {
        QVector<SerialPortEntry> entries;
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : ports)
            entries.append({info.portName(), info.hasProductIdentifier(), info.productIdentifier()});
        return entries;
    }

    std::unique_ptr<QSerialPort> createPort(const QString &portName) const override
    {
        auto port = std::make_unique<QSerialPort>();
        port->setPortName(portName);
        return port;
    }
};

std::atomic<SerialPortProvider *> g_provider{nullptr};
}

SerialPortProvider *serialPortProvider()
{
    static SystemSerialPorts systemPorts;
    // The pointer is loaded once, so the null test and the returned value agree even if another
    // thread swaps the provider in between.
    SerialPortProvider *provider = g_provider.load();
    return provider ? provider : &systemPorts;
}

void setSerialPortProvider(SerialPortProvider *provider)
{
    g_provider.store(provider);
}
