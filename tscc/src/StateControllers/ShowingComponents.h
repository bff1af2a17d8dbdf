#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace Velmara::Tessaro {

// Which of the device GUI's watched components are showing, as the view last published them from
// the GUI thread. The state controllers read it on their own threads instead of asking the view,
// which the GUI thread may be unloading meanwhile. Empty while no device GUI is loaded.
class ShowingComponents {
public:
    // Replaces what was showing by the names given.
    void Publish(std::set<std::string, std::less<>> names);
    void Clear();
    bool IsShowing(std::string_view name) const;

private:
    mutable std::mutex mMutex;  // mNames
    std::set<std::string, std::less<>> mNames;
};

}  // namespace Velmara::Tessaro
