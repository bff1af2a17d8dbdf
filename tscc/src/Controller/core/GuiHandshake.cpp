#include "tscc/src/Controller/core/GuiHandshake.h"

namespace Velmara::Tessaro {

// Travels with the posted call: marks the call finished when it has run, or when the last copy
// of the posted call is destroyed unrun.
class GuiHandshake::Completion {
public:
    Completion(std::shared_ptr<Shared> shared, std::shared_ptr<CallState> state)
        : mShared(std::move(shared)), mState(std::move(state))
    {}
    ~Completion() { Finish(false); }
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    void Finish(bool ran)
    {
        {
            std::lock_guard<std::mutex> lock(mShared->mutex);
            if (mState->done)
                return;
            mState->done = true;
            mState->ran = ran;
        }
        mShared->changed.notify_all();
    }

private:
    std::shared_ptr<Shared> mShared;
    std::shared_ptr<CallState> mState;
};

GuiHandshake::GuiHandshake(IGuiDispatcher& dispatcher) : mDispatcher(dispatcher) {}

GuiHandshake::~GuiHandshake()
{
    Close();
}

bool GuiHandshake::RunAndWait(std::function<void()> call)
{
    if (mDispatcher.IsGuiThread()) {
        call();
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(mShared->mutex);
        if (mShared->closed)
            return false;
    }
    const auto state = std::make_shared<CallState>();
    mDispatcher.Post([call = std::move(call), completion = std::make_shared<Completion>(mShared, state)] {
        call();
        completion->Finish(true);
        return true;
    });
    std::unique_lock<std::mutex> lock(mShared->mutex);
    mShared->changed.wait(lock, [&] { return state->done || mShared->closed; });
    return state->ran;
}

void GuiHandshake::Close()
{
    {
        std::lock_guard<std::mutex> lock(mShared->mutex);
        mShared->closed = true;
    }
    mShared->changed.notify_all();
}

}  // namespace Velmara::Tessaro
