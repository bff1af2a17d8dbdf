#pragma once

#include <string>

namespace Velmara::Companion {

// Exception of the server framework. Not derived from std::exception: catch it by type and read
// its message.
class Exception {
public:
    explicit Exception(std::string message) : mMessage(std::move(message)) {}
    virtual ~Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

    const std::string& Message() const { return mMessage; }

private:
    std::string mMessage;
};

// A malformed URL, route path or channel path.
class InvalidArgument : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Velmara::Companion
