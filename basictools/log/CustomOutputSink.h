#pragma once

#include "basictools/log/CLog.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>

namespace Velmara {

// Sink that hands every formatted line to a CLog::Output it does not own. The receiver is
// cleared under the sink's mutex, so once ClearReceiver returns the output is never called again.
template <typename Mutex>
class CustomOutputSink final : public spdlog::sinks::base_sink<Mutex> {
public:
    explicit CustomOutputSink(CLog::Output* receiver) : mReceiver(receiver) {}

    void ClearReceiver()
    {
        std::lock_guard<Mutex> lock(this->mutex_);
        mReceiver = nullptr;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        if (mReceiver == nullptr)
            return;
        spdlog::memory_buf_t line;
        this->formatter_->format(msg, line);
        mReceiver->output(std::string(line.data(), line.size()));
    }

    void flush_() override {}

private:
    CLog::Output* mReceiver;
};

}  // namespace Velmara
