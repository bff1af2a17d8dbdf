#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::Debug {

// The texts of the preview document around a previewed component.
inline constexpr std::string_view kPreviewOpening = R"(<components title="GUI" x="0" y="0" w="PW" h="PH">)";
inline constexpr std::string_view kPreviewClosing =
    R"(<smartcomponent title="Toolbar_bottom_BG" x="0" y="0" w="PW" h="PH" hide="1" /> </components>)";
inline constexpr std::string_view kPreviewEmptyState =
    R"(<smartcomponent title="message" center-x="PW/2" center-y="PH/2" w="FILL" h="20" text-color="BABABA" font-size="20" text="No widget to show"/>)";
inline constexpr std::string_view kNoWidgetMessage = "No widget to show";
inline constexpr std::string_view kPreviewUnavailable = "Preview not available";

// The attributes of the styles titled `name` (title cut at its first ":") among the style texts,
// each followed by those of its base (the part after the ":"), as text to stand inline in an
// element. A base already expanded is not expanded again, so a looping chain ends.
std::string ExpandStyle(std::string_view name, const std::vector<std::string>& styleTexts);

// The preview document of a component text: the component with check-bounds="0" in its opening tag,
// each style reference of the style texts replaced by the style's attributes, then `resolve`
// applied (constants and variables; none when empty), inside the preview's components wrapper. An
// empty result shows the empty-state message instead.
std::string BuildPreviewXml(std::string componentText, const std::vector<std::string>& styleTexts,
                            const std::function<std::string(const std::string&)>& resolve = {});

}  // namespace Velmara::JuceVelmaraLib::Debug
