/*
 * Writes the small envelope preset files into a temporary folder when the object is built, and
 * puts off the preset libraries until a page calls GetLibrary. Both libraries are made on the same
 * undo system; FindLibrary only looks and never makes one. The destructor drops the libraries
 * first and deletes the folder last.
 */
#include "gallery/src/GalleryPresetSource.h"

#include "gallery/src/GalleryTemporaryFolders.h"

#include <string>
#include <system_error>
#include <vector>

namespace Velmara::Gallery {
namespace {

// Attack, decay and release of each envelope preset, in the order the manager lists them.
const std::vector<std::vector<const char*>> kEnvelopeValues = {{"0.5", "0.9", "1.0"},
                                                               {"0.7", "0.5", "0.8"},
                                                               {"0.0", "0.2", "0.1"},
                                                               {"0.0", "0.1", "0.05"},
                                                               {"0.9", "0.3", "0.6"}};

// The param ids are the positions in values: the row 0.5, 0.9, 1.0 gives nb-params 3 and the ids
// 0, 1 and 2. The texts go in unescaped, so they must hold no XML special characters.
std::string EnvelopePresetText(const std::vector<const char*>& values)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode><protection flag=\"Factory\"/>"
                       "<size nb-params=\"" +
                       std::to_string(values.size()) + "\"/>";
    for (std::size_t id = 0; id < values.size(); ++id)
        text += "<param id=\"" + std::to_string(id) + "\" value=\"" + values[id] + "\"/>";
    return text + "</rootnode>\n";
}

}  // namespace

// Paired by index with kEnvelopeValues: Pluck, at index 2, gets 0.0, 0.2 and 0.1.
// WriteEnvelopePresets loops over these names, so each one needs its row there.
const std::vector<std::string> GalleryPresetSource::kEnvelopePresets = {"Drone", "Pad", "Pluck", "Stab",
                                                                        "Swell"};

GalleryPresetSource::GalleryPresetSource(Tessaro::IPreferences* preferences)
    : mPreferences(preferences), mLocalFolder(MakeGalleryTemporaryFolder("local"))
{
    WriteEnvelopePresets();
}

GalleryPresetSource::~GalleryPresetSource()
{
    mFeaturedLibrary.reset();
    mLibrary.reset();
    // The error_code overload puts a failed removal into ignored instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mLocalFolder, ignored);
}

GalleryPresetLibrary& GalleryPresetSource::GetLibrary(GalleryPresetFixture fixture)
{
    // This runs before the fixture is looked at, so a first call for the featured library makes
    // both.
    if (!mLibrary)
        mLibrary = std::make_unique<GalleryPresetLibrary>(mUndo, mPreferences);
    if (fixture == GalleryPresetFixture::whole)
        return *mLibrary;
    if (!mFeaturedLibrary)
        mFeaturedLibrary = std::make_unique<GalleryPresetLibrary>(mUndo, nullptr, fixture);
    return *mFeaturedLibrary;
}

GalleryPresetLibrary* GalleryPresetSource::FindLibrary(GalleryPresetFixture fixture) const
{
    return fixture == GalleryPresetFixture::whole ? mLibrary.get() : mFeaturedLibrary.get();
}

void GalleryPresetSource::WriteEnvelopePresets() const
{
    const std::filesystem::path folder = mLocalFolder / "resources" / "envelopes" / "Factory";
    for (std::size_t i = 0; i < kEnvelopePresets.size(); ++i)
        WriteGalleryFixtureFile(folder / (kEnvelopePresets[i] + ".env"),
                                EnvelopePresetText(kEnvelopeValues[i]));
}

}  // namespace Velmara::Gallery
