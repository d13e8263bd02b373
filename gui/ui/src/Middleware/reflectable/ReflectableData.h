#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableRowTexts.h"

#include <QHash>
#include <QPointer>

namespace tovren::Quorvel::reflectable {

// The row of one property of a record or of a nested record: the property as (record, index), the
// editing attributes the populator and the rules give it, the fixed attributes that describe the
// value, and the editor chosen for it and bound to it.
class ReflectableData : public general::GeneralDataClass
{
    Q_OBJECT

public:
    enum EnumAccessFlags { UNAVAILABLE = 0, VISIBLE = 1, GRAYED = 2, SELECTABLE = 4, CHANGABLE = 8 };
    Q_FLAG(EnumAccessFlags)

    ReflectableData(QObject* record, int propertyIndex, unsigned flags);

    // (null, -1) once released or once the record is gone, even before objectDestroyed has run.
    QObject* dataObject() const override;
    int dataIndex() const override;
    general::GeneralDataLocation dataLocation() const override;
    general::GeneralDataLocation resolveDataLocation(const QVariantList& path) const override;
    void releaseData() override;
    const QMetaObject* editorMetaObject() const override { return m_pEditorMetaObject; }
    void setEditorMetaObject(const QMetaObject* metaObject) override { m_pEditorMetaObject = metaObject; }
    QVariant attribute(const QString& name) const override { return m_attributes.value(name); }
    void setAttribute(const QString& name, const QVariant& value) override;
    bool hasAttribute(const QString& name) const override { return m_attributes.contains(name); }
    void clearAttributes() override;
    QVariant fixedAttribute(const QString& name) const override { return m_fixedAttributes.value(name); }
    void setFixedAttribute(const QString& name, const QVariant& value) override;
    bool hasFixedAttribute(const QString& name) const override { return m_fixedAttributes.contains(name); }
    general::GeneralDataConnectInterface* linkedObject() const override { return m_pLinkedObject; }
    void setLinkedObject(general::GeneralDataConnectInterface* linkedObject) override
    {
        m_pLinkedObject = linkedObject;
    }
    // Enumerations are told by the meta-property alone: a registered enum reports its own type.
    bool isEnumeration() const override;
    // int (enums included), unsigned int, double or "WORD".
    bool isNumeric() const override;
    bool isBoolean() const override;
    bool isRecordHeader() const override { return (flags() & RECORD_HEADER) != 0; }

    // Binds the row to another property. The caller connects the new record's destroyed(QObject*).
    void setDataObject(QObject* record, int propertyIndex);

    // The texts the row's tree shows, kept until something they are made of changes.
    ReflectableRowTexts& shownTexts() const { return m_shownTexts; }

public slots:
    // The record's death releases the row and its editing attributes; the fixed ones stay.
    void objectDestroyed(QObject* object);

private:
    // The raw pointer tells the dying record apart (a guard is already null when destroyed() is
    // emitted); the guard keeps the row from handing out a dead record nobody told it about.
    QObject* m_pRecord = nullptr;
    QPointer<QObject> m_recordGuard;
    int m_propertyIndex = -1;
    QHash<QString, QVariant> m_attributes;
    QHash<QString, QVariant> m_fixedAttributes;
    const QMetaObject* m_pEditorMetaObject = nullptr;
    general::GeneralDataConnectInterface* m_pLinkedObject = nullptr;
    mutable ReflectableRowTexts m_shownTexts;
};

} // namespace tovren::Quorvel::reflectable
