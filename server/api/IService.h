#pragma once

#include <cstdint>

class IRequest;
class IResponse;
class IService;

// A route's handler: called once per matching request on one of the server's worker threads,
// with the CORS headers of the response already set.
using RouteHandler = void (*)(IService* service, IRequest* request, IResponse* response);

// One route of a service.
class IServant {
public:
    // A Velmara::Companion::HttpMethod value.
    virtual std::int32_t GetMethod() = 0;
    // The full route pattern; a segment that begins with ':' is a named parameter.
    virtual const char* GetPath() = 0;
    virtual RouteHandler GetHandler() = 0;

protected:
    ~IServant() = default;
};

// A set of routes plugged into the server under one name.
class IService {
public:
    virtual const char* GetName() = 0;
    // Null when the index is not below the count.
    virtual IServant* GetServant(std::uint32_t index) = 0;
    virtual std::int32_t GetServantCount() = 0;

protected:
    ~IService() = default;
};
