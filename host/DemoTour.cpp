/*
 * Walks a running window through a scripted demo by sending it keys, mouse events and menu
 * choices, and saves screenshots on the way. The constructor only queues steps; start() sets off a
 * chain of single-shot timers in which next() takes one step after another. An action returning
 * false, or a wait that times out, ends the application with code 2, and the end of the queue ends
 * it with 0. Steps build on what earlier ones left on screen, such as an open menu, a selected
 * view or a raised access level, so their order matters.
 */
#include "host/DemoTour.h"

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewDialogRunner.h"
#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/PageCopyToDialog.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "gui/ui/src/Quorvel/WidgetPositionDialog.h"
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialog.h"
#include "gui/ui/src/Quorvel/settings/PageNameDialog.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/application/Plane.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace tovren::Oxma {

using Quorvel::OverlayDialog::OverlayedBorderDialog;
using Quorvel::OverlayDialog::OverlayedIconSelectDialog;

namespace {

// What an operator reads about the device of the page's first view, in a message box inside the page.
bool showDeviceMessage(Quorvel::OXMAWidget* page)
{
    // value(0) gives null for a page without views, so the step fails instead of reading past the
    // list.
    Quorvel::BaseWidget* first = page ? page->pageWidgets().value(0) : nullptr;
    if (!first || !first->connectionManager())
        return false;
    const tovren::Application::DevicePtr device = first->connectionManager()->device();
    const QString name = device ? device->deviceName() : DemoTour::tr("no device");
    QMessageBox box(QMessageBox::Information, DemoTour::tr("Device"),
                    first->connectionManager()->isDeviceConnected() ? DemoTour::tr("%1 is connected.").arg(name)
                                                                    : DemoTour::tr("%1 is not connected.").arg(name),
                    QMessageBox::Ok, page);
    // The box lives on the stack, which works because runDialog returns only after it has closed.
    // A later step clicks its OK button from inside that loop.
    Quorvel::OverlayDialog::runDialog(&box);
    return true;
}

// The border of the view, edited as the view's own menu does it; returns when the dialog has closed.
bool editBorder(QWidget* target)
{
    auto* view = qobject_cast<Quorvel::BaseWidget*>(target);
    if (!view)
        return false;
    // Starts from the frame the view has now, so the dialog opens with the present settings. The
    // frame is changed only on Accepted; a cancelled dialog leaves it as it was, and the step
    // still counts as passed.
    Quorvel::BorderPen pen{view->framePenStyle(), view->frameCapStyle(), view->frameJoinStyle(), view->frameWidth(),
                           view->frameColor()};
    if (Quorvel::ViewDialogRunner::current().runBorderDialog(view, QIcon(), QString(), pen) == QDialog::Accepted)
        view->adjustFrame(pen.width, pen.colour, pen.penStyle, pen.capStyle, pen.joinStyle);
    return true;
}

bool chooseIcon(QWidget* parent)
{
    if (!parent)
        return false;
    // The choice stays local: the step shows the dialog and does not apply the picture to a view.
    // It passes whether the dialog was accepted or rejected.
    Quorvel::IconChoice choice{QPixmap(QStringLiteral(":/DefaultIcons/BlueBalancing1.png")),
                               QStringLiteral(":/DefaultIcons/BlueBalancing1.png"), false};
    Quorvel::ViewDialogRunner::current().runIconDialog(parent, QIcon(), QString(), choice);
    return true;
}

} // namespace

// Only fills the queue; nothing touches the window before start(). The password has to be read
// first, because the functions called here decide by it which steps to queue.
DemoTour::DemoTour(QWidget* window, const QString& screenshotFile, Kind kind, QObject* parent)
    : QObject(parent)
    , m_pWindow(window)
    , m_screenshotFile(screenshotFile)
{
    // Edit mode and pre-balancing need a level above Observer: without the demo's password the walk
    // leaves them out.
    m_password = qEnvironmentVariable("QUORVEL_DEMO_PASSWORD");
    if (kind == RestartTour) {
        addRestartTour();
        return;
    }
    if (kind == AELiveCpu) {
        addAELiveCpu();
        return;
    }
    addFullTour();
    // These two need the Operator level, which addFullTour gains when the password is set, so they
    // have to come after it.
    if (!m_password.isEmpty()) {
        addEditSession();
        addPageCommands();
    }
    addBalancingViews();
    addBalancingStatus();
    addBalancingXY();
    addAELive();
    addSetPages();
    addDiagnosis();
    addSpectrum();
    addIdentification();
    addSender();
    addCatalogue();
    addDeviceBar();
    addLabels();
    addFrontPanel();
    addBalancingTests();
    addAEGraph();
    addAESetup();
    addPreBalancingCycles();
    add(300, [this] { return shoot(QStringLiteral("end")); });
}

void DemoTour::addFullTour()
{
    // The page with its device views, then the root menu of soft key 8, then back to the views.
    add(0, [this] { return shoot(QString()); });
    // A delay counts from the moment the step before it begins, not from its end. The key goes out
    // at once, and the 500 ms of the next step give the menu time to appear before the picture.
    add(0, [this] { return pressKey(Qt::Key_F8); });
    add(500, [this] { return shoot(QStringLiteral("menu")); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    // A message box about the first view's device, inside the page.
    add(300, [this] { return showDeviceMessage(page()); });
    add(300, [this] { return shoot(QStringLiteral("message")); });
    // The comma expression clicks and then yields true; if no box is found, the && yields false
    // and the walk stops. The same pattern closes the other dialogs below.
    add(0, [this] {
        auto* box = m_pWindow->findChild<QMessageBox*>();
        return box && (box->button(QMessageBox::Ok)->click(), true);
    });
    // The border of the first view: the pen editor, its nested colour dialog, then a dashed line.
    add(300, [this] { return editBorder(view(0)); });
    add(300, [this] { return shoot(QStringLiteral("border")); });
    add(0, [this] { return click<OverlayedBorderDialog>("colorButton"); });
    add(300, [this] { return shoot(QStringLiteral("border-colour")); });
    // The colour dialog is rejected, so the border keeps its colour and only the dash choice that
    // follows changes the line.
    add(0, [this] {
        auto* colours = m_pWindow->findChild<QColorDialog*>();
        return colours && (colours->reject(), true);
    });
    add(300, [this] { return click<OverlayedBorderDialog>("dashRadio"); });
    add(0, [this] { return accept<OverlayedBorderDialog>(); });
    // A picture chosen in the icon overlay.
    add(300, [this] { return chooseIcon(view(0)); });
    add(300, [this] { return shoot(QStringLiteral("icon")); });
    add(0, [this] { return accept<OverlayedIconSelectDialog>(); });
    add(300, [this] { return shoot(QStringLiteral("after")); });
    // The access-rights menu of the root menu, and the password asked for the Expert level.
    add(0, [this] { return pressKey(Qt::Key_F8); });
    add(300, [this] { return pressKey(Qt::Key_F7); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(300, [this] { return shoot(QStringLiteral("raise-level")); });
    // Rejecting leaves the access level unchanged and returns to the access-rights menu, where the
    // next key press is made.
    add(0, [this] {
        auto* dialog = m_pWindow->findChild<Quorvel::access::RaiseAccessLevelDialog*>();
        return dialog && (dialog->reject(), true);
    });
    // The Operator level, which edit mode needs, with the password the demo provisioned.
    if (!m_password.isEmpty()) {
        add(300, [this] { return pressKey(Qt::Key_F2); });
        add(300, [this] { return fill<Quorvel::access::RaiseAccessLevelDialog>("passwordEdit", m_password); });
        add(0, [this] { return accept<Quorvel::access::RaiseAccessLevelDialog>(); });
        // The level change is confirmed in a message box, which must be closed before the
        // following keys can reach the page. If the box does not appear, the walk ends here.
        add(300, [this] {
            auto* box = m_pWindow->findChild<QMessageBox*>();
            return box && (box->button(QMessageBox::Ok)->click(), true);
        });
    }
    add(300, [this] { return pressKey(Qt::Key_F8); });
    // Back in the root menu: the version information pop-up, closed with its OK key.
    add(300, [this] { return pressKey(Qt::Key_F5); });
    add(300, [this] { return shoot(QStringLiteral("version")); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    // The first F1 closes the pop-up, this one leaves the root menu, so that the next group of
    // steps starts from the views.
    add(300, [this] { return pressKey(Qt::Key_F1); });
}

void DemoTour::addEditSession()
{
    // The second view's own menu, and its border edited inside the page.
    add(300, [this] {
        QWidget* second = view(1);
        return second && openContextMenu(second, second->rect().center());
    });
    // A menu is a window of its own and would be absent from a grab of the main window, hence the
    // screen picture.
    add(300, [this] { return shootScreen(QStringLiteral("view-menu")); });
    add(0, [this] { return choose(QStringLiteral("border")); });
    add(300, [this] { return click<OverlayedBorderDialog>("dotRadio"); });
    add(0, [this] { return shoot(QStringLiteral("view-border")); });
    add(0, [this] { return accept<OverlayedBorderDialog>(); });
    // The first view selected with a click, moved and made larger at its bottom-right corner.
    add(300, [this] {
        QWidget* first = view(0);
        return first && click(first, first->rect().center());
    });
    // Works on the tracker that the click laid over the view: grabbed at its centre it moves the
    // view, here 220 pixels down.
    add(300, [this] { return tracker() && drag(tracker()->rect().center(), QPoint(0, 220)); });
    add(300, [this] {
        QWidget* selection = tracker();
        // Grabs the tracker 3 pixels inside its bottom-right corner, so the drag resizes by 60 by
        // 30 pixels instead of moving.
        return selection && drag(selection->rect().bottomRight() - QPoint(3, 3), QPoint(60, 30));
    });
    add(300, [this] { return shoot(QStringLiteral("edit-select")); });
    // Its context menu with the stack order, then the position dialog.
    add(0, [this] { return tracker() && openContextMenu(tracker(), tracker()->rect().center()); });
    add(300, [this] { return choose(QStringLiteral("Stack Order")); });
    add(300, [this] { return shootScreen(QStringLiteral("edit-menu")); });
    // Escape closes only the submenu that "Stack Order" opened. The parent menu becomes the active
    // pop-up again, and "Position" is looked up there.
    add(0, [this] { return pressKey(Qt::Key_Escape); });
    add(300, [this] { return choose(QStringLiteral("Position")); });
    add(300, [this] { return shoot(QStringLiteral("edit-position")); });
    add(0, [this] { return fill<Quorvel::WidgetPositionDialog>("inputLeft", QStringLiteral("40")); });
    add(0, [this] { return accept<Quorvel::WidgetPositionDialog>(); });
    // The two views swap their devices through the connection menus.
    add(300, [this] { return tracker() && openContextMenu(tracker(), tracker()->rect().center()); });
    add(300, [this] { return choose(QStringLiteral("Connection")); });
    add(300, [this] { return shootScreen(QStringLiteral("edit-connection")); });
    // The connection submenu is the active pop-up now, so the device name is matched against its
    // entries.
    add(0, [this] { return choose(QStringLiteral("KTR520")); });
    add(300, [this] {
        QWidget* second = view(1);
        return second && click(second, second->rect().center());
    });
    add(0, [this] { return tracker() && openContextMenu(tracker(), tracker()->rect().center()); });
    add(300, [this] { return choose(QStringLiteral("Connection")); });
    add(300, [this] { return choose(QStringLiteral("KTR410")); });
    add(300, [this] { return shoot(QStringLiteral("edit-bound")); });
}

void DemoTour::addPageCommands()
{
    // The page's own menu on free page area: the page gets a name, then a copy on page 2.
    add(300, [this] { return openContextMenu(page(), freePagePoint()); });
    add(300, [this] { return choose(QStringLiteral("page name")); });
    add(300, [this] { return fill<Quorvel::settings::PageNameDialog>("lineEdit", QStringLiteral("Line A")); });
    add(0, [this] { return shoot(QStringLiteral("page-name")); });
    add(0, [this] { return accept<Quorvel::settings::PageNameDialog>(); });
    add(300, [this] { return openContextMenu(page(), freePagePoint()); });
    add(300, [this] { return choose(QStringLiteral("copy current page")); });
    add(300, [this] { return fill<Quorvel::PageCopyToDialog>("pageEdit", QStringLiteral("2")); });
    add(0, [this] { return shoot(QStringLiteral("page-copy")); });
    add(0, [this] { return accept<Quorvel::PageCopyToDialog>(); });
    // On the copy the second view goes; then back to page 1 through the page menu.
    add(600, [this] {
        // The longer delay gives the page time to show its copy; view(1) then means the second
        // view of page 2, and the original on page 1 keeps its own.
        QWidget* second = view(1);
        return second && click(second, second->rect().center());
    });
    add(0, [this] { return tracker() && openContextMenu(tracker(), tracker()->rect().center()); });
    add(300, [this] { return choose(QStringLiteral("Delete")); });
    add(300, [this] { return shoot(QStringLiteral("page-2")); });
    add(0, [this] { return openContextMenu(page(), freePagePoint()); });
    add(300, [this] { return choose(QStringLiteral("switch current page")); });
    add(300, [this] { return shootScreen(QStringLiteral("page-menu")); });
    // The blank after the number matters, because choose() compares beginnings: "1" alone would
    // also match an entry starting with 10.
    add(0, [this] { return choose(QStringLiteral("1 ")); });
}

void DemoTour::addBalancingViews()
{
    // The unbalance of the simulated KTR410 on both bar views, plane I on the wedge and plane II on
    // the linear bar, placed as the page editor places views; the linear one takes the soft keys.
    add(300, [this] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        const struct
        {
            Quorvel::ViewHelpers::Views id;
            tovren::Application::Plane plane;
            QRect geometry;
        } views[] = {{Quorvel::ViewHelpers::VIEW_LOGARITHMIC_BALANCING, tovren::Application::Plane::Plane1,
                      QRect(20, 470, 480, 100)},
                     {Quorvel::ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, tovren::Application::Plane::Plane2,
                      QRect(520, 470, 480, 100)}};
        // The step fails as soon as one view cannot be placed, so the later steps can count on
        // both.
        for (const auto& entry : views) {
            Quorvel::BaseWidget* view = dropView(
                entry.id, entry.geometry, tovren::Application::sim::SimDeviceManager::LiveKtr410Id,
                {{QStringLiteral("tovrenPropertyPlane"), QVariant::fromValue(entry.plane)}});
            if (!view)
                return false;
        }
        return true;
    });
    // The soft keys go to the linear view, as "Next Widget" would hand them on.
    add(1200, [this] {
        // A bar found by barView() lies on the current page, so page() is not null in the second
        // operand.
        Quorvel::BaseWidget* bar = barView();
        return bar && (page()->selectPageWidget(bar), true);
    });
    add(600, [this] { return shoot(QStringLiteral("balancing-idle")); });
    // "Manual Control": the module answers, and the keys become the motor keys of plane I.
    add(0, [this] { return pressKey(Qt::Key_F2); });
    // The module has to answer the key before the menu changes, so the picture waits a full
    // second; the way back to idle gets the same time.
    add(1000, [this] { return shoot(QStringLiteral("balancing-manual")); });
    // "Back" to idle.
    add(0, [this] { return pressKey(Qt::Key_F8); });
    add(1000, [this] { return shoot(QStringLiteral("balancing-back")); });
}

Quorvel::BaseWidget* DemoTour::barView() const
{
    return viewOfType(Quorvel::ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING);
}

Quorvel::BaseWidget* DemoTour::viewOfType(int viewType) const
{
    Quorvel::OXMAWidget* current = page();
    if (!current)
        return nullptr;
    // Returns the first match in the page's order, so a second view of the same type is not
    // reached through this function. No page and no match both give null.
    for (Quorvel::BaseWidget* view : current->pageWidgets()) {
        if (view->getTovrenViewType() == viewType)
            return view;
    }
    return nullptr;
}

bool DemoTour::enterServicePage(int pageNumber, int& previousPage, int least)
{
    Quorvel::OXMAWidget* current = page();
    tovren::Application::RightsManager* rights =
        current ? Quorvel::GuiController::rightsManagerFromObject(current) : nullptr;
    // The login runs before accessLevel() is compared, so the test sees the level the password
    // gave. A level below least fails the step before the page is switched.
    if (!rights || !rights->loginAsServiceOrDeveloper(m_password) || rights->accessLevel() < least)
        return false;
    // Read before the switch, as afterwards the page would report the new number. It is written
    // only on success, and leaveServicePage needs it to find the way back.
    previousPage = current->getPageNumber();
    current->switchPage(pageNumber);
    return true;
}

bool DemoTour::leaveServicePage(int previousPage)
{
    Quorvel::OXMAWidget* current = page();
    if (!current)
        return false;
    // Goes down to Operator whatever the level was before entering. A missing rights manager does
    // not fail the step; only a missing page does.
    if (tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(current))
        rights->setAccessLevel(tovren::Application::RightsManager::OPERATOR);
    current->switchPage(previousPage);
    return true;
}

Quorvel::BaseWidget* DemoTour::dropView(int viewType, const QRect& geometry, quint64 deviceId,
                                        const QVariantMap& properties)
{
    Quorvel::OXMAWidget* current = page();
    Quorvel::BaseWidget* view = current ? current->addBaseWidget(Quorvel::ViewHelpers::Views(viewType)) : nullptr;
    if (!view)
        return nullptr;
    // Geometry, properties and device are set before finalizeLoad, so the view finishes loading
    // with its final plane and device. A property name the view does not declare raises no error:
    // Qt just stores it as a dynamic property.
    view->setGeometry(geometry);
    for (auto property = properties.cbegin(); property != properties.cend(); ++property)
        view->setProperty(property.key().toLatin1().constData(), property.value());
    view->setTovrenCommunication(deviceId);
    view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
    return view;
}

void DemoTour::addRestartTour()
{
    // What the operator arranged before the restart: page 1, the page list, and the copy on page 2;
    // then, back on page 1, what the device kept of the pre-balancing lists.
    add(0, [this] { return shoot(QString()); });
    add(0, [this] { return openContextMenu(page(), freePagePoint()); });
    add(300, [this] { return choose(QStringLiteral("switch current page")); });
    add(300, [this] { return shootScreen(QStringLiteral("pages")); });
    // Expects page 2 to be in the list from an earlier session; without such an entry choose()
    // fails and the walk ends with code 2.
    add(0, [this] { return choose(QStringLiteral("2 ")); });
    add(600, [this] { return shoot(QStringLiteral("page-2")); });
    // Without a password the queue ends with the picture of page 2, and the walk still finishes
    // with code 0.
    if (m_password.isEmpty())
        return;
    add(0, [this] { return openContextMenu(page(), freePagePoint()); });
    add(300, [this] { return choose(QStringLiteral("switch current page")); });
    add(300, [this] { return choose(QStringLiteral("1 ")); });
    addPreBalancingListAfterRestart();
}

template <typename Dialog>
bool DemoTour::click(const char* name)
{
    // The dialog is looked for among the window's descendants, so it has to be parented inside the
    // window. A missing dialog and a missing button both fail the step.
    auto* dialog = m_pWindow->findChild<Dialog*>();
    auto* button = dialog ? dialog->template findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

template <typename Dialog>
bool DemoTour::accept()
{
    auto* dialog = m_pWindow->findChild<Dialog*>();
    auto* buttons = dialog ? dialog->template findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok)
        return false;
    // Presses the real OK button instead of calling accept(), so whatever the dialog has tied to
    // that button runs as it would for the operator.
    ok->click();
    return true;
}

void DemoTour::add(int delayMs, std::function<bool()> action)
{
    // A step holds either an action or a condition, and next() tells the two apart by whether the
    // condition is set.
    m_steps.append(Step{delayMs, std::move(action), {}, 0});
}

void DemoTour::addWait(std::function<bool()> until, int timeoutMs)
{
    m_steps.append(Step{0, {}, std::move(until), timeoutMs});
}

void DemoTour::poll(int remainingMs)
{
    constexpr int kPollMs = 200;
    // next() has already moved m_next past the waiting step, hence the - 1. The condition is
    // tested before the time, so one that comes true at the last moment still passes. With a
    // timeout of 500, tests happen at about 0, 200, 400 and 600 ms, with 500, 300, 100 and -100
    // remaining; the fourth failure ends the walk.
    if (m_steps.at(m_next - 1).until()) {
        scheduleNext();
        return;
    }
    if (remainingMs <= 0) {
        QTextStream(stderr) << "demo: step " << m_next << " timed out" << Qt::endl;
        QCoreApplication::exit(2);
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, remainingMs] { poll(remainingMs - kPollMs); });
}

void DemoTour::scheduleNext()
{
    // Only a finished wait continues through here. Action steps set the timer for their successor
    // themselves, before they run.
    if (m_next < m_steps.size())
        QTimer::singleShot(m_steps.at(m_next).delayMs, this, &DemoTour::next);
    else
        QCoreApplication::exit(0);
}

void DemoTour::start(int firstDelayMs)
{
    m_next = 0;
    // The first step is timed by firstDelayMs; its own delay is not used.
    QTimer::singleShot(firstDelayMs, this, &DemoTour::next);
}

void DemoTour::next()
{
    if (m_next >= m_steps.size()) {
        QCoreApplication::exit(0);
        return;
    }
    // Taken as a copy and with m_next advanced at once, because the action may run an event loop
    // in which next() is entered again. That inner call must find the following step, not this one
    // a second time.
    const Step step = m_steps.at(m_next++);
    if (step.until) {
        // No timer is set for the next step here, so the queue stands still until poll() sees the
        // condition met.
        poll(step.timeoutMs);
        return;
    }
    // The next step is due before this one runs: a step that opens a dialog returns only when the
    // dialog has closed, and the steps that look at it and close it run inside its loop.
    if (m_next < m_steps.size())
        QTimer::singleShot(m_steps.at(m_next).delayMs, this, &DemoTour::next);
    if (!step.action()) {
        QTextStream(stderr) << "demo: step " << m_next << " failed" << Qt::endl;
        QCoreApplication::exit(2);
        return;
    }
    // Covers the last step, which has no successor to time. m_next is read again after the action,
    // since steps run inside its loop have moved it on.
    if (m_next == m_steps.size())
        QCoreApplication::exit(0);
}

tovren::Application::DevicePtr DemoTour::device(quint64 deviceId) const
{
    // Any link from page to manager may be missing; the result is then an empty pointer, which
    // callers have to test.
    Quorvel::OXMAWidget* current = page();
    Quorvel::GuiController* controller = current ? current->guiController() : nullptr;
    tovren::Application::DeviceInterface* devices = controller ? controller->deviceInterface() : nullptr;
    tovren::Application::DeviceManager* manager = devices ? devices->deviceManager() : nullptr;
    return manager ? manager->device(deviceId) : tovren::Application::DevicePtr();
}

bool DemoTour::shoot(const QString& name)
{
    const QFileInfo base(m_screenshotFile);
    // An empty name writes the file as given, other names go in front of the suffix: walk.png with
    // "menu" becomes ./walk-menu.png. completeBaseName() drops only the last suffix, so a.b.png
    // becomes a.b-menu.png.
    const QString file = name.isEmpty()
        ? m_screenshotFile
        : base.path() + QLatin1Char('/') + base.completeBaseName() + QLatin1Char('-') + name + QStringLiteral(".png");
    // grab() renders the window with its child widgets, including dialogs shown inside the page,
    // but not separate top-level menus. A picture that cannot be written fails the step.
    const bool saved = m_pWindow->grab().save(file);
    if (saved)
        QTextStream(stdout) << "screenshot: " << file << Qt::endl;
    return saved;
}

bool DemoTour::shootScreen(const QString& name)
{
    QScreen* screen = m_pWindow->screen();
    if (!screen)
        return false;
    // Held in global coordinates, as are the menu geometries joined to it. A window from y = 0 to
    // 600 with a menu reaching down to 700 gives a height of 700, which the cut with the screen
    // may reduce again.
    QRect area(m_pWindow->mapToGlobal(QPoint(0, 0)), m_pWindow->size());
    // Open menus may reach beyond the window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && qobject_cast<QMenu*>(window))
            area |= window->geometry();
    }
    area &= screen->geometry();
    const QFileInfo base(m_screenshotFile);
    const QString file
        = base.path() + QLatin1Char('/') + base.completeBaseName() + QLatin1Char('-') + name + QStringLiteral(".png");
    const bool saved = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
    if (saved)
        QTextStream(stdout) << "screenshot: " << file << Qt::endl;
    return saved;
}

Quorvel::OXMAWidget* DemoTour::page() const
{
    // Looked up on each call, so the steps queued in the constructor hold no widget pointer that
    // could be out of date when they run.
    return m_pWindow->findChild<Quorvel::OXMAWidget*>();
}

QWidget* DemoTour::tracker() const
{
    auto* selection = m_pWindow->findChild<Quorvel::RectTrackerWidget*>();
    // A hidden tracker counts as none, so a step that needs a selection fails when nothing is
    // selected.
    return selection && selection->isVisible() ? selection : nullptr;
}

QPoint DemoTour::freePagePoint() const
{
    // Right of the views and high enough for the page list to open below it.
    Quorvel::OXMAWidget* oxma = page();
    // A page of 1024 by 600 gives the point (552, 200). Without a page the point is (0, 0), and
    // openContextMenu then fails on its null target.
    return oxma ? QPoint(oxma->width() / 2 + 40, oxma->height() / 3) : QPoint();
}

QWidget* DemoTour::view(int index) const
{
    Quorvel::OXMAWidget* oxma = page();
    return oxma ? oxma->pageWidgets().value(index) : nullptr;
}

namespace {

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // Worked out anew for each event, because the target may have moved since the last one, as the
    // tracker can during a drag. The event goes straight to the target, without asking which
    // widget lies under the point.
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, target->window()->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

bool DemoTour::click(QWidget* target, const QPoint& local)
{
    if (!target)
        return false;
    // Fixed before the press, so that press and release meet the same spot on the screen even if
    // the view reacts by moving.
    const QPoint global = target->mapToGlobal(local);
    sendMouse(target, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    // The press may have put the tracker over the view: the release goes where the press went.
    sendMouse(target, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
    return true;
}

bool DemoTour::drag(const QPoint& from, const QPoint& offset)
{
    QWidget* selection = tracker();
    if (!selection)
        return false;
    const QPoint start = selection->mapToGlobal(from);
    sendMouse(selection, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Held as Qt reports it: a move has no button of its own, only the left one in the pressed
    // set. An offset of (0, 220) moves to +110, then to +220, and releases there. All points
    // derive from the start taken before the press, so a tracker that follows the pointer does not
    // bend the path.
    sendMouse(selection, QEvent::MouseMove, start + offset / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(selection, QEvent::MouseMove, start + offset, Qt::NoButton, Qt::LeftButton);
    sendMouse(selection, QEvent::MouseButtonRelease, start + offset, Qt::LeftButton, Qt::NoButton);
    return true;
}

bool DemoTour::openContextMenu(QWidget* target, const QPoint& local)
{
    if (!target)
        return false;
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    // sendEvent is synchronous: if the handler runs its menu in a loop of its own, this step
    // returns only when the menu has closed, and the choosing steps run inside it.
    QCoreApplication::sendEvent(target, &event);
    return true;
}

bool DemoTour::choose(const QString& text)
{
    // The active pop-up is the innermost open menu, so after a submenu has opened, the text is
    // searched there and not in its parent.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // Mnemonic marks are removed from a copy of the text, so "&Position" matches "Position".
        // The comparison respects case and takes the first enabled entry that begins with the
        // text.
        if (!action->isSeparator() && action->isEnabled() && action->text().remove(QLatin1Char('&')).startsWith(text)) {
            menu->setActiveAction(action);
            // Return works for both kinds of entry: it triggers a plain action and opens the
            // submenu of one that has it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &press);
            return true;
        }
    }
    return false;
}

template <typename Dialog>
bool DemoTour::fill(const char* name, const QString& text)
{
    auto* dialog = m_pWindow->findChild<Dialog*>();
    if (!dialog)
        return false;
    if (auto* edit = dialog->template findChild<QLineEdit*>(QLatin1String(name))) {
        edit->setText(text);
        return true;
    }
    if (auto* spin = dialog->template findChild<QSpinBox*>(QLatin1String(name))) {
        // Text that is no number becomes 0, and the spin box limits the value to its own range.
        spin->setValue(text.toInt());
        return true;
    }
    return false;
}

// Reports success whatever the key brought about; a key without effect shows only when a later
// step does not find what it expects.
bool DemoTour::pressKey(int key)
{
    // An open pop-up menu takes the keys, as it grabs the keyboard.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // A menu acts on the press alone, and it may be closed by it, so no release follows.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &event);
        return true;
    }
    // As the operator's keyboard sends it: the window hands function keys to the page.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pWindow, &event);
    }
    return true;
}

} // namespace tovren::Oxma
