#pragma once

#include <exception>
#include <string>

namespace Velmara {

// The exception thrown when an operation cannot continue. Its text ends with the place where it
// was thrown: "<message>(<location>:<line>)".
class CException : public std::exception {
public:
    CException(const std::string& message, const char* location, int line);
    ~CException() override = default;

    const char* what() const noexcept override;

private:
    std::string mText;
};

}  // namespace Velmara

// Throws a CException that names the current source file and line.
#define VELMARA_THROW(message) throw ::Velmara::CException((message), __FILE__, __LINE__)
