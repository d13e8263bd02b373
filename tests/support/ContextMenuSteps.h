#pragma once

#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace tovren::test {

// Each entry as "text|on|data" or "text|off|data", with "|checked" or "|unchecked" after a checkable
// one; separators as "-".
QStringList describeEntries(const QMenu& menu);

// The first entry with that action code; null when there is none.
QAction* entryWithData(const QMenu& menu, int data);

// Sends the view a context-menu request as a right click at (5, 5) does.
void openContextMenu(QWidget* view);

// Opens the view's context menu through the library's menu run and chooses the entry with that action
// code when it is enabled (none otherwise, as the operator cannot choose a greyed entry); the
// entries as describeEntries gives them.
QStringList chooseFromContextMenu(QWidget* view, int data);

} // namespace tovren::test
