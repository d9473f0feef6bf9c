// The box on a pseudo-terminal, opened by the host like a serial port.

#include "sim/ptyinterface.h"
#include "sim/simbuilder.h"
#include "sim/simtesthost.h"

#include <QSerialPort>
#include <QtTest>

using namespace SimProtocol;

class TestSimPty : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<SimInstallation> m_installation;
    std::unique_ptr<PtyInterface> m_pty;

    std::unique_ptr<QSerialPort> openPort(qint32 baud)
    {
        auto port = std::make_unique<QSerialPort>(m_pty->slavePath());
        port->setBaudRate(baud);
        port->setDataBits(QSerialPort::Data8);
        port->setParity(QSerialPort::NoParity);
        port->setStopBits(QSerialPort::OneStop);
        port->setFlowControl(QSerialPort::NoFlowControl);
        if (!port->open(QIODevice::ReadWrite))
            return nullptr;
        return port;
    }

    // The reply ends at a quiet wait of 40 ms, as the transport reads it; while fewer than
    // expectedSize bytes have come, a wait may last as long as the one for the first byte, since
    // the box paces a reply at the line rate from a thread that a busy machine may hold up.
    static QByteArray exchange(QSerialPort &port, const QByteArray &frame, int expectedSize = 0)
    {
        port.write(frame);
        port.waitForBytesWritten(500);
        QByteArray reply;
        if (!port.waitForReadyRead(500))
            return reply;
        reply = port.readAll();
        while (port.waitForReadyRead(reply.size() < expectedSize ? 500 : 40))
            reply += port.readAll();
        return reply;
    }

private slots:
    void init()
    {
        m_installation = instantInstallation();
        m_installation->interfaceBox().firmwareMinor = 8;
        SimLockSetup lock;
        lock.events = 2;
        addLock(*m_installation, lock);
        m_pty = std::make_unique<PtyInterface>(m_installation);
        QVERIFY(m_pty->start());
        QVERIFY(m_pty->slavePath().startsWith(QLatin1String("/dev/")));
    }

    void cleanup() { m_pty.reset(); }

    void versionAt19200()
    {
        auto port = openPort(19200);
        QVERIFY(port);
        const QByteArray reply = exchange(*port, QByteArray::fromHex("030884"));
        QCOMPARE(reply.size(), 8);
        QCOMPARE(int(reply.at(6)), 8);
    }

    void busAt9600AfterReopening()
    {
        {
            auto port = openPort(19200);
            QVERIFY(port);
            QCOMPARE(exchange(*port, QByteArray::fromHex("030884")).size(), 8);
        }
        auto port = openPort(9600);
        QVERIFY(port);
        port->write(QByteArray(1, char(kWakeUpByte)));
        port->waitForBytesWritten(500);
        QTest::qWait(20);
        const QByteArray reply = exchange(*port, busFrame(1, QByteArray::fromHex("26"), kFamilyOstrel));
        QCOMPARE(reply.left(3), QByteArray::fromHex("810626"));
        // The box's own commands are not heard at a bus speed.
        QVERIFY(exchange(*port, QByteArray::fromHex("030884")).isEmpty());
    }

    void replyArrivesAtTheLineRate()
    {
        SimTiming timing;
        timing.timeScale = 1.0;
        timing.latencyMs = 0;
        m_installation->setTiming(timing);
        auto port = openPort(2400);
        QVERIFY(port);
        port->write(QByteArray(1, char(kWakeUpByte)));
        port->waitForBytesWritten(500);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(exchange(*port, busFrame(1, QByteArray::fromHex("23"), kFamilyOstrel), 160).size(), 160);
        // 164 bytes of 10 bits at 2400 baud.
        QVERIFY2(timer.elapsed() >= 683, qPrintable(QString::number(timer.elapsed())));
    }

    void unpluggedBoxFallsSilent()
    {
        auto port = openPort(19200);
        QVERIFY(port);
        m_pty->unplug();
        QVERIFY(exchange(*port, QByteArray::fromHex("030884")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimPty)
#include "tst_simpty.moc"
