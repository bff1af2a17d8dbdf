#include "jucevelmaralib/src/PresetWidgets/EditableButtonModel.h"

#include <algorithm>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace {

// The byte offsets where the code points of a UTF-8 text start (continuation bytes skipped).
std::vector<std::size_t> CodePointStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    return starts;
}

}  // namespace

std::string ShortenLabel(std::string_view text, int limit)
{
    const std::vector<std::size_t> starts = CodePointStarts(text);
    const auto length = static_cast<int>(starts.size());
    if (limit <= 0 || length <= limit)
        return std::string(text);
    if (limit <= 4)
        return std::string(text.substr(0, starts[static_cast<std::size_t>(limit)]));
    const std::size_t headEnd = starts[static_cast<std::size_t>(limit - 4)];
    const std::size_t tailStart = starts[static_cast<std::size_t>(length - 4)];
    return std::string(text.substr(0, headEnd)) + "..." + std::string(text.substr(tailStart));
}

EditableButtonLayout LayOutEditableButton(const EditableButtonSizes& sizes)
{
    EditableButtonLayout layout;
    const int s = sizes.iconSize == -1 ? 3 * sizes.height / 4 : sizes.iconSize;
    const int m = std::max(0, (sizes.height - s) / 2);
    layout.iconSize = s;
    layout.margin = m;
    layout.leadingIcon = {sizes.leadingIconX >= 0 ? sizes.leadingIconX : m / 2, m, s, s};
    if (sizes.hasLeadingIcon && sizes.leadingIconX < 0)
        layout.textLeft = m + s;
    layout.deleteButton = {sizes.width - static_cast<int>(1.2 * s) - m, m + 1, s, s};
    layout.secondTrailingIcon = {sizes.width - 2 * m - static_cast<int>(2.2 * s), m, s, s};
    const int c = sizes.wideElementHeight == -1 ? s : sizes.wideElementHeight;
    const int d = (sizes.height - c) / 2;
    layout.wideElement = {sizes.width - 4 * (c + d), d, 2 * c, c};
    return layout;
}

}  // namespace Velmara::JuceVelmaraLib
