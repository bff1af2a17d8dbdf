#pragma once

#include "gallery/src/GalleryChrome.h"
#include "gallery/src/GalleryFileFolder.h"
#include "gallery/src/GalleryLookBar.h"
#include "gallery/src/GalleryPage.h"
#include "gallery/src/GalleryPageFrame.h"
#include "gallery/src/GalleryPresetSource.h"
#include "gallery/src/GalleryReadout.h"
#include "gallery/src/model/PageList.h"

#include "basictools/platform/OpenGLChoice.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Velmara::Gallery {

// The gallery's window content: the page list on the left; on the right the shown page's title and
// line, the page in its scrolling frame (or the reason it did not build) and the readout of its
// bound values, refreshed on every change (the lines that changed). The pages are drawn through OpenGL when
// the choice attaches it, else in software; the look bar says which. The page frame's view component is the
// drag container of the pages' widgets (a drag image shows over the page, through OpenGL too). A
// page whose widget chose another skin (the preset toolbar's theme menu) is rebuilt in it. The
// preset library's manager keeps its preference numbers in the given store (the program's
// preferences; not owned, outliving the view), in memory without one.
class GalleryView : public juce::Component, private juce::ListBoxModel {
public:
    explicit GalleryView(std::vector<PageEntry> pages, PageLook look = {},
                         Platform::OpenGLChoice drawing = {}, Tessaro::IPreferences* preferences = nullptr);
    ~GalleryView() override;

    // Builds and shows the listed page (an index out of range shows nothing new); selects it in the
    // list. The page shown before goes.
    void ShowPage(int index);
    // Rebuilds the shown page with the new look; its parameters keep their values.
    void SetLook(const PageLook& look);
    const PageLook& GetLook() const { return mLook; }
    // Told with the index of every page shown.
    std::function<void(int)> onPageShown;

    int GetPageCount() const { return static_cast<int>(mPages.size()); }
    const std::vector<PageEntry>& GetPages() const { return mPages; }
    int GetShownIndex() const { return mShown; }
    // Null before the first page.
    GalleryPage* GetPage() const { return mPage.get(); }
    // The preset library every page of the window browses, written when first asked for (by a page
    // whose widgets ask for its preset manager, or here).
    GalleryPresetLibrary& GetPresetLibrary() { return mPresets.GetLibrary(); }
    // Null while no page asked for it.
    GalleryPresetLibrary* FindPresetLibrary() const { return mPresets.FindLibrary(); }
    // The files the file browser pages browse, written when first asked for (or by WriteFilesAhead).
    const GalleryFileFolder& GetFileFolder();
    // Starts writing those files on a worker thread, for the first page built to take them.
    void WriteFilesAhead();
    juce::String GetReadoutText() const { return mReadout.GetText(); }
    juce::Viewport& GetReadoutView() { return mReadoutView; }
    GalleryReadout& GetReadout() { return mReadout; }
    juce::String GetErrorText() const { return mError.getText(); }
    GalleryPageFrame& GetPageFrame() { return mFrame; }
    const GalleryLookBar& GetLookBar() const { return mLookBar; }
    GalleryLookBar& GetLookBar() { return mLookBar; }

    void resized() override;
    void paint(juce::Graphics& g) override;

    static constexpr int kListWidth = 220;
    static constexpr int kHeaderHeight = 52;
    static constexpr int kReadoutWidth = 220;

private:
    int getNumRows() override { return GetPageCount(); }
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void ShowPage(int index, const PageValues& kept);
    void RefreshReadout();
    void LayOutReadout();
    void RebuildInStoredSkin();
    void ShowLook();
    void SetChrome(const GalleryChrome& chrome);
    void DropPage();

    std::vector<PageEntry> mPages;
    PageLook mLook;
    GalleryChrome mChrome;
    juce::ListBox mList;
    GalleryLookBar mLookBar;
    juce::Label mTitle;
    juce::Label mDescription;
    juce::Label mError;
    GalleryReadout mReadout;
    // Scrolls the readout, wheel and bar, when its lines are taller than the window.
    juce::Viewport mReadoutView;
    Platform::OpenGLChoice mDrawing;
    GalleryPageFrame mFrame;
    // The presets of the preset pages, written for the first page that asks, and the files of the
    // browser pages, written for the first page built; they outlive the page.
    GalleryPresetSource mPresets;
    std::unique_ptr<GalleryFileFolder> mFiles;
    std::future<std::unique_ptr<GalleryFileFolder>> mFilesWritten;
    std::unique_ptr<GalleryPage> mPage;
    int mReadoutListener = 0;
    int mShown = -1;
};

}  // namespace Velmara::Gallery
