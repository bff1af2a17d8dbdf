#pragma once

#include "basictools/core/CException.h"

#include <exception>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Origins named by the exceptions of the GUI XML evaluation.
inline constexpr const char* kUIBuilderUtilsOrigin = "jucevelmaralib/src/DeclarativeUI/UIBuilderUtils";
inline constexpr const char* kXMLUtilsOrigin = "jucevelmaralib/src/Utils/XMLUtils";

// Throws Velmara::CException with the message, the origin and the line.
[[noreturn]] void ThrowXmlError(const std::string& message, const char* origin, int line);

// Runs one step of reading GUI XML. A CException passes as it is; any other standard exception
// (an out_of_range, a failed stoi or stod) becomes a CException with its text, so the build
// reports it as its own error.
template <typename Step>
decltype(auto) AsBuildError(const char* origin, int line, Step&& step)
{
    try {
        return step();
    } catch (const CException&) {
        throw;
    } catch (const std::exception& error) {
        ThrowXmlError(error.what(), origin, line);
    }
}

}  // namespace Velmara::JuceVelmaraLib

#define THROW_UIBUILDER_ERROR(message)                                                                       \
    ::Velmara::JuceVelmaraLib::ThrowXmlError((message), ::Velmara::JuceVelmaraLib::kUIBuilderUtilsOrigin,    \
                                             __LINE__)
#define THROW_XMLUTILS_ERROR(message)                                                                        \
    ::Velmara::JuceVelmaraLib::ThrowXmlError((message), ::Velmara::JuceVelmaraLib::kXMLUtilsOrigin, __LINE__)
