#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableSpinStartValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditor.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

namespace tovren::Quorvel::reflectable {

// What the integer and the real-number editors of record values share: steps that grow while the
// operator keeps stepping, a typed value kept across a reload of the cell, and the edit's own wiring
// of start value, change and user input. Like its base it adds no meta-object: the editor declares the
// slots wired here (setSpinStartValue, startSpinValueSet, bulletHit, selectedSpinValueActivate,
// startUserInput, finishUserInput) and forwards them to the functions below.
template <class Widget, typename Value>
class ReflectableTreeDataSpinItemEditor : public ReflectableTreeDataItemEditor<Widget>
{
public:
    explicit ReflectableTreeDataSpinItemEditor(QWidget* parent)
        : ReflectableTreeDataItemEditor<Widget>(parent)
        , m_pAccelerator(
              new ReflectableDataStepSizeAccelerator(this, true, ReflectableDataStepSizeAccelerator::stepRunPauseMs))
    {
    }
    ~ReflectableTreeDataSpinItemEditor() override { delete m_pAccelerator; }

protected:
    // Connected only once the item is bound, so that copying its attributes reaches none of these.
    void wireEditing()
    {
        const QByteArray type = QMetaType::typeName(qMetaTypeId<Value>());
        QObject::connect(this, SIGNAL(settingStartValue()), this, SLOT(setSpinStartValue()));
        QObject::connect(this, QByteArray("2startValueSet(" + type + ")").constData(), this,
                         QByteArray("1startSpinValueSet(" + type + ")").constData());
        QObject::connect(this->shotTimer(), SIGNAL(timeout()), this, SLOT(bulletHit()));
        QObject::connect(this, QByteArray("2valueChanged(" + type + ")").constData(), this,
                         QByteArray("1selectedSpinValueActivate(" + type + ")").constData());
        QObject::connect(this, SIGNAL(startingUserInput()), this, SLOT(startUserInput()));
        QObject::connect(this, SIGNAL(finishedUserInput()), this, SLOT(finishUserInput()));
    }

    void step(bool up)
    {
        const QVariant shown(this->value());
        this->setValue((up ? m_pAccelerator->increment(shown) : m_pAccelerator->decrement(shown)).template value<Value>());
        this->selectAll();
    }

    // The accelerator reads its limits and step sizes from the bound item.
    void followItem(general::GeneralDataClass* item) { m_pAccelerator->setDataClass(item); }
    void dropSpinItem()
    {
        m_pAccelerator->setDataClass(nullptr);
        ReflectableTreeDataItemEditor<Widget>::dropGeneralDataClass();
    }

    void holdShownValue() { m_startValue.holdShown(this->value(), this->hasSelectedText()); }

    void takeLoadedValue(Value loaded)
    {
        Value typed = loaded;
        bool typedWasSelected = false;
        if (m_startValue.takeLoaded(loaded, typed, typedWasSelected)) {
            this->setValue(typed);
            if (typedWasSelected)
                this->selectAll();
        }
        this->restoreCursor(true);
        m_startValue.markLoaded();
    }

    void takeChangedValue(Value changed)
    {
        if (m_startValue.takeChange(changed))
            this->reportChange();
    }

    void keepCursor() { this->storeCursor(m_startValue.isLoaded()); }

private:
    ReflectableSpinStartValue<Value> m_startValue;
    ReflectableDataStepSizeAccelerator* m_pAccelerator = nullptr;
};

} // namespace tovren::Quorvel::reflectable
