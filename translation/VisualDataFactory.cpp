#include "translation/VisualDataFactory.h"

#include "platform/log/Log4CxxPrintWrapper.h"
#include "translation/ResourceBundleCheck.h"

#include <QDir>
#include <QFile>
#include <QResource>

namespace tovren::Quorvel::translation {

VisualDataFactory::VisualDataFactory(const QString& applicationRootDir, QObject* parent)
    : QObject(parent)
{
    // Never the bare file name: the toolkit would resolve it against whatever folder the program
    // was started in.
    if (!applicationRootDir.isEmpty())
        m_registered = registerResourceFile(QDir(applicationRootDir).filePath(resourceFileName()));
}

VisualDataFactory::~VisualDataFactory()
{
    if (m_registered && QResource::unregisterResource(bundleData()))
        m_registered = false;
    // A resource object the toolkit still holds keeps reading the bundle after it is unregistered,
    // until that object goes: then the bytes are left to the process on purpose.
    if (m_registered)
        static_cast<void>(new QByteArray(m_bundle));
}

QString VisualDataFactory::resourceFileName()
{
    return QStringLiteral("VisualDataFactory.rcc");
}

log4cxx::LoggerPtr VisualDataFactory::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.translation.VisualDataFactory");
    return logger;
}

bool VisualDataFactory::registerResourceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read once and registered from memory: the toolkit reads the very bytes that were checked.
    m_bundle = file.readAll();
    file.close();

    const char* problem = nullptr;
    if (!ResourceBundleCheck::isWellFormed(m_bundle, &problem)) {
        QUORVEL_WARN(getLogger(), "resource file \"%s\" refused: %s; the built-in data-label table is used",
                     qPrintable(path), problem);
        m_bundle.clear();
        return false;
    }
    if (!QResource::registerResource(bundleData())) {
        m_bundle.clear();
        return false;
    }
    return true;
}

DataLabelValues* VisualDataFactory::dataLabelValues()
{
    if (!m_dataLabelValues.isLoaded()) {
        if (m_registered)
            m_dataLabelValues.loadFromResource();
        else
            m_dataLabelValues.loadFromStaticResource();
    }
    return &m_dataLabelValues;
}

bool VisualDataFactory::reloadDataLabelValues()
{
    if (m_dataLabelValues.isLoaded())
        return m_dataLabelValues.reparse();
    return m_dataLabelValues.loadFromResource();
}

} // namespace tovren::Quorvel::translation
