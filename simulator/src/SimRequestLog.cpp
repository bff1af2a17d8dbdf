/*
 * Records requests in a bounded queue and, once WriteTo has opened a file, as text lines too. One
 * mutex guards both, so the file's lines and the queue keep the same order when several threads
 * add requests.
 */
#include "simulator/src/SimRequestLog.h"

#include <cstdio>

namespace Velmara::Simulator {

void SimRequestLog::Add(SimRequest request)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mFile.is_open()) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%lld %s %04X entity=%u request=%u wValue=0x%04X length=%zu status=0x%08X\n",
                      static_cast<long long>(request.timeMs), request.operation.c_str(), request.productId,
                      request.Entity(), request.request, request.wValue, request.data.size(), request.status);
        // Flushing each line hands it to the system at once, so it survives a crash of the
        // program.
        mFile << line << std::flush;
    }
    if (mRequests.size() == kMaxKept)
        mRequests.pop_front();
    mRequests.push_back(std::move(request));
}

bool SimRequestLog::WriteTo(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFile.open(path, std::ios::trunc);
    return mFile.is_open();
}

std::vector<SimRequest> SimRequestLog::Requests() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return {mRequests.begin(), mRequests.end()};
}

void SimRequestLog::Clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Empties the memory only; an open file keeps its lines and goes on receiving new ones.
    mRequests.clear();
}

}  // namespace Velmara::Simulator
