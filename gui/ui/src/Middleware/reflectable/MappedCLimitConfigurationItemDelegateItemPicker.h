#pragma once

#include "gui/ui/src/Middleware/general/GeneralReflectableItemDelegateItemPicker.h"

namespace tovren::Quorvel::reflectable {

// The picker of a monitoring set's limit configurations: it offers the limits that are not
// available yet, and says "no more limits available" in its open list when none is left.
class MappedCLimitConfigurationItemDelegateItemPicker : public general::GeneralReflectableItemDelegateItemPicker
{
    Q_OBJECT
    Q_PROPERTY(QString restrictedName READ restrictedName WRITE setRestrictedName)
    Q_PROPERTY(QString restrictedPopupName READ restrictedName WRITE setRestrictedName)
    Q_PROPERTY(int restrictedIndex READ restrictedIndex)

public:
    explicit MappedCLimitConfigurationItemDelegateItemPicker(QWidget* parent = nullptr);
    ~MappedCLimitConfigurationItemDelegateItemPicker() override;

    QString restrictedName() const { return m_restrictedName; }
    void setRestrictedName(const QString& name) { m_restrictedName = name; }
    int restrictedIndex() const { return m_restrictedIndex; }

    // value holds the limit configuration record; the rows follow at the next value load.
    void setLimitConfiguration(const QVariant& value);

protected:
    void containerCreated() override;

private:
    QString m_restrictedName;
    int m_restrictedIndex = -1;
};

} // namespace tovren::Quorvel::reflectable
