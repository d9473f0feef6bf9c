#include "updatecheck.h"

#include "downloadlimit.h"
#include "update/core/updateversion.h"
#include "updateserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace UpdateCheck {

void requestVersion(QNetworkAccessManager *manager, const UpdateServer &server)
{
    QNetworkReply *reply = manager->get(QNetworkRequest(server.url(QLatin1String(UpdateServer::kVersionFile))));
    // A version file is a line; anything much longer is no answer to wait for.
    limitDownload(reply, UpdateVersion::kMaxFileSize);
}

bool offersUpdate(QNetworkReply *reply, const char *ownVersion)
{
    const QVersionNumber offered = UpdateVersion::fromVersionFile(reply->readAll());
    const bool failed = reply->error() != QNetworkReply::NoError;
    reply->deleteLater();
    return !failed && UpdateVersion::isNewer(offered, QVersionNumber::fromString(QLatin1String(ownVersion)));
}

} // namespace UpdateCheck
