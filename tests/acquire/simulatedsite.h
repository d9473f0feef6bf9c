#pragma once

// A simulated installation behind the same transport seam the application uses: either as a
// device of the USB bridge, or as the interface box on a pseudo-terminal listed as a serial port.

#include "link/linktransport.h"
#include "link/securitycodes.h"
#include "link/serialportprovider.h"
#include "link/usbbridge.h"
#include "sim/ptyinterface.h"
#include "sim/ptyserialports.h"
#include "sim/simbuilder.h"
#include "sim/simulatedbridge.h"

#include <algorithm>
#include <memory>

enum class SimTransport { UsbBridge, Serial };

// The time scale at which the simulated lines run at their own speed and the devices take their
// time to answer: for tests that must act while an operation is under way.
constexpr double kLineSpeed = 1.0;

class SimulatedSite
{
public:
    // timeScale 0: devices answer at once; 1: at the speed of the line.
    explicit SimulatedSite(SimTransport transport, double timeScale = 0)
        : m_transport(transport), m_installation(std::make_shared<SimInstallation>())
    {
        SimTiming timing;
        timing.timeScale = timeScale;
        timing.latencyMs = timeScale > 0 ? timing.latencyMs : 0;
        m_installation->setTiming(timing);
        m_installation->interfaceBox().firmwareMajor = 1;
        m_installation->interfaceBox().firmwareMinor = 5;
        m_installation->interfaceBox().accessCode = secrets.accessCode;
    }

    ~SimulatedSite()
    {
        setUsbBridge(nullptr);
        setSerialPortProvider(nullptr);
        if (m_pty)
            m_pty->stop();
    }

    SimInstallation &installation() { return *m_installation; }
    // The bridge the box is plugged into (UsbBridge only).
    SimulatedBridge &bridge() { return m_bridge; }
    SimTransport transport() const { return m_transport; }

    SimKeypad &addKeypad(const SimKeypadSetup &setup) { return ::addKeypad(*m_installation, setup, secrets); }
    SimLock &addLock(const SimLockSetup &setup) { return ::addLock(*m_installation, setup); }

    // An Ostrel keypad of firmware 3, whose identification area is read plainly.
    SimKeypad &addPlainKeypad(int events = 250)
    {
        SimKeypadSetup setup;
        setup.major = 3;
        setup.events = events;
        SimKeypad &keypad = addKeypad(setup);
        keypad.setPlainReadSupported(true);
        return keypad;
    }

    // An Ostrel lock with the given number of events, answering all three command pairs.
    SimLock &addLockWithEvents(int events, quint8 address = 1)
    {
        SimLockSetup setup;
        setup.address = address;
        setup.events = events;
        return addLock(setup);
    }

    // Puts the box behind the transport. Call once the devices are added.
    bool plugIn()
    {
        if (m_transport == SimTransport::UsbBridge) {
            m_bridge.addInterface(m_installation);
            setUsbBridge(&m_bridge);
            setSerialPortProvider(&m_noPorts);
            return true;
        }
        m_pty = std::make_unique<PtyInterface>(m_installation);
        if (!m_pty->start())
            return false;
        m_ports.add(*m_pty);
        setUsbBridge(&m_noDevices);
        setSerialPortProvider(&m_ports);
        return true;
    }

    // The box vanishes from the computer.
    void unplug()
    {
        if (m_transport == SimTransport::UsbBridge)
            m_bridge.unplug(0);
        else
            m_pty->unplug();
    }

    // The codes that match the simulated box and keypads.
    SecurityCodes codes() const
    {
        SecurityCodes codes;
        std::copy_n(secrets.accessCode.constData(), codes.interfaceAccess.size(), codes.interfaceAccess.begin());
        std::copy_n(secrets.ostrelCode.constData(), codes.ostrelIdentification.size(), codes.ostrelIdentification.begin());
        std::copy_n(secrets.otherCode.constData(), codes.otherIdentification.size(), codes.otherIdentification.begin());
        return codes;
    }

    // Bus frames with the given command sent to target that reached it.
    int framesTo(int target, quint8 command) const
    {
        const auto log = m_installation->frameLog();
        return int(std::count_if(log.begin(), log.end(), [&](const SimFrameRecord &record) {
            return record.target == target && record.frame.size() > 2 && quint8(record.frame.at(2)) == command;
        }));
    }

    // Frames of the box's own with the given command.
    int interfaceFrames(quint8 command) const
    {
        const auto log = m_installation->frameLog();
        return int(std::count_if(log.begin(), log.end(), [&](const SimFrameRecord &record) {
            return record.target == SimFault::kInterfaceTarget && record.frame.size() > 1
                   && quint8(record.frame.at(1)) == command;
        }));
    }

    SimSecrets secrets;

private:
    SimTransport m_transport;
    std::shared_ptr<SimInstallation> m_installation;
    SimulatedBridge m_bridge;
    SimulatedBridge m_noDevices;
    PtySerialPorts m_ports;
    PtySerialPorts m_noPorts;
    std::unique_ptr<PtyInterface> m_pty;
};

inline const char *transportName(SimTransport transport)
{
    return transport == SimTransport::UsbBridge ? "usb" : "serial";
}
