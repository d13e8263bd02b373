/*
 * Shows the set number of a record tree in a labelled box and keeps box and model in step.
 * readSetNumber carries the model's value to the box; a changed value comes back through the box's
 * valueChanged to writeSetNumber, which stores it and announces the new step limits. The soft-key
 * bar takes part through the handshake that setItemViewOwner hooks up, with requestCrementableData
 * and reportCurrentMenuState as the slots that answer it. Both directions find the number through
 * setNumberIndex, so setTreeDataModel has to come before either.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"

#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace tovren::Quorvel::calibration {

CalibrationSetSelector::CalibrationSetSelector(QWidget* parent) : QFrame(parent)
{
    buildForm();
    m_pSpinBox->connectIncrement(this, SIGNAL(incrementPressTriggered(bool&, bool&)));
    m_pSpinBox->connectDecrement(this, SIGNAL(decrementPressTriggered(bool&, bool&)));
    // May fire for changes made by program too, readSetNumber included, so writeSetNumber has to
    // tell a real change from an echo.
    connect(m_pSpinBox, &general::GeneralItemDelegateSpinBox::valueChanged, this,
            &CalibrationSetSelector::writeSetNumber);
}

CalibrationSetSelector::~CalibrationSetSelector() = default;

void CalibrationSetSelector::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CalibrationSetSelector"));
    resize(328, 57);
    setWindowTitle(QStringLiteral("Calibration Set Selector"));

    auto* selectionLayout = new QHBoxLayout(this);
    selectionLayout->setSpacing(0);
    selectionLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // 15 above and below plus the 25-pixel box make 55, which fits the height of 57 set here and
    // as the minimum in CalibrationSetPageForm.
    selectionLayout->setContentsMargins(0, 15, 0, 15);
    selectionLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));

    auto* labelAndBox = new QHBoxLayout();
    labelAndBox->setSpacing(0);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("setSelectionLabel"));
    m_pLabel->setMinimumSize(120, 0);
    m_pLabel->setMaximumSize(120, QWIDGETSIZE_MAX);
    m_pLabel->setFocusPolicy(Qt::NoFocus);
    m_pLabel->setContextMenuPolicy(Qt::NoContextMenu);
    labelAndBox->addWidget(m_pLabel);

    m_pSpinBox = new general::GeneralItemDelegateSpinBox(this);
    m_pSpinBox->setObjectName(QStringLiteral("setSelectionSpinBox"));
    m_pSpinBox->setMinimumSize(100, 25);
    m_pSpinBox->setMaximumSize(100, 25);
    // White in every state: a disabled box stays readable beside the grayed tree.
    QPalette palette = m_pSpinBox->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
        palette.setBrush(group, QPalette::Window, QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
    }
    m_pSpinBox->setPalette(palette);
    m_pSpinBox->setFocusPolicy(Qt::StrongFocus);
    m_pSpinBox->setAutoFillBackground(true);
    m_pSpinBox->setFrameShape(QFrame::Box);
    labelAndBox->addWidget(m_pSpinBox);
    labelAndBox->setStretch(0, 1);
    labelAndBox->setStretch(1, 1);
    selectionLayout->addLayout(labelAndBox);

    // Takes the width left over: at 328 the left gap, label and box use 5 + 120 + 100 = 225, and
    // this spacer gets the remaining 103.
    selectionLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

int CalibrationSetSelector::minimum() const
{
    return m_pSpinBox->minimum();
}

void CalibrationSetSelector::setMinimum(int minimum)
{
    m_pSpinBox->setMinimum(minimum);
}

int CalibrationSetSelector::maximum() const
{
    return m_pSpinBox->maximum();
}

void CalibrationSetSelector::setMaximum(int maximum)
{
    m_pSpinBox->setMaximum(maximum);
}

int CalibrationSetSelector::singleStep() const
{
    return m_pSpinBox->singleStep();
}

void CalibrationSetSelector::setSingleStep(int step)
{
    m_pSpinBox->setSingleStep(step);
}

void CalibrationSetSelector::setSelectionLabelText(const QString& text)
{
    m_pLabel->setText(text);
}

void CalibrationSetSelector::setSelectorFont(const QFont& font)
{
    m_pLabel->setFont(font);
    setWidgetFontRecursive(m_pSpinBox, font);
}

void CalibrationSetSelector::clearText()
{
    m_pSpinBox->spinBox()->notifyLineEdit()->setText(QString());
}

void CalibrationSetSelector::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    // The first owner given stays for good: a null one is ignored and a later one too, and since
    // m_attached is set before connecting, a failed connection is not tried again.
    if (m_attached || !owner)
        return;
    m_attached = true;
    m_pOwner = owner;
    m_connected = connectOwner(owner);
    if (!m_connected)
        QUORVEL_WARN_FAILED_CHECK();
}

bool CalibrationSetSelector::connectOwner(general::GeneralItemViewOwnerInterface* owner)
{
    const bool stateFollowed = connect(owner->ownerWidget(), SIGNAL(moduleStateChangeReceived(bool)), this,
                                       SLOT(prepareModuleStateChange(bool)));
    bool handshakeSet = false;
    if (stateFollowed) {
        // The handshake is read from the selector's own "handshake" property, which must therefore
        // be set before the owner is; without it the module states are still followed, but the
        // result is false.
        if (auto* handshake = property("handshake").value<core::MenuStateViewHandshake*>()) {
            handshake->setViewSide(this, SIGNAL(editStateChanged(const QObject*, int)),
                                   SIGNAL(currentSelected(const QObject*, int)),
                                   SIGNAL(crementableDataSet(bool, bool)),
                                   SLOT(requestCrementableData(bool&, bool&, bool&)),
                                   SLOT(reportCurrentMenuState()));
            handshakeSet = true;
        }
    }
    return stateFollowed && handshakeSet;
}

bool CalibrationSetSelector::hasInputFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && isSelfOrAncestorWidget(this, focus);
}

bool CalibrationSetSelector::connectIncrement(QObject* sender, const char* signal)
{
    return m_pSpinBox->connectIncrement(sender, signal);
}

bool CalibrationSetSelector::connectDecrement(QObject* sender, const char* signal)
{
    return m_pSpinBox->connectDecrement(sender, signal);
}

bool CalibrationSetSelector::connectIncrementRelease(QObject* sender, const char* signal)
{
    return m_pSpinBox->connectIncrementRelease(sender, signal);
}

bool CalibrationSetSelector::connectDecrementRelease(QObject* sender, const char* signal)
{
    return m_pSpinBox->connectDecrementRelease(sender, signal);
}

QModelIndex CalibrationSetSelector::setNumberIndex() const
{
    return m_pModel ? m_pModel->index(0, 1, QModelIndex()) : QModelIndex();
}

QModelIndex CalibrationSetSelector::menuStateIndex() const
{
    if (!isVisible()) {
        QUORVEL_WARN_FAILED_CHECK();
        return QModelIndex();
    }
    return setNumberIndex();
}

bool CalibrationSetSelector::stepState(const QModelIndex& index, bool& atMin, bool& atMax) const
{
    if (!m_pModel->crementableData(index, atMin, atMax))
        return false;
    // Both limits at once close both step directions: where the model reports false and false for
    // a number in mid-range, a grayed item or an owner that may not switch turns that into true
    // and true. Without an owner only the graying counts.
    if ((m_pOwner && !m_pOwner->isSwitchable()) || m_pModel->isItemGrayed(index))
        atMin = atMax = true;
    return true;
}

void CalibrationSetSelector::readSetNumber()
{
    if (!m_pModel) {
        QUORVEL_WARN_FAILED_CHECK();
        clearText();
        return;
    }
    const QModelIndex index = setNumberIndex();
    // A tree without items blanks the box quietly, while an item without a value leaves the box as
    // it was.
    if (!index.isValid()) {
        clearText();
        return;
    }
    const QVariant value = m_pModel->data(index, Qt::EditRole);
    if (value.isValid())
        m_pSpinBox->setValue(value.toInt());
}

void CalibrationSetSelector::writeSetNumber(int newNumber)
{
    // A number that reaches a disabled box by program is shown but not written. The box is
    // disabled along with the selector or the page, as Qt passes that state down to children.
    if (!m_pSpinBox->isEnabled())
        return;
    const QModelIndex index = setNumberIndex();
    const QVariant stored = index.isValid() ? m_pModel->data(index, Qt::EditRole) : QVariant();
    if (!stored.isValid()) {
        clearText();
        return;
    }
    // Ends the round trip from readSetNumber: with 3 stored, showing 3 stops here, while stepping
    // the box to 4 goes on to setData.
    if (stored.toInt() == newNumber)
        return;
    m_pModel->setData(index, QVariant(newNumber), Qt::EditRole);
    bool atMin = false;
    bool atMax = false;
    // Asked after setData, so the limits sent belong to the new number and not to the one it
    // replaced.
    if (stepState(index, atMin, atMax))
        emit crementableDataSet(atMin, atMax);
}

void CalibrationSetSelector::prepareModuleStateChange(bool enterIdle)
{
    // CalibrationSetPageParts::updateSetSelector sets the same enabled state under more
    // conditions, so whichever ran last decides.
    if (isEnabled() != enterIdle)
        setEnabled(enterIdle);
}

void CalibrationSetSelector::requestCrementableData(bool& isCrementable, bool& atMin, bool& atMax)
{
    // These values stand when there is no index, as for a hidden selector: the number then counts
    // as crementable but at both limits, so neither key has a step left.
    isCrementable = atMin = atMax = true;
    const QModelIndex index = menuStateIndex();
    if (index.isValid())
        isCrementable = stepState(index, atMin, atMax);
}

void CalibrationSetSelector::reportCurrentMenuState()
{
    const QModelIndex index = menuStateIndex();
    // The model is touched only behind a valid index, which setNumberIndex gives only when a model
    // is set.
    const general::GeneralDataClass* item = index.isValid() ? m_pModel->dataClass(index) : nullptr;
    if (!item)
        return;
    emit currentSelected(item->dataObject(), item->dataIndex());
    bool atMin = false;
    bool atMax = false;
    if (stepState(index, atMin, atMax))
        emit crementableDataSet(atMin, atMax);
}

void CalibrationSetSelector::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // With the whole text selected, the first digit typed replaces the old number instead of
    // joining it. The focus then moves on to the box, which does the editing.
    m_pSpinBox->selectAll();
    m_pSpinBox->setFocus(Qt::TabFocusReason);
}

} // namespace tovren::Quorvel::calibration
