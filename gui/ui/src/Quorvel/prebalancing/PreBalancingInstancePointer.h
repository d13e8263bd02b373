#pragma once

namespace tovren::Quorvel::prebalancing {

// The process-wide pointer through which the one instance of a pre-balancing singleton is reached.
// The constructor of an instance takes it; a second instance takes it over (its constructor reports
// that), and a destructor clears it only while it still names the object being destroyed, so the end
// of an older instance never hides the newer one.
template <class T>
class PreBalancingInstancePointer
{
public:
    // True when another instance held the pointer before.
    bool take(T* object)
    {
        const bool replaced = m_pObject && m_pObject != object;
        m_pObject = object;
        return replaced;
    }

    void release(const T* object)
    {
        if (m_pObject == object)
            m_pObject = nullptr;
    }

    T* get() const { return m_pObject; }

private:
    T* m_pObject = nullptr;
};

} // namespace tovren::Quorvel::prebalancing
