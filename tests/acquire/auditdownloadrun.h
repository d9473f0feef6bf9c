#pragma once

// One audit download against the simulated installation, run the way the window's worker runs
// it, with everything it reported and what it read.

#include "operationfixture.h"

#include "acquire/core/auditdownload.h"
#include "audit/auditdocument.h"
#include "link/linktransport.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

struct Run
{
    bool done = false;
    RecordingReport report;
    std::unique_ptr<AuditDocument> document = std::make_unique<AuditDocument>();
    quint8 familyCode = 0;
    int eventsRead = 0;
    bool secure = false;
    LinkSpeed speed = LinkSpeed::Bus9600;
    EarlierAuditUse earlierUse = EarlierAuditUse::None;
    int newEvents = 0;
};

// Enumerates the interfaces like the window does and downloads from the first one.
// beforeRun may change the download or the site just before the run starts.
inline void download(Run &run, quint8 target, int count, int family, const SecurityCodes *codes,
                     std::atomic<bool> *stop = nullptr, const std::function<void(AuditDownload &)> &beforeRun = {})
{
    DeviceLinkList links;
    enumerateSimulatedInterfaces(links);
    QCOMPARE(int(links.size()), 1);
    std::atomic<bool> noStop{false};
    AuditDownload download(&links.front(), target, count, family, codes, stop ? stop : &noStop, &run.report);
    if (beforeRun)
        beforeRun(download);
    run.done = download.run();
    // Also after a failure: what was read so far is looked at, never shown.
    download.result().copyInto(*run.document);
    run.familyCode = download.familyCode();
    run.eventsRead = download.eventsRead();
    run.secure = download.usedSecureRead();
    run.speed = download.linkSpeed();
    run.earlierUse = download.result().earlierUse;
    run.newEvents = download.result().newEvents;
    QVERIFY(linkClosed(links.front()));
}

inline QByteArray auditBytes(const Run &run, int events)
{
    return QByteArray(reinterpret_cast<const char *>(run.document->deviceAudit.data()),
                      events * AuditDownload::kEventRecordSize);
}

inline QByteArray infoBytes(const Run &run, int from, int size)
{
    return QByteArray(reinterpret_cast<const char *>(run.document->deviceInfo.data()) + from, size);
}
