/*
 * Sets up the pre-balancing fixture, the real button-sequence provider and, on request, the flange
 * painter and decorator providers, so that a test decides which sequence counts as active.
 * Creators registered under nine sequence class names supply ActivatableTestSequence objects,
 * whose released state hangs on a plain flag. activate() fetches a key's sequence from the
 * provider and sets that flag, after clearing the one it set before. The creators are registered
 * before the provider exists, and the providers are taken down in the reverse order of their
 * construction.
 */
#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "tests/support/PreBalancingFixture.h"

#include <QHash>
#include <QList>

#include <memory>

namespace tovren::test {

// A button sequence the test makes active: the real provider hands it out under a real key, with
// the key's attributes, and reports it as the active one while the test says so.
class ActivatableTestSequence : public Quorvel::prebalancing::PreBalancingButtonSequence
{
public:
    using PreBalancingButtonSequence::PreBalancingButtonSequence;
    // The inverse of the flag, so a new sequence counts as released until activate() sets it.
    bool isReleased() const override { return !active; }
    bool active = false;
};

// The pre-balancing singletons, the flange providers and the button-sequence provider, built as the
// moderator builds them, with test sequences in place of the step sequences.
class PreBalancingFlangeRig
{
public:
    using SequenceProvider = Quorvel::prebalancing::provider::PreBalancingButtonSequenceProvider;
    using Sequence = SequenceProvider::Sequence;
    using Registry = Quorvel::prebalancing::provider::PreBalancingProvidedClassRegistry;

    explicit PreBalancingFlangeRig(bool withFlangeProviders = true)
    {
        for (const char* name : sequenceClasses())
            m_creators.emplace_back(std::make_unique<Registry::ScopedCreator>(
                name, [](const Registry::Arguments& arguments) -> QObject* {
                    return new ActivatableTestSequence(arguments.parent);
                }));
        m_pSequences = std::make_unique<SequenceProvider>();
        if (withFlangeProviders) {
            m_pPainters = std::make_unique<Quorvel::prebalancing::provider::PreBalancingFlangePainterProvider>();
            m_pDecorators = std::make_unique<Quorvel::prebalancing::provider::PreBalancingFlangeDecoratorProvider>();
        }
        PreBalancingFixture::setAngleWeightPlane(false, 0);
        PreBalancingFixture::setAngleWeightPlane(true, 0);
    }

    ~PreBalancingFlangeRig()
    {
        // Decorators and painters go while the sequences still exist. The creators and then the
        // fixture follow as members, because they are declared earlier.
        m_pDecorators.reset();
        m_pPainters.reset();
        m_pSequences.reset();
    }

    // Makes the sequence of key the active one (NO_SEQUENCE: none), optionally with other attributes.
    ActivatableTestSequence* activate(Sequence key, const QList<int>& attributes = {}, bool replaceAttributes = false)
    {
        // Clearing the old flag first keeps at most one sequence active through this method, even
        // when the new key yields none.
        if (m_pActive)
            m_pActive->active = false;
        m_pActive = nullptr;
        if (key == SequenceProvider::NO_SEQUENCE)
            return nullptr;
        // The unchecked downcast relies on the sequence having been made by one of the creators
        // above; a class name absent from sequenceClasses() would break that.
        m_pActive = static_cast<ActivatableTestSequence*>(m_pSequences->sequence(key));
        if (m_pActive) {
            m_pActive->active = true;
            // The separate flag tells "keep the key's attributes" from "replace them with an empty
            // list", which the default argument alone could not.
            if (replaceAttributes)
                m_pActive->setIdentificationAttributes(attributes);
        }
        return m_pActive;
    }

    // Null when the rig was built without flange providers; the same holds for decorators().
    Quorvel::prebalancing::provider::PreBalancingFlangePainterProvider* painters() const { return m_pPainters.get(); }
    Quorvel::prebalancing::provider::PreBalancingFlangeDecoratorProvider* decorators() const
    {
        return m_pDecorators.get();
    }

private:
    static QList<const char*> sequenceClasses()
    {
        return {"tovren::Quorvel::prebalancing::sequence::PreBalancingMoveWeightDegreesButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingWaitRpmButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingMeasurementButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingEmptyButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingRpmStopOrConfirmButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingSaveAndExitButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingSelectPositionButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingChangeWeightButtonSequence",
                "tovren::Quorvel::prebalancing::sequence::PreBalancingSetWeightsButtonSequence"};
    }

    PreBalancingFixture m_fixture;
    // Held as long as the rig lives, so that a sequence first requested late in a test is still a
    // test sequence.
    std::vector<std::unique_ptr<Registry::ScopedCreator>> m_creators;
    std::unique_ptr<SequenceProvider> m_pSequences;
    std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingFlangePainterProvider> m_pPainters;
    std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingFlangeDecoratorProvider> m_pDecorators;
    // Borrowed from the sequence provider; the rig does not delete it.
    ActivatableTestSequence* m_pActive = nullptr;
};

} // namespace tovren::test
