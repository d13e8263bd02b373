#pragma once

#include <QStringList>
#include <QTabWidget>

class QMouseEvent;

namespace tovren::Quorvel::controls {

class ItemViewTabBar;

// The tab widget of the settings views: its owner may refuse a tab change that a click asks for,
// a press on the focused tab bar hands the focus to the current page, and the column widths of all
// tree pages travel as one string list.
class ItemViewTabWidget : public QTabWidget
{
    Q_OBJECT
    // One entry per page that is a QFrame, in tab order: the page's "columnWidths", whose format the
    // page defines.
    Q_PROPERTY(QStringList treeColumnWidths READ treeColumnWidths WRITE setTreeColumnWidths DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit ItemViewTabWidget(QWidget* parent = nullptr);
    ~ItemViewTabWidget() override;

    void setTabBarDrawBase(bool drawBase);

    // The receiver's member must take (int, int, bool&) and run during the emission, since it
    // answers through the reference.
    bool connectClickSelectSeized(QObject* receiver, const char* member);
    bool disconnectClickSelectSeized();

    QStringList treeColumnWidths() const;
    // Missing entries clear the remaining pages' widths; extra entries are not used.
    void setTreeColumnWidths(const QStringList& widths);

private slots:
    void focusDeadMousePress(QMouseEvent* ev);

private:
    void setupForm();
    ItemViewTabBar* itemViewTabBar() const;
};

} // namespace tovren::Quorvel::controls
