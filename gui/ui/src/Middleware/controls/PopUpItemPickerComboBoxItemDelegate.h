#pragma once

#include <QItemDelegate>
#include <QPointer>

class QComboBox;

namespace tovren::Quorvel::controls {

// Paints and sizes the rows of an item picker, in its closed field's combo box and in its pop-up
// list alike: separators as lines, restricted rows hidden unless shown on request, restricted and
// disabled rows with their optional substitute text and alignment.
class PopUpItemPickerComboBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool showRestricted READ showRestricted WRITE setShowRestricted)

public:
    PopUpItemPickerComboBoxItemDelegate(QComboBox* combo, bool showRestricted, QObject* parent = nullptr);
    ~PopUpItemPickerComboBoxItemDelegate() override;

    bool showRestricted() const { return m_showRestricted; }
    void setShowRestricted(bool show) { m_showRestricted = show; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStyle* comboStyle() const;
    int frameWidth() const;
    bool isHiddenRestricted(const QModelIndex& index) const;
    void paintSeparator(QPainter* painter, const QStyleOptionViewItem& option) const;
    // The row's text or its substitute, cut to what the row has room for.
    QString displayText(const QStyleOptionViewItem& option, const QModelIndex& index,
                        QStyleOptionViewItem& textOption) const;

    QPointer<QComboBox> m_pCombo;
    bool m_showRestricted = false;
};

} // namespace tovren::Quorvel::controls
