/*
 * Runs the gallery's window around one live page, which is built anew whenever the page, the look
 * or the skin changes. Those changes all end in the ShowPage that takes kept values: it drops the
 * old page, builds the next one, then brings the readout, look bar, colours and layout in line
 * with it. Values survive a change of look because they are read from the old page before it goes.
 * The presets and browser files belong to the view, so they are shared by successive pages.
 */
#include "gallery/src/GalleryView.h"

#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryUndoSystem.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::Gallery {
namespace {

const juce::Colour kErrorText(0xFFFF6B6Bu);

void StyleLabel(juce::Label& label, float height, juce::Colour colour)
{
    label.setFont(juce::Font(height));
    label.setColour(juce::Label::textColourId, colour);
    label.setJustificationType(juce::Justification::topLeft);
}

}  // namespace

// Members initialise in the order the class declares them: `mDrawing` comes before `mFrame`, which
// reads it because the parameter has been moved from.
GalleryView::GalleryView(std::vector<PageEntry> pages, PageLook look, Platform::OpenGLChoice drawing,
                         Tessaro::IPreferences* preferences)
    : mPages(std::move(pages)),
      mLook(std::move(look)),
      mList("Pages", this),
      mReadout(GalleryChrome{}.text),
      mDrawing(std::move(drawing)),
      mFrame(mDrawing.attach),
      mPresets(preferences)
{
    mList.setRowHeight(28);
    StyleLabel(mTitle, 18.0f, mChrome.text);
    StyleLabel(mDescription, 13.0f, mChrome.dimText);
    StyleLabel(mError, 14.0f, kErrorText);
    // Later children lie on top, so `mError` must follow `mFrame`, whose area it shares.
    // `mReadout` is absent because it goes inside `mReadoutView`.
    for (juce::Component* part : std::initializer_list<juce::Component*>{
             &mList, &mLookBar, &mTitle, &mDescription, &mFrame, &mError, &mReadoutView})
        addAndMakeVisible(part);
    // False keeps ownership here: the viewport must not delete a member.
    mReadoutView.setViewedComponent(&mReadout, false);
    mReadoutView.setScrollBarsShown(true, false);
    mError.setVisible(false);
    SetChrome(mChrome);
    mLookBar.ShowDrawing(mDrawing.attach, mDrawing.reason);
    mLookBar.onLookChosen = [this](const PageLook& chosen) { SetLook(chosen); };
    mFrame.SetRebuild([this] { RebuildInStoredSkin(); });
    // Comes last because it calls resized() at once, which lays out all the children.
    setSize(1440, 860);
}

GalleryView::~GalleryView()
{
    // Detaches the page while the frame still exists; by member order alone the page would be
    // destroyed under a frame still showing its root.
    DropPage();
}

// The frame lets go of the root before the page that owns it is destroyed, and clearing the
// history keeps old steps from being undone on the next page. Listener id 0 means none, so a
// repeated call does no harm.
void GalleryView::DropPage()
{
    mFrame.ShowPage(nullptr);
    if (mPage && mReadoutListener != 0)
        mPage->GetHost().RemoveListener(mReadoutListener);
    mReadoutListener = 0;
    mPage.reset();
    mPresets.GetUndoSystem().Clear();
}

const GalleryFileFolder& GalleryView::GetFileFolder()
{
    // get() waits for the worker and passes on its exception. It also empties the future, so after
    // a failure the next call writes the files on the calling thread.
    if (!mFiles)
        mFiles = mFilesWritten.valid() ? mFilesWritten.get() : std::make_unique<GalleryFileFolder>();
    return *mFiles;
}

void GalleryView::WriteFilesAhead()
{
    // Starts nothing when the files exist or are already being written.
    if (!mFiles && !mFilesWritten.valid())
        mFilesWritten = std::async(std::launch::async, [] { return std::make_unique<GalleryFileFolder>(); });
}

void GalleryView::ShowPage(int index)
{
    ShowPage(index, {});
}

void GalleryView::ShowPage(int index, const PageValues& kept)
{
    // Also covers `mShown` at -1: a look set before the first page is stored and builds nothing.
    if (index < 0 || index >= GetPageCount())
        return;
    DropPage();
    // Set before the row is selected below, so selectedRowsChanged sees the page as shown and does
    // not build it again.
    mShown = index;
    const PageEntry& entry = mPages[static_cast<std::size_t>(index)];
    mTitle.setText(entry.description.title, juce::dontSendNotification);
    mDescription.setText(entry.description.description, juce::dontSendNotification);
    mPage = std::make_unique<GalleryPage>(entry.file, mLook, &mPresets,
                                          GetFileFolder().GetPath().generic_string(), mFrame.GetViewScale(),
                                          kept, &mFrame.GetViewComp());
    mError.setText(mPage->IsBuilt() ? juce::String() : "This page did not build: " + mPage->GetError(),
                   juce::dontSendNotification);
    mError.setVisible(!mPage->IsBuilt());
    // A failed page stays in `mPage`, where its error can be read, but its root never reaches the
    // frame.
    if (mPage->IsBuilt())
        mFrame.ShowPage(&mPage->GetRoot());
    // The listener hears later changes only, so the opening values need the refresh that follows.
    mReadoutListener = mPage->GetHost().AddListener([this](std::uint32_t) { RefreshReadout(); });
    RefreshReadout();
    ShowLook();
    if (mList.getSelectedRow() != index)
        mList.selectRow(index);
    resized();
    if (onPageShown)
        onPageShown(index);
}

void GalleryView::SetLook(const PageLook& look)
{
    // Stored first, since ShowPage builds from `mLook`. The values passed on are a copy, which
    // outlasts the page they came from.
    mLook = look;
    // The same page in another look keeps the values the user gave it.
    ShowPage(mShown, mPage ? mPage->GetValues() : PageValues{});
}

// The skin is read through the shown page's builder, hence the need for a page; the rest of the
// look stays.
void GalleryView::RebuildInStoredSkin()
{
    if (!mPage)
        return;
    PageLook look = mLook;
    look.skin = mPage->GetBuilder().GetPreference("__SKIN__");
    SetLook(look);
}

void GalleryView::ShowLook()
{
    std::vector<std::string> skins;
    for (const auto& skin : mPage->GetBuilder().GetSkins())
        skins.push_back(skin.name);
    mLookBar.Show(mLook, skins);
    // Asks the frame what it really does, where the constructor could show only the choice.
    mLookBar.ShowDrawing(mFrame.DrawsThroughOpenGL(), mDrawing.reason);
    SetChrome(mPage->IsBuilt() ? ChromeOfSkin(mPage->GetBuilder().GetShared()) : GalleryChrome{});
}

void GalleryView::SetChrome(const GalleryChrome& chrome)
{
    // Kept because paint and paintListBoxItem read it later.
    mChrome = chrome;
    mList.setColour(juce::ListBox::backgroundColourId, chrome.panel);
    mTitle.setColour(juce::Label::textColourId, chrome.text);
    mDescription.setColour(juce::Label::textColourId, chrome.dimText);
    mReadout.SetTextColour(chrome.text);
    mLookBar.SetChrome(chrome);
    mFrame.SetBackground(chrome.background);
    repaint();
}

void GalleryView::RefreshReadout()
{
    mReadout.SetLines(mPage ? mPage->GetReadout() : std::vector<std::string>{});
    LayOutReadout();
}

void GalleryView::LayOutReadout()
{
    // The height first: it decides whether the bar shows and takes its width.
    mReadout.setSize(mReadoutView.getWidth(), mReadout.GetLineCount() * GalleryReadout::kLineHeight);
    // With no bar the width stays as it was, 220 less 8 on either side: 204.
    mReadout.setSize(mReadoutView.getMaximumVisibleWidth(), mReadout.getHeight());
}

// Each slice is cut from what the previous one left, so the order sets the layout. At 1440 by 860
// the list and the readout take 220 each over the full height, the header 52 of the middle, and
// the frame gets 1000 by 808.
void GalleryView::resized()
{
    juce::Rectangle<int> area = getLocalBounds();
    juce::Rectangle<int> column = area.removeFromLeft(kListWidth);
    mLookBar.setBounds(column.removeFromBottom(GalleryLookBar::kHeight));
    mList.setBounds(column);
    mReadoutView.setBounds(area.removeFromRight(kReadoutWidth).reduced(8));
    LayOutReadout();
    juce::Rectangle<int> header = area.removeFromTop(kHeaderHeight).reduced(8, 4);
    mTitle.setBounds(header.removeFromTop(24));
    mDescription.setBounds(header);
    mFrame.setBounds(area);
    mError.setBounds(area.reduced(16));
}

void GalleryView::paint(juce::Graphics& g)
{
    g.fillAll(mChrome.background);
}

void GalleryView::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    // A list box may ask for rows past the end to fill its empty space.
    if (row < 0 || row >= GetPageCount())
        return;
    if (selected)
        g.fillAll(mChrome.selected);
    const PageEntry& entry = mPages[static_cast<std::size_t>(row)];
    // Red comes from the list entry's own error; a page that fails only when built keeps the
    // normal colour.
    g.setColour(entry.error.empty() ? mChrome.text : kErrorText);
    g.setFont(14.0f);
    g.drawText(entry.description.title, 10, 0, width - 14, height, juce::Justification::centredLeft, true);
}

void GalleryView::selectedRowsChanged(int lastRowSelected)
{
    // -1 means nothing is selected, and the shown index comes back from ShowPage's own selectRow.
    if (lastRowSelected >= 0 && lastRowSelected != mShown)
        ShowPage(lastRowSelected);
}

}  // namespace Velmara::Gallery
