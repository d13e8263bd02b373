#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QMutex>
#include <QWidget>

namespace tovren::test {

// A settings view in miniature that hosts record trees: it answers the owner questions with what
// the test sets, carries every signal a hosted view connects to, for the test to emit, and records
// the views that announced data to send.
class TreeViewOwner : public QWidget, public Quorvel::general::GeneralItemViewOwnerInterface
{
    Q_OBJECT

public:
    explicit TreeViewOwner(QWidget* parent = nullptr) : QWidget(parent) {}

    bool active = true;
    bool edible = true;
    bool switchable = true;
    bool blocked = false;
    // Without a mutex nothing is locked.
    bool hasMutex = true;
    QMutex mutex;
    QList<QWidget*> sentWidgets;

    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return hasMutex ? const_cast<QMutex*>(&mutex) : nullptr; }
    bool isActive() const override { return active; }
    bool isEdible() const override { return edible; }
    bool isSwitchable() const override { return switchable; }
    bool isBlocked() const override { return blocked; }

public slots:
    void sendWidgetData(QWidget* widget) { sentWidgets.append(widget); }

signals:
    void moduleStateChangeReceived(bool enterIdle);
    void accessLevelVisibilityChanged();
    void updateViewData(bool force);
    void commitViewData();
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuSelectChanged(bool active);
    void editCanceled();
};

} // namespace tovren::test
