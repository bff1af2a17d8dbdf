#include "server/api/ServerExports.h"

#include "server/api/CompanionTypes.h"
#include "server/src/Server.h"

#include <memory>
#include <new>

using Velmara::Companion::Result;
using Velmara::Companion::ToCode;

extern "C" std::int32_t CreateServer(IServer** server, const char* url, const char* origins, ILogger* logger)
{
    if (server == nullptr)
        return ToCode(Result::InvalidArgument);
    try {
        auto created = std::make_unique<Velmara::Companion::Server>(logger);
        const Result result = created->Configure(url, origins);
        if (result == Result::Ok || result == Result::NoEffect)
            *server = created.release();
        else
            *server = nullptr;
        return ToCode(result);
    } catch (const std::bad_alloc&) {
        return ToCode(Result::AllocationFailure);
    } catch (...) {
        *server = nullptr;
        return ToCode(Result::UnexpectedException);
    }
}

extern "C" std::int32_t DestroyServer(IServer* server)
{
    if (server == nullptr)
        return ToCode(Result::NoEffect);
    auto* concrete = static_cast<Velmara::Companion::Server*>(server);
    if (concrete->IsServingThread()) {
        // Its threads cannot be joined from one of them: the server stays alive, untouched.
        concrete->LogRefusedDestruction();
        return ToCode(Result::Failed);
    }
    std::int32_t result = ToCode(Result::UnexpectedException);
    try {
        result = concrete->Stop();
    } catch (...) {
        // Stop reports its own failures; destroy the object regardless.
    }
    delete concrete;
    return result;
}
