#pragma once

#include "gallery/src/GalleryFilterGrids.h"
#include "gallery/src/model/PageFile.h"
#include "gallery/src/model/ParameterHost.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class IScaleProvider;
class IPresetManager;
class IPresetUndoRecorder;
namespace DeclarativeUI {
class SmartComponent;
class ViewComp;
}  // namespace DeclarativeUI
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

class FakeLevelDriver;
class GalleryEngineDescriber;
class GalleryBuilder;
class GalleryPresetSource;
class GallerySamples;
class GalleryStreams;

// How a page is drawn: the window size step (one of PageSizes), the skin (empty: the file's
// default) and the language code.
struct PageLook {
    std::string size = "100%";
    std::string skin;
    std::string language = "en";
};

// The values of a page's own parameters by name (numbers normalised, data as their bytes; streams
// are played, not kept), carried over when the same page is built again in another look.
struct PageValues {
    std::map<std::string, float> numbers;
    std::map<std::string, std::vector<std::uint8_t>> data;
};

// The size steps a page file's resolutions list, the reference last.
const std::vector<std::string>& PageSizes();

// One page file built: its description, its parameters in a host of their own and the built
// component tree. GUI thread only.
class GalleryPage {
public:
    // Builds the file (a full path), its preset widgets over the source's library (not owned, may be
    // null; the library is made only when a widget of the page asks for its preset manager), its
    // local preset managers over the source's envelope presets (the program's resources folder
    // without a source), its file widgets over filesFolder
    // (GalleryFileFolder::kConstant; none when empty) and its sample widgets over the path parameters
    // and the sample banks there (the source's undo history records their imports), its root over the
    // view's scale provider (not owned; null: none), whose OpenGL render state its widgets draw with.
    // Never throws: a page that does not build keeps the reason in GetError, logged on the "gallery"
    // channel, and an empty root.
    // Parameters named in kept start at those values instead of their defaults. The page's
    // connections reach the view component it is shown in (not owned; null: none) as "View Component".
    GalleryPage(const std::string& file, const PageLook& look, GalleryPresetSource* presets = nullptr,
                const std::string& filesFolder = {}, const JuceVelmaraLib::IScaleProvider* view = nullptr,
                const PageValues& kept = {},
                JuceVelmaraLib::DeclarativeUI::ViewComp* viewComponent = nullptr);
    ~GalleryPage();
    GalleryPage(const GalleryPage&) = delete;
    GalleryPage& operator=(const GalleryPage&) = delete;

    bool IsBuilt() const { return mError.empty(); }
    const std::string& GetError() const { return mError; }
    const PageDescription& GetDescription() const { return mDescription; }
    ParameterHost& GetHost() { return mHost; }
    JuceVelmaraLib::DeclarativeUI::SmartComponent& GetRoot() { return *mRoot; }
    GalleryBuilder& GetBuilder() { return *mBuilder; }
    // "<name>: <value text>" for each parameter the page declares, in its order.
    std::vector<std::string> GetReadout() const;
    // The values of the page's own parameters now.
    PageValues GetValues() const;

    // The parameters every page has before its own: the size step and the language.
    static constexpr const char* kSizeParameter = "GALLERY_Size";
    static constexpr const char* kLanguageParameter = "GALLERY_Language";

private:
    void Build(const std::string& file, const PageLook& look, const PageValues& kept);
    void ShowPresets();
    void AddParameters(const PageLook& look, const PageValues& kept);
    void Restore(std::uint32_t id, const PageValues& kept);
    void ShowValues();
    void Fail(const std::string& file, const std::string& reason);

    std::map<std::string, std::string> mPreferences;
    ParameterHost mHost;
    // The gallery's files; empty without them (then the page has no sample root).
    std::filesystem::path mFilesFolder;
    JuceVelmaraLib::IPresetUndoRecorder* mUndo = nullptr;
    // Plays the page's stream parameters; goes after the components that read them.
    std::unique_ptr<GalleryStreams> mStreams;
    std::unique_ptr<GallerySamples> mSamples;
    PageDescription mDescription;
    std::size_t mOwnParametersFrom = 0;
    // The filter sets of the page's own that its grids are bound to; they go after the grids.
    OwnFilterSets mFilterSets;
    // The builder goes first, then the components, then the host their controllers listen to.
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> mRoot;
    std::unique_ptr<GalleryBuilder> mBuilder;
    // Moves the page's fake levels and refreshes its fake feedbacks (ReadFakeLevels,
    // ReadFakeFeedbacks) once it is built.
    std::unique_ptr<FakeLevelDriver> mLevels;
    // Answers a controlled message manager's questions (GalleryEngineDescriber::FromPage).
    std::unique_ptr<GalleryEngineDescriber> mEngine;
    std::string mError;
};

}  // namespace Velmara::Gallery
