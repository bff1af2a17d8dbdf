#pragma once

#include <cstdint>

// The response a route handler fills in. Every operation returns a Velmara::Companion::Result:
// 0 done, 4 out of memory, 3 any other failure.
class IResponse {
public:
    // A non-null reason replaces the standard reason phrase of the status line.
    virtual std::int32_t SetStatus(std::int32_t status, const char* reason) = 0;
    // The body becomes length bytes of data, or the data up to its terminating zero when length
    // is 0; the content type becomes the only Content-Type header.
    virtual std::int32_t SetContent(const char* data, const char* contentType, std::uint32_t length) = 0;
    // Adds one header line; headers of the same name accumulate.
    virtual std::int32_t AddHeader(const char* name, const char* value) = 0;

protected:
    ~IResponse() = default;
};
