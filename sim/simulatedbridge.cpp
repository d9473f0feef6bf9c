/*
 * Plays the USB-bridge library's calls on top of simulated lines. A caller opens a device by its
 * index among those plugged in, gets a handle, and passes that handle to the transfer and settings
 * calls, which find the device through deviceOf and forward to its SimLine. The library calls take
 * m_mutex for the device list, the handle map and the timeouts; read gives it up before waiting on
 * the line. Devices are added but not removed, so positions kept in the handle map stay valid
 * after an unplug.
 */
#include "sim/simulatedbridge.h"

#include <QMutexLocker>

#include <cstring>

namespace {
constexpr quint32 kLowestBaud = 300;
constexpr quint32 kHighestBaud = 921600;
constexpr quint32 kProductStringLimit = 256;   // the library writes at most this, NUL included
constexpr quint8 kDtrActive = 1;
}

SimulatedBridge::SimulatedBridge() = default;
SimulatedBridge::~SimulatedBridge() = default;

SimLine &SimulatedBridge::addInterface(std::shared_ptr<SimInstallation> installation)
{
    QMutexLocker locker(&m_mutex);
    m_devices.push_back({std::make_unique<SimLine>(std::move(installation)), false});
    // The line is held by pointer, so this reference survives later growth of m_devices.
    return *m_devices.back().line;
}

void SimulatedBridge::unplug(int device)
{
    SimLine &l = line(device);
    // Marked gone before the wake-up, so that a reader that wakes finds the installation already
    // unplugged.
    l.installation().unplug();
    l.wakeReaders();
}

quint32 SimulatedBridge::readTimeoutMs() const
{
    QMutexLocker locker(&m_mutex);
    return m_readTimeoutMs;
}

int SimulatedBridge::openHandles() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_handles.size());
}

// Indexes close up when a device goes: with three devices and the first unplugged, index 0 is the
// second one added. The caller holds m_mutex.
SimulatedBridge::Device *SimulatedBridge::presentDevice(quint32 index) const
{
    quint32 present = 0;
    for (const Device &device : m_devices) {
        if (device.line->installation().isUnplugged())
            continue;
        if (present++ == index)
            return const_cast<Device *>(&device);
    }
    return nullptr;
}

// Tells a handle that was not opened or is already closed from one whose device has been
// unplugged. Call it with m_mutex held.
SimulatedBridge::Device *SimulatedBridge::deviceOf(Handle handle, int *status) const
{
    const auto found = m_handles.find(handle);
    if (found == m_handles.end()) {
        *status = kInvalidHandle;
        return nullptr;
    }
    Device *device = const_cast<Device *>(&m_devices.at(size_t(found->second)));
    if (device->line->installation().isUnplugged()) {
        *status = kDeviceIoFailed;
        return nullptr;
    }
    *status = kSuccess;
    return device;
}

int SimulatedBridge::getNumDevices(quint32 *count)
{
    if (!count)
        return kInvalidParameter;
    QMutexLocker locker(&m_mutex);
    quint32 present = 0;
    for (const Device &device : m_devices)
        present += device.line->installation().isUnplugged() ? 0 : 1;
    *count = present;
    return kSuccess;
}

int SimulatedBridge::getProductString(quint32 index, char *buffer, quint32 option)
{
    if (!buffer)
        return kInvalidParameter;
    QMutexLocker locker(&m_mutex);
    Device *device = presentDevice(index);
    if (!device)
        return kDeviceNotFound;
    const SimInterfaceBox &box = device->line->installation().interfaceBox();
    QByteArray text;
    if (option == kSerialNumberOption)
        text = box.serialNumber.toLatin1();
    else if (option == kDescriptionOption)
        text = box.productString.toLatin1();
    else
        return kInvalidParameter;
    // Leaves room for the NUL: at most 255 characters and the terminator, so the caller's buffer
    // needs up to 256 bytes.
    text.truncate(int(kProductStringLimit) - 1);
    std::memcpy(buffer, text.constData(), size_t(text.size()));
    buffer[text.size()] = '\0';
    return kSuccess;
}

int SimulatedBridge::open(quint32 index, Handle *handle)
{
    if (!handle)
        return kInvalidParameter;
    QMutexLocker locker(&m_mutex);
    Device *device = presentDevice(index);
    if (!device)
        return kDeviceNotFound;
    // The library opens a device once at a time.
    if (device->open)
        return kDeviceIoFailed;
    device->open = true;
    device->line->reset();
    *handle = reinterpret_cast<Handle>(quintptr(m_nextHandle++));
    // Handle numbers start at 1 and count up, so a closed handle's number does not come back for a
    // later open. The map stores the device's position in the vector rather than its address,
    // which growth could change.
    m_handles[*handle] = int(device - m_devices.data());
    return kSuccess;
}

int SimulatedBridge::close(Handle handle)
{
    QMutexLocker locker(&m_mutex);
    // Looks in the map directly instead of through deviceOf, so the handle of an unplugged device
    // can still be closed.
    const auto found = m_handles.find(handle);
    if (found == m_handles.end())
        return kInvalidHandle;
    Device &device = m_devices.at(size_t(found->second));
    device.open = false;
    device.line->reset();
    m_handles.erase(found);
    return kSuccess;
}

int SimulatedBridge::read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    if (!buffer || !bytesRead)
        return kInvalidParameter;
    SimLine *line = nullptr;
    quint32 timeout = 0;
    {
        // The lock covers only the lookup. line->read may wait for the whole timeout, and holding
        // m_mutex that long would hold up calls such as write; the pointer stays good because
        // devices are not removed.
        QMutexLocker locker(&m_mutex);
        int status = kSuccess;
        Device *device = deviceOf(handle, &status);
        if (!device)
            return status;
        line = device->line.get();
        timeout = m_readTimeoutMs;
    }
    bool vanished = false;
    const QByteArray bytes = line->read(int(toRead), int(timeout), &vanished);
    if (vanished)
        return kReadError;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    *bytesRead = quint32(bytes.size());
    // Fewer bytes than asked for still count as success; just an empty result is a time-out.
    return bytes.isEmpty() ? kReadTimedOut : kSuccess;
}

int SimulatedBridge::write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    if (!buffer || !bytesWritten || length == 0)
        return kInvalidParameter;
    QMutexLocker locker(&m_mutex);
    int status = kSuccess;
    Device *device = deviceOf(handle, &status);
    // An unplugged device is reported as a write error here, while an unknown handle keeps its own
    // code.
    if (!device)
        return status == kDeviceIoFailed ? kWriteError : status;
    device->line->write(QByteArray(reinterpret_cast<const char *>(buffer), int(length)));
    *bytesWritten = length;
    return kSuccess;
}

int SimulatedBridge::flushBuffers(Handle handle, quint8 /*flushTransmit*/, quint8 flushReceive)
{
    QMutexLocker locker(&m_mutex);
    int status = kSuccess;
    Device *device = deviceOf(handle, &status);
    if (!device)
        return status;
    // Writes reach the wire at once, so there is never anything to discard on the way out.
    if (flushReceive)
        device->line->purgeReceive();
    return kSuccess;
}

int SimulatedBridge::setTimeouts(quint32 readTimeoutMs, quint32 writeTimeoutMs)
{
    // Needs no open handle, since the timeouts belong to the whole bridge; a read already under
    // way keeps the value it copied.
    QMutexLocker locker(&m_mutex);
    m_readTimeoutMs = readTimeoutMs;
    m_writeTimeoutMs = writeTimeoutMs;
    return kSuccess;
}

int SimulatedBridge::setBaudRate(Handle handle, quint32 baudRate)
{
    QMutexLocker locker(&m_mutex);
    int status = kSuccess;
    Device *device = deviceOf(handle, &status);
    if (!device)
        return status;
    if (baudRate < kLowestBaud || baudRate > kHighestBaud)
        return kInvalidBaudRate;
    device->line->setBaudRate(baudRate);
    return kSuccess;
}

int SimulatedBridge::setLineControl(Handle handle, quint16 lineControl)
{
    QMutexLocker locker(&m_mutex);
    int status = kSuccess;
    Device *device = deviceOf(handle, &status);
    if (!device)
        return status;
    // A setting other than 8N1 is passed on as false and not refused, so the call still succeeds.
    device->line->setEightNOne(lineControl == kLineControl8N1);
    return kSuccess;
}

int SimulatedBridge::setFlowControl(Handle handle, quint8 /*ctsMode*/, quint8 /*rtsMode*/, quint8 dtrMode,
                                    quint8 /*dsrMode*/, quint8 /*dcdMode*/, quint8 /*xonXoff*/)
{
    QMutexLocker locker(&m_mutex);
    int status = kSuccess;
    Device *device = deviceOf(handle, &status);
    if (!device)
        return status;
    device->line->setDtr(dtrMode == kDtrActive);
    return kSuccess;
}
