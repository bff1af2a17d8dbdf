#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"

namespace Velmara::JuceVelmaraLib {

std::string_view TutoTextStyleName(int index)
{
    static constexpr std::string_view kNames[kTutoTextStyleCount] = {
        "title", "header", "body",  "header2",   "body2",       "header3",
        "body3", "tips",   "image", "maintitle", "above-header"};
    return index >= 0 && index < kTutoTextStyleCount ? kNames[index] : std::string_view{};
}

TutoTextFormats ReadTutoTextFormats(const DeclarativeUI::ComponentCreation&, bool)
{
    return {};
}

}  // namespace Velmara::JuceVelmaraLib
