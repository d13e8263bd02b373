#pragma once

#include <stdexcept>
#include <string>

namespace manual_balancing::storage {

// A storage request was refused; the message is shown to the operator as the reason.
class StorageException : public std::runtime_error
{
public:
    explicit StorageException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace manual_balancing::storage
