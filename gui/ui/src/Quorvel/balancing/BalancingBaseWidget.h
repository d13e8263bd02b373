#pragma once

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "platform/application/Device.h"

#include <log4cxx/logger.h>

#include <QPointer>
#include <QString>

class QMouseEvent;

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel {
}

namespace tovren::Quorvel::balancing {

// The frame every balancing view stands on: binds the view's stored device id to a device that
// speaks the balancing protocol, hands the view that device's balancing block while it is bound,
// and turns presses into the page's connect and select requests. A view adds only what it shows:
// the signals it follows (followBalancing) and how it reads the cache (refreshFromBalancing).
class BalancingBaseWidget : public BaseWidget
{
    Q_OBJECT

public:
    // What a press on the view asks of the page.
    enum PressHandling {
        // Unbound and inside a parent: offer a device; otherwise a left press selects the view.
        PRESS_CONNECT_IN_PARENT_ELSE_SELECT,
        // Unbound: offer a device; bound: a left press selects the view.
        PRESS_CONNECT_ELSE_SELECT,
        // Unbound: offer a device; bound: nothing.
        PRESS_CONNECT_ONLY,
        // A left press selects the view, bound or not.
        PRESS_SELECT_ONLY,
        PRESS_IGNORED,
        // The view handles its presses itself.
        PRESS_OWN
    };

    // One balancing view class as the page, its editor and the factory know it.
    struct ViewEntry
    {
        ViewHelpers::Views id;
        const char* className;
        // Untranslated; catalogueName() gives the text the editor lists.
        const char* catalogueName;
        bool menuAvailable;
        PressHandling press;
    };

    // The balancing protocol every balancing view asks its device for.
    static int viewProtocol();
    // Null for an id that is no balancing view.
    static const ViewEntry* viewEntry(int viewId);
    // Empty for an id that is no balancing view.
    static QString catalogueName(int viewId);

    // A view id that is no balancing view still gets a working frame (WARN, no menu, presses ignored).
    BalancingBaseWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId);
    ~BalancingBaseWidget() override;

    static log4cxx::LoggerPtr getLogger();

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override;

    // A connect or disconnect result of a balancing view: false is logged at WARN on the logger with
    // the caller's place and the text ("connect failed!", "disconnect failed!").
    static bool reportConnectionResult(const log4cxx::LoggerPtr& logger, bool ok, const char* text, const char* file,
                                       int line);

    // The bound device's balancing block; null while no device is bound or when it has none.
    tovren::Application::BalancingApplication* balancing() const { return m_pBalancing; }

protected slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);

protected:
    // Whether the controller still shows this view at the current access level: a key, button or
    // menu built under another level can still be clicked, so commands ask again when they run.
    bool isViewStillGranted() const;
    // The view's own logger, on which the frame reports failed connections.
    virtual log4cxx::LoggerPtr viewLogger() const;
    // Called with the new block (never null) right after it is stored: connect the signals the view
    // follows. Every connection from the block or its device to this view is undone before the next
    // block is stored and when the device goes.
    virtual void followBalancing(tovren::Application::BalancingApplication* balancing);
    // Reads everything the view shows from the block's cache, as if each followed signal had fired;
    // called after every binding change, with balancing() null once the device is gone.
    virtual void refreshFromBalancing();

    // A connect or disconnect result: false is logged on the view's logger with the caller's place.
    bool checkConnection(bool connected, const char* file, int line) const;
    bool checkDisconnection(bool disconnected, const char* file, int line) const;

    void mousePressEvent(QMouseEvent* event) override;

private:
    void unfollowBalancing();
    bool reportUnless(bool ok, const char* text, const char* file, int line) const;

    const ViewEntry* m_pEntry = nullptr;
    ViewHelpers::Views m_viewId;
    tovren::Application::BalancingApplication* m_pBalancing = nullptr;
    // The device of the followed block, kept to undo its connections even when the block is gone.
    QPointer<tovren::Application::Device> m_pFollowedDevice;
};

} // namespace tovren::Quorvel::balancing

// Connects and logs "connect failed!" on the view's logger with this place when Qt refuses.
#define QUORVEL_BALANCING_CONNECT(...) checkConnection(static_cast<bool>(connect(__VA_ARGS__)), __FILE__, __LINE__)
#define QUORVEL_BALANCING_DISCONNECT(...) checkDisconnection(disconnect(__VA_ARGS__), __FILE__, __LINE__)
