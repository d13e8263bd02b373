#pragma once

#include <QListView>
#include <QModelIndexList>

namespace tovren::Quorvel::controls {

// The list of an item picker's pop-up. Its moves skip the rows that cannot be chosen; with keyRotate
// the up and down moves wrap around the choosable rows, which is what the soft keys rely on.
class ItemPickerPopUpListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(bool keyRotate READ keyRotate WRITE setKeyRotate)
    Q_PROPERTY(int selectableCount READ selectableCount)

public:
    explicit ItemPickerPopUpListView(QWidget* parent = nullptr);
    ~ItemPickerPopUpListView() override;

    bool keyRotate() const { return m_keyRotate; }
    void setKeyRotate(bool rotate) { m_keyRotate = rotate; }
    int selectableCount() const { return selectableIndexes().size(); }
    // The choosable rows (column 0) in row order.
    QModelIndexList selectableIndexes() const;

signals:
    void crementableDataSet(bool atMin, bool atMax);

public slots:
    // Whether the up and down keys can move, and whether the current row is at either end.
    void requestCrementableData(bool& isCrementable, bool& atMin, bool& atMax);
    void reportCurrentMenuState();

protected:
    bool event(QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    QStyleOptionViewItem viewOptions() const override;

private:
    bool m_keyRotate = true;
};

} // namespace tovren::Quorvel::controls
