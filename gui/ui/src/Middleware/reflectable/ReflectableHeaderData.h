#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"

#include <QPointer>

namespace tovren::Quorvel::reflectable {

// The root row of one record tree: it stands for the whole record, and its flag word carries the
// record-wide state (waiting for a save, save not confirmed, identification tree).
class ReflectableHeaderData : public general::GeneralDataClass
{
    Q_OBJECT

public:
    explicit ReflectableHeaderData(QObject* record);

    // Null once the record is gone, even before objectDestroyed has run.
    QObject* dataObject() const override;

public slots:
    void objectDestroyed(QObject* object);

private:
    // The raw pointer tells the dying record apart (a guard is already null when destroyed() is
    // emitted); the guard keeps the row from handing out a dead record nobody told it about.
    QObject* m_pRecord = nullptr;
    QPointer<QObject> m_recordGuard;
};

} // namespace tovren::Quorvel::reflectable
