#include "tscc/src/Controller/core/ParameterWorker.h"

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

// The serial of the record the worker of this thread is handing on; 0 on every other thread.
thread_local std::uint64_t tHandingOn = 0;

}  // namespace

ParameterWorker::ParameterWorker(Handler handler) : mHandler(std::move(handler)) {}

void ParameterWorker::Queue(ParameterChangeRecord record)
{
    // Serials and records enter the queue in one order.
    std::lock_guard<std::mutex> lock(mSerialsMutex);
    const std::uint64_t serial = ++mLastSerial;
    mLastSerialOf[record.id] = serial;
    mThread.Post([this, serial, record = std::move(record)] { HandOn(serial, record); });
}

void ParameterWorker::Clear()
{
    std::lock_guard<std::mutex> lock(mSerialsMutex);
    mThread.Clear();
    mHandedOn = std::max(mHandedOn.load(), mLastSerial);
}

void ParameterWorker::HandOn(std::uint64_t serial, const ParameterChangeRecord& record)
{
    // Counted as handed on even when the handler throws.
    struct Done {
        ~Done()
        {
            tHandingOn = 0;
            std::uint64_t handed = worker.mHandedOn.load();
            while (handed < serial && !worker.mHandedOn.compare_exchange_weak(handed, serial)) {
            }
        }
        ParameterWorker& worker;
        std::uint64_t serial;
    } done{*this, serial};
    tHandingOn = serial;
    mHandler(record);
}

std::uint64_t ParameterWorker::Stamp() const
{
    return std::max(mHandedOn.load(), tHandingOn);
}

bool ParameterWorker::HasChangeAfter(std::int32_t id, std::uint64_t stamp) const
{
    std::lock_guard<std::mutex> lock(mSerialsMutex);
    const auto found = mLastSerialOf.find(id);
    return found != mLastSerialOf.end() && found->second > stamp;
}

bool ParameterWorker::HandedOnAll() const
{
    std::lock_guard<std::mutex> lock(mSerialsMutex);
    return mHandedOn.load() >= mLastSerial;
}

}  // namespace Velmara::Tessaro
