/*
 * Creates the QActions that the AE view's keys, menus and shortcuts share, and gives them their
 * texts. The constructor makes them as children of the view, so they are deleted with it, and
 * leaves their texts empty. translate() fills the texts in and can be run again after a change of
 * language. Enabled and checked states are not kept up to date here; AEGraphMenus sets those it
 * needs while it builds a menu.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphActions.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace tovren::Quorvel::monitoring {

namespace {

// Qt looks a text up by context and source text together. If this string no longer matches the
// context in the translation files, the lookups miss and the source texts appear.
const char* const kContext = "tovren::Quorvel::monitoring::AEGraphWidget";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// With added set, the action also joins the view's own action list; otherwise it only has the view
// as its parent and shows up where a menu adds it.
QAction* make(QWidget* view, bool checkable, bool added, const QString& icon = QString())
{
    auto* action = icon.isEmpty() ? new QAction(view) : new QAction(QIcon(icon), QString(), view);
    action->setCheckable(checkable);
    if (added)
        view->addAction(action);
    return action;
}

QAction* shortcut(QWidget* view, Qt::Key key)
{
    // A shortcut works only for an action that has been added to a widget, so the action is added
    // to the view here.
    QAction* action = make(view, false, true);
    action->setShortcut(QKeySequence(key));
    // Holding the key down triggers the action once instead of repeatedly.
    action->setAutoRepeat(false);
    return action;
}

} // namespace

AEGraphActions::AEGraphActions(QWidget* view)
{
    zoomInShortcut = shortcut(view, Qt::Key_Plus);
    zoomOutShortcut = shortcut(view, Qt::Key_Minus);
    gridShortcut = shortcut(view, Qt::Key_Asterisk);
    grid = make(view, true, true, QStringLiteral(":/monitoring/menu/grid.png"));
    progressive = make(view, true, false);
    regressive = make(view, true, false);
    median = make(view, true, false);
    minMax = make(view, true, false);
    original = make(view, true, false);
    header = make(view, true, true);
    footer = make(view, true, true);
    leftTime = make(view, true, false);
    rightTime = make(view, true, false);
    quickInfo = make(view, true, false);
    restart = make(view, false, true, QStringLiteral(":/monitoring/player/play_off.png"));
    exportData = make(view, false, true);
    play = make(view, false, true, QStringLiteral(":/monitoring/menubar/play.png"));
    stop = make(view, false, true, QStringLiteral(":/monitoring/menubar/stop.png"));
    // The parameter hides the member of the same name, so the member needs this-> throughout the
    // constructor.
    this->view = make(view, false, true);
    setup = make(view, false, true);
    zoomIn = make(view, false, true);
    zoomOut = make(view, false, true);
    gridToggle = make(view, false, true);
    back = make(view, false, true);
    collector = make(view, true, true);
    queuedData = make(view, true, true);
    serviceOutput = make(view, true, true);
    // Named for the soft keys' and the menus' tests: play and stop show a picture, no text.
    const QList<QPair<QAction*, const char*>> names{
        {grid, "gridAction"},         {restart, "restartAction"},     {exportData, "exportAction"},
        {play, "playAction"},         {stop, "stopAction"},           {this->view, "viewAction"},
        {setup, "setupAction"},       {zoomIn, "zoomInAction"},       {zoomOut, "zoomOutAction"},
        {gridToggle, "gridToggleAction"}, {back, "backAction"}};
    for (const auto& entry : names)
        entry.first->setObjectName(QLatin1String(entry.second));
    // This is a copy of the view's font at construction, so a later font change in the view does
    // not reach this action through it.
    QFont bold = view->font();
    bold.setWeight(75);
    serviceOutput->setFont(bold);
}

void AEGraphActions::translate()
{
    using Graph = data::DataDisplayGraphWidget;
    // The format is translated once and filled twice, so a translation has to keep the %1 or the
    // two entries lose their symbols.
    const QString timeFormat = tr("Time %1");
    leftTime->setText(timeFormat.arg(QStringLiteral("T") + Graph::graphSymbol(0)));
    rightTime->setText(timeFormat.arg(QStringLiteral("T") + Graph::graphSymbol(1) + Graph::graphSymbol(0)));
    grid->setText(tr("Show Grid"));
    progressive->setText(tr("Progressive"));
    regressive->setText(tr("Regressive"));
    median->setText(tr("Median"));
    minMax->setText(tr("MinMax"));
    original->setText(tr("Original"));
    header->setText(tr("Header"));
    footer->setText(tr("Footer"));
    restart->setText(tr("Restart"));
    exportData->setText(tr("Export Data"));
    quickInfo->setText(tr("Quick Info"));
    view->setText(tr("View"));
    setup->setText(tr("AE Setup"));
    zoomIn->setText(tr("Zoom In"));
    zoomOut->setText(tr("Zoom Out"));
    back->setText(tr("Back"));
    collector->setText(tr("Use Collector Thread"));
    queuedData->setText(tr("Use Queued Data"));
    serviceOutput->setText(tr("Network Monitoring"));
    // Both texts are kept because the toggle shows one of them at a time.
    // AEGraphMenus::setViewMenu() picks it, so a new language reaches the key when that menu is
    // next set.
    m_gridOnText = tr("Grid ON");
    m_gridOffText = tr("Grid OFF");
}

} // namespace tovren::Quorvel::monitoring
