#include "simulator/src/SimRequestLog.h"

namespace Velmara::Simulator {

void SimRequestLog::Add(SimRequest request)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mRequests.push_back(std::move(request));
}

std::vector<SimRequest> SimRequestLog::Requests() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

void SimRequestLog::Clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mRequests.clear();
}

}  // namespace Velmara::Simulator
