/*
 * Joins a simulated device, the static pre-balancing supplier and a tree owner into one loop. The
 * store's signals set the supplier's settings, the supplier's change signal is passed on as the
 * owner's, and views placed in the owner react to that. Nothing moves by itself: the test forwards
 * the ticks and decides when the device answers, so it can look at the state between a request and
 * its reply. The derived rig places the settings tree in the owner and reads its model, source and
 * flags.
 */
#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSettingsParameters.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/Settings.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "tests/support/PageFixture.h"
#include "tests/support/PreBalancingFixture.h"
#include "tests/support/ShownRecordTree.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeViewOwner.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace tovren::test {

// A simulated KTR410 under an owner on a page: the storage's answers reach the pre-balancing data
// and the owner's report as the workflow relays them, so a commit goes all the way to the store and
// back. Ticks and the device's delay are stepped by the test. The owner holds what the test places.
struct PreBalancingSettingsDevice
{
    using Supplier = Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
    using Level = Application::RightsManager::AccessLevel;

    // The initialisers depend on the order of the members: the device is added to the page's fake
    // and the owner is created on its page, so the page has to exist first.
    explicit PreBalancingSettingsDevice(Level level)
        : page(level)
        , device(page.fake.addDevice(41))
        , owner(new TreeViewOwner(page.page))
    {
        application = device->balancing()->manualBalancing();
        store = device->simBalancing()->simManualBalancing()->simStorage();
        using Storage = Application::ManualBalancingStorage;
        // Reads the settings from the store when the signal arrives, whatever the signal itself
        // carries. The false flag and the empty text report success.
        const auto take = [this] { Supplier::setSettings(store->getSettings(), false, QString()); };
        QObject::connect(store, &Storage::currentSettingsChanged, owner, take);
        QObject::connect(store, &Storage::currentSettingsSwitched, owner, take);
        QObject::connect(store, &Storage::changeCurrentSettingsFailed, owner,
                         [](const manual_balancing::Settings&, const QString& reason) {
                             // After a failure the supplier gets its own current settings again,
                             // so only the error flag and the store's reason are new to the
                             // listeners.
                             Supplier::setSettings(Supplier::currentSettings(), true, reason);
                         });
        QObject::connect(store, &Storage::switchCurrentSettingsFailed, owner,
                         [](const manual_balancing::SettingsId&, const QString& reason) {
                             Supplier::setSettings(Supplier::currentSettings(), true, reason);
                         });
        QObject* supplier = nullptr;
        const char* signal = nullptr;
        // The supplier hands out its sender object and signal as run-time values, which is why the
        // connection below uses the string form. It links signal to signal, so the owner emits its
        // own report.
        Supplier::settingsChangedSignal(supplier, signal);
        QObject::connect(supplier, signal, owner, SIGNAL(preBalancingSettingsChanged(bool, QString)));

        Supplier::setScrewListsMetaData({{4, "steel"}, {9, "brass"}});
        // The first settings are read directly from the store's data, without a request, so the
        // supplier is filled before a derived rig builds its view.
        Supplier::setSettings(store->store().getCurrentSettings(), false, QString());
    }

    // Lays the widget out in the owner and shows both.
    void place(QWidget* content)
    {
        auto* layout = new QVBoxLayout(owner);
        layout->addWidget(content);
        owner->resize(600, 500);
        page.page->show();
        owner->show();
    }

    // The tests use two ids: 1 makes a commit, and 0 brings the root flags up to date.
    void tick(int id) { Supplier::forwardTick(id); }
    // A commit tick and the post it makes.
    void commit()
    {
        tick(1);
        QCoreApplication::sendPostedEvents();
    }
    void answer() { answerAll(device); }

    // Declared first, so it is built before the page and the device and destroyed after them.
    PreBalancingFixture prebalancing;
    PageFixture page;
    Application::sim::SimDevicePtr device;
    TreeViewOwner* owner;
    Application::ManualBalancingApplication* application = nullptr;
    Application::sim::SimManualBalancingStorage* store = nullptr;
};

// The pre-balancing settings tree of a settings page on the simulated KTR410.
struct PreBalancingSettingsRig : PreBalancingSettingsDevice
{
    explicit PreBalancingSettingsRig(Level level = Level::EXPERT)
        : PreBalancingSettingsDevice(level)
        , view(new Quorvel::prebalancing::element::part::PreBalancingCSettingsTreeView(owner))
    {
        // The view is laid out, shown and attached to the owner before the application is
        // announced, since the signal reaches only what is already connected.
        place(view);
        owner->attach(view);
        emit owner->parameterChanged(application, false);
    }

    Quorvel::general::GeneralTreeDataModel* model() const
    {
        return qobject_cast<Quorvel::general::GeneralTreeDataModel*>(view->model());
    }
    Quorvel::reflectable::ReflectableCSettingsParameters* source() const
    {
        return view->findChild<Quorvel::reflectable::ReflectableCSettingsParameters*>();
    }
    ShownRecordTree tree() const { return ShownRecordTree(view); }
    // Reads the model and not the editor widget, so a value typed into an open editor does not
    // show here until it is accepted.
    QVariant shown(const QByteArray& path) const { return model()->data(tree().valueCell(path), Qt::EditRole); }
    bool waiting() const { return source()->isWaitingSaveComplete(); }

    Quorvel::prebalancing::element::part::PreBalancingCSettingsTreeView* view;
};

} // namespace tovren::test
