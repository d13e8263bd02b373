#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFocusEvent>
#include <QHBoxLayout>

namespace tovren::Quorvel::general {

GeneralItemDelegateLineEdit::GeneralItemDelegateLineEdit(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
    setupForm();
}

GeneralItemDelegateLineEdit::~GeneralItemDelegateLineEdit() = default;

void GeneralItemDelegateLineEdit::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("GeneralItemDelegateLineEdit");
    resize(94, 18);
    setWindowTitle("GeneralItemDelegateLineEdit");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setObjectName("layout");
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pLineEdit = new UserActionNotifyLineEdit(this, this);
    m_pLineEdit->setObjectName("lineEdit");
    m_pLineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pLineEdit->setMinimumSize(36, 0);
    m_pLineEdit->setFrame(false);
    m_pLayout->addWidget(m_pLineEdit);

    connect(m_pLineEdit, &UserActionNotifyLineEdit::userInteracting, this,
            &GeneralItemDelegateLineEdit::startingUserInput);
    connect(m_pLineEdit, &UserActionNotifyLineEdit::userInteracted, this,
            &GeneralItemDelegateLineEdit::finishedUserInput);
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &GeneralItemDelegateLineEdit::textChanged);
    connect(m_pLineEdit, &QLineEdit::cursorPositionChanged, this,
            &GeneralItemDelegateLineEdit::cursorPositionChanged);

    setStyleSheet("QLabel { background: white; }\nQLineEdit:read-only { background: rgb(239, 239, 239); }");
}

QVariant GeneralItemDelegateLineEdit::userValue() const
{
    return QVariant(text());
}

void GeneralItemDelegateLineEdit::setUserValue(const QVariant& value)
{
    emit settingStartValue();
    setText(value.toString());
    emit startValueSet(text());
}

QString GeneralItemDelegateLineEdit::text() const
{
    return m_pLineEdit->text();
}

void GeneralItemDelegateLineEdit::setText(const QString& text)
{
    m_pLineEdit->setText(text);
}

int GeneralItemDelegateLineEdit::maxLength() const
{
    return m_pLineEdit->maxLength();
}

void GeneralItemDelegateLineEdit::setMaxLength(int length)
{
    m_pLineEdit->setMaxLength(length);
}

int GeneralItemDelegateLineEdit::echoMode() const
{
    return m_pLineEdit->echoMode();
}

void GeneralItemDelegateLineEdit::setEchoMode(int mode)
{
    m_pLineEdit->setEchoMode(QLineEdit::EchoMode(mode));
}

bool GeneralItemDelegateLineEdit::isReadOnly() const
{
    return m_pLineEdit->isReadOnly();
}

void GeneralItemDelegateLineEdit::setReadOnly(bool readOnly)
{
    m_pLineEdit->setReadOnly(readOnly);
}

int GeneralItemDelegateLineEdit::cursorPosition() const
{
    return m_pLineEdit->cursorPosition();
}

void GeneralItemDelegateLineEdit::setCursorPosition(int position)
{
    m_pLineEdit->setCursorPosition(position);
}

bool GeneralItemDelegateLineEdit::hasSelectedText() const
{
    return m_pLineEdit->hasSelectedText();
}

QString GeneralItemDelegateLineEdit::selectedText() const
{
    return m_pLineEdit->selectedText();
}

bool GeneralItemDelegateLineEdit::isModified() const
{
    return m_pLineEdit->isModified();
}

void GeneralItemDelegateLineEdit::setModified(bool modified)
{
    m_pLineEdit->setModified(modified);
}

void GeneralItemDelegateLineEdit::selectAll()
{
    m_pLineEdit->selectAll();
}

void GeneralItemDelegateLineEdit::setValidator(QValidator* validator)
{
    m_pLineEdit->setValidator(validator);
}

void GeneralItemDelegateLineEdit::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    m_pLineEdit->setFocus(Qt::TabFocusReason);
    m_pLineEdit->selectAll();
}

bool GeneralItemDelegateLineEdit::connectIncrement(QObject* sender, const char* signal)
{
    return connectPress(sender, signal, SLOT(externalIncrement(bool&, bool&)));
}

bool GeneralItemDelegateLineEdit::connectDecrement(QObject* sender, const char* signal)
{
    return connectPress(sender, signal, SLOT(externalDecrement(bool&, bool&)));
}

bool GeneralItemDelegateLineEdit::connectPress(QObject* sender, const char* signal, const char* slot)
{
    if (!sender || !signal) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return connect(sender, signal, this, slot);
}

bool GeneralItemDelegateLineEdit::connectIncrementRelease(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateLineEdit::connectDecrementRelease(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateLineEdit::connectMenuButtonDispatch(QObject*, const char*, const char*)
{
    return false;
}

bool GeneralItemDelegateLineEdit::disconnectMenuButtonDispatch(QObject*)
{
    return false;
}

const char* GeneralItemDelegateLineEdit::menuButtonUpDownSignal()
{
    return "2menuButtonUpDown(bool)";
}

void GeneralItemDelegateLineEdit::externalIncrement(bool& handled, bool& changed)
{
    handled = false;
    changed = false;
}

void GeneralItemDelegateLineEdit::externalDecrement(bool& handled, bool& changed)
{
    handled = false;
    changed = false;
}

} // namespace tovren::Quorvel::general
