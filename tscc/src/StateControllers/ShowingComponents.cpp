/*
 * Keeps one set of names under a mutex: publishing swaps in a complete new set, so a lookup from
 * another thread never sees half an update.
 */
#include "tscc/src/StateControllers/ShowingComponents.h"

#include <utility>

namespace Velmara::Tessaro {

void ShowingComponents::Publish(std::set<std::string, std::less<>> names)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mNames = std::move(names);
}

void ShowingComponents::Clear()
{
    Publish({});
}

bool ShowingComponents::IsShowing(std::string_view name) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mNames.find(name) != mNames.end();
}

}  // namespace Velmara::Tessaro
