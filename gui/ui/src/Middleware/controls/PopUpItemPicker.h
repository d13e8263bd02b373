#pragma once

#include "gui/ui/src/Middleware/controls/PopUpItemPickerSession.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"

#include <QFrame>
#include <QIcon>
#include <QModelIndex>
#include <QPixmap>
#include <QVariant>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QStyleOptionComboBox;
class QStylePainter;

namespace tovren::Quorvel::controls {

class ItemPickerPopUpWidget;
class PopUpItemPickerStyleComboBox;

// The library's combo-box-like chooser. Closed it is a small field with the current row's text;
// opened it lays its list over the whole page (ItemPickerPopUpWidget on its container) and lends the
// list the soft-key bar until the list closes. Rows carry a kind ("separator", "restricted",
// "disabled") that keeps the operator from choosing them.
class PopUpItemPicker : public QFrame, public general::GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame)
    Q_PROPERTY(bool editable READ isEditable)
    Q_PROPERTY(bool hasIcons READ hasIcons WRITE setHasIcons)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int modelColumn READ modelColumn)
    Q_PROPERTY(QString currentText READ currentText)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int maxCount READ maxCount)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int maxVisibleItems READ maxVisibleItems WRITE setMaxVisibleItems)
    Q_PROPERTY(double rowHeightMultiplicator READ rowHeightMultiplicator WRITE setRowHeightMultiplicator NOTIFY
                   rowHeightMultiplicatorChanged)
    Q_PROPERTY(bool drawCentered READ drawCentered WRITE setDrawCentered)

public:
    explicit PopUpItemPicker(QWidget* parent = nullptr);
    ~PopUpItemPicker() override;

    // Row kinds (PopUpItemPickerRowKinds keeps them); they act only on rows of a QStandardItemModel.
    static void markSeparator(const QModelIndex& index);
    static void markRestricted(const QModelIndex& index);
    static void markDisabled(const QModelIndex& index, bool disabled);
    static bool isSeparator(const QModelIndex& index);
    static bool isRestricted(const QModelIndex& index);
    static bool isDisabled(const QModelIndex& index);
    // None of the three kinds; an invalid index has no kind and so counts as selectable.
    static bool isSelectable(const QModelIndex& index);

    bool hasFrame() const { return lineWidth() > 0; }
    void setFrame(bool frame) { setLineWidth(frame ? 1 : 0); }
    bool isEditable() const { return false; }
    bool hasIcons() const { return m_hasIcons; }
    void setHasIcons(bool hasIcons) { m_hasIcons = hasIcons; }
    int count() const;
    int modelColumn() const { return m_modelColumn; }
    QString currentText() const;
    int currentIndex() const { return m_current.row(); }
    int maxCount() const { return m_maxCount; }
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    int maxVisibleItems() const { return m_maxVisibleItems; }
    void setMaxVisibleItems(int count) { m_maxVisibleItems = count; }
    double rowHeightMultiplicator() const { return m_rowHeightMultiplicator; }
    void setRowHeightMultiplicator(double factor);
    bool drawCentered() const { return m_drawCentered; }
    void setDrawCentered(bool centered);

    QAbstractItemModel* model() const { return m_pModel; }
    void insertItem(int index, const QIcon& icon, const QString& text, const QVariant& userData = QVariant());
    void insertSeparator(int index);
    void setItemText(int row, const QString& text);
    void setItemIcon(int row, const QIcon& icon);
    QVariant itemData(int row, int role = Qt::UserRole) const;
    void setItemData(int row, const QVariant& value, int role = Qt::UserRole);
    int findData(const QVariant& value, int role = Qt::UserRole,
                 Qt::MatchFlags flags = Qt::MatchExactly | Qt::MatchCaseSensitive) const;
    // Whether a row holds the value as its user data; disabled then tells whether that row is disabled.
    bool findValue(int value, bool& disabled) const;
    bool setValueDisabled(int value, bool disabled);
    QAbstractItemDelegate* itemDelegate() const;
    void setShowRestricted(bool show);
    void setPopupTitle(const QString& title);
    QString popupTitle() const { return m_title; }
    // Whether the list is open over the page (its container installed).
    bool isOpen() const { return m_session.isOpen(); }
    // The list while it exists, else null.
    ItemPickerPopUpWidget* popupWidget() const;

    Q_INVOKABLE bool isEditorPoppedWidget(QWidget* widget) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // general::GeneralMenuButtonDispatchReceiverInterface: the closed picker takes no dispatched keys.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_PICKER; }
    const char* menuButtonUpDownSignal() override;

signals:
    void activated(int row);
    void activated(const QString& text);
    void highlighted(int row);
    void highlighted(const QString& text);
    void currentIndexChanged(int row);
    void currentIndexChanged(const QString& text);
    void currentIndexChanged(const QVariant& userData);
    void currentIndexKept(int row);
    void currentIndexKept(const QString& text);
    void currentIndexKept(const QVariant& userData);
    void rowHeightMultiplicatorChanged();
    void menuButtonUpDown(bool down);
    void startingUserInput();
    void popupOpened();
    void popupClickOpened(QMouseEvent* event);
    void popupClosed();

public slots:
    void clear();
    void setCurrentIndex(int row);
    virtual void showPopup();
    virtual void showPopupPopped(bool doubleClickOpened);
    void showPopupPopped() { showPopupPopped(false); }
    virtual void hidePopup();

protected:
    virtual QModelIndex firstSelectableIndex(const QModelIndex& from);
    // Called after each new pop-up was made, before it is prepared.
    virtual void containerCreated() {}
    // Whether a list without a row to count still opens.
    virtual bool acceptsEmptyPopup() { return false; }
    virtual void drawPicker(QStylePainter* painter, QStyleOptionComboBox* option);

    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // A list with at most one counted row opens without its OK button.
    bool m_hideOkForSingleRow = true;
    // The arrow, page and Home/End keys step the closed picker.
    bool m_keyNavigation = true;

private slots:
    void itemSelected(const QModelIndex& index);
    void itemHighLighted(const QModelIndex& index);
    void resetControl();
    void openContainer(QMouseEvent* event);
    void closeContainer(bool gainFocus);
    void onPageLeft();
    void onPopupDestroyed();

private:
    QModelIndex modelIndex(int row) const;
    QVariant currentData(int role) const;
    QIcon currentIcon() const;
    QFont scaledFont() const;
    int textAlignment() const;
    void makeCurrent(QModelIndex index);
    // The nearest row with the enabled flag from row in the direction step; -1 when none.
    int enabledRowFrom(int row, int step) const;
    void stepTo(int row, bool userInput);
    // The list of this opening, made once and connected to the picker's slots.
    ItemPickerPopUpWidget* createContainer();
    void showContainer();
    void releaseContainer();

    bool m_hasIcons = false;
    bool m_drawCentered = false;
    QAbstractItemModel* m_pModel = nullptr;
    int m_maxCount = 2147483646;
    int m_modelColumn = 0;
    int m_maxVisibleItems = 10;
    QModelIndex m_current;
    PopUpItemPickerStyleComboBox* m_pStyleComboBox = nullptr;
    QPixmap m_indicator;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_focused = false;
    bool m_popped = false;
    QString m_title;
    double m_rowHeightMultiplicator = 1.0;
    // The list, the page it lies over and the bar it borrowed, while the list exists.
    PopUpItemPickerSession m_session{*this};
};

} // namespace tovren::Quorvel::controls
