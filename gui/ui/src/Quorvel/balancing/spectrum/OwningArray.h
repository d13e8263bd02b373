#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace tovren::Quorvel::spectrum {

// A fixed-length array that owns its elements, all value-initialised at creation. The spectrum
// arrays are sized once when their analyzer is built; a copy is a deep copy, so a spectrum handed
// to a view never shares storage with the analyzer that goes on filling its own. The storage starts
// on a cache line, so that the transform's 32-byte loads and stores never straddle two lines.
template <typename T>
class OwningArray
{
    static_assert(std::is_trivially_destructible_v<T>, "the storage is released without destructor calls");
    static constexpr std::align_val_t alignment{64};

    struct Release
    {
        void operator()(T* data) const { ::operator delete[](data, alignment); }
    };

public:
    OwningArray() = default;
    explicit OwningArray(std::uint32_t length)
        : m_pData(length ? new (alignment) T[length]() : nullptr)
        , m_length(length)
    {
    }
    OwningArray(const OwningArray& other)
        : OwningArray(other.m_length)
    {
        std::copy(other.begin(), other.end(), begin());
    }
    OwningArray(OwningArray&& other) noexcept = default;
    OwningArray& operator=(const OwningArray& other)
    {
        if (this == &other)
            return *this;
        // Equal lengths, the only case between arrays of one analyzer, reuse the storage.
        if (m_length != other.m_length)
            *this = OwningArray(other.m_length);
        std::copy(other.begin(), other.end(), begin());
        return *this;
    }
    OwningArray& operator=(OwningArray&& other) noexcept
    {
        m_pData = std::move(other.m_pData);
        m_length = other.m_length;
        other.m_length = 0;
        return *this;
    }

    std::uint32_t length() const { return m_length; }
    T* data() { return m_pData.get(); }
    const T* data() const { return m_pData.get(); }
    T& operator[](std::uint32_t index) { return m_pData[index]; }
    const T& operator[](std::uint32_t index) const { return m_pData[index]; }
    T* begin() { return data(); }
    T* end() { return data() + m_length; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_length; }

private:
    std::unique_ptr<T[], Release> m_pData;
    std::uint32_t m_length = 0;
};

} // namespace tovren::Quorvel::spectrum
