/*
 * Loads the USB-bridge library at run time and forwards calls to it through function pointers. The
 * constructor tries its candidates in order and keeps the first that both loads and yields all its
 * entry points, which sets m_loaded. Every forwarding method tests that flag first, so without a
 * library the object still works but answers each call with kLibraryMissing.
 */
#include "link/siusbxplibrary.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
constexpr char kLibraryBaseName[] = "SiUSBXp";
// Our own result for every call made while no library is loaded; never a success.
constexpr int kLibraryMissing = -1;

template<typename Fn>
Fn as(QFunctionPointer function)
{
    return reinterpret_cast<Fn>(function);
}
}

QStringList SiUsbXpLibrary::defaultCandidates()
{
    QStringList candidates;
    // applicationDirPath needs the application object; without one only the system path is tried.
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kLibraryBaseName));
    // The bare name leaves the search to the system and comes last, so a copy beside the program
    // wins over an installed one.
    candidates << QLatin1String(kLibraryBaseName);
    return candidates;
}

SiUsbXpLibrary::SiUsbXpLibrary(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        // Trying further candidates after a success would point m_library at another file while
        // the function pointers still belong to this one.
        if (load(candidate))
            break;
    }
}

SiUsbXpLibrary::~SiUsbXpLibrary()
{
    // The library stays mapped: a handle may still be open when the process ends.
}

QString SiUsbXpLibrary::loadedFileName() const
{
    return m_loaded ? m_library.fileName() : QString();
}

bool SiUsbXpLibrary::load(const QString &candidate)
{
    m_library.setFileName(candidate);
    if (!m_library.load())
        return false;
    // A library that lacks even one entry point is refused as a whole, so the forwarding methods
    // need no null test of their own.
    if (resolveAll()) {
        m_loaded = true;
        return true;
    }
    // The pointers found so far may now lead into unmapped code; m_loaded stays false and keeps
    // them from being called until a later candidate replaces them.
    m_library.unload();
    return false;
}

QFunctionPointer SiUsbXpLibrary::resolve(const SiEntryPoint &entry)
{
#ifdef Q_OS_WIN
    // QLibrary resolves by name only, so the ordinal lookup needs the module handle.
    // GetModuleHandleW finds the module already loaded under this path, which must be written with
    // backslashes.
    const QString path = QDir::toNativeSeparators(m_library.fileName());
    HMODULE module = GetModuleHandleW(reinterpret_cast<const wchar_t *>(path.utf16()));
    if (!module)
        return nullptr;
    return reinterpret_cast<QFunctionPointer>(GetProcAddress(module, MAKEINTRESOURCEA(entry.ordinal)));
#else
    return m_library.resolve(entry.name);
#endif
}

bool SiUsbXpLibrary::resolveAll()
{
    m_getNumDevices = as<SiGetNumDevicesFn>(resolve(SiEntry::GetNumDevices));
    m_getProductString = as<SiGetProductStringFn>(resolve(SiEntry::GetProductString));
    m_open = as<SiOpenFn>(resolve(SiEntry::Open));
    m_close = as<SiCloseFn>(resolve(SiEntry::Close));
    m_read = as<SiReadFn>(resolve(SiEntry::Read));
    m_write = as<SiWriteFn>(resolve(SiEntry::Write));
    m_flushBuffers = as<SiFlushBuffersFn>(resolve(SiEntry::FlushBuffers));
    m_setTimeouts = as<SiSetTimeoutsFn>(resolve(SiEntry::SetTimeouts));
    m_setBaudRate = as<SiSetBaudRateFn>(resolve(SiEntry::SetBaudRate));
    m_setLineControl = as<SiSetLineControlFn>(resolve(SiEntry::SetLineControl));
    m_setFlowControl = as<SiSetFlowControlFn>(resolve(SiEntry::SetFlowControl));
    return m_getNumDevices && m_getProductString && m_open && m_close && m_read && m_write && m_flushBuffers
        && m_setTimeouts && m_setBaudRate && m_setLineControl && m_setFlowControl;
}

// Without a library the output argument stays untouched, here and in the other methods that have
// one, so callers must look at the status before they use it.
int SiUsbXpLibrary::getNumDevices(quint32 *count)
{
    return m_loaded ? m_getNumDevices(count) : kLibraryMissing;
}

int SiUsbXpLibrary::getProductString(quint32 index, char *buffer, quint32 option)
{
    return m_loaded ? m_getProductString(index, buffer, option) : kLibraryMissing;
}

int SiUsbXpLibrary::open(quint32 index, Handle *handle)
{
    return m_loaded ? m_open(index, handle) : kLibraryMissing;
}

int SiUsbXpLibrary::close(Handle handle)
{
    return m_loaded ? m_close(handle) : kLibraryMissing;
}

int SiUsbXpLibrary::read(Handle handle, quint8 *buffer, quint32 toRead, quint32 *bytesRead)
{
    return m_loaded ? m_read(handle, buffer, toRead, bytesRead, nullptr) : kLibraryMissing;
}

int SiUsbXpLibrary::write(Handle handle, const quint8 *buffer, quint32 length, quint32 *bytesWritten)
{
    // The library's write takes a non-const buffer but only reads it.
    return m_loaded ? m_write(handle, const_cast<quint8 *>(buffer), length, bytesWritten, nullptr)
                    : kLibraryMissing;
}

int SiUsbXpLibrary::flushBuffers(Handle handle, quint8 flushTransmit, quint8 flushReceive)
{
    return m_loaded ? m_flushBuffers(handle, flushTransmit, flushReceive) : kLibraryMissing;
}

// Takes no handle, unlike the read and write calls it affects, so a caller cannot name the device
// the times are meant for.
int SiUsbXpLibrary::setTimeouts(quint32 readTimeoutMs, quint32 writeTimeoutMs)
{
    return m_loaded ? m_setTimeouts(readTimeoutMs, writeTimeoutMs) : kLibraryMissing;
}

int SiUsbXpLibrary::setBaudRate(Handle handle, quint32 baudRate)
{
    return m_loaded ? m_setBaudRate(handle, baudRate) : kLibraryMissing;
}

int SiUsbXpLibrary::setLineControl(Handle handle, quint16 lineControl)
{
    return m_loaded ? m_setLineControl(handle, lineControl) : kLibraryMissing;
}

// The library takes the last argument as an int, so xonXoff is widened on the way.
int SiUsbXpLibrary::setFlowControl(Handle handle, quint8 ctsMode, quint8 rtsMode, quint8 dtrMode, quint8 dsrMode,
                                   quint8 dcdMode, quint8 xonXoff)
{
    return m_loaded ? m_setFlowControl(handle, ctsMode, rtsMode, dtrMode, dsrMode, dcdMode, xonXoff)
                    : kLibraryMissing;
}
