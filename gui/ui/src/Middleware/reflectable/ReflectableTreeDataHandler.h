#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataHandlerInterface.h"

#include <QObject>

class QTreeView;

namespace tovren::Quorvel::reflectable {

// What a record tree shows and writes as data: the name, value and unit columns, the write-back of
// the value column, the check-box toggle, and the header's texts and state lamps.
class ReflectableTreeDataHandler : public QObject, public general::GeneralTreeDataHandlerInterface
{
    Q_OBJECT

public:
    // view: not owned. Its header decides whether header texts are elided here.
    ReflectableTreeDataHandler(QObject* parent, QTreeView* view);
    ~ReflectableTreeDataHandler() override;

    // The state lamps of a root flag word; empty for a tree that shows none.
    static QString stateIconPath(unsigned rootWord);

    QString headerText(general::GeneralDataClass* item, bool toolTip, int section) const override;
    QVariant headerDecoration(general::GeneralDataClass* item, int section) const override;
    int flagWord(general::GeneralDataClass* item) const override;
    void setFlagWord(general::GeneralDataClass* item, int word) override;
    QVariant text(general::GeneralDataClass* item, int column) const override;
    QVariant editData(general::GeneralDataClass* item, int column) const override;
    bool isColumnMarked(general::GeneralDataClass* item, int column) const override;
    bool setData(general::GeneralDataClass* item, const QVariant& value, int column) override;
    bool toggle(general::GeneralDataClass* item, int column) override;
    Qt::ItemFlags itemFlags(general::GeneralDataClass* item, Qt::ItemFlags flags, int column) const override;

private:
    QTreeView* m_pView = nullptr;
};

} // namespace tovren::Quorvel::reflectable
