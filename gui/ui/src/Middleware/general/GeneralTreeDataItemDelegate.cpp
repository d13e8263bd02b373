/*
 * Runs in-place editing, drawing and measuring of tree cells. createEditor resolves the index to
 * an item through the model and hands it to the editor creator, together with an event type shared
 * by all delegates. When an editor receives that event, posted on Enter or Return, eventFilter
 * emits commitData and then closeEditor. Painting and measuring go to the style interface, or to
 * Qt when there is none.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeDataItemDelegate.h"

#include "gui/ui/src/Middleware/general/GeneralItemDelegateStyleInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataItemEditorCreatorInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>

namespace tovren::Quorvel::general {

namespace {

// The pickers answer it: whether a widget belongs to their open pop-up list.
const char* const poppedWidgetQuery = "isEditorPoppedWidget(QWidget*)";

// Whether the focus went into the editor's own pop-up, which must not end the edit.
bool focusMovedIntoPopUp(QWidget* editor, QWidget* focus)
{
    // The method is looked up by signature at run time, so the delegate needs no knowledge of the
    // editor's class. An editor without it gives -1 and counts as having no pop-up.
    const QMetaObject* metaObject = editor->metaObject();
    const int methodIndex = metaObject->indexOfMethod(poppedWidgetQuery);
    if (methodIndex < 0)
        return false;
    bool popped = false;
    const bool called =
        metaObject->method(methodIndex).invoke(editor, Qt::AutoConnection, Q_RETURN_ARG(bool, popped),
                                               Q_ARG(QWidget*, focus));
    return called && popped;
}

} // namespace

QEvent::Type GeneralTreeDataItemDelegate::s_okEventType = QEvent::None;

GeneralTreeDataItemDelegate::GeneralTreeDataItemDelegate(GeneralTreeDataModel* model, QObject* parent,
                                                         GeneralItemDelegateStyleInterface* styleInterface)
    : QStyledItemDelegate(parent)
    , m_pModel(model)
    , m_pStyleInterface(styleInterface)
{
    // QEvent::None marks the type as not yet registered; later delegates reuse the first one's
    // type.
    if (s_okEventType == QEvent::None)
        s_okEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
}

GeneralTreeDataItemDelegate::~GeneralTreeDataItemDelegate() = default;

void GeneralTreeDataItemDelegate::setEditorCreator(GeneralTreeDataItemEditorCreatorInterface* creator)
{
    m_pEditorCreator = creator;
}

QWidget* GeneralTreeDataItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (!m_pEditorCreator)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // The index must come from m_pModel, because its node id is looked up there. A null item is
    // still passed on. The 0 is the cancel event type, for which eventFilter has no case.
    GeneralDataClass* item = m_pModel ? m_pModel->dataClass(index) : nullptr;
    return m_pEditorCreator->createEditor(parent, option, item, index.column(), s_okEventType, 0);
}

void GeneralTreeDataItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_pStyleInterface)
        m_pStyleInterface->initStyleOption(option, index);
}

void GeneralTreeDataItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // The view's style interface draws nothing for an invalid index; reported, not refused.
    if (!index.isValid())
        QUORVEL_WARN_FAILED_CHECK();
    if (!m_pStyleInterface) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem itemOption(option);
    initStyleOption(&itemOption, index);
    m_pStyleInterface->paint(painter, &itemOption, index);
}

QSize GeneralTreeDataItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size(-1, -1);
    if (!index.isValid())
        QUORVEL_WARN_FAILED_CHECK();
    if (!m_pStyleInterface) {
        size = QStyledItemDelegate::sizeHint(option, index);
    } else {
        // A size given under Qt::SizeHintRole wins over the style interface's measurement.
        // GeneralTreeDataModel answers that role with an invalid QVariant, so its cells are
        // measured.
        const QVariant fixedSize = index.data(Qt::SizeHintRole);
        if (fixedSize.isValid()) {
            size = fixedSize.toSize();
        } else {
            QStyleOptionViewItem itemOption(option);
            initStyleOption(&itemOption, index);
            size = m_pStyleInterface->sizeHint(&itemOption, index);
        }
    }
    return m_pModel ? m_pModel->adjustSizeHint(index, size) : size;
}

bool GeneralTreeDataItemDelegate::eventFilter(QObject* object, QEvent* event)
{
    QWidget* editor = qobject_cast<QWidget*>(object);
    if (!editor)
        return false;

    if (event->type() == s_okEventType) {
        // Read before the signals, since closing the editor can release it.
        QWidget* view = editor->parentWidget();
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        if (view)
            view->setFocus(Qt::TabFocusReason);
        return true;
    }

    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return) {
            // Committed once the key and whatever it set off in the editor have been handled.
            QCoreApplication::postEvent(editor, new QEvent(s_okEventType));
            // Consumed, so that the base filter does not queue a commit of its own for the same
            // key.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        QWidget* focus = QApplication::focusWidget();
        // Returning true hides the FocusOut from the base filter, which could otherwise commit and
        // close the editor. focus is null when no widget of the application has the focus.
        if (focus != editor && focusMovedIntoPopUp(editor, focus))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tovren::Quorvel::general
