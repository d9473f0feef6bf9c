#pragma once

#include <QByteArray>
#include <QString>

// Hands a downloaded installer over to the system, but only one its maker signed. The bytes are
// checked in memory first; only then are they written, under the installer's own name, into a new
// folder that only the current user can enter, made executable for that user alone, and started as
// a process of its own. Nothing sits in the shared temporary folder under a predictable name, so
// no other local user can plant or swap the file between the check and the start.
namespace InstallerLaunch {

enum class Result {
    Started,    // the installer runs; its folder stays for it to run from
    NotSigned,  // missing, malformed or wrong signature: nothing was written
    NotWritten, // the private folder or the file could not be made
    NotStarted, // written, but the system would not start it (the folder is removed again)
};

// fileName is the installer's own name, without folders.
Result verifyAndStart(const QByteArray &installer, const QByteArray &signature,
                      const QByteArray &publicKey, const QString &fileName);

} // namespace InstallerLaunch
