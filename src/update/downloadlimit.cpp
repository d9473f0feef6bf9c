/*
 * Watches a reply's progress and marks the reply before aborting it, because abort() emits
 * finished at once and whoever handles that signal asks exceededLimit() for the mark.
 */
#include "downloadlimit.h"

#include <QNetworkReply>

namespace {
constexpr char kExceededProperty[] = "halvexExceededLimit";
}

void limitDownload(QNetworkReply *reply, qint64 limit)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        if ((received <= limit && total <= limit) || reply->isFinished())
            return;
        reply->setProperty(kExceededProperty, true);
        reply->abort();
    });
}

bool exceededLimit(const QNetworkReply *reply)
{
    return reply->property(kExceededProperty).toBool();
}
