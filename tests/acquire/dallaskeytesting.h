#pragma once

// Shared by the tests of the Dallas key operations: a report that records everything in order,
// and the interface list as the window finds it.

#include "simulatedsite.h"

#include "acquire/core/operationreport.h"
#include "link/lockframes.h"

#include <QStringList>
#include <QtTest>

#include <functional>

class KeyRecordingReport : public OperationReport
{
public:
    struct Text
    {
        QString message;
        bool isError;
        bool operator==(const Text &other) const { return message == other.message && isError == other.isError; }
    };

    QStringList critical;
    QStringList information;
    QVector<Text> texts;
    QVector<int> progress;
    QVector<bool> determinate;
    // Called after each status text or progress value, with how many of them came so far; lets a
    // test press Cancel at a chosen moment.
    std::function<void(int texts)> onText;
    std::function<void(int values)> onProgress;

    void setProgress(bool set) override { determinate << set; }
    void updateProgress(int percent) override
    {
        progress << percent;
        if (onProgress)
            onProgress(progress.size());
    }
    void setText(const QString &message, bool isError) override
    {
        texts.append({message, isError});
        if (onText)
            onText(texts.size());
    }
    void errorCritical(const QString &message) override { critical << message; }
    void errorInformation(const QString &message) override { information << message; }

    // The texts with each run of repeats folded into one, as the dialog's status line shows them.
    QVector<Text> distinctTexts() const
    {
        QVector<Text> out;
        for (const Text &text : texts) {
            if (out.isEmpty() || !(out.last() == text))
                out << text;
        }
        return out;
    }
};

inline char *toString(const KeyRecordingReport::Text &text)
{
    return QTest::toString(QStringLiteral("%1%2").arg(text.message, text.isError ? " (error)" : ""));
}

// The interfaces as the window enumerates them; the simulated site shows exactly one.
inline DeviceLinkList simulatedInterfaces()
{
    DeviceLinkList links;
    enumerateInterfaces(links);
    return links;
}

inline bool linkClosed(const DeviceLink &link)
{
    return !link.usbHandle && (!link.serialPort || !link.serialPort->isOpen());
}

// Addresses of the key pages the host sent a command for, in order.
inline QVector<int> keyPageAddresses(const SimInstallation &installation, quint8 command)
{
    QVector<int> addresses;
    for (const SimFrameRecord &record : installation.frameLog()) {
        if (record.target == SimFault::kInterfaceTarget && record.frame.size() > 4
            && quint8(record.frame.at(1)) == command)
            addresses << ((quint8(record.frame.at(2)) << 8) | quint8(record.frame.at(3)));
    }
    return addresses;
}

// The progress of pageCount pages: page i of n is i * 100 / (n - 1).
inline QVector<int> pageProgress(int pageCount)
{
    QVector<int> values;
    for (int page = 0; page < pageCount; ++page)
        values << (pageCount > 1 ? page * 100 / (pageCount - 1) : 100);
    return values;
}
