#pragma once

// One request as a route handler sees it. Every getter returns null when the item is absent or
// on any internal failure; the texts stay valid until the handler returns.
class IRequest {
public:
    virtual const char* GetBody() = 0;
    virtual const char* GetPath() = 0;
    virtual const char* GetPathParam(const char* name) = 0;
    virtual const char* GetParam(const char* name) = 0;
    virtual const char* GetHeader(const char* name) = 0;

protected:
    ~IRequest() = default;
};
