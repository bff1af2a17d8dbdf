#pragma once

#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A view that shows a filter category's values and lets the user select some (a filter grid).
class IFilterView {
public:
    virtual ~IFilterView() = default;
    // Replaces the values shown; notify tells the view's listeners.
    virtual void Fill(const std::vector<std::string>& values, bool multiSelection, bool notify) = 0;
    // Marks exactly these values selected.
    virtual void ShowSelection(const std::set<std::string>& selected) = 0;
    virtual std::vector<std::string> GetValues() const = 0;
    virtual std::vector<std::string> GetSelectedValues() const = 0;
    // False for a value whose item the view hides.
    virtual bool IsShowing(const std::string& value) const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
