#pragma once

#include <log4cxx/logger.h>

#include <QObject>
#include <QQueue>
#include <QTimer>

#include <functional>

namespace tovren::Application::sim {

// How a simulated device answers the commands the library sends it: after a delay, one answer per
// command in the order they came, each either taking the command, refusing it (the device reports
// its unchanged record) or never coming. The decision is taken when the command arrives, so a test
// can script each command on its own.
//
// The delay runs on answerTimer(); tests end it with TimerProbe::fire instead of waiting.
class SimAnswerScript : public QObject
{
    Q_OBJECT

public:
    enum Answer { Accept, Refuse, StaySilent };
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

    // Takes one command: `accept` or `refuse` runs when its answer is due, as scripted now. An
    // `accept` that answers false found the command impossible (a set the device lacks): the
    // refusal answers instead.
    void post(std::function<bool()> accept, std::function<void()> refuse);

    // Answers still to come (silent commands are not among them).
    int pendingCount() const { return m_pending.size(); }
    QTimer* answerTimer() { return &m_timer; }

private:
    void onAnswerDue();

    QTimer m_timer;
    QQueue<std::function<void()>> m_pending;
    Answer m_answer = Accept;
    int m_delayMs = DefaultDelayMs;
};

} // namespace tovren::Application::sim
