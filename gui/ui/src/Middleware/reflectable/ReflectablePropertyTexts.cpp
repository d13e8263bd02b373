#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <atomic>

namespace tovren::Quorvel::reflectable {

namespace {

// Counts the language changes the application announces: installing or removing a translator sends
// one to the application, loading an installed one posts one. A filter on the application sees
// them before any widget retranslates itself.
class LanguageChangeCounter : public QObject
{
public:
    using QObject::QObject;
    ~LanguageChangeCounter() override;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            s_generation.fetch_add(1, std::memory_order_relaxed);
        return false;
    }

    static std::atomic<quint64> s_generation;
};

std::atomic<quint64> LanguageChangeCounter::s_generation{1};

// Guards the kept texts of every property: the property types are shared by every thread, and
// their texts stay as safe to ask for from any thread as the types are.
QMutex textsMutex;
QPointer<LanguageChangeCounter> counter;
// The application the counter watches; null again once the counter has gone with it, so that a
// reader that finds the current application here needs no lock.
std::atomic<QCoreApplication*> countedApplication{nullptr};

LanguageChangeCounter::~LanguageChangeCounter()
{
    countedApplication.store(nullptr, std::memory_order_release);
}

// The current language's generation, never 0; 0 when no language change could be heard of (no
// application, or the counter could not be installed from this thread yet), so nothing is kept.
// Called with textsMutex held.
quint64 currentGeneration()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return 0;
    if (!counter || countedApplication.load(std::memory_order_relaxed) != application) {
        if (QThread::currentThread() != application->thread())
            return 0;
        counter = new LanguageChangeCounter(application);
        application->installEventFilter(counter);
        countedApplication.store(application, std::memory_order_release);
        // Texts kept under another application are not this one's.
        LanguageChangeCounter::s_generation.fetch_add(1, std::memory_order_relaxed);
    }
    return LanguageChangeCounter::s_generation.load(std::memory_order_relaxed);
}

// The part of text after its first separator, up to the next one; empty without a separator.
QString annotation(const QString& text, QChar opening, QChar closing)
{
    QString part = text.split(opening).value(1).trimmed();
    if (!part.isEmpty())
        part.remove(closing);
    return part;
}

} // namespace

ReflectablePropertyTexts::ReflectablePropertyTexts(const char* className, const char* propertyName)
    : m_className(className)
    , m_propertyName(propertyName)
{
}

QString ReflectablePropertyTexts::translatedName(const char* context) const
{
    return QCoreApplication::translate(context, m_propertyName);
}

quint64 ReflectablePropertyTexts::languageGeneration()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && countedApplication.load(std::memory_order_acquire) == application)
        return LanguageChangeCounter::s_generation.load(std::memory_order_relaxed);
    QMutexLocker lock(&textsMutex);
    return currentGeneration();
}

void ReflectablePropertyTexts::keepNames() const
{
    const quint64 generation = currentGeneration();
    if (generation != 0 && generation == m_generation)
        return;
    // Names are translated in the context of the record class that declares them.
    const QString name = translatedName(m_className);
    const QString beforeUnit = name.section(QLatin1Char('['), 0, 0);
    m_name = beforeUnit.section(QLatin1Char('{'), 0, 0).trimmed();
    m_groupValue = annotation(beforeUnit, QLatin1Char('{'), QLatin1Char('}'));
    m_generation = generation;
}

QString ReflectablePropertyTexts::nameText() const
{
    QMutexLocker lock(&textsMutex);
    keepNames();
    return m_name;
}

QString ReflectablePropertyTexts::groupValueText() const
{
    QMutexLocker lock(&textsMutex);
    keepNames();
    return m_groupValue;
}

QString ReflectablePropertyTexts::unitText(const QByteArray& context) const
{
    QMutexLocker lock(&textsMutex);
    const quint64 generation = currentGeneration();
    if (generation == 0 || generation != m_unitGeneration || context != m_unitContext) {
        m_unit = annotation(translatedName(context.constData()), QLatin1Char('['), QLatin1Char(']'));
        m_unitContext = context;
        m_unitGeneration = generation;
    }
    return m_unit;
}

} // namespace tovren::Quorvel::reflectable
