#pragma once

#include <log4cxx/logger.h>

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <functional>

namespace tovren::Application::sim {

// How a simulated device answers the commands the library sends it: after a delay, one answer per
// command in the order they came, each either taking the command, refusing it (the device reports
// its unchanged record), failing it with a reason (a request of a store reports its failure with
// failureReason(); a command counts it as refused) or never coming. The decision is taken when the
// command arrives, so a test can script each command on its own. Answers may be delivered from a
// worker thread, as a real core does from its transport; the thread ends before the next event.
//
// The delay runs on answerTimer(); tests end it with TimerProbe::fire instead of waiting.
class SimAnswerScript : public QObject
{
    Q_OBJECT

public:
    enum Answer { Accept, Refuse, StaySilent, Fail };
    Q_ENUM(Answer)

    static constexpr int DefaultDelayMs = 200;

    explicit SimAnswerScript(QObject* parent = nullptr);
    ~SimAnswerScript() override;

    static log4cxx::LoggerPtr getLogger();

    void setAnswer(Answer answer) { m_answer = answer; }
    Answer answer() const { return m_answer; }
    // A negative delay counts as 0; even then the answer comes from the event loop, never from
    // inside the sending call, as with a real device.
    void setDelay(int delayMs);
    int delay() const { return m_delayMs; }
    // The reason a failed request reports.
    void setFailureReason(const QString& reason) { m_failureReason = reason; }
    QString failureReason() const { return m_failureReason; }
    // Answers run on a worker thread, which is joined before the answer timer's slot returns, so the
    // receivers on the GUI thread get them as queued calls.
    void setAnswerFromWorkerThread(bool worker) { m_answerFromWorkerThread = worker; }
    bool answersFromWorkerThread() const { return m_answerFromWorkerThread; }

    // Takes one command: `accept` or `refuse` runs when its answer is due, as scripted now. An
    // `accept` that answers false found the command impossible (a set the device lacks): the
    // refusal answers instead.
    void post(std::function<bool()> accept, std::function<void()> refuse);
    // A report the device makes by itself (not an answer, so never refused): at once while no answer
    // is waiting, else behind the waiting answers, so what the device says keeps its order.
    void postInOrder(std::function<void()> report);

    // Answers still to come (silent commands are not among them).
    int pendingCount() const { return m_pending.size(); }
    QTimer* answerTimer() { return &m_timer; }

private:
    void onAnswerDue();
    void deliver(const std::function<void()>& answer);

    QTimer m_timer;
    QQueue<std::function<void()>> m_pending;
    Answer m_answer = Accept;
    int m_delayMs = DefaultDelayMs;
    QString m_failureReason = QStringLiteral("the device refused the request");
    bool m_answerFromWorkerThread = false;
};

} // namespace tovren::Application::sim
