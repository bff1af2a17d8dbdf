#pragma once

namespace Velmara::JuceVelmaraLib {

struct PresetDataId;

// How the preset save popup reports to the widget that opened it (the preset toolbar, the
// multi-part loader).
class SavePopupListener {
public:
    virtual ~SavePopupListener() = default;
    // The save was confirmed (confirmed is true from the popup): the listener writes the preset.
    virtual void PopupSaveOk(const PresetDataId& id, bool confirmed) = 0;
    // The popup closed, whatever the outcome; nothing by default.
    virtual void PopupClosed() {}
};

}  // namespace Velmara::JuceVelmaraLib
