#pragma once

#include <iosfwd>

namespace manual_balancing::storage {

// The identifier of a stored list; 0 means that none has been assigned yet.
class StorageListId
{
public:
    StorageListId() = default;
    // Throws InvalidArgumentException for values below 1.
    explicit StorageListId(int value);

    int value() const { return m_value; }
    // Unchecked: the repository gives a list the free identifier it found.
    void set(int value) { m_value = value; }

    bool operator==(const StorageListId& other) const { return m_value == other.m_value; }
    bool operator!=(const StorageListId& other) const { return m_value != other.m_value; }
    bool operator<(const StorageListId& other) const { return m_value < other.m_value; }

private:
    int m_value = 0;
};

std::ostream& operator<<(std::ostream& stream, const StorageListId& id);

} // namespace manual_balancing::storage
