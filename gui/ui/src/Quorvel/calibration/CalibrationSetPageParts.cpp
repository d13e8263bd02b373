/*
 * Places the focus, enables the selector and handles the soft-key step into the tree for a set
 * page built on one form. setUp must come first, because the other methods reach the page,
 * selector and tree through what it stores. From then on updateSetSelector settles whether the
 * selector is enabled, asking isSetChangeAllowed, and then leaves the focus to parkFocus,
 * focusSelector or focusTreeUnlessEditing. The set number's state is read from the tree's model on
 * each call and not kept here.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPageParts.h"

#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPage.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"
#include "platform/common_messages/Reflectable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>

namespace tovren::Quorvel::calibration {

namespace {

const char* const treeBorderStyleSheet =
    "QTreeView { border-top: 1px solid darkgray; border-left: 0px; border-right: 0px; border-bottom: 0px; }\n";

} // namespace

void CalibrationSetPageParts::setUp(QFrame* page, const QString& name, CalibrationSetSelector* selector,
                                    CalibrationDataTreeView* tree, common_messages::Reflectable* record,
                                    const QString& setNumberProperty, bool fillDummyBackground)
{
    m_pPage = page;
    m_pRecord = record;
    m_setNumberProperty = setNumberProperty;
    // Fills m_form, which selector() and tree() read, so it comes before everything that goes
    // through them; it also brings both widgets into one window, as setTabOrder needs.
    m_form.setupUi(page, name, selector, tree, fillDummyBackground);
    QWidget::setTabOrder(selector, tree);
    tree->setStyleSheet(tree->styleSheet() + QLatin1String(treeBorderStyleSheet));
    // Inside a page only the page places the focus.
    tree->setTakesFocus(false);
    applySetNumberLimits(selector, record, setNumberProperty);
    retranslateSetLabel();
}

void CalibrationSetPageParts::retranslateSetLabel()
{
    if (!m_pRecord)
        return;
    const QByteArray property = m_setNumberProperty.toLatin1();
    // A property "setNo" without a translation in that context shows as "setNo:", since Qt then
    // returns the source text.
    selector()->setSelectionLabelText(
        QCoreApplication::translate(m_pRecord->metaObject()->className(), property.constData()) + QLatin1Char(':'));
}

void CalibrationSetPageParts::applySelectorFont(const QFont& pageFont)
{
    QFont bold = pageFont;
    bold.setWeight(QFont::Bold);
    selector()->setSelectorFont(bold);
}

bool CalibrationSetPageParts::hasInputFocus(const QVector<general::GeneralItemViewInterface*>& views) const
{
    for (general::GeneralItemViewInterface* view : views) {
        if (view->hasInputFocus())
            return true;
    }
    return isSelfOrAncestorWidget(m_pPage, QApplication::focusWidget());
}

bool CalibrationSetPageParts::isSetChangeAllowed(bool ownerActive, bool switchable) const
{
    auto* model = qobject_cast<general::GeneralTreeDataModel*>(tree()->model());
    if (!ownerActive || !model || !switchable)
        return false;
    // The same cell the selector reads and writes through its setNumberIndex; a model without rows
    // gives an invalid index and so no permission.
    const QModelIndex setNumber = model->index(0, 1, QModelIndex());
    return setNumber.isValid() && !model->isItemGrayed(setNumber);
}

CalibrationSetPageParts::FocusPlace CalibrationSetPageParts::updateSetSelector(bool ownerActive, bool switchable,
                                                                               bool treeRemembered)
{
    CalibrationSetSelector* setSelector = selector();
    if (!m_pPage->isEnabled()) {
        if (setSelector->isEnabled())
            setSelector->setEnabled(false);
        return FOCUS_UNTOUCHED;
    }
    // The enabled state is settled before the focus, since Qt gives no focus to a disabled widget
    // and moves it off one being disabled.
    const bool allowed = isSetChangeAllowed(ownerActive, switchable);
    if (allowed && setSelector->testAttribute(Qt::WA_Disabled))
        setSelector->setEnabled(true);
    else if (!allowed && setSelector->isEnabled())
        setSelector->setEnabled(false);
    if (!m_pPage->isVisible())
        return FOCUS_UNTOUCHED;
    if (!ownerActive) {
        parkFocus();
        return FOCUS_PARKED;
    }
    // With an active owner and a changeable set, treeRemembered false leads to the selector and
    // true to the tree; a grayed number leads to the tree in both cases.
    if (allowed && !treeRemembered) {
        focusSelector();
        return FOCUS_SELECTOR;
    }
    // An open editor keeps the focus, and FOCUS_TREE is returned then as well.
    focusTreeUnlessEditing();
    return FOCUS_TREE;
}

void CalibrationSetPageParts::parkFocus()
{
    // Kept before the label takes the focus, as it is needed afterwards to give the focus back;
    // when no widget has it, nothing is parked.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    const bool focusInPage = isSelfOrAncestorWidget(m_pPage, focus);
    m_form.dummyFocusLabel->setFocus(Qt::TabFocusReason);
    if (focusInPage)
        return;
    // Taken back at once, so that the page remembers the label as its focus child while the focus
    // stays where it was outside the page.
    if (focus->focusPolicy() != Qt::NoFocus)
        focus->setFocus(Qt::TabFocusReason);
}

bool CalibrationSetPageParts::focusTreeUnlessEditing()
{
    if (tree()->isEditing())
        return false;
    tree()->setFocus(Qt::TabFocusReason);
    return true;
}

void CalibrationSetPageParts::focusSelector()
{
    // The selector's focusInEvent passes the focus on to its number box.
    selector()->setFocus(Qt::TabFocusReason);
}

bool CalibrationSetPageParts::moveFromSelectorIntoTree(menu::CMenuActions::MenuAction action)
{
    if (action != menu::CMenuActions::eMenuDown && action != menu::CMenuActions::eMenuUp)
        return false;
    CalibrationDataTreeView* view = tree();
    // Into the tree at its near end: its first item below the selector, its last item above.
    const QModelIndex target =
        action == menu::CMenuActions::eMenuDown ? view->firstItemIndex(0) : view->lastItemIndex(0);
    // Without such an item the focus stays on the selector, but the key still counts as handled.
    if (target.isValid()) {
        // Focus first: taken after selectAndEditItem, it would be pulled away from an editor just
        // opened.
        view->setFocus(Qt::TabFocusReason);
        view->selectAndEditItem(target);
    }
    return true;
}

} // namespace tovren::Quorvel::calibration
