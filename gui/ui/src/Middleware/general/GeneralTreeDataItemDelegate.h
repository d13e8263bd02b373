#pragma once

#include <QEvent>
#include <QStyledItemDelegate>

namespace tovren::Quorvel::general {

class GeneralItemDelegateStyleInterface;
class GeneralTreeDataItemEditorCreatorInterface;
class GeneralTreeDataModel;

// The item delegate of the record trees. Editors come from an editor creator, items are painted and
// measured by the view through its style interface, and an editor commits and closes on Enter,
// Return and focus loss, except while the focus is in the editor's own pop-up list.
class GeneralTreeDataItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // model and styleInterface: not owned; without a style interface the items look as Qt draws them.
    GeneralTreeDataItemDelegate(GeneralTreeDataModel* model, QObject* parent,
                                GeneralItemDelegateStyleInterface* styleInterface);
    ~GeneralTreeDataItemDelegate() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // creator: owned by whoever is its QObject parent.
    virtual void setEditorCreator(GeneralTreeDataItemEditorCreatorInterface* creator);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // Registered by the first delegate: the event that makes a delegate commit and close the editor
    // that receives it. The editors are told it, so they can accept their value themselves.
    static QEvent::Type s_okEventType;

    GeneralTreeDataModel* m_pModel = nullptr;
    GeneralTreeDataItemEditorCreatorInterface* m_pEditorCreator = nullptr;
    GeneralItemDelegateStyleInterface* m_pStyleInterface = nullptr;
};

} // namespace tovren::Quorvel::general
