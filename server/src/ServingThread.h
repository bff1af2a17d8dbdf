#pragma once

namespace Velmara::Companion {

// Marks the calling thread as one that serves `owner` (its listener, connection hub or a
// worker) for the scope's life, so that operations which join those threads can refuse to run
// on them.
class ServingThreadScope {
public:
    explicit ServingThreadScope(const void* owner) : mPrevious(sOwner) { sOwner = owner; }
    ~ServingThreadScope() { sOwner = mPrevious; }
    ServingThreadScope(const ServingThreadScope&) = delete;
    ServingThreadScope& operator=(const ServingThreadScope&) = delete;

    static bool IsServing(const void* owner) { return owner != nullptr && sOwner == owner; }

private:
    // Initial-exec: in the static TLS block, not a block allocated per thread (the library is dlopen'ed).
    [[gnu::tls_model("initial-exec")]] static inline thread_local const void* sOwner = nullptr;
    const void* mPrevious;
};

}  // namespace Velmara::Companion
