/*
 * Connects a manual-balancing storage to the settings tree, the set selector and the delta lists
 * page. The constructor builds the views, makes the panel their owner, subscribes to the storage
 * and then requests the first data. Answers arrive in the take... methods, which write them into
 * the static interface of PreBalancingDataSupplier; its settings-changed signal is chained to the
 * panel's own, which makes the selector read its set number again. Two timers forward ticks to the
 * same supplier. The views must be destroyed before a supplier the panel owns, which the
 * destructor ensures.
 */
#include "host/DemoPreBalancingSettingsPanel.h"

#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsSetSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/application/ManualBalancingStorage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tovren::Oxma {

using Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using Storage = tovren::Application::ManualBalancingStorage;

namespace {

// Turns a storage catalogue into pairs of id and name in the catalogue's order, decoding the names
// as UTF-8. An empty catalogue gives an empty list.
PreBalancingDataSupplier::ListMetaData entriesOf(const manual_balancing::storage::StorageListMetaData& metaData)
{
    PreBalancingDataSupplier::ListMetaData entries;
    for (unsigned index = 0; index < metaData.size(); ++index)
        entries << qMakePair(metaData.at(index).getId().value(), QString::fromUtf8(metaData.at(index).name().c_str()));
    return entries;
}

} // namespace

DemoPreBalancingSettingsPanel::DemoPreBalancingSettingsPanel(tovren::Application::ManualBalancingApplication* application,
                                                             QWidget* parent)
    : QFrame(parent)
    , m_pApplication(application)
{
    // The index is the item view state that styleWidget later looks up, so id and array position
    // must stay equal. The widgets are hidden explicitly, as children would otherwise appear
    // together with the panel.
    for (int id = 0; id < 3; ++id) {
        m_styleWidgets[id] = new Quorvel::general::GeneralTreeViewItemStyleWidget(this, id);
        m_styleWidgets[id]->hide();
    }
    QObject* sender = nullptr;
    const char* signal = nullptr;
    // A supplier that already exists is reused. If there is none to name its signal, the panel
    // creates and owns one, then asks again, because sender and signal are needed for the
    // connection below.
    if (!PreBalancingDataSupplier::settingsChangedSignal(sender, signal)) {
        m_pSupplier = std::make_unique<PreBalancingDataSupplier>();
        PreBalancingDataSupplier::settingsChangedSignal(sender, signal);
    }
    // The signal is known just as a string, hence the string-based connect from signal to signal.
    // Such a connection is checked at run time, so renaming preBalancingSettingsChanged or
    // changing its parameters would break it without a compile error.
    connect(sender, signal, this, SIGNAL(preBalancingSettingsChanged(bool, QString)));

    setFrameShape(QFrame::StyledPanel);
    m_pTabs = new QTabWidget(this);
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->addWidget(m_pTabs);
    // Created without a parent because addTab hands it to the tab widget, as it does m_pDeltas.
    // The layout likewise moves the selector and the tree from the panel into this tab, so
    // deleting m_pTabs deletes the views as well.
    auto* settingsTab = new QWidget;
    auto* layout = new QVBoxLayout(settingsTab);
    m_pSelector = new Quorvel::prebalancing::element::part::PreBalancingConfigurationSettingsSetSelector(this);
    m_pSelector->setSelectionLabelText(tr("Settings set") + QLatin1Char(':'));
    m_pSelector->setMinimum(manual_balancing::SettingsId::minimum);
    m_pSelector->setMaximum(manual_balancing::SettingsId::maximum);
    m_pTree = new Quorvel::prebalancing::element::part::PreBalancingCSettingsTreeView(this);
    m_pTree->setObjectName(QStringLiteral("valueTreeView"));
    m_pTree->setTakesFocus(false);
    layout->addWidget(m_pSelector);
    layout->addWidget(m_pTree, 1);
    m_pTabs->addTab(settingsTab, tr("Settings"));
    m_pDeltas = new Quorvel::prebalancing::element::PreBalancingDeltasSettings;
    m_pDeltas->setObjectName(QStringLiteral("tab3"));
    m_pTabs->addTab(m_pDeltas, QIcon(QStringLiteral(":/configuration/deltas.png")), tr("Deltas Tables"));

    m_pTree->setItemViewOwner(this);
    // The selector works on the tree's own model, so the tree has to exist first. The cast yields
    // null if the model is of another type.
    m_pSelector->setTreeDataModel(qobject_cast<Quorvel::general::GeneralTreeDataModel*>(m_pTree->model()));
    m_pSelector->setItemViewOwner(this);
    m_pDeltas->setItemViewOwner(this);
    connect(this, &DemoPreBalancingSettingsPanel::preBalancingSettingsChanged, m_pSelector,
            &Quorvel::prebalancing::element::part::PreBalancingConfigurationSettingsSetSelector::readSetNumber);

    // Without an application or a storage the panel is still built, but it subscribes to nothing
    // and requests nothing.
    Storage* storage = application ? application->storage() : nullptr;
    if (storage) {
        // Received, changed and switched settings are handled alike: the signal's arguments are
        // dropped and the current settings are read back from the storage.
        const auto taken = [this] { takeStoredSettings(false, QString()); };
        connect(storage, &Storage::currentSettingsReceived, this, taken);
        connect(storage, &Storage::currentSettingsChanged, this, taken);
        connect(storage, &Storage::currentSettingsSwitched, this, taken);
        // A refused change or switch passes its reason on, and takeStoredSettings then keeps the
        // settings the supplier already holds.
        connect(storage, &Storage::changeCurrentSettingsFailed, this,
                [this](const manual_balancing::Settings&, const QString& reason) { takeStoredSettings(true, reason); });
        connect(storage, &Storage::switchCurrentSettingsFailed, this,
                [this](const manual_balancing::SettingsId&, const QString& reason) { takeStoredSettings(true, reason); });
        connect(storage, &Storage::screwListMetaDataReceived, this, &DemoPreBalancingSettingsPanel::takeListCatalogues);
        connect(storage, &Storage::testUnbalanceDeltaListMetaDataReceived, this,
                &DemoPreBalancingSettingsPanel::takeListCatalogues);
        // The delta lists page's answers, as the workflow passes them on.
        connect(storage, &Storage::testUnbalanceDeltaListMetaDataChanged, this,
                &DemoPreBalancingSettingsPanel::takeListCatalogues);
        connect(storage, &Storage::testUnbalanceDeltaListReceived, this, &DemoPreBalancingSettingsPanel::takeDeltaList);
        // The signal is overloaded, so qOverload has to pick the variant that carries the whole
        // list; takeDeltaList needs its rules as well as its id.
        connect(storage, qOverload<const manual_balancing::TestUnbalanceDeltaList&>(&Storage::testUnbalanceDeltaListChanged),
                this, &DemoPreBalancingSettingsPanel::takeDeltaList);
        // Shared by the three failure handlers below, which differ in where the id comes from: add
        // and save deliver the list, delete just its id. They capture it by value because they
        // outlive the constructor.
        const auto refused = [](int id, const QString& reason) {
            PreBalancingDataSupplier::reportListRequestFailed(PreBalancingDataSupplier::DELTA_LIST, id, reason);
        };
        connect(storage, &Storage::addTestUnbalanceDeltaListFailed, this,
                [refused](const manual_balancing::TestUnbalanceDeltaList& list, const QString& reason) {
                    refused(list.getId().value(), reason);
                });
        connect(storage, &Storage::saveTestUnbalanceDeltaListFailed, this,
                [refused](const manual_balancing::TestUnbalanceDeltaList& list, const QString& reason) {
                    refused(list.getId().value(), reason);
                });
        connect(storage, &Storage::deleteTestUnbalanceDeltaListFailed, this,
                [refused](const manual_balancing::storage::StorageListId& id, const QString& reason) {
                    refused(id.value(), reason);
                });
        // Requested after the connections are made, so an answer given during the call itself is
        // not lost. The catalogues are asked for before the settings that refer to lists, though
        // takeListCatalogues also copes with the reverse order.
        storage->requestScrewListMetaData();
        storage->requestTestUnbalanceDeltaListMetaData();
        storage->requestCurrentSettings();
    }
    // A signal reaches just the receivers connected at that moment, so this follows the handing of
    // the owner to the tree, the selector and the delta page.
    emit parameterChanged(application, false);
    m_pSelector->readSetNumber();

    // The number tells the supplier which tick it is: 0 every 150 ms, 1 every second, so six or
    // seven of the first fall between two of the second.
    connect(&m_headerTick, &QTimer::timeout, this, [] { PreBalancingDataSupplier::forwardTick(0); });
    connect(&m_commitTick, &QTimer::timeout, this, [] { PreBalancingDataSupplier::forwardTick(1); });
    m_headerTick.start(150);
    m_commitTick.start(1000);
}

// Members are destroyed before the QFrame base deletes its child widgets. Without the explicit
// delete, the views would outlive m_pSupplier and m_updateMutex.
DemoPreBalancingSettingsPanel::~DemoPreBalancingSettingsPanel()
{
    m_headerTick.stop();
    m_commitTick.stop();
    // The views go before the supplier they are connected to.
    delete m_pTabs;
}

const QWidget* DemoPreBalancingSettingsPanel::styleWidget(QStyleOptionViewItem* option,
                                                         Quorvel::general::GeneralItemViewInterface::ItemViewType type,
                                                         Quorvel::general::GeneralItemViewInterface::ItemViewState state) const
{
    // The state is used as an array index, so values outside 0 to 2 go to the base class, as do
    // views other than trees. State 1, for example, returns m_styleWidgets[1].
    if (type != Quorvel::general::GeneralItemViewInterface::ITEM_VIEW_TREE || state < 0 || state > 2)
        return GeneralItemViewOwnerInterface::styleWidget(option, type, state);
    return m_styleWidgets[state];
}

void DemoPreBalancingSettingsPanel::takeStoredSettings(bool failed, const QString& reason)
{
    Storage* storage = m_pApplication ? m_pApplication->storage() : nullptr;
    if (!storage)
        return;
    // On failure the supplier's own settings are written back together with the flag and the
    // reason, so the refusal is reported without altering a value.
    PreBalancingDataSupplier::setSettings(failed ? PreBalancingDataSupplier::currentSettings() : storage->getSettings(),
                                          failed, reason);
}

void DemoPreBalancingSettingsPanel::takeListCatalogues()
{
    Storage* storage = m_pApplication ? m_pApplication->storage() : nullptr;
    if (!storage)
        return;
    // Both catalogues are replaced whichever of them changed, and before the signal below, so a
    // receiver finds them up to date.
    PreBalancingDataSupplier::setScrewListsMetaData(entriesOf(storage->getScrewListMetaData()));
    PreBalancingDataSupplier::setDeltaListsMetaData(entriesOf(storage->getTestUnbalanceDeltaListMetaData()));
    // The lists came after the settings: the tree shows them by name from now on.
    emit preBalancingSettingsChanged(false, QString());
}

void DemoPreBalancingSettingsPanel::takeDeltaList(const manual_balancing::TestUnbalanceDeltaList& list)
{
    // The rules are bound once because begin and end must come from the same container. A list
    // without rules is passed on as an empty list under its id.
    const auto& rules = list.getRules();
    PreBalancingDataSupplier::setLoadedDeltaList(list.getId().value(),
                                                 PreBalancingDataSupplier::DeltaListEntries(rules.begin(), rules.end()));
}

} // namespace tovren::Oxma
