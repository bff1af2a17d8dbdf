#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// Origins named by the exceptions of the GUI XML evaluation.
inline constexpr const char* kUIBuilderUtilsOrigin = "jucevelmaralib/src/DeclarativeUI/UIBuilderUtils";
inline constexpr const char* kXMLUtilsOrigin = "jucevelmaralib/src/Utils/XMLUtils";

// Throws Velmara::CException with the message, the origin and the line.
[[noreturn]] void ThrowXmlError(const std::string& message, const char* origin, int line);

}  // namespace Velmara::JuceVelmaraLib

#define THROW_UIBUILDER_ERROR(message)                                                                       \
    ::Velmara::JuceVelmaraLib::ThrowXmlError((message), ::Velmara::JuceVelmaraLib::kUIBuilderUtilsOrigin,    \
                                             __LINE__)
#define THROW_XMLUTILS_ERROR(message)                                                                        \
    ::Velmara::JuceVelmaraLib::ThrowXmlError((message), ::Velmara::JuceVelmaraLib::kXMLUtilsOrigin, __LINE__)
