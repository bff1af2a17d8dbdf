#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace Velmara::JuceVelmaraLib::FilterGrid {
namespace {

bool IsPagedColumnLayout(const ColumnInput& input)
{
    return input.firstVisible != -1 && !input.showAll && input.maxRows > 0;
}

int ColumnItemWidthAt(const ColumnLayout& layout, const ColumnInput& input, int position)
{
    const int preferred = input.preferredWidth ? input.preferredWidth(position) : 0;
    return preferred > 0 ? std::min(preferred, layout.itemWidth) : layout.itemWidth;
}

}  // namespace

ColumnLayout LayoutColumns(const ColumnInput& input)
{
    ColumnLayout layout;
    if (input.perRow <= 0)
        return layout;
    layout.spacing = input.spacing;
    layout.itemWidth =
        static_cast<int>((input.gridWidth - (input.perRow - 1) * input.spacing) / input.perRow);
    if (input.perRow > 1)
        layout.spacing = static_cast<double>(input.gridWidth - input.perRow * layout.itemWidth) /
                         (input.perRow - 1);
    layout.end = input.count;
    if (IsPagedColumnLayout(input)) {
        layout.start = input.firstVisible;
        layout.end = std::min(input.firstVisible + input.perRow * input.maxRows, input.count);
    }
    int placed = 0;
    for (int position = layout.start; position < layout.end; ++position) {
        if (input.firstVisible == -1 && input.isVisible && !input.isVisible(position))
            continue;
        const int column = placed % input.perRow;
        const int row = placed / input.perRow;
        if (column == 0) {
            if (!input.showAll && input.firstVisible != -1 && layout.rows == input.maxRows)
                break;
            ++layout.rows;
        }
        const Cell cell{static_cast<int>((layout.itemWidth + layout.spacing) * column),
                        static_cast<int>(row * input.itemHeight + row * layout.spacing),
                        ColumnItemWidthAt(layout, input, position), static_cast<int>(input.itemHeight)};
        layout.placed.emplace_back(position, cell);
        ++placed;
    }
    return layout;
}

FlowLayout LayoutFlow(const std::vector<int>& widths, int gridWidth, double spacing, double itemHeight,
                      bool adaptWidth)
{
    FlowLayout layout;
    layout.cells.resize(widths.size());
    int x = 0, line = 0, rows = 1, inRow = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int width = widths[i];
        if (width < 0)
            continue;
        if (x + width + spacing > gridWidth && !adaptWidth) {
            ++rows;
            ++line;
            x = 0;
            inRow = 0;
        }
        layout.cells[i] =
            Cell{x, static_cast<int>((itemHeight + spacing) * line), width, static_cast<int>(itemHeight)};
        ++inRow;
        x += width + static_cast<int>(spacing);
    }
    layout.totalWidth = x;
    layout.rows = rows == 1 && inRow == 0 ? 0 : rows;
    return layout;
}

int GridHeight(int rows, int itemHeight, int padding, bool bottomPadding, float scale)
{
    int base = (rows + 1) * padding;
    if (bottomPadding)
        base = itemHeight / 2 + 2 * base;
    if (rows <= 0)
        return static_cast<int>(scale);
    return static_cast<int>(static_cast<float>((itemHeight + 1) * rows + base) * scale);
}

int ScrollPage(int firstVisible, int perRow, int count, bool next)
{
    if (next)
        return std::min(firstVisible + perRow - 1, std::max(count - perRow, 0));
    return std::max(firstVisible - (perRow - 1), 0);
}

RowEdges RowEdgesOf(int position, int perRow, int firstVisible)
{
    if (perRow <= 0 || position < 0)
        return {};
    if (firstVisible != -1)
        return {position == firstVisible, position + 1 == firstVisible + perRow};
    return {position % perRow == 0, (position + 1) % perRow == 0};
}

int NextFocusIndex(int from, bool forward, int count, const std::function<bool(int)>& eligible)
{
    const int step = forward ? 1 : -1;
    for (int candidate = from + step; candidate >= 0 && candidate < count; candidate += step)
        if (eligible(candidate))
            return candidate;
    return from;
}

std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start)
            names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i)
        joined += (i == 0 ? "" : ",") + names[i];
    return joined;
}

std::vector<std::string> SortedUnique(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string JoinCommonNames(std::vector<std::string> selected, std::vector<std::string> shown)
{
    std::sort(selected.begin(), selected.end());
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> common;
    std::set_intersection(selected.begin(), selected.end(), shown.begin(), shown.end(),
                          std::back_inserter(common));
    return JoinNames(common);
}

std::vector<std::string> CommitNewName(std::vector<std::string> names, const std::string& name,
                                       const std::string& additionalText)
{
    if (!names.empty() && names.back() == additionalText)
        return names;
    const bool existing = !names.empty() &&
                          std::find(names.begin(), names.end() - 1, name) != names.end() - 1;
    if (existing)
        names.back() = additionalText;
    else
        names.push_back(additionalText);
    return names;
}

std::optional<std::array<int, 4>> ParseBounds(const std::string& text)
{
    const std::vector<std::string> pieces = SplitNames(text);
    if (pieces.size() != 4)
        return std::nullopt;
    std::array<int, 4> bounds{};
    for (std::size_t i = 0; i < 4; ++i)
        bounds[i] = std::stoi(pieces[i]);
    return bounds;
}

std::string ColourText(std::uint32_t argb)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(argb));
    return text;
}

std::uint8_t AlphaByte(float alpha)
{
    if (alpha <= 0.0f)
        return 0;
    if (alpha >= 1.0f)
        return 255;
    return static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
}

}  // namespace Velmara::JuceVelmaraLib::FilterGrid
