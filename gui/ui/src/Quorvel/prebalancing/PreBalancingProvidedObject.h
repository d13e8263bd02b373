#pragma once

#include "gui/ui/src/Quorvel/prebalancing/IdentificationAttributes.h"

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// The base of what the providers hand out that is not a widget: button sequences, monitors, screen
// handlers, and the decorators and painters of the flange drawings. An object is released while no
// step uses it; providers free only released objects.
class PreBalancingProvidedObject : public QObject, public IdentificationAttributes<PreBalancingProvidedObject>
{
    Q_OBJECT

public:
    explicit PreBalancingProvidedObject(QObject* parent = nullptr);
    ~PreBalancingProvidedObject() override;

    virtual bool isReleased() const = 0;
};

} // namespace tovren::Quorvel::prebalancing
