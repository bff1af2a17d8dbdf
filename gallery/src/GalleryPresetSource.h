#pragma once

#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/GalleryUndoSystem.h"

#include <filesystem>
#include <memory>

namespace Velmara::Gallery {

// What the pages of a window share for their presets: the undo history and the envelope presets of
// the pages' local preset managers from the start, and the preset library, made when a page first
// asks for it (its making registers the library's product: a page that browses no preset never
// pays for it), and the featured library of the pages that ask for that. The undo history outlives
// the libraries; the whole library's manager answers it and keeps its preference numbers in the
// given store (not owned, outliving this; none: in memory). Message thread only.
class GalleryPresetSource {
public:
    explicit GalleryPresetSource(Tessaro::IPreferences* preferences = nullptr);
    ~GalleryPresetSource();
    GalleryPresetSource(const GalleryPresetSource&) = delete;
    GalleryPresetSource& operator=(const GalleryPresetSource&) = delete;

    // Makes the library of the fixture on the first call; the featured one after the whole one,
    // whose product it browses. The featured library keeps its preference numbers in memory.
    GalleryPresetLibrary& GetLibrary(GalleryPresetFixture fixture = GalleryPresetFixture::whole);
    // Null until a page asked for the library.
    GalleryPresetLibrary* FindLibrary(GalleryPresetFixture fixture = GalleryPresetFixture::whole) const;
    GalleryUndoSystem& GetUndoSystem() { return mUndo; }
    // The folder whose "resources/envelopes/Factory" holds the envelope presets of the pages' local
    // preset managers ("envelopes", extension "env"): kEnvelopePresets, each setting a block's
    // attack, decay and release. It goes with the object.
    const std::filesystem::path& GetLocalPresetsFolder() const { return mLocalFolder; }
    static const std::vector<std::string> kEnvelopePresets;

private:
    void WriteEnvelopePresets() const;

    GalleryUndoSystem mUndo;
    Tessaro::IPreferences* mPreferences;
    std::filesystem::path mLocalFolder;
    std::unique_ptr<GalleryPresetLibrary> mLibrary;
    std::unique_ptr<GalleryPresetLibrary> mFeaturedLibrary;
};

}  // namespace Velmara::Gallery
