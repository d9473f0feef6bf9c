/*
 * Starts a worker on a new thread, with its signals and slots looked up by name at run time.
 */
#include "workerhost.h"

#include <QMetaMethod>
#include <QThread>

namespace {

QMetaMethod findMethod(const QObject *object, const QByteArray &signature)
{
    const QMetaObject *meta = object->metaObject();
    // The index is found by the normalized text, so spaces or const references in the signature do
    // not matter.
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()));
    Q_ASSERT_X(index >= 0, "WorkerHost", signature.constData());
    return meta->method(index);
}

} // namespace

void WorkerHost::start(QObject *worker, QObject *dialog, const QByteArrayList &relayedSignals)
{
    // Both flags are reset before the thread starts, or a stop left from an earlier run would end
    // this one at once.
    m_control->stop = false;
    m_control->done = false;
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, SIGNAL(started()), worker, SLOT(doWork()));
    QObject::connect(worker, SIGNAL(finished()), thread, SLOT(quit()));
    QObject::connect(worker, SIGNAL(finished()), worker, SLOT(deleteLater()));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(worker, SIGNAL(finished()), dialog, SLOT(workerFinished()));
    for (const QByteArray &signature : relayedSignals)
        QObject::connect(worker, findMethod(worker, signature), dialog, findMethod(dialog, signature));
    thread->start(QThread::InheritPriority);
}
