#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataLocation.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct QMetaObject;

namespace tovren::Quorvel::general {

class GeneralDataConnectInterface;
class GeneralMenuButtonDispatchReceiverInterface;

// One row of a parameter tree as the tree model, the delegates and the editors see it: a flag word,
// the soft-key receiver of the editor bound to it, and the questions every kind of row answers. The
// answers here are those of a row with no data behind it.
class GeneralDataClass : public QObject
{
    Q_OBJECT

public:
    // Bits of the flag word. Several bits mean one thing on a data row and another on the root.
    enum Flag : unsigned {
        // On data rows.
        READ_ONLY = 0x1,
        HIDDEN_BY_RULE = 0x2,
        HIDDEN_UNAVAILABLE = 0x4,
        HIDDEN_NO_RECORD = 0x8,
        HIDDEN_MASK = HIDDEN_BY_RULE | HIDDEN_UNAVAILABLE | HIDDEN_NO_RECORD,
        RECORD_HEADER = 0x10,
        EXPANDED = 0x100,
        MODIFIED = 0x1000,
        EXPOSED_VALUE = 0x2000,
        MARKED_VALUE = 0x4000,
        CHANNEL_SETTINGS = 0x10000,
        // Any of these bits makes a header row a channel group.
        CHANNEL_GROUP_MASK = 0xF0000,

        // On the root.
        ROOT_HOLDS_MODIFIED = 0x1,
        ROOT_WAITING_FOR_CONFIRMATION = 0x10,
        ROOT_NOT_CONFIRMED = 0x1000,
        ROOT_WAIT_MASK = ROOT_WAITING_FOR_CONFIRMATION | ROOT_NOT_CONFIRMED,
        ROOT_OWNER_BLOCKED = 0x10000,
        ROOT_IDENTIFICATION = 0x10000000
    };

    // Rows are created without a parent; the tree node that holds a row becomes its parent.
    explicit GeneralDataClass(unsigned flags = 0);
    ~GeneralDataClass() override;

    virtual QObject* dataObject() const;
    virtual int dataIndex() const;
    virtual GeneralDataLocation dataLocation() const;
    // The property that path leads to from this row's property through nested records; each element
    // names a property of the next record by index (an int) or by name.
    virtual GeneralDataLocation resolveDataLocation(const QVariantList& path) const;
    virtual void releaseData();
    virtual const QMetaObject* editorMetaObject() const;
    virtual void setEditorMetaObject(const QMetaObject* metaObject);
    // Editing attributes; an invalid value removes the name.
    virtual QVariant attribute(const QString& name) const;
    virtual void setAttribute(const QString& name, const QVariant& value);
    virtual bool hasAttribute(const QString& name) const;
    virtual void clearAttributes();
    // Fixed attributes describe the value itself and survive refreshes.
    virtual QVariant fixedAttribute(const QString& name) const;
    virtual void setFixedAttribute(const QString& name, const QVariant& value);
    virtual bool hasFixedAttribute(const QString& name) const;
    virtual GeneralDataConnectInterface* linkedObject() const;
    virtual void setLinkedObject(GeneralDataConnectInterface* linkedObject);
    virtual bool isEnumeration() const;
    virtual bool isNumeric() const;
    virtual bool isBoolean() const;
    virtual bool isRecordHeader() const;

    unsigned flags() const { return m_flags; }
    void setFlag(unsigned mask, bool on);
    bool isModified() const { return (m_flags & MODIFIED) != 0; }

    // The receiver of the editor bound to the row; null while no editor holds it.
    GeneralMenuButtonDispatchReceiverInterface* dispatchReceiver() const { return m_pDispatchReceiver; }
    void setDispatchReceiver(GeneralMenuButtonDispatchReceiverInterface* receiver) { m_pDispatchReceiver = receiver; }

private:
    quint32 m_flags = 0;
    GeneralMenuButtonDispatchReceiverInterface* m_pDispatchReceiver = nullptr;
};

} // namespace tovren::Quorvel::general
