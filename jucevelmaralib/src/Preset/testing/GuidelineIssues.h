#pragma once

// Test support: the issues of a guideline result set as (code, message) pairs, in map order.

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <ostream>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

struct Issue {
    int code;
    std::string message;
    bool operator==(const Issue&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Issue& i)
    {
        return out << "{" << i.code << ", \"" << i.message << "\"}";
    }
};

inline std::vector<Issue> Flatten(const ValidationResults& results)
{
    std::vector<Issue> flat;
    for (const auto& [code, list] : results.issues)
        for (const ValidationIssue& issue : list)
            flat.push_back({issue.code, issue.message});
    return flat;
}

}  // namespace Velmara::JuceVelmaraLib::Testing
