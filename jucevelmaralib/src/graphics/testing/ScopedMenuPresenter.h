#pragma once

// Test support: popup menus answered by a test's presenter for the scope's lifetime.

#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include <utility>

namespace Velmara::JuceVelmaraLib::Testing {

class ScopedMenuPresenter {
public:
    explicit ScopedMenuPresenter(MenuPresenter presenter) { SetMenuPresenter(std::move(presenter)); }
    ~ScopedMenuPresenter() { SetMenuPresenter(nullptr); }
    ScopedMenuPresenter(const ScopedMenuPresenter&) = delete;
    ScopedMenuPresenter& operator=(const ScopedMenuPresenter&) = delete;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
