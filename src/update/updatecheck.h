#pragma once

class QNetworkAccessManager;
class QNetworkReply;
class UpdateServer;

// The version check shared by the start-up check of the main window and the manual check of the
// About dialog; each shows its own messages.
namespace UpdateCheck {

// Sends a plain get request for the server's version file; the manager's finished signal brings
// the answer.
void requestVersion(QNetworkAccessManager *manager, const UpdateServer &server);

// Reads the whole answer and schedules the reply for deletion. True only when it arrived without a
// network error and names a version greater than ownVersion.
bool offersUpdate(QNetworkReply *reply, const char *ownVersion);

} // namespace UpdateCheck
