#pragma once

#include <QtGlobal>

class QNetworkReply;

// A server must not make the application hold more than the file it asks for can be: a reply
// limited this way is aborted as soon as the size it announces, or what it has received, passes
// limit bytes. Its finished signal then comes with OperationCanceledError, and exceededLimit tells
// that abort from one the user asked for.
void limitDownload(QNetworkReply *reply, qint64 limit);
bool exceededLimit(const QNetworkReply *reply);
