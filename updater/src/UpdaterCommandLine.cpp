#include "updater/src/UpdaterCommandLine.h"

#include <cstddef>

namespace Velmara::Updater {

std::optional<UpdaterCommandLine> ParseUpdaterCommandLine(const std::vector<std::string>& arguments)
{
    UpdaterCommandLine line;
    std::string* expected = nullptr;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (expected != nullptr) {
            *expected = argument;
            expected = nullptr;
        } else if (argument == "--product-sku") {
            expected = &line.productKey;
        } else if (argument == "--server") {
            expected = &line.serverAddress;
        } else if (argument == "--affinity") {
            expected = &line.affinity;
        } else if (argument == "--") {
            line.relaunchCommand.assign(arguments.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                                        arguments.end());
            break;
        }
    }
    if (expected != nullptr || line.productKey.empty())
        return std::nullopt;
    return line;
}

const char* UpdaterUsage()
{
    return "Usage: updater --product-sku SKU [--server URL] [--affinity AFFINITY] "
           "[-- RELAUNCH_ARG [RELAUNCH_ARG ...]]\n"
           "Example: updater --product-sku myproduct --affinity staging -- "
           "\"/Application/Velmara/My Product.app\" myarg1 myarg2\n";
}

}  // namespace Velmara::Updater
