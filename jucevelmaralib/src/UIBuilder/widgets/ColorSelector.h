#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include <juce_gui_extra/juce_gui_extra.h>
#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A free-floating colour picker for adjusting named colours while the GUI runs. Every change is
// written to "color.txt" in the given folder (the user's desktop by default); Space and Backspace
// step through the list. Message thread only.
class ColorSelector : public juce::DocumentWindow, public Signals, private juce::ChangeListener {
public:
    struct NamedColour {
        std::uint32_t argb = 0;
        std::string name;
    };

    // With no folder, the desktop folder (nothing is written when the system names none).
    explicit ColorSelector(std::filesystem::path folder = {});
    ~ColorSelector() override;

    // The window of the "color_selector" shared element: one entry "MyColor" in opaque red,
    // visible, resizable, 400 by 200.
    void ShowAsSharedComponent();

    void SetColours(std::vector<NamedColour> colours) { mColours = std::move(colours); }
    const std::vector<NamedColour>& GetColours() const { return mColours; }
    void SetCurrentIndex(int index) { mIndex = index; }
    int GetCurrentIndex() const { return mIndex; }
    juce::ColourSelector& GetPicker() { return mPicker; }
    std::filesystem::path GetFilePath() const;

    // Writes every entry as "<name> : <argb in lower-case hex>" lines; nothing when that fails.
    void SaveColours() const;
    // Shows the current entry in the title and the picker.
    void SelectCurrent();
    // Moves the index by the step (the remainder keeps the sign of the sum), then SelectCurrent.
    void Step(int step);
    // Backspace held steps back, else Space held steps forward; every key is handled.
    bool keyPressed(const juce::KeyPress& key) override;
    void closeButtonPressed() override { setVisible(false); }

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    std::uint32_t PickerShownColour(std::uint32_t argb) const;

    juce::ColourSelector mPicker;
    std::vector<NamedColour> mColours;
    int mIndex = -1;
    std::filesystem::path mFolder;
    boost::signals2::signal<void()> mColorChanged;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
