#pragma once

#include "platform/application/Device.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class QWidget;

namespace tovren::Quorvel {
class BaseWidget;
class OXMAWidget;
} // namespace tovren::Quorvel

namespace tovren::Oxma {

// The headless demo: waits for the devices, then walks through the screens an operator would see,
// writing a screenshot of each. Every step runs from the event loop that is running at its time, so
// steps also reach into dialogs that run their own loop inside the page.
class DemoTour : public QObject
{
    Q_OBJECT

public:
    // The whole walk through, or, after a restart on the settings the walk left, the look at what the
    // operator arranged and what the simulated device kept; or, for the benchmark of the live AE page,
    // the two live AE graphs alone, with the process's CPU time over 30 s printed at the end.
    enum Kind { FullTour, RestartTour, AELiveCpu };

    // The screenshots are written as <base>.png and <base>-<name>.png beside it.
    DemoTour(QWidget* window, const QString& screenshotFile, Kind kind = FullTour, QObject* parent = nullptr);

    // Starts the first step after the given delay; the tour quits the application when it ends.
    void start(int firstDelayMs);

private:
    struct Step
    {
        int delayMs;
        std::function<bool()> action;
        // A waiting step: the tour goes on once this answers true, and fails when it has not within
        // timeoutMs.
        std::function<bool()> until;
        int timeoutMs = 0;
    };

    void addFullTour();
    void addEditSession();
    void addPageCommands();
    void addRestartTour();
    // The two unbalance bar views on the simulated KTR410, idle and in manual control.
    void addBalancingViews();
    Quorvel::BaseWidget* barView() const;
    // The first view of that type on the current page; null when there is none.
    Quorvel::BaseWidget* viewOfType(int viewType) const;
    // Logs in with the run's password (the service or developer level it opens) and shows the page,
    // noting the one shown before; false when there is no page or the level stays below `least`.
    bool enterServicePage(int pageNumber, int& previousPage, int least = 0);
    // Back at the Operator level, on the page noted.
    bool leaveServicePage(int previousPage);
    // A view of the type dropped onto the page shown, at the rectangle, with the properties, bound to
    // the device; null when the page cannot make it.
    Quorvel::BaseWidget* dropView(int viewType, const QRect& geometry, quint64 deviceId,
                                  const QVariantMap& properties = {});
    // Page 4 in service or developer mode: state, status and matrices with the XY diagram, compensatory
    // weights and weight positions (placed by addBalancingXYViews) in automatic balancing; then the
    // XY diagram in manual control.
    void addBalancingStatus();
    void addBalancingXYViews();
    void addBalancingXY();

    // The live AE graph of the simulated KTR520 on page 6.
    void addAELive();
    // The balancing and AE settings views of both simulated devices on page 3.
    void addSetPages();
    // The diagnosis view streaming the raw XY signal of the simulated KTR410 on page 7.
    void addDiagnosis();
    // The spectrum view streaming from the simulated KTR410 on page 7.
    void addSpectrum();
    // An identification view per simulated device on page 8, refreshed with F5.
    void addIdentification();
    // The balancing-head control of the simulated KTR410 on page 9, in head diagnosis.
    void addSender();
    // The page editor's view catalogue and device list over page 1.
    void addCatalogue();
    // Page 11: the docked device selection bar and a connection-state view per simulated device.
    void addDeviceBar();
    // Data labels on the simulated KTR410 and a translated custom label on page 12.
    void addLabels();
    // The front panels of both simulated devices and an image view on page 13, a pin table open.
    void addFrontPanel();
    // The balancing tests view on page 10, running a circle test on the simulated KTR410.
    void addBalancingTests();
    // Page 14: an AE graph view per module of the simulated KTR520, live, scrolled back and with its menus.
    void addAEGraph();
    // In service mode on page 14 (the page it came from noted), the two AE graphs dropped and played;
    // the views are noted.
    void addAEGraphsPlaying(const std::shared_ptr<QVector<Quorvel::BaseWidget*>>& views,
                            const std::shared_ptr<int>& previousPage);
    // The two live AE graphs alone, then the CPU time the process takes for them.
    void addAELiveCpu();
    // The AE setup page opened from the AE graph on page 14.
    void addAESetup();
    // Pre-balancing opened from the logarithmic bar view: a one-plane angle-weight cycle and a
    // two-plane screw cycle on the simulated KTR410's rotor, each to its saved end.
    void addPreBalancingCycles();
    // The configuration screen of the page just opened, on its settings step.
    void addPreBalancingConfiguration();
    // After the restart: the delta list the walk saved, as the simulated KTR410 kept it.
    void addPreBalancingListAfterRestart();
    // In developer mode (the page shown noted), the logarithmic bar view of the page shown selected,
    // whose "Manual Balancing" key opens pre-balancing; false without one.
    bool selectPreBalancingView(int& previousPage);

    void next();
    void add(int delayMs, std::function<bool()> action);
    // Waits, polling, until the condition holds; the next step's delay counts from then.
    void addWait(std::function<bool()> until, int timeoutMs);
    void poll(int remainingMs);
    void scheduleNext();
    bool shoot(const QString& name);
    // The window made narrow for the one picture, then as wide as it was.
    void shootNarrow(const QString& name);
    // The whole screen where the window lies: pop-up menus are windows of their own.
    bool shootScreen(const QString& name);
    bool pressKey(int key);

    // The device of that id as the page's controller knows it; null when there is none.
    tovren::Application::DevicePtr device(quint64 deviceId) const;

    // Edit mode, as the operator's mouse does it.
    Quorvel::OXMAWidget* page() const;
    QWidget* tracker() const;
    QWidget* view(int index) const;
    // A point of the page where no view lies.
    QPoint freePagePoint() const;
    bool click(QWidget* target, const QPoint& local);
    // Drags on the tracker from a point in its coordinates by the offset, in two steps.
    bool drag(const QPoint& from, const QPoint& offset);
    // Runs the target's context menu at the point; returns when the menu has closed.
    bool openContextMenu(QWidget* target, const QPoint& local);
    // Chooses the entry of the open pop-up menu whose text begins so: opens a sub-menu, or runs the
    // entry (and whatever dialog it opens) and returns when that has ended.
    bool choose(const QString& text);
    // Sets the text of the line edit, or the value of the spin box, of that name in the running dialog.
    template <typename Dialog>
    bool fill(const char* name, const QString& text);
    // Clicks the button of that object name in the running dialog of that class.
    template <typename Dialog>
    bool click(const char* name);
    // Clicks OK in the running dialog of that class.
    template <typename Dialog>
    bool accept();

    QWidget* m_pWindow = nullptr;
    QString m_screenshotFile;
    // The Operator password the demo provisioned in its settings file; empty when none was.
    QString m_password;
    QVector<Step> m_steps;
    int m_next = 0;
};

} // namespace tovren::Oxma
