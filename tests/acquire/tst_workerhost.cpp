#include "acquire/workerhost.h"
#include "acquire/workersignalreport.h"

#include <QPointer>
#include <QThread>
#include <QtTest>

#include <atomic>

// A worker with the usual signal set that reports a few steps and stops when asked.
class StepWorker : public QObject
{
    Q_OBJECT

public:
    StepWorker(WorkerControlPtr control, int steps, std::atomic<bool> *running)
        : m_control(std::move(control)), m_steps(steps), m_running(running) {}
    ~StepWorker() override { destroyedOnThread = QThread::currentThread(); }

    static QThread *destroyedOnThread;

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork()
    {
        WorkerSignalReport<StepWorker> report(this);
        *m_running = true;
        report.setProgress(true);
        for (int step = 1; step <= m_steps; ++step) {
            if (m_control->stop) {
                report.errorCritical(QStringLiteral("stopped at %1").arg(step));
                emit finished();
                return;
            }
            report.updateProgress(step);
            report.setText(QStringLiteral("step"), false);
            QThread::msleep(5);
        }
        m_control->done = true;
        report.errorInformation(QStringLiteral("Done"));
        emit finished();
    }
    void stopWork() { m_control->stop = true; }

private:
    WorkerControlPtr m_control;
    int m_steps;
    std::atomic<bool> *m_running;
};

QThread *StepWorker::destroyedOnThread = nullptr;

// Stands in for a dialog: records what reaches its slots and on which thread.
class RecordingDialog : public QObject
{
    Q_OBJECT

public:
    QStringList calls;
    bool offGuiThread = false;
    bool finishedCalled = false;
    bool doneWhenFinished = false;
    WorkerHost host;

public slots:
    void workerFinished()
    {
        note(QStringLiteral("finished"));
        finishedCalled = true;
        doneWhenFinished = host.isDone();
    }
    void updateProgress(int progress) { note(QStringLiteral("progress %1").arg(progress)); }
    void setProgress(bool set) { note(QStringLiteral("determinate %1").arg(set)); }
    void ErrorCritical(QString message) { note(QStringLiteral("critical ") + message); }
    void ErrorInformation(QString message) { note(QStringLiteral("information ") + message); }
    void SetText(QString message, bool isError) { note(QStringLiteral("text %1 %2").arg(message).arg(isError)); }

private:
    void note(const QString &call)
    {
        if (QThread::currentThread() != qApp->thread())
            offGuiThread = true;
        calls << call;
    }
};

const QByteArrayList kRelayed = {"updateProgress(int)", "setProgress(bool)", "ErrorCritical(QString)",
                                 "ErrorInformation(QString)", "SetText(QString,bool)"};

class TestWorkerHost : public QObject
{
    Q_OBJECT

private slots:
    void relaysEverySignalInOrderOnTheGuiThread();
    void stopTakesEffectAtTheNextCheck();
    void workerAndThreadAreDeletedAfterwards();
};

void TestWorkerHost::relaysEverySignalInOrderOnTheGuiThread()
{
    RecordingDialog dialog;
    std::atomic<bool> running{false};
    auto *worker = new StepWorker(dialog.host.control(), 3, &running);
    dialog.host.start(worker, &dialog, kRelayed);
    QTRY_VERIFY(dialog.finishedCalled);
    QVERIFY(!dialog.offGuiThread);
    QVERIFY(dialog.doneWhenFinished);
    const QStringList expected = {"determinate 1", "progress 1", "text step 0", "progress 2", "text step 0",
                                  "progress 3",    "text step 0", "information Done", "finished"};
    QCOMPARE(dialog.calls, expected);
}

void TestWorkerHost::stopTakesEffectAtTheNextCheck()
{
    RecordingDialog dialog;
    std::atomic<bool> running{false};
    auto *worker = new StepWorker(dialog.host.control(), 100000, &running);
    dialog.host.start(worker, &dialog, kRelayed);
    QTRY_VERIFY(running);
    QTRY_VERIFY(dialog.calls.size() > 3);
    dialog.host.requestStop();
    QTRY_VERIFY(dialog.finishedCalled);
    QVERIFY(!dialog.doneWhenFinished);
    QVERIFY(dialog.calls.at(dialog.calls.size() - 2).startsWith("critical stopped at"));
    QVERIFY(!dialog.calls.contains("information Done"));
}

void TestWorkerHost::workerAndThreadAreDeletedAfterwards()
{
    RecordingDialog dialog;
    std::atomic<bool> running{false};
    StepWorker::destroyedOnThread = nullptr;
    QPointer<StepWorker> worker = new StepWorker(dialog.host.control(), 1, &running);
    dialog.host.start(worker, &dialog, kRelayed);
    QPointer<QThread> thread = worker->thread();
    QVERIFY(thread && thread != qApp->thread());
    QTRY_VERIFY(dialog.finishedCalled);
    QTRY_VERIFY(worker.isNull());
    QTRY_VERIFY(thread.isNull());
    QVERIFY(StepWorker::destroyedOnThread != qApp->thread());
    // Cancel after the worker is gone touches only the shared control block.
    dialog.host.requestStop();
}

QTEST_GUILESS_MAIN(TestWorkerHost)
#include "tst_workerhost.moc"
