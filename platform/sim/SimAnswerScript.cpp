#include "platform/sim/SimAnswerScript.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <thread>

namespace tovren::Application::sim {

SimAnswerScript::SimAnswerScript(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SimAnswerScript::onAnswerDue);
}

SimAnswerScript::~SimAnswerScript() = default;

log4cxx::LoggerPtr SimAnswerScript::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.sim.SimAnswerScript");
    return logger;
}

void SimAnswerScript::setDelay(int delayMs)
{
    m_delayMs = qMax(0, delayMs);
}

void SimAnswerScript::post(std::function<bool()> accept, std::function<void()> refuse)
{
    switch (m_answer) {
    case Accept:
        m_pending.enqueue([accept = std::move(accept), refuse] {
            if (!accept() && refuse)
                refuse();
        });
        break;
    case Refuse:
    case Fail:
        m_pending.enqueue(std::move(refuse));
        break;
    case StaySilent:
        QUORVEL_DEBUG(getLogger(), "a command stays unanswered");
        return;
    }
    // Answers queue up behind each other: the next delay starts when the previous answer is out.
    if (!m_timer.isActive())
        m_timer.start(m_delayMs);
}

void SimAnswerScript::postInOrder(std::function<void()> report)
{
    if (m_pending.isEmpty()) {
        deliver(report);
        return;
    }
    m_pending.enqueue(std::move(report));
}

void SimAnswerScript::deliver(const std::function<void()>& answer)
{
    if (!answer)
        return;
    if (!m_answerFromWorkerThread) {
        answer();
        return;
    }
    std::thread worker(answer);
    worker.join();
}

void SimAnswerScript::onAnswerDue()
{
    if (m_pending.isEmpty())
        return;
    const std::function<void()> answer = m_pending.dequeue();
    // The next delay is running before the answer reaches anyone, so a receiver that sends again
    // from its slot queues behind the answers already waiting.
    if (!m_pending.isEmpty())
        m_timer.start(m_delayMs);
    deliver(answer);
}

} // namespace tovren::Application::sim
