#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstancePointer.h"

#include <QMetaEnum>

namespace tovren::Quorvel::prebalancing::provider {

namespace {

PreBalancingInstancePointer<PreBalancingButtonSequenceProvider> s_instance;

using Provider = PreBalancingButtonSequenceProvider;

// The sequences with their classes; the move-weight sequences carry (weight number, step kind).
const QVector<PreBalancingProvider::ProvidedClass>& sequenceClasses()
{
    static const QVector<PreBalancingProvider::ProvidedClass> table = {
        {Provider::SEQUENCE_CONFIGURATION_TREE,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingConfigurationTreeButtonSequence", {}},
        {Provider::SEQUENCE_CONFIGURATION_TABLE,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingConfigurationTreeButtonSequence", {}},
        {Provider::SEQUENCE_CONFIGURATION_EDITOR_NUMERAL,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingConfigurationEditorNumeralButtonSequence", {}},
        {Provider::SEQUENCE_CONFIGURATION_EDITOR_LITERAL,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingConfigurationEditorLiteralButtonSequence", {}},
        {Provider::SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingConfigurationEditorEnumeralButtonSequence", {}},
        {Provider::SEQUENCE_CONFIGURATION_POPUP_SELECTAL,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingConfigurationPopupSelectalButtonSequence", {}},
        {Provider::SEQUENCE_SET_WEIGHTS, "tovren::Quorvel::prebalancing::sequence::PreBalancingSetWeightsButtonSequence",
         {}},
        {Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingMoveWeightDegreesButtonSequence", {1, 1}},
        {Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingMoveWeightDegreesButtonSequence", {2, 1}},
        {Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingMoveWeightDegreesButtonSequence", {1, 2}},
        {Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingMoveWeightDegreesButtonSequence", {2, 2}},
        {Provider::SEQUENCE_WAIT_RPM, "tovren::Quorvel::prebalancing::sequence::PreBalancingWaitRpmButtonSequence", {}},
        {Provider::SEQUENCE_MEASUREMENT,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingMeasurementButtonSequence", {}},
        {Provider::SEQUENCE_EMPTY, "tovren::Quorvel::prebalancing::sequence::PreBalancingEmptyButtonSequence", {}},
        {Provider::SEQUENCE_RPM_STOP_OR_CONFIRM,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingRpmStopOrConfirmButtonSequence", {}},
        {Provider::SEQUENCE_SAVE_AND_EXIT,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingSaveAndExitButtonSequence", {}},
        {Provider::SEQUENCE_SELECT_POSITION,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingSelectPositionButtonSequence", {}},
        {Provider::SEQUENCE_CHANGE_WEIGHT,
         "tovren::Quorvel::prebalancing::sequence::PreBalancingChangeWeightButtonSequence", {}},
    };
    return table;
}

QList<int> keysFrom(int first, int last)
{
    QList<int> keys;
    for (int key = first; key <= last; ++key)
        keys.append(key);
    return keys;
}

} // namespace

PreBalancingButtonSequenceProvider::PreBalancingButtonSequenceProvider(QObject* parent)
    : PreBalancingProvider(parent)
    , m_configurationKeys(keysFrom(SEQUENCE_CONFIGURATION_TREE, SEQUENCE_CONFIGURATION_POPUP_SELECTAL))
    , m_workflowKeys(keysFrom(SEQUENCE_SET_WEIGHTS, SEQUENCE_CHANGE_WEIGHT))
{
    if (s_instance.take(this))
        QUORVEL_WARN_FAILED_CHECK();
}

PreBalancingButtonSequenceProvider::~PreBalancingButtonSequenceProvider()
{
    s_instance.release(this);
}

PreBalancingButtonSequence* PreBalancingButtonSequenceProvider::sequence(Sequence key)
{
    if (PreBalancingButtonSequence* cached = m_cache.value(key))
        return handOut(cached);
    return createSequence(key);
}

PreBalancingButtonSequence* PreBalancingButtonSequenceProvider::createSequence(Sequence key)
{
    return createCached(m_cache, sequenceClasses(), key, {this, nullptr});
}

PreBalancingButtonSequence* PreBalancingButtonSequenceProvider::activeSequence()
{
    const PreBalancingButtonSequenceProvider* provider = s_instance.get();
    if (!provider)
        return nullptr;
    return provider->m_cache.value(activeSequenceKind());
}

PreBalancingButtonSequenceProvider::Sequence PreBalancingButtonSequenceProvider::activeSequenceKind()
{
    const PreBalancingButtonSequenceProvider* provider = s_instance.get();
    if (!provider)
        return NO_SEQUENCE;
    for (auto it = provider->m_cache.cbegin(); it != provider->m_cache.cend(); ++it) {
        if (!it.value()->isReleased())
            return static_cast<Sequence>(it.key());
    }
    return NO_SEQUENCE;
}

QString PreBalancingButtonSequenceProvider::sequenceName(int key)
{
    const char* name = QMetaEnum::fromType<Sequence>().valueToKey(key);
    return name ? QString::fromLatin1(name) : QString::number(key);
}

void PreBalancingButtonSequenceProvider::release()
{
    releaseKeys(m_cache, m_workflowKeys);
}

void PreBalancingButtonSequenceProvider::releaseConfigurationSequences()
{
    releaseKeys(m_cache, m_configurationKeys);
}

} // namespace tovren::Quorvel::prebalancing::provider
