#pragma once

#include "translation/DataLabelValues.h"

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace tovren::Quorvel::translation {

// Makes the external resource file of the data-label table available while the controller lives and
// serves the table, from that file when it is there, else from the copy compiled into the library.
class VisualDataFactory : public QObject
{
    Q_OBJECT

public:
    // The external resource file is looked up in the application's root folder, once; without a root
    // folder there is none.
    explicit VisualDataFactory(const QString& applicationRootDir, QObject* parent = nullptr);
    ~VisualDataFactory() override;

    // The name of the external resource file in the root folder.
    static QString resourceFileName();

    bool isResourceRegistered() const { return m_registered; }

    // Loaded on first use; a failed load is tried again at the next call.
    DataLabelValues* dataLabelValues();
    // After a change of language or root folder.
    bool reloadDataLabelValues();

    static log4cxx::LoggerPtr getLogger();

private:
    bool registerResourceFile(const QString& path);
    const uchar* bundleData() const { return reinterpret_cast<const uchar*>(m_bundle.constData()); }

    DataLabelValues m_dataLabelValues;
    bool m_registered = false;
    // The checked bytes of the resource file: the toolkit reads them in place while they are registered.
    QByteArray m_bundle;
};

} // namespace tovren::Quorvel::translation
