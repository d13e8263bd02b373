#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/GuiController.h"
#include "core/PageStore.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/PageCopyToDialog.h"
#include "gui/ui/src/Quorvel/PageSelectDialog.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "gui/ui/src/Quorvel/settings/PageNameDialog.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "translation/PageNameTranslation.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QIcon>
#include <QKeySequence>
#include <QRubberBand>
#include <QStringList>

// The page's own context menu on free page area and the page commands behind it: the background
// picture, the page name, switching to and copying to another page.
namespace tovren::Quorvel {

namespace {

// The pages the switch sub-menu lists by number; the others are reached through the page dialog.
constexpr int listedPages = 9;

QKeySequence pageShortcut(int page)
{
    return QKeySequence(Qt::CTRL + (Qt::Key_0 + page));
}

} // namespace

bool OXMAWidget::mayRunPageCommand(privileges::Privilege privilege, const char* command) const
{
    if (m_pGuiController && m_pGuiController->can(privilege))
        return true;
    QUORVEL_DEBUG(getLogger(), "%s refused: privilege %d is not granted", command, int(privilege));
    return false;
}

void OXMAWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_pGuiController) {
        QUORVEL_WARN(getLogger(), "gui controller is missing");
        return;
    }
    const translation::PageNameTranslation names(m_pGuiController);
    menu::DMenu menu(this);

    // Built at the level held now; each command asks again when it runs.
    QAction* background = menu.addAction(QIcon(QStringLiteral(":/Menu/window_picture.png")),
                                         tr("current background ..."), this, &OXMAWidget::setCurrentBackground);
    background->setEnabled(m_pGuiController->can(privileges::EditAppearance));
    QAction* name = menu.addAction(QIcon(QStringLiteral(":/Menu/window_name.png")), tr("page name ..."), this,
                                   &OXMAWidget::setPageName);
    name->setEnabled(m_pGuiController->can(privileges::RenamePage));
    menu.addSeparator();

    menu::DMenu* pages = menu.addMenu(QIcon(QStringLiteral(":/Menu/window_switch.png")), tr("switch current page"));
    QAction* choose = pages->addAction(QIcon(QStringLiteral(":/Menu/window_edit.png")), tr("choose page ..."), this,
                                       [this] { switchCurrentPageTo(0); });
    // The page's own Ctrl+0 to Ctrl+9, shown beside the entries; pressed while the menu is open they
    // choose the same page.
    choose->setShortcut(pageShortcut(0));
    pages->addSeparator();
    for (int page = 1; page <= listedPages; ++page) {
        QAction* entry = pages->addAction(QStringLiteral("%1 %2").arg(page).arg(names.pageName(page)), this,
                                          [this, page] { switchCurrentPageTo(page); });
        entry->setShortcut(pageShortcut(page));
        entry->setCheckable(true);
        entry->setChecked(page == m_pageNumber);
    }

    QAction* copy = menu.addAction(QIcon(QStringLiteral(":/Menu/window_copy.png")), tr("copy current page to ..."),
                                   this, &OXMAWidget::copyCurrentPageTo);
    copy->setEnabled(m_pGuiController->can(privileges::CopyPage));

    // The right press that opened the menu has started the band, and the menu takes its release.
    if (m_pRubberBand)
        connect(&menu, &QMenu::aboutToHide, m_pRubberBand, &QWidget::hide);

    menu::MenuRunner::exec(&menu, event->globalPos());
}

void OXMAWidget::setBackgroundPicture(const QString& path)
{
    m_backgroundPath = path;
    m_backgroundImage = QImage();
    if (!m_backgroundPath.isEmpty())
        m_backgroundImage.load(m_backgroundPath);
}

void OXMAWidget::setCurrentBackground()
{
    const char* const command = "choosing the background";
    if (!mayRunPageCommand(privileges::EditAppearance, command))
        return;
    utils::GuardedDialog<QFileDialog> dialog(this, QString(), QString(), QString());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(tr("Images (%1)").arg(QStringLiteral("*.png *.jpg *.bmp")));
    dialog->setViewMode(QFileDialog::Detail);
    // A run the frame ends on closing (-10) chose nothing either.
    const bool accepted = dialog.answer(OverlayDialog::runDialog(dialog.get())) == QDialog::Accepted;
    const QStringList files = accepted ? dialog->selectedFiles() : QStringList();
    // Only a chosen picture replaces the background; leaving the dialog keeps the one the page has.
    if (files.isEmpty() || files.first().isEmpty() || !mayRunPageCommand(privileges::EditAppearance, command))
        return;
    // Stored with the next save of the page.
    setBackgroundPicture(files.first());
    update();
}

void OXMAWidget::setPageName()
{
    const char* const command = "renaming the page";
    if (!mayRunPageCommand(privileges::RenamePage, command))
        return;
    utils::GuardedDialog<settings::PageNameDialog> dialog(this);
    dialog->setWindowTitle(tr("page name (%1)").arg(m_pageNumber));
    dialog->setName(m_pageName);
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return;
    const QString name = dialog->name();
    if (name == m_pageName || !mayRunPageCommand(privileges::RenamePage, command))
        return;
    m_pageName = name;
    // The name is stored at once, before the page is saved again, so the page list shows it.
    tovren::Application::settings::TovrenSettings* store = settingsStore();
    if (!store) {
        QUORVEL_WARN(getLogger(), "no settings store to store the name of page %u in", unsigned(m_pageNumber));
        return;
    }
    PageStore(*store).writeName(m_pageNumber, name);
}

int OXMAWidget::selectSwitchPage()
{
    utils::GuardedDialog<PageSelectDialog> dialog(this, m_pageNumber, MAX_PAGES);
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return 0;
    return dialog->selectedPage();
}

int OXMAWidget::selectCopyToPage(bool& switchAfterCopy)
{
    utils::GuardedDialog<PageCopyToDialog> dialog(this, m_pageNumber, MAX_PAGES);
    if (dialog.answer(OverlayDialog::runDialog(dialog.get())) != QDialog::Accepted)
        return 0;
    switchAfterCopy = dialog->switchToTargetPage();
    return dialog->targetPage();
}

} // namespace tovren::Quorvel
