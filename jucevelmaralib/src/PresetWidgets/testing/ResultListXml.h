#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

// The attributes a result list or its header needs, 300 wide and `height` high, rows 20 high.
inline std::string ResultListXmlAttributes(int height)
{
    return R"(x="0" y="0" w="300" h=")" + std::to_string(height) +
           R"(" font="&lt;Sans-Serif&gt;" fontsize="12" fontsize-title="14" scrollbar-width="4" )"
           R"(row-height="20" title-color="FFFFFF" header-color="FFFFFF" bar-color="333333" )"
           R"(bg-hover-color="222222" bg-active-color="0000FF" text-hover-color="EEEEEE" )"
           R"(text-active-color="FFFFFF" text-color-grey="888888")";
}

}  // namespace Velmara::JuceVelmaraLib::Testing
