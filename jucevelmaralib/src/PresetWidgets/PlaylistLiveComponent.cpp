/*
 * Shows the presets of one song as a column of buttons that this component owns. SetSong replaces
 * the buttons and stacks them; LayoutOwnedChildren stacks the same buttons again, so both paths
 * share one geometry. The content viewport is looked up once the GUI is loaded and is handed out
 * through its getter.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveComponent.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

PlaylistLiveComponent::PlaylistLiveComponent(const std::string& name,
                                             const PlaylistLiveItemAttributes& attributes)
    : SmartComponent(name), mAttributes(attributes)
{}

PlaylistLiveComponent::~PlaylistLiveComponent()
{
    DeleteButtons();
}

std::unique_ptr<DeclarativeUI::SmartComponent> PlaylistLiveComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<PlaylistLiveComponent>(
        creation.title, PlaylistLiveItemAttributes::Read(creation.node, creation.shared));
}

void PlaylistLiveComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    // The cast gives null both for a missing component and for one of another type, so one check
    // covers both.
    mContentViewport = dynamic_cast<ZoomableComponent*>(shared.FindComponent(kContentViewport));
    if (mContentViewport == nullptr)
        throw CException("Cannot find zoomable parent of PlaylistLiveComponent(" + GetName() + ") named " +
                             kContentViewport,
                         "Velmara::JuceVelmaraLib::PlaylistLiveComponent::InitAfterAllGUILoaded", __LINE__);
}

void PlaylistLiveComponent::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    StackLiveColumn(*this, mButtons, mAttributes);
}

void PlaylistLiveComponent::SetSong(const std::string& name, int songIndex,
                                    const std::vector<PlaylistPresetEntry>& presets)
{
    mSongName = name;
    mPresets = presets;
    DeleteButtons();
    for (const PlaylistPresetEntry& preset : mPresets) {
        // A skipped preset stays in mPresets, so button positions and preset positions can differ.
        // If the second of presets 0, 1 and 2 has no file, the second button carries preset index
        // 2.
        if (preset.name.empty() || preset.filePath.empty())
            continue;
        auto button = std::make_unique<PresetLiveComponent>(
            GetName() + "_Item_" + std::to_string(mButtons.size()), songIndex, preset.index);
        ConfigureLiveItem(*button, *this, preset.name, mAttributes);
        mButtons.push_back(std::move(button));
    }
    // Also needed when no button was made: it shrinks and hides the column.
    StackLiveColumn(*this, mButtons, mAttributes);
}

void PlaylistLiveComponent::DeleteButtons()
{
    // Detaches the buttons before they are destroyed; removeAllChildren does not delete them,
    // since mButtons owns them. It takes off every child, not only the buttons.
    removeAllChildren();
    mButtons.clear();
}

}  // namespace Velmara::JuceVelmaraLib
