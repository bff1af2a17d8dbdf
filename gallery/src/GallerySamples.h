#pragma once

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "declarativecore/ISamplesProvider.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class IPresetUndoRecorder;
}

namespace Velmara::Gallery {

// The samples of a page: one slot per path parameter of the host, whose text is the slot's file
// (the page's sample memories load it from there), and the sample root the browsers list. Every
// change of a slot, imported here or written to its parameter by a browser, tells the listeners
// (kPathDoesNotExist when the slot names a file that is not there) and is one undo step of the given undo
// system, when there is one, named after the file; the steps do nothing once the object is gone. GUI thread
// only; host and undo system outlive it.
class GallerySamples : public JuceVelmaraLib::ISamplesManager,
                       public JuceVelmaraLib::DeclarativeUI::ISamplesProvider {
public:
    GallerySamples(ParameterHost& host, std::filesystem::path root,
                   JuceVelmaraLib::IPresetUndoRecorder* undo);
    ~GallerySamples() override;
    GallerySamples(const GallerySamples&) = delete;
    GallerySamples& operator=(const GallerySamples&) = delete;

    // An empty record is kEmptySample, a missing file kPathDoesNotExist.
    int CheckSample(const AudioSample& sample, const std::string& text) override;
    // kPathTooLong over 255 bytes and kPathDoesNotExist for a missing file, the slot unchanged;
    // kInvalidNodeDependency for an id that is no slot.
    int ImportSample(const std::string& path, int paramId, bool notify) override;
    AudioSample GetSample(int paramId) const override;
    std::vector<int> GetSampleParamIds() const override;
    std::vector<std::string> GetFileExtensions() const override { return {".wav", ".aif", ".aiff"}; }
    void AddListener(IListener* listener) override { mListeners.insert(listener); }
    void RemoveListener(IListener* listener) override { mListeners.erase(listener); }

    JuceVelmaraLib::ISamplesManager* GetSamplesManager() const override;
    std::string GetSamplesFolder() const override { return mRoot.string(); }

private:
    bool IsSlot(int paramId) const;
    std::string GetPath(int paramId) const;
    void SetPath(int paramId, const std::string& path, bool notify);
    void OnHostChanged(int paramId);
    void RecordStep(int paramId, const std::string& before, const std::string& after);

    ParameterHost& mHost;
    std::filesystem::path mRoot;
    JuceVelmaraLib::IPresetUndoRecorder* mUndo;
    std::set<IListener*> mListeners;
    std::map<int, std::string> mKnownPaths;
    int mHostListener = 0;
    bool mQuiet = false;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace Velmara::Gallery
