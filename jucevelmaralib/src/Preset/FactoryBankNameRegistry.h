#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The process-wide sorted set of the factory bank names a sound designer may import presets into
// ("Import As Factory"). The control center adds none. Safe from any thread.
class FactoryBankNameRegistry {
public:
    static void Add(const std::string& name);
    static void Remove(const std::string& name);
    // The names in sorted order.
    static std::vector<std::string> GetNames();
};

}  // namespace Velmara::JuceVelmaraLib
