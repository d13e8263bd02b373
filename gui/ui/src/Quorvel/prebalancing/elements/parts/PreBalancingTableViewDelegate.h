#pragma once

#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"

#include <QList>
#include <QModelIndex>
#include <QStyledItemDelegate>

namespace tovren::Quorvel::general {
class GeneralMenuButtonDispatchReceiverInterface;
}

namespace tovren::Quorvel::prebalancing::element::delegate {

// Draws a cell of the pre-balancing list tables in one of four looks (standard, modified, disabled,
// read-only), each taken from the style of a hidden view the list view owns, reports the hover to
// the view and turns the keys of an open editor into requests to leave the cell. The subclasses
// add the value type: its display text and its in-place editor.
class PreBalancingTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)

public:
    explicit PreBalancingTableViewDelegate(QObject* parent = nullptr);
    ~PreBalancingTableViewDelegate() override;

    QString unit() const { return m_unit; }
    void setUnit(const QString& unit);

    // The widgets whose styles draw the four looks; not owned. Without them the application style
    // draws every look.
    void setStyleViews(QWidget* standard, QWidget* modified, QWidget* disabled, QWidget* readonly);

    // The cells last painted with the modified look and as hovered. The view repaints and empties
    // them when it drops its modified state and when the mouse leaves it.
    QList<QModelIndex>& modifiedIndexes() { return m_modifiedIndexes; }
    QList<QModelIndex>& hoveredIndexes() { return m_hoveredIndexes; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void needHover(QModelIndex index, QRect rectItem, bool& hover);
    void wantLeaveUpDown(bool down, bool fromKey);
    void wantLeaveEnter();
    void unitChanged();

public slots:
    void onEditorMenuButtonUpDown(bool down);
    // Return or Enter, alone or from the keypad and not repeated, hands the focus back to the view.
    virtual void onEditorKeyPressed(int key, int mod, bool rep, bool& accept);

protected:
    // The text with the unit behind it when there is one; an empty text stays empty.
    QString withUnit(const QString& text) const;

    // False for a read-only cell, which gets no editor.
    static bool mayEdit(const QStyleOptionViewItem& option, const QModelIndex& index);
    // The cell editors start with the stored value of their cell, red while they differ from it.
    template <class Editor>
    Editor* newEditor(QWidget* parent, const QModelIndex& index) const;
    // While the pre-balancing dispatcher exists, the soft keys go to the editor, and its leave
    // requests come here.
    void registerEditor(QObject* editor, general::GeneralMenuButtonDispatchReceiverInterface* receiver) const;

private:
    // The editor's text background while its value differs from the stored one, and otherwise.
    static QString modifiedBackground();
    static QString regularBackground();
    QWidget* styleWidget(bool enabled, bool modified, bool readonly) const;

    QString m_unit;
    QWidget* m_pStandardView = nullptr;
    QWidget* m_pModifiedView = nullptr;
    QWidget* m_pDisabledView = nullptr;
    QWidget* m_pReadonlyView = nullptr;
    // Painting is const, yet keeps these in step.
    mutable QList<QModelIndex> m_modifiedIndexes;
    mutable QList<QModelIndex> m_hoveredIndexes;
};

template <class Editor>
Editor* PreBalancingTableViewDelegate::newEditor(QWidget* parent, const QModelIndex& index) const
{
    const QVariant origData = index.data(models::OrigDataRole);
    auto* editor = new Editor(parent, true, modifiedBackground(), regularBackground());
    if (editor->origData() != origData) {
        editor->setOrigData(origData);
    }
    return editor;
}

} // namespace tovren::Quorvel::prebalancing::element::delegate
