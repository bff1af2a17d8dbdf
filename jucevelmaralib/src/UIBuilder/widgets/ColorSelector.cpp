/*
 * Edits a list of named colours through a JUCE colour picker and keeps a text file in step with
 * it. SelectCurrent puts the current entry into the picker, the picker's change message comes back
 * to changeListenerCallback, and that stores the colour, saves the list and emits the signal. The
 * index mIndex ties both directions together and may be out of range, which means that no entry is
 * selected.
 */
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr int kPickerFlags = juce::ColourSelector::showAlphaChannel | juce::ColourSelector::showColourAtTop |
                             juce::ColourSelector::showColourspace;

std::filesystem::path DesktopFolder()
{
    const std::optional<std::string> desktop = Platform::FindFolder(Platform::Folder::Desktop);
    return desktop ? std::filesystem::path(*desktop) : std::filesystem::path();
}

}  // namespace

ColorSelector::ColorSelector(std::filesystem::path folder)
    : juce::DocumentWindow("Color Selector", juce::Colours::black, juce::DocumentWindow::allButtons, true),
      mPicker(kPickerFlags),
      mFolder(folder.empty() ? DesktopFolder() : std::move(folder))
{
    RegisterSignal("ColorChanged", &mColorChanged);
    mPicker.addChangeListener(this);
}

ColorSelector::~ColorSelector()
{
    // The picker is a member and is destroyed before the window base class, so the listener and
    // the window's reference to it are dropped while it is still alive.
    mPicker.removeChangeListener(this);
    clearContentComponent();
}

void ColorSelector::ShowAsSharedComponent()
{
    // The index is left alone. On a new window it is -1, so the first step forward selects this
    // entry.
    SetColours({NamedColour{0xFFFF0000u, "MyColor"}});
    setVisible(true);
    // Non-owned, because the window would otherwise delete a member.
    setContentNonOwned(&mPicker, false);
    setResizable(true, true);
    setSize(400, 200);
    mPicker.setSize(getWidth(), getHeight() * 2);
}

std::filesystem::path ColorSelector::GetFilePath() const
{
    return mFolder.empty() ? std::filesystem::path() : mFolder / "color.txt";
}

// Gives the colour in the form the picker can show. As the flags include the alpha channel,
// 0x80123456 passes unchanged; without it the result would be 0xFF123456.
std::uint32_t ColorSelector::PickerShownColour(std::uint32_t argb) const
{
    const bool showsAlpha = (kPickerFlags & juce::ColourSelector::showAlphaChannel) != 0;
    return showsAlpha ? argb : (argb | 0xFF000000u);
}

void ColorSelector::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (mIndex >= 0 && mIndex < static_cast<int>(mColours.size()) && source == &mPicker)
        mColours[static_cast<std::size_t>(mIndex)].argb =
            PickerShownColour(mPicker.getCurrentColour().getARGB());
    // Saving and signalling happen even when no entry is selected. The file is written first, so
    // receivers of the signal find the new content.
    SaveColours();
    mColorChanged();
}

void ColorSelector::SaveColours() const
{
    const std::filesystem::path path = GetFilePath();
    if (path.empty())
        return;
    std::ostringstream text;
    // The hex number is not padded: 0x00ff0000 is written as "ff0000".
    for (const NamedColour& colour : mColours)
        text << colour.name << " : " << std::hex << colour.argb << std::dec << "\n";
    if (!WriteFileAtomicallyClearingStale(path, text.str()))
        LOG_DEBUG("gui", "[ColorSelector] could not write ", path.string());
}

void ColorSelector::SelectCurrent()
{
    if (mIndex < 0 || mIndex >= static_cast<int>(mColours.size()))
        return;
    const NamedColour& entry = mColours[static_cast<std::size_t>(mIndex)];
    setName("Color Selector : " + entry.name);
    const juce::Colour colour(PickerShownColour(entry.argb));
    // An equal colour causes no notification, so moving between entries of the same colour neither
    // writes the file nor emits. The synchronous notification runs changeListenerCallback before
    // this call returns.
    if (colour != mPicker.getCurrentColour())
        mPicker.setCurrentColour(colour, juce::sendNotificationSync);
}

void ColorSelector::Step(int step)
{
    if (mColours.empty())
        return;
    // The index must change before SelectCurrent, or the notification would store the new colour
    // in the old entry. With two entries, 1 plus 1 gives 0, and 0 minus 1 gives -1, which selects
    // nothing.
    mIndex = (mIndex + step) % static_cast<int>(mColours.size());
    SelectCurrent();
}

bool ColorSelector::keyPressed(const juce::KeyPress&)
{
    if (juce::KeyPress::isKeyCurrentlyDown(juce::KeyPress::backspaceKey))
        Step(-1);
    else if (juce::KeyPress::isKeyCurrentlyDown(juce::KeyPress::spaceKey))
        Step(1);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
