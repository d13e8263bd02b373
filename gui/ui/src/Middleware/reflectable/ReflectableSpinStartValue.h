#pragma once

#include <QtGlobal>

#include <type_traits>

namespace tovren::Quorvel::reflectable {

// What a number editor keeps between loads of its value: a value the operator typed before the view
// loads the item again is put back after the load, and only a value that differs from the one last
// loaded or typed counts as a change. Doubles compare fuzzily, so a value that only went through a
// conversion is no change.
template <typename V>
class ReflectableSpinStartValue
{
public:
    // The view is about to load the value: keep what the editor shows, if it was loaded before.
    void holdShown(V shown, bool hadSelection)
    {
        if (m_loaded) {
            m_pending = shown;
            m_pendingHadSelection = hadSelection;
            m_pendingValid = true;
        }
        m_loaded = false;
    }

    // A value was loaded. True when the kept value differs from it and is to be shown again; then
    // restore holds it and selectAll whether it was selected. Call markLoaded() once shown.
    bool takeLoaded(V loaded, V& restore, bool& selectAll)
    {
        const bool putBack = m_pendingValid && !same(m_pending, loaded);
        if (putBack) {
            restore = m_pending;
            selectAll = m_pendingHadSelection;
            m_current = m_pending;
            m_pendingValid = false;
            m_pendingHadSelection = false;
        } else {
            m_current = loaded;
        }
        return putBack;
    }
    void markLoaded() { m_loaded = true; }
    bool isLoaded() const { return m_loaded; }

    // True when changed is a change to report; it is then the value compared with next time.
    bool takeChange(V changed)
    {
        if (!m_loaded || same(changed, m_current))
            return false;
        m_current = changed;
        return true;
    }

private:
    static bool same(V a, V b)
    {
        if constexpr (std::is_floating_point_v<V>)
            return qFuzzyCompare(a, b);
        else
            return a == b;
    }

    V m_current = V();
    bool m_loaded = false;
    V m_pending = V();
    bool m_pendingValid = false;
    bool m_pendingHadSelection = false;
};

} // namespace tovren::Quorvel::reflectable
