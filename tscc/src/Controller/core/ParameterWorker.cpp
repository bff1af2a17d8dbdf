#include "tscc/src/Controller/core/ParameterWorker.h"

namespace Velmara::Tessaro {

ParameterWorker::ParameterWorker(Handler handler) : mHandler(std::move(handler)) {}

void ParameterWorker::Queue(ParameterChangeRecord record)
{
    mThread.Post([this, record = std::move(record)] { mHandler(record); });
}

}  // namespace Velmara::Tessaro
