#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateItemPicker.h"
#include "platform/common_messages/ReflectableEnumSequence.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

namespace tovren::Quorvel::general {

// The picker of an enumerated value: its rows come from the field's ordered (key, value) sequence,
// with keys left out, separators, names by value or translated keys, and restricted values. The
// rows are made once, at the first value load or by setEnumData; writing the properties alone
// changes no row.
class GeneralEnumItemDelegateItemPicker : public GeneralItemDelegateItemPicker
{
    Q_OBJECT
    Q_PROPERTY(QByteArray translationContext READ translationContext WRITE setTranslationContext)
    Q_PROPERTY(QStringList invalidList READ invalidList WRITE setInvalidList)
    Q_PROPERTY(QStringList indexedNames READ indexedNames WRITE setIndexedNames)
    Q_PROPERTY(common_messages::ReflectableEnumSequence enumSequence READ enumSequence WRITE setEnumSequence)
    Q_PROPERTY(QVariantList restrictedList READ restrictedList WRITE setRestrictedList)

public:
    explicit GeneralEnumItemDelegateItemPicker(QWidget* parent = nullptr);
    ~GeneralEnumItemDelegateItemPicker() override;

    QByteArray translationContext() const { return m_translationContext; }
    void setTranslationContext(const QByteArray& context) { m_translationContext = context; }
    QStringList invalidList() const { return m_invalidList; }
    void setInvalidList(const QStringList& keys) { m_invalidList = keys; }
    QStringList indexedNames() const { return m_indexedNames; }
    void setIndexedNames(const QStringList& names) { m_indexedNames = names; }
    common_messages::ReflectableEnumSequence enumSequence() const { return m_enumSequence; }
    void setEnumSequence(const common_messages::ReflectableEnumSequence& sequence) { m_enumSequence = sequence; }
    QVariantList restrictedList() const { return m_restrictedList; }
    void setRestrictedList(const QVariantList& values) { m_restrictedList = values; }

    // Removes the rows and the three lists and takes the sequence; the rows follow at the next load.
    void clearEnumData(const common_messages::ReflectableEnumSequence& sequence);
    // Takes the sequence and the lists and makes the rows at once.
    void setEnumData(const common_messages::ReflectableEnumSequence& sequence, const QStringList& invalidList,
                     const QVariantList& restrictedList, const QStringList& indexedNames);

    // Texts the rows again in the current language; nothing before the rows were made.
    virtual void retranslateEntries();

    // Values at or below this mark a separator in a sequence.
    static constexpr int separatorValueLimit = -2147483640;

signals:
    void createdPopupWidget();
    void lostFocus();

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void containerCreated() override;
    bool acceptsEmptyPopup() override;

    bool isBuilt() const { return m_built; }

private slots:
    void beforeSettingUserValue();

private:
    void buildRows();
    QString entryText(const QString& key, int value) const;

    bool m_built = false;
    QByteArray m_translationContext;
    QStringList m_invalidList;
    QStringList m_indexedNames;
    common_messages::ReflectableEnumSequence m_enumSequence;
    QVariantList m_restrictedList;
};

} // namespace tovren::Quorvel::general
