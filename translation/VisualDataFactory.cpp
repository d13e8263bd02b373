#include "translation/VisualDataFactory.h"

#include <QResource>

namespace tovren::Quorvel::translation {

VisualDataFactory::VisualDataFactory(QObject* parent)
    : QObject(parent)
{
    m_registered = QResource::registerResource(resourceFileName());
}

VisualDataFactory::~VisualDataFactory()
{
    if (m_registered && QResource::unregisterResource(resourceFileName()))
        m_registered = false;
}

QString VisualDataFactory::resourceFileName()
{
    return QStringLiteral("VisualDataFactory.rcc");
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
