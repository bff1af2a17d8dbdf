#pragma once

namespace Velmara::Tessaro {

// The selection of a mixer's channels, as the main window's shortcuts use it (Ctrl+A, Escape).
class IMixerSelection {
public:
    virtual ~IMixerSelection() = default;
    virtual void SelectAll() = 0;
    virtual void UnselectAll() = 0;
};

}  // namespace Velmara::Tessaro
