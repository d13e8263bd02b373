/*
 * Builds a tool box with one ViewListWidget for each row of s_pages and tells the host when the
 * panel may close. Leaving sets a flag and starts a one-shot timer, which reports only if the flag
 * is still set when it fires; entering the panel or calling done() clears it. Page titles are
 * renewed by index, so the pages must stay in table order.
 */
#include "gui/ui/src/Quorvel/configuration/ViewSelectionWidget.h"

#include "gui/ui/src/Quorvel/configuration/ViewListWidget.h"

#include "ui_ViewSelectionWidget.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>

#include <iterator>

namespace tovren::Quorvel::configuration {

namespace {

struct CataloguePage
{
    const char* title;
    int category;
};

const CataloguePage s_pages[] = {
    {QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewSelectionWidget", "General"), ViewListWidget::CategoryGeneral},
    {QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewSelectionWidget", "Balancing"), ViewListWidget::CategoryBalancing},
    {QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewSelectionWidget", "Monitoring"), ViewListWidget::CategoryMonitoring},
};

} // namespace

ViewSelectionWidget::ViewSelectionWidget(QWidget* parent, GuiController* controller)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::ViewSelectionWidget>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pToolBox->layout()->setSpacing(0);
    // removeItem takes the form's own page out without deleting it, hence the delete below. With
    // it gone the catalogues start at index 0, as retitlePages expects.
    m_pUi->m_pToolBox->removeItem(0);
    delete m_pUi->page;
    m_pUi->page = nullptr;
    for (const CataloguePage& page : s_pages) {
        auto* catalogue = new ViewListWidget(m_pUi->m_pToolBox, page.category, controller);
        catalogue->setViewMode(QListView::ListMode);
        catalogue->setFlow(QListView::TopToBottom);
        catalogue->setSpacing(10);
        catalogue->setIconSize(QSize(500, 70));
        m_pUi->m_pToolBox->addItem(catalogue, tr(page.title));
    }
}

ViewSelectionWidget::~ViewSelectionWidget() = default;

void ViewSelectionWidget::done()
{
    m_leavePending = false;
    emit selectionDone();
}

void ViewSelectionWidget::leaveTriggered()
{
    if (!m_leavePending)
        return;
    // Cleared before the signal, so any other wait still running finds nothing left to report.
    m_leavePending = false;
    emit selectionDone();
}

void ViewSelectionWidget::enterEvent(QEvent* event)
{
    // A wait already running is left alone: it finds the flag cleared, unless the pointer has left
    // again by then.
    m_leavePending = false;
    QWidget::enterEvent(event);
}

void ViewSelectionWidget::leaveEvent(QEvent* event)
{
    m_leavePending = true;
    // Each leave starts a wait of its own. Out at 0 ms, in at 300 and out again at 500: the first
    // wait reports at 800, and the second finds the flag cleared at 1300.
    auto* wait = new QTimer(this);
    wait->setObjectName(QStringLiteral("leaveTimer"));
    wait->setSingleShot(true);
    connect(wait, &QTimer::timeout, this, &ViewSelectionWidget::leaveTriggered);
    connect(wait, &QTimer::timeout, wait, &QObject::deleteLater);
    wait->start(LeaveDelayMs);
    QWidget::leaveEvent(event);
}

void ViewSelectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retitlePages();
    QWidget::changeEvent(event);
}

void ViewSelectionWidget::retitlePages()
{
    for (int index = 0; index < m_pUi->m_pToolBox->count() && index < int(std::size(s_pages)); ++index)
        m_pUi->m_pToolBox->setItemText(index, tr(s_pages[index].title));
}

} // namespace tovren::Quorvel::configuration
