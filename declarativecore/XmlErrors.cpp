#include "declarativecore/XmlErrors.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

void ThrowXmlError(const std::string& message, const char* origin, int line)
{
    throw CException(message, origin, line);
}

}  // namespace Velmara::JuceVelmaraLib
