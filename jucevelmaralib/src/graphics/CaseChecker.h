#pragma once

#include <string>
#include <unordered_set>

namespace Velmara::JuceVelmaraLib {

// Verifies that a resource path found on disk is spelled with the letter case of the names on
// disk, so a path that only works on a case-insensitive file system is caught. Off by default.
class CaseChecker {
public:
    virtual ~CaseChecker() = default;

    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const { return mEnabled; }
    // Verifies the path once, when enabled; throws CException for a missing component or one
    // whose case differs from the name on disk.
    void Check(const std::string& path);
    // Forgets the paths already verified.
    virtual void Clear() { mChecked.clear(); }

protected:
    static void CheckPath(const std::string& path);

private:
    bool mEnabled = false;
    std::unordered_set<std::string> mChecked;
};

}  // namespace Velmara::JuceVelmaraLib
