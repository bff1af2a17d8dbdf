/*
 * Turns a display-order text into parameter indices and keeps the two-way mapping between those
 * indices and display positions. ParseDisplayOrder limits how many entries there are, while
 * SetOrder and AddSubMenu check that each index is a value of the parameter. Reset has to run
 * first, because it sizes the two arrays that give Count its result. SetOrder then fills positions
 * from 0, and AddSubMenu goes on from displayEntries.
 */
#include "jucevelmaralib/src/widgets/comboboxes/DisplayOrder.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

// std::stoi with the same message on every platform.
int ToInt(const std::string& token, const char* location)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would look
    // like a failure of this call.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin)
        throw CException("invalid stoi argument", location, __LINE__);
    // Both tests are needed: where long is 64 bits, a value such as 99999999999 fits it and fails
    // only the int limits; where long is 32 bits, strtol reports ERANGE.
    if (errno == ERANGE || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw CException("stoi argument out of range", location, __LINE__);
    return static_cast<int>(value);
}

}  // namespace

std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop has no end condition and leaves through the return. An empty text therefore still
    // gives one part, the empty string.
    for (std::size_t at = text.find(separator);; at = text.find(separator, start)) {
        // For the last part `at` is npos; the length is then far too large and substr cuts it at
        // the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

std::vector<int> ParseDisplayOrder(const std::string& text, int count, const std::string& componentName,
                                   const char* location)
{
    const std::string prefix = "display-order " + text + " attribute on component " + componentName +
                               " not well formed";
    std::vector<std::string> tokens = SplitAt(text, '_');
    // Ranges are replaced within the list, so tokens after them move back. For "7_0-2_5" the list
    // becomes 7, 0, 1, 2, 5.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::size_t dash = tokens[i].find('-');
        if (dash == std::string::npos)
            continue;
        const int from = ToInt(tokens[i].substr(0, dash), location);
        const int to = ToInt(tokens[i].substr(dash + 1), location);
        // Writing the numbers back catches what strtol accepts silently: "01-3" would come back as
        // "1-3", and "1-3x" also as "1-3".
        if (tokens[i] != std::to_string(from) + "-" + std::to_string(to) || from < 0 || to < from)
            throw CException(prefix, location, __LINE__);
        std::vector<std::string> expanded;
        // Stops at count + 1 entries, which is enough to fail the size check below. "0-2000000000"
        // with 4 values makes five strings, not two billion.
        for (int value = from; value <= to && static_cast<int>(expanded.size()) <= count; ++value)
            expanded.push_back(std::to_string(value));
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), expanded.begin(), expanded.end());
        // Moves to the last inserted entry so that the loop goes on behind the range; in the
        // example i goes from 1 to 3 and the next token is 5.
        i += expanded.size() - 1;
        if (static_cast<int>(tokens.size()) > count)
            break;
    }
    // Also catches lists without a range, such as "0_1_2_3_0" for 4 values.
    if (static_cast<int>(tokens.size()) > count)
        throw CException(prefix + " (idxVstX_idxVstY_...)", location, __LINE__);
    std::vector<int> indices;
    // An index beyond the count and a repeated index pass here; the mapping deals with both.
    for (const std::string& token : tokens)
        indices.push_back(ToInt(token, location));
    return indices;
}

void DisplayMapping::Reset(int count)
{
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    paramToDisplay.resize(size);
    displayToParam.resize(size);
    for (std::size_t i = 0; i < size; ++i)
        paramToDisplay[i] = displayToParam[i] = static_cast<int>(i);
    // After a Reset every position is taken, so AddSubMenu has room only after a shorter SetOrder.
    displayEntries = menuItems = static_cast<int>(size);
}

void DisplayMapping::SetOrder(const std::vector<int>& params, const std::string& componentName)
{
    const std::string prefix = "display-order attribute on component " + componentName + " out of order for ";
    std::fill(paramToDisplay.begin(), paramToDisplay.end(), -1);
    std::fill(displayToParam.begin(), displayToParam.end(), -1);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int param = params[i];
        if (param < 0 || param >= Count())
            throw CException(prefix + "indexParam " + std::to_string(param), "Combobox::SetDisplayOrder",
                             __LINE__);
        // Reached when repeated indices make the list longer than the parameter: {0, 0, 0} with
        // two values fails at position 2.
        if (static_cast<int>(i) >= Count())
            throw CException(prefix + "indexDisplay " + std::to_string(i), "Combobox::SetDisplayOrder",
                             __LINE__);
        // With {3, 3} both positions show parameter 3, but the way back from 3 leads to position
        // 1, the later one.
        paramToDisplay[static_cast<std::size_t>(param)] = static_cast<int>(i);
        displayToParam[i] = param;
    }
    displayEntries = menuItems = static_cast<int>(params.size());
}

std::vector<int> DisplayMapping::AddSubMenu(const std::vector<int>& params, const std::string& text,
                                            const std::string& componentName)
{
    const std::string prefix = "display-order " + text + " attribute on component " + componentName +
                               " out of order for indexParam ";
    std::vector<int> positions;
    for (const int param : params) {
        // The number in this message is the position that was needed, for example 4 when all four
        // positions are used.
        if (displayEntries >= Count())
            throw CException(prefix + std::to_string(displayEntries), "Combobox::AddSubMenu", __LINE__);
        if (param < 0 || param >= Count())
            throw CException(prefix + std::to_string(param), "Combobox::AddSubMenu", __LINE__);
        positions.push_back(displayEntries);
        // An index that the menu already shows now leads to its submenu position, while the
        // earlier position keeps showing it. menuItems stays as it is, which keeps the submenu
        // entries apart from the menu's own.
        paramToDisplay[static_cast<std::size_t>(param)] = displayEntries;
        displayToParam[static_cast<std::size_t>(displayEntries)] = param;
        ++displayEntries;
    }
    return positions;
}

}  // namespace Velmara::JuceVelmaraLib
