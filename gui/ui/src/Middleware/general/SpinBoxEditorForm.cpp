#include "gui/ui/src/Middleware/general/SpinBoxEditorForm.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace tovren::Quorvel::general {

namespace {

constexpr int buttonWidth = 18;
constexpr int unlimited = 16777215;

bool isHorizontal(int direction)
{
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft;
}

QToolButton* makeButton(QLabel* composite, const char* name, const QString& text, int maxWidth)
{
    auto* button = new QToolButton(composite);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    button->setMinimumSize(buttonWidth, 1);
    button->setMaximumSize(maxWidth, unlimited);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(text);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setContextMenuPolicy(Qt::PreventContextMenu);
    return button;
}

} // namespace

void SpinBoxEditorForm::build(QLabel* composite, QAbstractSpinBox* spinBox, const QString& name,
                              int decrementMaxWidth)
{
    m_pComposite = composite;
    if (composite->objectName().isEmpty())
        composite->setObjectName(name);
    composite->resize(94, 18);
    composite->setWindowTitle(name);
    composite->setFrameShape(QFrame::Panel);
    composite->setFrameShadow(QFrame::Sunken);
    composite->setLineWidth(1);
    composite->setFocusPolicy(Qt::StrongFocus);

    m_pLayout = new QHBoxLayout(composite);
    m_pLayout->setObjectName(QStringLiteral("layout"));
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    spinBox->setObjectName(QStringLiteral("spinBox"));
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    policy.setHeightForWidth(spinBox->sizePolicy().hasHeightForWidth());
    spinBox->setSizePolicy(policy);
    spinBox->setFocusPolicy(Qt::StrongFocus);
    spinBox->setFrame(false);
    spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spinBox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_pLayout->addWidget(spinBox, 0);

    const auto initial = QBoxLayout::LeftToRight;
    m_pButtonLayout = new QBoxLayout(initial);
    m_pButtonLayout->setObjectName(QStringLiteral("buttonLayout"));
    m_pButtonLayout->setSpacing(isHorizontal(initial) ? 1 : 0);
    m_pDecrement = makeButton(composite, "m_toolDecrement", QStringLiteral("-"), decrementMaxWidth);
    m_pButtonLayout->addWidget(m_pDecrement);
    m_pIncrement = makeButton(composite, "m_toolIncrement", QStringLiteral("+"), buttonWidth);
    m_pButtonLayout->addWidget(m_pIncrement);
    m_pLayout->addLayout(m_pButtonLayout, 0);

    // The toolkit's repeat timing until the properties change it.
    if (!m_pDecrement->autoRepeat()) {
        m_pDecrement->setAutoRepeat(true);
        m_pIncrement->setAutoRepeat(true);
    }
    applyStyleSheet();
}

void SpinBoxEditorForm::applyStyleSheet()
{
    QString sheet = QStringLiteral("QLabel { background: white; }\n"
                                   "QToolButton { background: rgb(238, 238, 238); border: 1px solid darkgray; }\n"
                                   "QToolButton::hover { background: rgb(227, 243, 252) }\n"
                                   "QToolButton::pressed { background: rgb(194, 228, 246) }\n");
    // Stacked buttons share one border line: the decrement button drops its side that touches.
    if (direction() == QBoxLayout::BottomToTop)
        sheet += QStringLiteral("#m_toolDecrement { border-top-color: transparent; }");
    else if (direction() == QBoxLayout::TopToBottom)
        sheet += QStringLiteral("#m_toolDecrement { border-bottom-color: transparent; }");
    m_pComposite->setStyleSheet(sheet);
}

int SpinBoxEditorForm::direction() const
{
    return m_pButtonLayout->direction();
}

void SpinBoxEditorForm::setDirection(int direction)
{
    if (direction == this->direction())
        return;
    m_pButtonLayout->setDirection(QBoxLayout::Direction(direction));
    applyStyleSheet();
}

bool SpinBoxEditorForm::arrows() const
{
    return m_pDecrement->arrowType() != Qt::NoArrow;
}

void SpinBoxEditorForm::setArrows(bool arrows)
{
    if (arrows == this->arrows())
        return;
    if (!arrows) {
        m_pDecrement->setArrowType(Qt::NoArrow);
        m_pIncrement->setArrowType(Qt::NoArrow);
    } else if (isHorizontal(direction())) {
        m_pDecrement->setArrowType(Qt::LeftArrow);
        m_pIncrement->setArrowType(Qt::RightArrow);
    } else {
        m_pDecrement->setArrowType(Qt::DownArrow);
        m_pIncrement->setArrowType(Qt::UpArrow);
    }
}

bool SpinBoxEditorForm::autoRepeat() const
{
    return m_pDecrement->autoRepeat();
}

void SpinBoxEditorForm::setAutoRepeat(bool autoRepeat)
{
    if (autoRepeat == this->autoRepeat())
        return;
    m_pDecrement->setAutoRepeat(autoRepeat);
    m_pIncrement->setAutoRepeat(autoRepeat);
}

int SpinBoxEditorForm::autoRepeatDelay() const
{
    return m_pDecrement->autoRepeatDelay();
}

void SpinBoxEditorForm::setAutoRepeatDelay(int delay)
{
    if (delay == autoRepeatDelay())
        return;
    m_pDecrement->setAutoRepeatDelay(delay);
    m_pIncrement->setAutoRepeatDelay(delay);
}

int SpinBoxEditorForm::autoRepeatInterval() const
{
    return m_pDecrement->autoRepeatInterval();
}

void SpinBoxEditorForm::setAutoRepeatInterval(int interval)
{
    if (interval == autoRepeatInterval())
        return;
    m_pDecrement->setAutoRepeatInterval(interval);
    m_pIncrement->setAutoRepeatInterval(interval);
}

} // namespace tovren::Quorvel::general
