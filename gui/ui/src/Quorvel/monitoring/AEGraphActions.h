#pragma once

#include <QIcon>
#include <QString>

class QAction;
class QWidget;

namespace tovren::Quorvel::monitoring {

// The actions of the AE graph view's soft keys, context menu and keyboard shortcuts, children of
// the view, with their texts; the view connects them to its slots.
class AEGraphActions
{
public:
    explicit AEGraphActions(QWidget* view);

    // Sets every text in the current language; the grid toggle's text follows the grid state and
    // is set by the menu.
    void translate();

    QString gridOnText() const { return m_gridOnText; }
    QString gridOffText() const { return m_gridOffText; }

    QAction* zoomInShortcut = nullptr;
    QAction* zoomOutShortcut = nullptr;
    QAction* gridShortcut = nullptr;
    QAction* grid = nullptr;
    QAction* progressive = nullptr;
    QAction* regressive = nullptr;
    QAction* median = nullptr;
    QAction* minMax = nullptr;
    QAction* original = nullptr;
    QAction* header = nullptr;
    QAction* footer = nullptr;
    QAction* leftTime = nullptr;
    QAction* rightTime = nullptr;
    QAction* quickInfo = nullptr;
    QAction* restart = nullptr;
    QAction* exportData = nullptr;
    QAction* play = nullptr;
    QAction* stop = nullptr;
    QAction* view = nullptr;
    QAction* setup = nullptr;
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* gridToggle = nullptr;
    QAction* back = nullptr;
    QAction* collector = nullptr;
    QAction* queuedData = nullptr;
    QAction* serviceOutput = nullptr;

private:
    QString m_gridOnText;
    QString m_gridOffText;
};

} // namespace tovren::Quorvel::monitoring
