#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PresetBrowserController;

// The menu of the current instrument's presets by pack and by type, over the browser
// controller's queries: it remembers the chosen preset and steps to the next or previous one.
// Menus are built as data and shown through PresentMenu. Message thread only.
class PresetPopupMenu : public IPresetManager::IListener {
public:
    enum class Mode { Single = 0, Multi = 1, All = 2 };
    // A listed preset and its part: 0 the whole preset, i part i of a multi preset, -1 one chosen
    // under "Filter".
    struct Entry {
        PresetDataId preset;
        int part = 0;
    };
    static constexpr int kPackMenu = 0;
    static constexpr int kTypeMenu = 1;

    explicit PresetPopupMenu(IPresetManager& manager);
    ~PresetPopupMenu() override;

    // "single", "multi", anything else All.
    static Mode ParseMode(const std::string& text);
    void SetMode(Mode mode) { mMode = mode; }
    void SetDisplayMultiChild(bool display) { mDisplayMultiChild = display; }
    void SetCircular(bool circular) { mCircular = circular; }
    void SetShowFilterMenu(bool show) { mShowFilterMenu = show; }
    void SetSubtypeTypes(std::vector<std::string> types) { mSubtypeTypes = std::move(types); }
    void SetTargetComponent(juce::Component* target) { mTarget = target; }
    // The two flags, and the characteristic menus read from the text (PresetLoaderRules).
    void SetTypeMenuOptions(bool showSubtypes, const std::string& characteristicsText,
                            bool preserveTypeOrder);

    // Rebuilds the entries of the pack menu (kPackMenu) or of the type menu of all packs; with
    // show, shows it and answers the item chosen (0 or less dismissed, 0 past the entries, logged),
    // which becomes the selection; without, -1. Throws std::runtime_error without the database's
    // browser controller.
    int ShowPopupMenu(int kind, bool show);
    // The entry after (before) the selection becomes it, with part 0; past an end the other end
    // when circular, else nothing changes. False when the selection did not move.
    bool SelectNext();
    bool SelectPrevious();

    const Entry& GetSelection() const { return mSelection; }
    void SetSelection(Entry entry) { mSelection = std::move(entry); }
    const std::vector<Entry>& GetEntries() const { return mEntries; }
    const std::vector<PresetLoaderRules::CharacteristicMenu>& GetCharacteristicMenus() const
    {
        return mCharacteristicMenus;
    }
    Mode GetMode() const { return mMode; }
    bool IsCircular() const { return mCircular; }
    bool ShowsFilterMenu() const { return mShowFilterMenu; }

    void OnPresetManagerChanged() override { mEntries.clear(); }
    void OnCurrentPresetChanged() override {}

private:
    struct Origin {
        std::string bank;
        int factoryChoice = 2;  // 0 factory, 1 user, 2 all packs
    };
    struct TypeRecord {
        std::string type, subtype, label;
        bool ticked = false;
    };

    PresetBrowserController& Browser() const;
    void TakeInstrument();
    juce::PopupMenu BuildPackMenu();
    juce::PopupMenu BuildTypeMenu(const Origin& origin);
    void AddCharacteristicMenus(juce::PopupMenu& menu, const Origin& origin);
    std::vector<TypeRecord> TypeRecords(const Origin& origin) const;
    std::vector<PresetDataId> Presets(const Origin& origin, const std::string& type,
                                      const std::string& subtype,
                                      const std::vector<std::string>& characteristics) const;
    // The presets as items, their entries appended.
    void AddPresets(juce::PopupMenu& menu, const std::vector<PresetDataId>& presets, int part);
    void AddMultiPreset(juce::PopupMenu& menu, const PresetDataId& preset);
    static void AddSubMenuIfActive(juce::PopupMenu& menu, const std::string& name, const juce::PopupMenu& sub,
                                   bool ticked);
    bool IsBrowserFiltered() const;
    int ChooseFrom(juce::PopupMenu& menu);
    bool Step(bool forward);
    std::optional<std::size_t> FindSelection(bool forward) const;
    bool Matches(const Entry& entry, bool forward) const;

    IPresetManager& mManager;
    Mode mMode = Mode::All;
    bool mDisplayMultiChild = true;
    std::int32_t mInstrument = 0;
    bool mHasInstrument = false;
    bool mShowFilterMenu = true;
    bool mShowSubtypes = false;
    std::vector<std::string> mSubtypeTypes;
    bool mCircular = false;
    std::vector<PresetLoaderRules::CharacteristicMenu> mCharacteristicMenus;
    bool mPreserveTypeOrder = false;
    Entry mSelection;
    std::vector<Entry> mEntries;
    std::size_t mPosition = 0;
    juce::Component* mTarget = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
