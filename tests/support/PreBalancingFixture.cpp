/*
 * Owns the four pre-balancing objects for a test's lifetime and feeds hand-made records to the
 * data supplier's static setters. A test builds the fixture first, sets planes or engine state
 * next, and then renders the widget that shows them.
 */
#include "tests/support/PreBalancingFixture.h"

#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/PlaneSettings.h"

#include <QWidget>

namespace tovren::test {

using Quorvel::prebalancing::supplier::PreBalancingDataSupplier;

PreBalancingFixture::PreBalancingFixture()
    : m_pDataSupplier(std::make_unique<PreBalancingDataSupplier>())
    , m_pTextSupplier(std::make_unique<Quorvel::prebalancing::supplier::PreBalancingTextSupplier>())
    , m_pUpdateDispatcher(std::make_unique<Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher>())
    , m_pMenuButtonDispatcher(std::make_unique<Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcher>())
{
}

PreBalancingFixture::~PreBalancingFixture()
{
    // Dispatchers go before suppliers; the explicit resets keep that order even if the members are
    // one day declared differently.
    m_pMenuButtonDispatcher.reset();
    m_pUpdateDispatcher.reset();
    m_pTextSupplier.reset();
    m_pDataSupplier.reset();
}

void PreBalancingFixture::setAngleWeightPlane(bool isPlane2, int countingFlag, unsigned sweepDegrees)
{
    // Starts from a new record, so nothing set by an earlier call is carried into what is passed
    // on.
    manual_balancing::PlaneSettings settings;
    manual_balancing::WeightCompensationSettings* weights = settings.getOrCreateWeightCompensationSettings();
    weights->setPlaneDirection(countingFlag);
    weights->setWeightSweep(sweepDegrees);
    PreBalancingDataSupplier::setPlaneSettings(settings, isPlane2);
}

void PreBalancingFixture::setScrewPlane(bool isPlane2, int countingFlag)
{
    manual_balancing::PlaneSettings settings;
    settings.getOrCreateScrewCompensationSettings()->setPlaneDirection(countingFlag);
    PreBalancingDataSupplier::setPlaneSettings(settings, isPlane2);
}

void PreBalancingFixture::setEngine(int appState, bool rotationSpeedValid, bool measurementValid)
{
    manual_balancing::ManualBalancingStatus status;
    status.setRotationSpeedValid(rotationSpeedValid);
    status.setUnbalanceMeasurementValid(measurementValid);
    PreBalancingDataSupplier::setManualBalancingStatus(status);
    PreBalancingDataSupplier::setAppState(appState);
}

QImage PreBalancingFixture::render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the black fill gives a defined ground wherever the
    // widget paints nothing.
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

} // namespace tovren::test
