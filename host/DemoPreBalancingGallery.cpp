#include "host/DemoPreBalancingGallery.h"

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAnglePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleWeightPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeCenterPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScalePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewsPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeSpinPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeUnbalancePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/PlaneSettings.h"
#include "platform/application/BalancingApplication.h"

#include <QHBoxLayout>

namespace tovren::Oxma {

using namespace Quorvel::prebalancing;
using supplier::PreBalancingDataSupplier;

namespace {

// A plane's compensation settings: angle weights 24 degrees wide, or twelve screw positions; the
// counting flag is the plane direction.
manual_balancing::PlaneSettings planeSettings(bool screws, int countingFlag)
{
    manual_balancing::PlaneSettings settings;
    if (screws) {
        settings.getOrCreateScrewCompensationSettings()->setPlaneDirection(countingFlag);
    } else {
        manual_balancing::WeightCompensationSettings* weights = settings.getOrCreateWeightCompensationSettings();
        weights->setPlaneDirection(countingFlag);
        weights->setWeightSweep(24);
    }
    return settings;
}

} // namespace

DemoPreBalancingGallery::DemoPreBalancingGallery(tovren::Application::BalancingApplication* balancing, QWidget* parent)
    : QFrame(parent)
    , m_pBalancing(balancing)
    , m_pDataSupplier(std::make_unique<PreBalancingDataSupplier>())
    , m_pTextSupplier(std::make_unique<supplier::PreBalancingTextSupplier>())
    , m_pUpdateDispatcher(std::make_unique<dispatcher::PreBalancingUpdateDispatcher>())
{
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        m_pFlanges[i] = new element::PreBalancingFlangeElement(this);
        m_pFlanges[i]->setObjectName(QStringLiteral("flange_%1").arg(i + 1));
        m_pFlanges[i]->setPlane(i == 0 ? flange::PreBalancingFlange::PLANE_1 : flange::PreBalancingFlange::PLANE_2);
        layout->addWidget(m_pFlanges[i]);
    }
    if (m_pBalancing) {
        connect(m_pBalancing, &tovren::Application::BalancingApplication::unbalanceValueChanged, this,
                &DemoPreBalancingGallery::onUnbalanceChanged);
        onUnbalanceChanged();
    }
}

DemoPreBalancingGallery::~DemoPreBalancingGallery()
{
    clear();
}

void DemoPreBalancingGallery::clear()
{
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->clearPainters();
    delete m_pPainters;
    m_pPainters = nullptr;
}

void DemoPreBalancingGallery::add(int flange, flange::PreBalancingFlangePainter* painter)
{
    painter->setIsPlane2(flange == 1);
    painter->acquire();
    m_pFlanges[flange]->addPainter(painter);
}

// The live values go in through the suppliers' setters, and the painters hear of them through the
// update dispatcher, as in the pre-balancing view.
void DemoPreBalancingGallery::onUnbalanceChanged()
{
    if (!m_pBalancing)
        return;
    const common_messages::balancing::CUnbalance unbalance = m_pBalancing->getCachedUnbalanceValues();
    const int rpm = static_cast<int>(m_pBalancing->getCachedRotationSpeedValues().getRotationSpeedPlane1());
    PreBalancingDataSupplier::setActualRpm(rpm);
    manual_balancing::ManualBalancingStatus status = PreBalancingDataSupplier::manualBalancingStatus();
    status.setRotationSpeedValid(rpm > 0);
    status.setUnbalanceMeasurementValid(rpm > 0);
    PreBalancingDataSupplier::setManualBalancingStatus(status);
    const double magnitudes[2] = {double(unbalance.getUnbalancePlane1()), double(unbalance.getUnbalancePlane2())};
    for (int plane = 0; plane < 2; ++plane) {
        supplier::UnbalanceRecord record = PreBalancingDataSupplier::unbalance(plane);
        record.magnitude = magnitudes[plane];
        PreBalancingDataSupplier::setUnbalance(record, plane);
        PreBalancingDataSupplier::setUnbalanceActive(plane);
        dispatcher::PreBalancingUpdateDispatcher::notifyUnbalance(plane);
    }
    dispatcher::PreBalancingUpdateDispatcher::notifyRpm();
}

void DemoPreBalancingGallery::showPainters(Show what)
{
    clear();
    m_pPainters = new QObject(this);
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->setStatus(QPalette::Active);

    switch (what) {
    case ANGLE_WEIGHTS: {
        // The same two weights on a plane counted clockwise and on one counted counter-clockwise.
        PreBalancingDataSupplier::setAppState(manual_balancing::TestUnbalance_SetWeights);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 0), false);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 1), true);
        PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_1);
        for (int i = 0; i < 2; ++i) {
            auto* scale = new flange::PreBalancingFlangeScalePainter(m_pPainters);
            scale->setMark30(true);
            add(i, scale);
            auto* spin = new flange::PreBalancingFlangeSpinPainter(m_pPainters);
            spin->setOpposite(i == 1);
            add(i, spin);
            const int degrees[2] = {60, 200};
            for (int weight = 0; weight < 2; ++weight) {
                auto* sector = new flange::PreBalancingFlangeAngleWeightPainter(m_pPainters);
                sector->setDegree(degrees[weight]);
                sector->setAngleSweep(PreBalancingDataSupplier::angleWeightSweep(i == 0));
                sector->setActive(weight == 0);
                add(i, sector);
                auto* pointer = new flange::PreBalancingFlangeAnglePainter(m_pPainters);
                pointer->setDegree(degrees[weight]);
                add(i, pointer);
            }
            add(i, new flange::PreBalancingFlangeCenterPainter(m_pPainters));
        }
        m_pFlanges[1]->setStatus(QPalette::Inactive);
        break;
    }
    case UNBALANCE:
        PreBalancingDataSupplier::setAppState(manual_balancing::Compensation_Measurement);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 0), false);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 0), true);
        for (int i = 0; i < 2; ++i) {
            add(i, new flange::PreBalancingFlangeScalePainter(m_pPainters));
            auto* unbalance = new flange::PreBalancingFlangeUnbalancePainter(m_pPainters);
            unbalance->setUnbalanceOfInterest(i);
            add(i, unbalance);
        }
        onUnbalanceChanged();
        break;
    case SCREWS: {
        PreBalancingDataSupplier::setAppState(manual_balancing::Idle);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(true, 0), false);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(true, 1), true);
        PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_1);
        QVector<supplier::PlaneMasses>& records = PreBalancingDataSupplier::planeMassesRecords();
        for (int i = 0; i < 2; ++i) {
            supplier::PlaneMasses& masses = records[i];
            masses.availableMasses = {{1.2, QStringLiteral("M6 x 8")}, {2.4, QStringLiteral("M6 x 16")}, {3.1, QString()}};
            masses.placedMasses = {{1, 2.4}, {5, 1.2}, {8, 3.1}};
            masses.selectPosition = i == 0;
            masses.selectedPosition = i == 0 ? 5 : -1;
            auto* holes = new flange::PreBalancingFlangeScrewHolesPainter(m_pPainters);
            holes->setMassesOfInterest(i);
            add(i, holes);
            auto* screws = new flange::PreBalancingFlangeScrewsPainter(m_pPainters);
            screws->setMassesOfInterest(i);
            add(i, screws);
            screws->onFlangeResized(m_pFlanges[i]);
        }
        m_pFlanges[1]->setStatus(QPalette::Inactive);
        break;
    }
    }
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->update();
}

} // namespace tovren::Oxma
