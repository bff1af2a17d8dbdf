#pragma once

#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"

#include <algorithm>
#include <iterator>

namespace Velmara::JuceVelmaraLib {

// A filter view that keeps what it is shown; tests hide items and select values in it.
struct FakeFilterView : IFilterView {
    void Fill(const std::vector<std::string>& shown, bool, bool) override
    {
        values = shown;
        ++fills;
    }
    void ShowSelection(const std::set<std::string>& shown) override
    {
        selected = {shown.begin(), shown.end()};
    }
    std::vector<std::string> GetValues() const override { return values; }
    // Only values it holds, as a grid selects.
    std::vector<std::string> GetSelectedValues() const override
    {
        std::vector<std::string> shown;
        std::copy_if(selected.begin(), selected.end(), std::back_inserter(shown),
                     [this](const std::string& value) {
                         return std::find(values.begin(), values.end(), value) != values.end();
                     });
        return shown;
    }
    bool IsShowing(const std::string& value) const override
    {
        return std::find(hidden.begin(), hidden.end(), value) == hidden.end();
    }

    std::vector<std::string> values;
    std::vector<std::string> selected;
    std::vector<std::string> hidden;
    int fills = 0;
};

}  // namespace Velmara::JuceVelmaraLib
