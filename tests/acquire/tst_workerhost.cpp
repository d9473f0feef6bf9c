#include "acquire/workerhost.h"
#include "acquire/workersignalreport.h"

#include <QPointer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using StepChannel = WorkerChannel<QVector<int>>;

// A worker with the usual signal set that reports a few steps and stops when asked. It notes the
// steps in a buffer of its own and hands them over only when it has done them all.
class StepWorker : public QObject
{
    Q_OBJECT

public:
    StepWorker(std::shared_ptr<StepChannel> channel, int steps, std::atomic<bool> *running)
        : m_channel(std::move(channel)), m_steps(steps), m_running(running) {}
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
        QVector<int> steps;
        for (int step = 1; step <= m_steps; ++step) {
            if (m_channel->stop) {
                report.errorCritical(QStringLiteral("stopped at %1").arg(step));
                emit finished();
                return;
            }
            steps << step;
            report.updateProgress(step);
            report.setText(QStringLiteral("step"), false);
            QThread::msleep(5);
        }
        m_channel->result = std::move(steps);
        m_channel->done = true;
        report.errorInformation(QStringLiteral("Done"));
        emit finished();
    }
    void stopWork() { m_channel->stop = true; }

private:
    std::shared_ptr<StepChannel> m_channel;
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
    bool runningWhenFinished = true;
    QVector<int> resultWhenFinished;
    std::shared_ptr<StepChannel> channel = std::make_shared<StepChannel>();
    WorkerHost host{channel};

    // Builds the worker on the dialog's channel and starts it as a dialog's constructor does.
    StepWorker *run(int steps, std::atomic<bool> *running)
    {
        auto *worker = new StepWorker(channel, steps, running);
        WorkerHost::relayReports(worker, this);
        host.start(worker, this);
        return worker;
    }

public slots:
    void workerFinished()
    {
        note(QStringLiteral("finished"));
        finishedCalled = true;
        doneWhenFinished = host.isDone();
        runningWhenFinished = host.isRunning();
        resultWhenFinished = channel->result;
    }
    void updateProgress(int progress) { note(QStringLiteral("progress %1").arg(progress)); }
    void setProgress(bool set) { note(QStringLiteral("determinate %1").arg(set)); }
    void ErrorCritical(QString message) { note(QStringLiteral("critical ") + message); }
    void ErrorInformation(QString message) { note(QStringLiteral("information ") + message); }
    void SetText(QString message, bool isError) { note(QStringLiteral("text %1 %2").arg(message).arg(isError)); }

private:
    void note(const QString &call)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offGuiThread = true;
        calls << call;
    }
};

class TestWorkerHost : public QObject
{
    Q_OBJECT

private slots:
    void relaysEverySignalInOrderOnTheGuiThread();
    void stopTakesEffectAtTheNextCheck();
    void workerAndThreadAreDeletedAfterwards();
    void resultIsHandedOverOnlyWhenDone();
    void closeIsHeldWhileTheWorkerRuns();
    void dialogMayGoBeforeItsWorker();
};

void TestWorkerHost::relaysEverySignalInOrderOnTheGuiThread()
{
    RecordingDialog dialog;
    std::atomic<bool> running{false};
    dialog.run(3, &running);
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
    dialog.run(100000, &running);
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
    QPointer<StepWorker> worker = dialog.run(1, &running);
    QPointer<QThread> thread = worker->thread();
    QVERIFY(thread && thread != QCoreApplication::instance()->thread());
    QTRY_VERIFY(dialog.finishedCalled);
    QTRY_VERIFY(worker.isNull());
    QTRY_VERIFY(thread.isNull());
    QVERIFY(StepWorker::destroyedOnThread != QCoreApplication::instance()->thread());
    // Cancel after the worker is gone touches only the shared control block.
    dialog.host.requestStop();
}

void TestWorkerHost::resultIsHandedOverOnlyWhenDone()
{
    RecordingDialog finishing;
    std::atomic<bool> running{false};
    finishing.run(4, &running);
    QTRY_VERIFY(finishing.finishedCalled);
    QCOMPARE(finishing.resultWhenFinished, (QVector<int>{1, 2, 3, 4}));

    RecordingDialog stopped;
    std::atomic<bool> stoppedRunning{false};
    stopped.run(100000, &stoppedRunning);
    QTRY_VERIFY(stopped.calls.size() > 3);
    stopped.host.requestStop();
    QTRY_VERIFY(stopped.finishedCalled);
    QVERIFY(stopped.resultWhenFinished.isEmpty());
    QVERIFY(stopped.channel->result.isEmpty());
}

void TestWorkerHost::closeIsHeldWhileTheWorkerRuns()
{
    RecordingDialog dialog;
    QVERIFY(!dialog.host.holdClose());
    std::atomic<bool> running{false};
    dialog.run(100000, &running);
    QVERIFY(dialog.host.isRunning());
    // What reject() asks: the dialog must stay, and the worker is told to stop.
    QVERIFY(dialog.host.holdClose());
    QVERIFY(dialog.channel->stop);
    QVERIFY(!dialog.finishedCalled);
    QTRY_VERIFY(dialog.finishedCalled);
    // By the time workerFinished() runs, the dialog may close.
    QVERIFY(!dialog.runningWhenFinished);
    QVERIFY(!dialog.host.holdClose());
}

void TestWorkerHost::dialogMayGoBeforeItsWorker()
{
    // A dialog that closes at once (the users log's Exit): the worker runs on, reports into the
    // void and still hands its result to the shared channel.
    std::shared_ptr<StepChannel> channel;
    QPointer<StepWorker> worker;
    std::atomic<bool> running{false};
    {
        RecordingDialog dialog;
        channel = dialog.channel;
        worker = dialog.run(20, &running);
        QTRY_VERIFY(running);
    }
    QTRY_VERIFY(worker.isNull());
    QVERIFY(channel->done);
    QCOMPARE(channel->result.size(), 20);
    // The worker let go of its share as it went.
    QCOMPARE(channel.use_count(), 1L);
}

QTEST_GUILESS_MAIN(TestWorkerHost)
#include "tst_workerhost.moc"
