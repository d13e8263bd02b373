#pragma once

#include "translation/DataLabelValues.h"

#include <QObject>

namespace tovren::Quorvel::translation {

// Makes the external resource file of the data-label table available while the controller lives and
// serves the table, from that file when it is there, else from the copy compiled into the library.
class VisualDataFactory : public QObject
{
    Q_OBJECT

public:
    explicit VisualDataFactory(QObject* parent = nullptr);
    ~VisualDataFactory() override;

    // The external resource file, looked up in the process's current folder.
    static QString resourceFileName();

    bool isResourceRegistered() const { return m_registered; }

    // Loaded on first use; a failed load is tried again at the next call.
    DataLabelValues* dataLabelValues();
    // After a change of language or root folder.
    bool reloadDataLabelValues();

private:
    DataLabelValues m_dataLabelValues;
    bool m_registered = false;
};

} // namespace tovren::Quorvel::translation
