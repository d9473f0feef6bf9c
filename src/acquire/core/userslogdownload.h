#pragma once

#include "operationrun.h"

#include "audit/userslog.h"
#include "link/devicelink.h"
#include "link/replyframe.h"

#include <QtGlobal>

#include <atomic>

class LinkTrace;
class OperationReport;

// Downloads the users log of an Ostrel lock: contact at 9600 then 2400 baud, the lock's
// information block for the kind of each user slot, then the 104 entries one request at a time.
// The entries go into a log of its own, handed back by run(). No widgets: the GUI worker and the
// command-line tool both drive it.
class UsersLogDownload
{
public:
    struct Result
    {
        bool done = false;
        audit::UsersLog usersLog{}; // complete only when done
        LinkSpeed speed = LinkSpeed::Bus9600;
        // Whether each device's replies were checked by their CRC, by peerIndex.
        ReplyCrcs replyCrcs{};
    };

    // The kind 0 to 3 of a user slot, from its status character in the lock's information block;
    // a character the lock does not send counts as kind 0.
    static int userKind(char statusCharacter);
    // A slot of these kinds whose entry is empty was installed by the lock's setup.
    static bool installedBySetup(int kind) { return kind == 2 || kind == 3; }

    // lockNumber: 1 to 5. stop is read between steps; report receives every message.
    UsersLogDownload(DeviceLink *link, quint8 lockNumber, const std::atomic<bool> *stop,
                     OperationReport *report);

    // Runs the whole download. Every failure has been reported (or the run was cancelled) when
    // the result is not done; success brings no message. The link is closed in every case.
    Result run();
    // Records every frame of the run in trace (which must outlive the run).
    void setTrace(LinkTrace *trace) { m_run.setTrace(trace); }

private:
    enum class Ping { Answered, Silent, NotOpened };

    bool contact();
    Ping ping(LinkSpeed speed);
    bool readUserKinds();
    bool readEntry(int index);

    OperationRun m_run;
    quint8 m_lock;

    Result m_result;
    int m_kinds[audit::kUsersLogEntries] = {};
};
