/*
 * Switches one label between its own text, an enum picker and a text edit, the latter two being
 * children laid over it. Taking the focus opens the picker, or the edit when the typed text
 * differs from the last pick; setIsEditing opens the edit directly. Return or a loss of focus ends
 * typing through finishEdit, while a picked or kept entry goes through takePickedText and becomes
 * the new reference. Both paths refresh the label and then emit editedTextSet.
 */
#include "gui/ui/src/Middleware/controls/EditableEnumItemDelegateItemPicker.h"

#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralUiStdStringItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QApplication>
#include <QFocusEvent>

namespace tovren::Quorvel::controls {

EditableEnumItemDelegateItemPicker::EditableEnumItemDelegateItemPicker(QWidget* parent)
    : QLabel(parent)
{
    // Has to run first: it creates the picker and the edit that the connections below use, and
    // sets the style sheet that is kept as the base.
    setupForm();

    connect(m_pPicker, SIGNAL(createdPopupWidget()), this, SIGNAL(createdPopupWidget()));
    connect(m_pPicker, SIGNAL(currentIndexChanged(int)), this, SIGNAL(currentIndexChanged(int)));
    connect(m_pPicker, SIGNAL(currentIndexChanged(QVariant)), this, SIGNAL(currentIndexChanged(QVariant)));
    connect(m_pPicker, SIGNAL(startValueSet(int)), this, SIGNAL(startValueSet(int)));
    connect(m_pPicker, SIGNAL(moveFocusOff(bool)), this, SIGNAL(moveFocusOff(bool)));
    connect(m_pPicker, SIGNAL(currentIndexChanged(QString)), this, SLOT(changeCurrentPickerIndex(QString)));
    // Choosing the entry that was already set counts as a pick too, so it also discards a typed
    // text.
    connect(m_pPicker, SIGNAL(currentIndexKept(QString)), this, SLOT(onCurrentPickerIndexKept(QString)));
    connect(m_pPicker, SIGNAL(lostFocus()), this, SLOT(pickerFocusLost()));
    connect(m_pEdit, SIGNAL(keyPressed(int, int, bool, bool&)), this, SLOT(editKeyPressed(int, int, bool, bool&)));
    connect(m_pEdit, SIGNAL(lostFocus()), this, SLOT(editFocusLost()));
    connect(m_pEdit, SIGNAL(textChanged(QString)), this, SLOT(updateEditedText()));
    connect(m_pEdit, SIGNAL(moveFocusOff(bool)), this, SIGNAL(moveFocusOff(bool)));

    // Kept without a colour rule: updateEditedText appends one to this base on every call, so the
    // rules do not pile up.
    m_baseStyleSheet = styleSheet();
    updateEditedText();
}

EditableEnumItemDelegateItemPicker::~EditableEnumItemDelegateItemPicker() = default;

void EditableEnumItemDelegateItemPicker::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("EditableEnumItemDelegateItemPicker");
    resize(96, 24);
    setMinimumSize(96, 24);
    setMouseTracking(true);
    // A click gives the label the focus, but Tab passes it over.
    setFocusPolicy(Qt::ClickFocus);
    setLayoutDirection(Qt::LeftToRight);
    setStyleSheet("QLabel:!focus { border-color: black; }\nQLabel:focus { border-color: transparent; }");
    setFrameShape(QFrame::StyledPanel);
    setText(QString());
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);

    m_pPicker = new general::GeneralUiEnumItemDelegateItemPicker(this);
    m_pPicker->setObjectName("picker");
    m_pPicker->setMinimumSize(18, 18);
    m_pPicker->setFocusPolicy(Qt::StrongFocus);
    m_pPicker->setProperty("notSwitchable", false);
    m_pPicker->setProperty("noUIFrame", false);

    m_pEdit = new general::GeneralUiStdStringItemDelegateLineEdit(this);
    m_pEdit->setObjectName("edit");
    m_pEdit->setMinimumSize(18, 18);
    m_pEdit->setStyleSheet("QLabel { border: 1px solid rgb(0,120,215); }");
    m_pEdit->setFrameShape(QFrame::StyledPanel);
    m_pEdit->setText(QString());
    m_pEdit->setProperty("maxLength", 20);
    QWidget::setTabOrder(m_pPicker, m_pEdit);

    for (QWidget* child : {static_cast<QWidget*>(m_pPicker), static_cast<QWidget*>(m_pEdit)}) {
        child->move(0, 0);
        child->resize(size());
        // An explicit hide is needed, or Qt would show both children together with the label.
        child->hide();
    }
}

bool EditableEnumItemDelegateItemPicker::isEditing() const
{
    // isHidden() tells only whether the edit itself was hidden; isVisible() would also turn false
    // when a parent is hidden and so end the editing state by mistake.
    return !m_pEdit->isHidden();
}

void EditableEnumItemDelegateItemPicker::setIsEditing(bool editing)
{
    if (editing == isEditing())
        return;
    // Closing the edit this way emits no editedTextSet: editFocusLost finds the edit hidden and
    // returns.
    if (editing)
        showEdit();
    else
        m_pEdit->hide();
    emit isEditingChanged();
}

bool EditableEnumItemDelegateItemPicker::isModified() const
{
    return m_pEdit->isModified();
}

QString EditableEnumItemDelegateItemPicker::editText() const
{
    return m_pEdit->text();
}

void EditableEnumItemDelegateItemPicker::setCurrentValue(const QVariant& value)
{
    m_pPicker->setUserValue(value);
}

void EditableEnumItemDelegateItemPicker::setEnumSequence(const common_messages::ReflectableEnumSequence& sequence)
{
    m_pPicker->clearEnumData(sequence);
}

void EditableEnumItemDelegateItemPicker::setPopupTitle(const QString& title)
{
    m_pPicker->setPopupTitle(title);
}

bool EditableEnumItemDelegateItemPicker::setValueDisabled(int value, bool disabled)
{
    return m_pPicker->setValueDisabled(value, disabled);
}

void EditableEnumItemDelegateItemPicker::setRowHeightMultiplicator(double factor)
{
    m_pPicker->setRowHeightMultiplicator(factor);
}

void EditableEnumItemDelegateItemPicker::setIndexedNames(const QStringList& names)
{
    m_pPicker->setIndexedNames(names);
}

void EditableEnumItemDelegateItemPicker::repaintPicker()
{
    m_pPicker->repaint();
}

void EditableEnumItemDelegateItemPicker::installEventFilters(QObject* filter)
{
    installEventFilter(filter);
    m_pEdit->installEventFilters(filter);
    m_pPicker->installEventFilter(filter);
}

void EditableEnumItemDelegateItemPicker::updateEditedText()
{
    setText(m_pEdit->text());
    const QString rule = m_pEdit->isModified() ? "\nQLabel { color: red; }" : "\nQLabel { color: black; }";
    setStyleSheet((m_baseStyleSheet + rule).trimmed());
}

void EditableEnumItemDelegateItemPicker::changeCurrentPickerIndex(const QString& text)
{
    takePickedText(text);
}

void EditableEnumItemDelegateItemPicker::onCurrentPickerIndexKept(const QString& text)
{
    takePickedText(text);
}

// A picked or kept entry becomes the edit's reference, so the label turns black again.
void EditableEnumItemDelegateItemPicker::takePickedText(const QString& text)
{
    // The order matters: the colour and the modified flag compare the edit's text with the
    // reference, so both are set before the update and the signal. With "Head" picked and "Head2"
    // typed the label is red; picking "Neck" sets text and reference to "Neck" and turns it black.
    setText(text);
    m_pEdit->setText(text);
    m_pEdit->setReferenceText(text);
    updateEditedText();
    emit editedTextSet(text, m_pEdit->isModified());
}

void EditableEnumItemDelegateItemPicker::editFocusLost()
{
    // Hiding the edit on Return takes its focus as well; that edit is finished already.
    if (m_pEdit->isHidden())
        return;
    finishEdit();
}

void EditableEnumItemDelegateItemPicker::editKeyPressed(int key, int mod, bool rep, bool& handled)
{
    // Any other key, a modifier or a set rep leaves handled as it was and the edit open.
    if ((key != Qt::Key_Enter && key != Qt::Key_Return) || mod != Qt::NoModifier || rep)
        return;
    // The answer reaches the emitter through the reference, which works only while the connection
    // is direct.
    handled = true;
    finishEdit();
}

void EditableEnumItemDelegateItemPicker::finishEdit()
{
    // The label is brought up to date before the edit uncovers it. The edit keeps its text while
    // hidden, so the signal can still read it and a later focus can resume a modified text.
    updateEditedText();
    m_pEdit->hide();
    emit editedTextSet(m_pEdit->text(), m_pEdit->isModified());
}

void EditableEnumItemDelegateItemPicker::pickerFocusLost()
{
    // Uncovers the label, which shows the current text again.
    m_pPicker->hide();
}

void EditableEnumItemDelegateItemPicker::showEdit()
{
    m_pEdit->selectAll();
    m_pEdit->show();
    // Set after show(), since a hidden widget cannot take the focus at once.
    m_pEdit->setFocus(Qt::TabFocusReason);
}

void EditableEnumItemDelegateItemPicker::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    emit focusSet();
    // A modified text is offered for further typing; opening the picker instead would hide what
    // was typed behind the list of names.
    if (m_pEdit->isModified()) {
        showEdit();
        return;
    }
    m_pPicker->show();
    m_pPicker->setFocus(Qt::TabFocusReason);
}

void EditableEnumItemDelegateItemPicker::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    // Passing the focus on to a child in focusInEvent brings a focus-out to the label itself. The
    // new focus widget is already set by then, so the picker is hidden only when the focus went to
    // neither child.
    const QWidget* focus = QApplication::focusWidget();
    if (!isSelfOrAncestorWidget(m_pPicker, focus) && !isSelfOrAncestorWidget(m_pEdit, focus))
        m_pPicker->hide();
}

void EditableEnumItemDelegateItemPicker::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // No layout holds the children, so they follow the label's size by hand; otherwise they would
    // no longer cover it.
    m_pPicker->resize(size());
    m_pEdit->resize(size());
}

void EditableEnumItemDelegateItemPicker::moveEvent(QMoveEvent* event)
{
    QLabel::moveEvent(event);
    // Child positions count from the label's own corner, so (0, 0) covers it wherever it moves.
    m_pPicker->move(0, 0);
    m_pEdit->move(0, 0);
}

} // namespace tovren::Quorvel::controls
