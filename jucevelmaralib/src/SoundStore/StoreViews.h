#pragma once

#include "jucevelmaralib/src/SoundStore/PresetPackInfo.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IFilterView;
class PurchasablePacksController;

// What the store controller tells the store page.
class ISoundStorePage {
public:
    virtual ~ISoundStorePage() = default;
    // The page's signals ("StoreInitializing", "ShowPromos", "ShowNoResults", "PackDownloading",
    // "OpenStore") and its text signals ("NoResultsMessage").
    virtual void Emit(const std::string& signal, bool value) = 0;
    virtual void EmitText(const std::string& signal, const std::string& text) = 0;
    virtual void Emit(const std::string& signal) = 0;
    virtual void ShowCollection(bool show, bool searching) = 0;
    virtual void UpdateNewPacksCounters() = 0;
    virtual void SetStoreResultRows(std::vector<StoreResultListRow> rows) = 0;
    virtual bool IsShowing() const = 0;
    // Selects and activates every row of the store's preset list named presetName.
    virtual void ActivatePresetRows(const std::string& presetName) = 0;
    // A filter view of the page by component name; null when absent.
    virtual IFilterView* FindFilterView(const std::string& name) = 0;
    // Tells the user that the pack they asked for could not be downloaded.
    virtual void ShowDownloadFailure(const std::string& packName) = 0;
};

// What the store controller tells the pack page.
class IPackInfoView {
public:
    virtual ~IPackInfoView() = default;
    virtual void SetPackState(int state) = 0;
    virtual void UpdateCountLabel(int mode) = 0;
    virtual void StopStatusBar() = 0;
};

// A pack grid of a pack list: bound by the list it joins, then told of its packs.
class IPackListView {
public:
    virtual ~IPackListView() = default;
    // The list the grid now shows (not owned); null when the list lets it go.
    virtual void BindPackList(PurchasablePacksController* list) = 0;
    virtual void ShowPackState(const std::string& name, int state) = 0;
    virtual void ResetPackProgress(const std::string& name) = 0;
    virtual void UpdatePackDownload(const std::string& name) = 0;
};

}  // namespace Velmara::JuceVelmaraLib
