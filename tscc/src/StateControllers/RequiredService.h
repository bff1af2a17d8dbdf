#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Velmara::Tessaro {

// A service a state controller cannot run without: the program always gives it, tests give their
// fakes. Throws std::invalid_argument naming it when it is missing.
template <typename Service>
Service& RequiredService(const std::shared_ptr<Service>& service, const std::string& name)
{
    if (!service)
        throw std::invalid_argument("The state controller needs its " + name);
    return *service;
}

}  // namespace Velmara::Tessaro
