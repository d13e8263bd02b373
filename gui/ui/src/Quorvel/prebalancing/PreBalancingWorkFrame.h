#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedFrame.h"

#include <log4cxx/logger.h>

namespace tovren::Quorvel::prebalancing {

// The frame of a pre-balancing step that shows the flanges of the rotor's planes. Its
// identification attributes name the flange kinds (left first): activate() turns them into the
// flanges word, which the subclasses then decorate. The screen wires the monitor's soft-key signals
// to the frame's slots.
class PreBalancingWorkFrame : public PreBalancingProvidedFrame
{
    Q_OBJECT
    Q_PROPERTY(Flanges flanges READ flanges NOTIFY flangesChanged)

public:
    // High nibble the left (or only) flange, low nibble the right one: 1 angle weights, 2 screw
    // masses, 0 none.
    enum Flanges {
        NO_FLANGES = 0,
        FLANGES_ANGLE_NONE = 0x10,
        FLANGES_MASSES_NONE = 0x20,
        FLANGES_ANGLE_ANGLE = 0x11,
        FLANGES_ANGLE_MASSES = 0x12,
        FLANGES_MASSES_ANGLE = 0x21,
        FLANGES_MASSES_MASSES = 0x22
    };
    Q_ENUM(Flanges)

    explicit PreBalancingWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingWorkFrame() override;

    static log4cxx::LoggerPtr getLogger();

    Flanges flanges() const { return m_flanges; }

    bool isReleased() const override { return m_released; }
    // Subclasses call this first and then decorate their flanges.
    virtual void activate();
    virtual void deactivate();

    // Each connects signal of sender to the slot of the same name, once: a frame shown again is
    // connected anew and still receives every signal once.
    void connectToMenuButtonClicked(QObject* sender, const char* signal);
    void connectToMenuButtonPressed(QObject* sender, const char* signal);
    void connectToMenuActionDisabled(QObject* sender, const char* signal);

signals:
    void flangesChanged();

public slots:
    virtual void onMenuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    virtual void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action,
                                     bool& checkPressEnables);
    virtual void onIsMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                        bool& handled);

private:
    void setFlanges(Flanges flanges);
    void connectOnce(QObject* sender, const char* signal, const char* slot, const char* failure);

    bool m_released = true;
    Flanges m_flanges = FLANGES_ANGLE_ANGLE;
};

} // namespace tovren::Quorvel::prebalancing
