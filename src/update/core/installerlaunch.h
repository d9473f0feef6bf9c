#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

class InstallerManifest;

// Hands a downloaded installer over to the system, but only the one its maker's signed manifest
// describes (see InstallerManifest): offered under this file name, in a version greater than the
// application's own, with the installer's size and SHA-256. The bytes are checked in memory first;
// only then are they written, under the installer's own name, into a new folder that only the
// current user can enter, made executable for that user alone, and started as a process of its
// own. Nothing sits in the shared temporary folder under a predictable name, so no other local
// user can plant or swap the file between the check and the start.
namespace InstallerLaunch {

enum class Result {
    Started,     // the installer runs; its folder stays for it to run from
    NotVerified, // not the installer the manifest offers, or not a newer version: nothing was written
    NotWritten,  // the private folder or the file could not be made
    NotStarted,  // written, but the system would not start it (the folder is removed again)
};

// fileName is the installer's own name, without folders.
Result verifyAndStart(const QByteArray &installer, const InstallerManifest &manifest,
                      const QVersionNumber &ownVersion, const QString &fileName);

} // namespace InstallerLaunch
