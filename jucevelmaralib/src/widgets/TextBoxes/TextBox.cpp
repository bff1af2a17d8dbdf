/*
 * Keeps two texts in step: the committed one held by the component and the one shown in a
 * juce::TextEditor, which can be a display form or a shortened form of it. Programmatic text goes
 * through SetTextFromEditor, which filters it, stores it, chooses what to show and tells the
 * listeners. SetEditing is the central switch between idle and editing; clicks, focus changes and
 * slots lead into an edit, and Return, Escape, a loss of focus or a click outside lead out of it.
 * Text that arrives before the font is known waits until PlaceEditorText runs.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include "basictools/log/CLog.h"

#include <exception>
#include <utility>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::ISmartComponentListener;
using DeclarativeUI::SmartComponent;

namespace {
// Its alpha is 0, so it draws nothing, and ShowEditor also compares against it to tell that no
// focused border colour was given.
constexpr juce::uint32 kUnsetColour = 0x00FFFFFF;
}

void TextBox::LogFailure(const char* what, const char* error) const
{
    LOG_ERROR("gui", GetName(), ": ", what, " failed: ", error);
}

TextBox::TextBox(const std::string& name, const TextBoxAttributes& attributes)
    : SmartComponent(name),
      mForceEmptyText(attributes.forceEmptyText),
      mHideEditorIfNotFocused(attributes.hideEditorIfNotFocused),
      mEditor(name + " TextEditor"),
      mDataType(attributes.dataType),
      mScrollbarShown(attributes.showScrollbar),
      mScrollbarWidth(attributes.scrollbarWidth),
      mEmptyText(attributes.emptyText),
      mImmediateTextUpdate(attributes.immediateTextUpdate),
      mDiscreteOffset(attributes.discreteOffset),
      mJustifyTextEditor(attributes.justifyTextEditor),
      mLooksPending(attributes.looksReadAfterLayout),
      mFitToText(attributes.fitToText),
      mDontEditOnSimpleClick(attributes.dontEditOnSimpleClick)
{
    mEnabledBackgroundColour = Background().GetColour();
    if (!attributes.editable) {
        mCommitGuard = false;
        CommitText();
        SetEditing(false);
        mCommitGuard = true;
    }
    mEditor.setEnabled(attributes.editable);
    mEditable = attributes.editable;

    addAndMakeVisible(mEditor);
    mEditor.setPopupMenuEnabled(false);
    mEditor.addListener(this);
    // The box itself receives the mouse and hands events on from mouseDown and mouseDrag, so that
    // it can decide first whether an edit may start.
    mEditor.setInterceptsMouseClicks(false, false);
    // BeginEditing lifts this for the moment in which it grabs the focus.
    mEditor.setWantsKeyboardFocus(false);
    // A caret blinks on its own timer whether or not its editor has the focus: it exists only
    // while the editor has it, so that an idle window of text boxes does not wake for them.
    mEditor.setCaretVisible(false);

    // The box owns the rule and the editor merely points to it, so the rule must be detached from
    // the editor before it is destroyed.
    mInputRule = std::make_unique<TextInputRule>(attributes.dataType, attributes.maxLength);
    mEditor.setInputFilter(mInputRule.get(), false);
    if (attributes.passwordChar != 0)
        mEditor.setPasswordCharacter(attributes.passwordChar);
    // Transparent colours leave the drawing of background and border to the component's own parts.
    for (int id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                   juce::TextEditor::focusedOutlineColourId, juce::TextEditor::shadowColourId})
        mEditor.setColour(id, juce::Colour());
    mEditor.setScrollbarsShown(attributes.showScrollbar);
    // A width of -1 keeps the editor's default thickness.
    if (attributes.scrollbarWidth != -1)
        mEditor.setScrollBarThickness(attributes.scrollbarWidth);

    Background().SetColour(juce::Colour(0xFF000000));
    SetTextColour(juce::Colour(0xFFFFFFFF));
    Border().SetColour(juce::Colour(0xFFFFFFFF));
    if (attributes.highlightColour)
        mEditor.setColour(juce::TextEditor::highlightColourId, *attributes.highlightColour);
    if (attributes.highlightedTextColour)
        mEditor.setColour(juce::TextEditor::highlightedTextColourId, *attributes.highlightedTextColour);
    if (attributes.focusedBorderColour)
        mFocusedBorderColour = *attributes.focusedBorderColour;

    mEditor.setMultiLine(attributes.multiline, true);
    mEditor.setReturnKeyStartsNewLine(attributes.returnStartsNewLine);
    SetEditing(false);
    // Return and Escape travel on to the parent components after the editor has handled them.
    mEditor.setEscapeAndReturnKeysConsumed(false);

    RegisterSignal("TextValidatedSuccessfully", &mTextValidated);
    if (attributes.useIBeamCursor)
        setMouseCursor(juce::MouseCursor::IBeamCursor);
    enablementChanged();
}

// Detaches everything that points into this object: the listener, the desktop's mouse handler if
// it is registered, and the input rule, so that the editor holds no pointer to a rule that may be
// destroyed before it.
TextBox::~TextBox()
{
    mEditor.removeListener(this);
    if (mWatchingDesktop)
        juce::Desktop::getInstance().removeGlobalMouseListener(&mGlobalMouseHandler);
    mEditor.setInputFilter(nullptr, false);
}

// The table is built on the first call and shared by all later ones. Getters and setters therefore
// work on the holder passed to them and must not capture `this`, which is just the box that
// happened to ask first.
const AttributesHolder::AttributeTable& TextBox::GetAttributesTable() const
{
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "textbox");
        built.AddBoolAttribute<TextBox>("editable", &TextBox::IsEditable, &TextBox::SetEditable, false);
        built.AddBoolMember<TextBox>("show-scrollbar", &TextBox::mScrollbarShown, false);
        // For colours that live in the editor and not in a member. The id is captured by value
        // because the accessors outlive this call.
        const auto editorColour = [&built](const char* name, int id) {
            built.AddAttribute(
                name, {AttributeKind::Colour,
                       juce::Colour(kUnsetColour),
                       [id](const AttributesHolder& h) {
                           return AttributeValue(dynamic_cast<const TextBox&>(h).mEditor.findColour(id));
                       },
                       [id](AttributesHolder& h, const AttributeValue& v) {
                           dynamic_cast<TextBox&>(h).mEditor.setColour(id, v.ToColour());
                       },
                       {},
                       0});
        };
        editorColour("highlight-color", juce::TextEditor::highlightColourId);
        editorColour("highlighted-text-color", juce::TextEditor::highlightedTextColourId);
        built.AddColourMember<TextBox>("focused-border-color", &TextBox::mFocusedBorderColour,
                                       juce::Colour(kUnsetColour));
        built.AddAttribute("multiline",
                           {AttributeKind::Bool,
                            false,
                            [](const AttributesHolder& h) {
                                return AttributeValue(dynamic_cast<const TextBox&>(h).mEditor.isMultiLine());
                            },
                            [](AttributesHolder& h, const AttributeValue& v) {
                                dynamic_cast<TextBox&>(h).mEditor.setMultiLine(v.ToBool(), true);
                            },
                            {},
                            0});
        built.AddAttribute(
            "return-starts-new-line",
            {AttributeKind::Bool,
             false,
             [](const AttributesHolder& h) {
                 return AttributeValue(dynamic_cast<const TextBox&>(h).mEditor.getReturnKeyStartsNewLine());
             },
             [](AttributesHolder& h, const AttributeValue& v) {
                 dynamic_cast<TextBox&>(h).mEditor.setReturnKeyStartsNewLine(v.ToBool());
             },
             {},
             0});
        built.AddBoolMember<TextBox>("immediate-text-update", &TextBox::mImmediateTextUpdate, true);
        built.AddAttribute("empty-text",
                           {AttributeKind::String,
                            std::string(),
                            [](const AttributesHolder& h) {
                                return AttributeValue(dynamic_cast<const TextBox&>(h).mEmptyText);
                            },
                            [](AttributesHolder& h, const AttributeValue& v) {
                                dynamic_cast<TextBox&>(h).SetEmptyText(v.AsString());
                            },
                            {},
                            0});
        built.AddIntMember<TextBox>("discrete-offset", &TextBox::mDiscreteOffset, 0);
        return built;
    }();
    return table;
}

bool TextBox::ReactsToMouse() const
{
    return isEnabled() || GetAttributeValue("react-to-mouse-when-disabled").ToBool();
}

// Gives the effective state: a box whose flag is set but which is disabled reports false, unless
// it reacts to the mouse while disabled. The "editable" attribute reads this result, not the
// stored flag.
bool TextBox::IsEditable() const
{
    return mEditable && ReactsToMouse();
}

bool TextBox::EditorHasFocus() const
{
    return mEditor.hasKeyboardFocus(true);
}

// The desktop polls the pointer every 100 ms while it has any global mouse listener, and each
// change of its list queries the pointer: the handler is on it only while it can act.
void TextBox::UpdateDesktopWatch()
{
    const bool wanted = mEditing || EditorHasFocus();
    // Leaving early when nothing changes keeps each registration paired with one removal.
    if (wanted == mWatchingDesktop)
        return;
    mWatchingDesktop = wanted;
    if (wanted)
        juce::Desktop::getInstance().addGlobalMouseListener(&mGlobalMouseHandler);
    else
        juce::Desktop::getInstance().removeGlobalMouseListener(&mGlobalMouseHandler);
}

// Stores and shows the text through SetTextFromEditor, then puts the caret at the start of its row
// and copies the committed text to the tooltip unless the box is masked.
void TextBox::SetText(const std::string& text)
{
    SetTextFromEditor(text);
    // The editor may now hold a shortened text; OpenEdit takes the uncut one from here.
    if (Text().GetEllipsize())
        mFullText = text;
    const int rowStart = mEditor.getTextIndexAt(0, mEditor.getCaretRectangle().getY());
    mEditor.setCaretPosition(std::max(0, rowStart));
    if (!IsMasked())
        SetAttributeValue("tooltip", Text().GetText());
}

// Listeners hear that the edit ended before they hear of the validated text, and the signal comes
// last. After Escape `validated` is false, so just the first of these calls is made.
void TextBox::NotifyEditEnded(bool validated)
{
    EndEditSnapshot();
    ForEachListener([this, validated](ISmartComponentListener& listener) {
        listener.TextEditEnded(this);
        if (validated)
            listener.TextChanged(this, true);
    });
    if (validated)
        mTextValidated(Text().GetText());
}

// A masked box never hands its text to a tooltip or to assistive technology.
void TextBox::UpdateEditorTitle()
{
    mEditor.setTitle(IsMasked() ? std::string() : Text().GetText());
}

// Text of a number type is parsed and formatted again, and becomes empty if it is no number. Other
// text goes through the input rule, or passes unchanged as long as the constructor has not made
// that rule yet.
std::string TextBox::FilterInputText(const std::string& text, TextDataType type)
{
    if (text.empty())
        return {};
    if (!IsNumberType(type))
        return mInputRule ? mInputRule->Apply(juce::String::fromUTF8(text.c_str()), 0).toStdString() : text;
    const auto number = ParseLoggedBoxNumber(text, type, "FilterInputText");
    return number ? FormatBoxNumber(*number, type) : std::string();
}

void TextBox::SetTextFromEditor(const std::string& text)
{
    // A copy, because the stored text may change below. The comparison at the end uses the
    // filtered result, so input that filters back to the old text notifies nobody.
    const std::string old = Text().GetText();
    if (text != old)
        SmartComponent::SetText(FilterInputText(text, mDataType));
    std::string shown = mEditing ? Text().GetText() : DisplayTextOf(Text().GetText());
    if (mEditable && EditorHasFocus()) {
        // With the focus in the editor the text is shown as given, not in its display form and not
        // cut to the width.
        shown = mTruncated && text == mFullText ? mFullText : text;
    } else {
        // Cleared first because EllipsizeToWidth sets it again when it has to cut.
        mTruncated = false;
        if (Text().GetEllipsize())
            shown = EllipsizeToWidth(shown);
    }
    SetEditorText(shown);
    if (mHideEditorIfNotFocused && !mEditing)
        ShowEditorOrText();
    if (Text().GetText() != old)
        NotifyTextChanged();
    if (mFitToText)
        FitHeightToText(shown, 30);
}

// Swaps the editor between the committed text and its display form. When the two are equal it
// leaves the editor alone, so typing that is not committed yet stays.
void TextBox::RefreshDisplayText()
{
    const std::string& committed = Text().GetText();
    const std::string shown = DisplayTextOf(committed);
    if (shown != committed)
        mEditor.setText(juce::String::fromUTF8((mEditing ? committed : shown).c_str()), false);
}

// An idle editor may hold the display form, which must not be mistaken for input. If the committed
// text A is displayed as B, an idle editor holding B yields A, and any other content is returned
// as it is.
std::string TextBox::EditedText() const
{
    const std::string text = mEditor.getText().toStdString();
    const std::string& committed = Text().GetText();
    return !mEditing && text == DisplayTextOf(committed) ? committed : text;
}

void TextBox::NotifyTextChanged()
{
    ForEachListener([this](ISmartComponentListener& listener) { listener.TextChanged(this, false); });
}

// Drops characters from the end until the rest fits, then three more to make room for the dots: if
// 12 of 20 characters fit, the result is 9 characters and "...". A rest of fewer than three
// characters keeps them all and still gets the dots. Text that fits is returned unchanged and
// leaves mTruncated alone.
std::string TextBox::EllipsizeToWidth(const std::string& text)
{
    const juce::Font font = mEditor.getFont();
    juce::String shown = juce::String::fromUTF8(text.c_str());
    const int width = mEditor.getWidth();
    bool cut = false;
    while (shown.isNotEmpty() && std::ceil(font.getStringWidthFloat(shown)) > static_cast<float>(width)) {
        shown = shown.dropLastCharacters(1);
        cut = true;
    }
    if (!cut)
        return text;
    shown = shown.length() >= 3 ? shown.dropLastCharacters(3) : shown;
    mTruncated = true;
    return (shown + "...").toStdString();
}

// An empty box keeps its editor visible, since the editor is what draws the text shown when empty.
void TextBox::ShowEditorOrText()
{
    const bool editorShown = Text().GetText().empty();
    mEditor.setVisible(editorShown);
    SetTextDisplay(!editorShown);
}

void TextBox::BeginEditing()
{
    // The snapshot is what Escape restores. One click can get here twice, through mouseDown and
    // again through SetEditing, and the second call must not replace it.
    if (!mPreEditText)
        mPreEditText = Text().GetText();
    ForEachListener([this](ISmartComponentListener& listener) { listener.FocusGained(this); });
    UpdateEditorTitle();
    const bool wanted = mEditor.getWantsKeyboardFocus();
    mEditor.setWantsKeyboardFocus(true);
    // A hidden editor takes no focus (a box that hides it while idle shows it right after).
    if (mEditor.isShowing())
        mEditor.grabKeyboardFocus();
    mEditor.setWantsKeyboardFocus(wanted);
    mEditor.selectAll();
}

// The signal exists once something has asked for it by name; until then there is nothing to emit.
void TextBox::EmitEditing(bool editing)
{
    if (mCurrentlyEditing)
        (*mCurrentlyEditing)(editing ? 1 : 0);
}

void TextBox::EmitVoid(std::unique_ptr<boost::signals2::signal<void()>>& signal)
{
    if (signal)
        (*signal)();
}

// The flag is set first because RefreshDisplayText and UpdateDesktopWatch read it. Nothing is
// committed here: Return, EndEditing, FinishEditing and SetEditable call CommitText beforehand, as
// the refresh can replace what the editor holds.
void TextBox::SetEditing(bool editing)
{
    mEditing = editing;
    RefreshDisplayText();
    ShowEditor(editing);
    if (mHideEditorIfNotFocused) {
        // An editor that hides while idle still stays visible when it is empty. It then has to
        // give up the focus explicitly.
        const bool visible = editing || mEditor.getText().isEmpty();
        mEditor.setVisible(visible);
        SetTextDisplay(!visible);
        if (!editing && visible)
            mEditor.giveAwayKeyboardFocus();
    }
    if (editing && mSelectAllOnEdit)
        BeginEditing();
    UpdateDesktopWatch();
    EmitEditing(editing);
}

void TextBox::ShowEditor(bool editing)
{
    if (editing) {
        Border().SetColour(mFocusedBorderColour);
        // Without a focused border colour the caret would be transparent, so it takes the text
        // colour.
        mEditor.setColour(juce::CaretComponent::caretColourId, mFocusedBorderColour.getARGB() == kUnsetColour
                                                                   ? Text().GetTextColour()
                                                                   : mFocusedBorderColour);
    } else {
        Border().SetColour(mNormalBorderColour);
    }
    repaint();
}

void TextBox::MoveCaretToEnd()
{
    if (!IsEditable())
        return;
    mEditor.moveCaretToEnd(false);
    repaint();
}

// Commits and closes the edit if the editor has the focus, and otherwise just moves the caret.
// Unlike EndEditing it does not call NotifyEditEnded.
void TextBox::FinishEditing()
{
    if (EditorHasFocus()) {
        CommitText();
        SetEditing(false);
        EndEditSnapshot();
    } else {
        mEditor.moveCaretToEnd(false);
    }
}

void TextBox::EndEditing()
{
    CommitText();
    SetEditing(false);
    mEditor.giveAwayKeyboardFocus();
    NotifyEditEnded(true);
}

void TextBox::GrabEditorFocus()
{
    if (IsEditable() && isShowing())
        BeginEditing();
}

// Switching off commits and closes the running edit while mEditable still has its old value. The
// flag has to be stored before enablementChanged, which picks the background from it.
void TextBox::SetEditable(bool editable)
{
    mCommitGuard = false;
    if (!editable) {
        CommitText();
        SetEditing(false);
    }
    mCommitGuard = true;
    mEditor.setEnabled(editable);
    mEditable = editable;
    enablementChanged();
}

void TextBox::AddTextBoxListener(juce::TextEditor::Listener* listener)
{
    // A listener that is already registered moves to the end of the list and is still called once
    // per event.
    mEditor.removeListener(listener);
    mEditor.addListener(listener);
}

void TextBox::SetEmptyText(const std::string& text)
{
    mEmptyText = text;
    // The hint is the text colour at an alpha of 178 of 255, about 70 percent, so SetTextColour
    // has to call this method again.
    mEditor.setTextToShowWhenEmpty(juce::String::fromUTF8(text.c_str()),
                                   Text().GetTextColour().withAlpha(static_cast<juce::uint8>(178)));
}

void TextBox::SetInputRestriction(TextDataType rule, int maxLength)
{
    auto restriction = std::make_unique<TextInputRule>(rule, maxLength);
    // The editor must point to the new rule before the assignment below destroys the old one.
    mEditor.setInputFilter(restriction.get(), false);
    mInputRule = std::move(restriction);
}

void TextBox::UpdateAfterChildrenLoading()
{
    SetTextDisplay(false);
    mEditor.setBounds(getLocalBounds());
    mEditor.applyColourToAllText(Text().GetTextColour(), true);
    mEditor.setColour(juce::TextEditor::textColourId, Text().GetTextColour());
    PlaceEditorText();
    if (mJustifyTextEditor)
        mEditor.setJustification(juce::Justification(Text().GetJustification()));
    if (!mEmptyText.empty())
        SetEmptyText(mEmptyText);
    if (HasBorder()) {
        mNormalBorderColour = Border().GetColour();
    } else {
        // A box without a border gets a transparent one that is switched on, so that ShowEditor
        // can colour it during an edit.
        mNormalBorderColour = juce::Colour(kUnsetColour);
        Border().SetColour(mNormalBorderColour);
        SetBorder(true);
    }
    // Must be read before enablementChanged, which may overwrite the background with the disabled
    // colour.
    mEnabledBackgroundColour = Background().GetColour();
    enablementChanged();
}

void TextBox::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    mEditor.setBounds(getLocalBounds());
    if (!mEditor.isMultiLine())
        mEditor.setBorder(juce::BorderSize<int>(0));
    // PlaceEditorText ends the wait for the font, so a layout that comes too early must not call
    // it.
    if (!mLooksPending)
        PlaceEditorText();
}

void TextBox::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                          const std::string& prefix, bool readBounds)
{
    SmartComponent::InitFromXML(node, style, context, prefix, readBounds);
    PlaceEditorText();
}

// While the looks are pending the text is put aside, and a later one replaces an earlier one.
// PlaceEditorText hands it to the editor.
void TextBox::SetEditorText(const std::string& text)
{
    if (mLooksPending)
        mTextBeforeLooks = text;
    else
        mEditor.setText(juce::String::fromUTF8(text.c_str()), false);
}

void TextBox::PlaceEditorText()
{
    // Cleared first, or the SetEditorText call below would put the text aside again and not show
    // it.
    mLooksPending = false;
    const juce::Font font = Text().GetFont();
    // Centres a single line vertically: an editor 30 high with a font 14 high gets a top indent of
    // (30 - 14) / 2 = 8.
    if (!mEditor.isMultiLine())
        mEditor.setIndents(4, (mEditor.getHeight() - static_cast<int>(font.getHeight())) / 2);
    mEditor.applyFontToAllText(font, true);
    if (mTextBeforeLooks)
        SetEditorText(*std::exchange(mTextBeforeLooks, std::nullopt));
}

void TextBox::SetAccessibilityTexts(const std::string& title, const std::string& description,
                                    const std::string& help, bool notify)
{
    mEditor.setTitle(title);
    mEditor.setDescription(description);
    mEditor.setHelpText(help);
    if (notify)
        if (auto* handler = mEditor.getAccessibilityHandler())
            handler->notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
    SmartComponent::SetAccessibilityTexts(title, description, help, notify);
}

void TextBox::SetTextColour(juce::Colour colour)
{
    SmartComponent::SetTextColour(colour);
    // Read back from the component, so the editor uses the colour that is in effect there and not
    // the argument.
    const juce::Colour effective = Text().GetTextColour();
    mEditor.setColour(juce::TextEditor::textColourId, effective);
    mEditor.applyColourToAllText(effective, true);
    SetEmptyText(mEmptyText);
    mEditor.setText(mEditor.getText(), false);
}

void TextBox::SetFont(const juce::Font& font, bool setSize)
{
    SmartComponent::SetFont(font, setSize);
    PlaceEditorText();
}

// Slots are made when their name is first asked for; names not handled here go to the base class.
// The integer slots treat any value but 0 as true.
bool TextBox::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetTextBoxText")
        RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& text) { Guarded("SetTextBoxText", [&] { SetText(text); }); });
    else if (name == "SetEditable")
        RegisterSlot<void(int)>(
            name, [this](int value) { Guarded("SetEditable", [&] { SetEditable(value != 0); }); });
    else if (name == "OpenEditor")
        RegisterSlot<void(int)>(
            name, [this](int value) { Guarded("OpenEditor", [&] { SetEditing(value != 0); }); });
    else
        return SmartComponent::RegisterSlotOnDemand(name);
    return true;
}

// A signal is created on request and stays null otherwise, which is why the emitting methods test
// for it. The registry receives a plain pointer, so the member has to keep the signal alive.
bool TextBox::RegisterSignalOnDemand(const std::string& name)
{
    const auto make = [this, &name](std::unique_ptr<boost::signals2::signal<void()>>& signal) {
        signal = std::make_unique<boost::signals2::signal<void()>>();
        RegisterSignal(name, signal.get());
        return true;
    };
    if (name == "ReturnKeyPressed")
        return make(mReturnKeyPressed);
    if (name == "EscapeKeyPressed")
        return make(mEscapeKeyPressed);
    if (name == "TextEditorFocusLost")
        return make(mEditorFocusLost);
    if (name == "CurrentlyEditing") {
        mCurrentlyEditing = std::make_unique<boost::signals2::signal<void(int)>>();
        RegisterSignal(name, mCurrentlyEditing.get());
        return true;
    }
    return SmartComponent::RegisterSignalOnDemand(name);
}

// Puts the uncut text back into an ellipsized box before the edit starts, so that the user does
// not edit the version with dots.
void TextBox::OpenEdit(bool editing)
{
    if (Text().GetEllipsize())
        SetTextFromEditor(mFullText);
    SetEditing(editing);
}

void TextBox::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (!IsEditable())
        return;
    // The focus comes before OpenEdit, because SetTextFromEditor shows the uncut text just when
    // the editor has the focus.
    if (isShowing())
        BeginEditing();
    // With mDontEditOnSimpleClick a click on an idle box passes false, so it takes the focus
    // without opening the edit. Once editing, further clicks pass true and keep it open.
    OpenEdit(!(mDontEditOnSimpleClick && !mEditing));
    mEditor.mouseDown(e.getEventRelativeTo(&mEditor));
    repaint();
}

// Opens the edit even where a simple click does not, with the steps of SetEditing(true) but
// without refreshing the editor's text.
void TextBox::mouseDoubleClick(const juce::MouseEvent& e)
{
    SmartComponent::mouseDoubleClick(e);
    if (!IsEditable())
        return;
    mEditing = true;
    ShowEditor(true);
    if (mHideEditorIfNotFocused) {
        mEditor.setVisible(true);
        SetTextDisplay(false);
    }
    if (mSelectAllOnEdit)
        BeginEditing();
    UpdateDesktopWatch();
    EmitEditing(true);
    const int rowStart = mEditor.getTextIndexAt(0, mEditor.getCaretRectangle().getY());
    // Selects from the start of the caret's row to the end of the whole text, which is everything
    // in a single-line box.
    mEditor.setHighlightedRegion({std::max(0, rowStart), mEditor.getTotalNumChars()});
    repaint();
}

void TextBox::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    if (!IsEditable())
        return;
    if (!mEditor.isReadOnly() && mEditor.isEnabled())
        mEditor.mouseDrag(e.getEventRelativeTo(&mEditor));
}

void TextBox::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The editor can pass a wheel event it does not use up to its parent, which is this box. The
    // flag stops that event from going round in circles.
    if (mForwardingWheel)
        return;
    if (auto* parent = getParentComponent())
        parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
    if (mScrollbarShown) {
        mForwardingWheel = true;
        mEditor.mouseWheelMove(e.getEventRelativeTo(&mEditor), wheel);
        mForwardingWheel = false;
    }
}

void TextBox::enablementChanged()
{
    Background().SetColour(IsEditable() ? mEnabledBackgroundColour : GetDisabledColour());
    SmartComponent::enablementChanged();
}

void TextBox::focusGained(FocusChangeType cause)
{
    if (mEditOnFocus) {
        // An editor that is hidden while idle but already visible and focused is in its edit, so
        // the start is not announced a second time.
        if (!(mHideEditorIfNotFocused && mEditor.isVisible() && EditorHasFocus())) {
            mEditing = true;
            EmitEditing(true);
            mEditor.setVisible(true);
            SetTextDisplay(false);
        }
        BeginEditing();
    }
    UpdateDesktopWatch();
    SmartComponent::focusGained(cause);
}

// Follows the editor's focus with the caret, the border colour and the selection. mEditing stays
// as it is here; textEditorFocusLost decides about that.
void TextBox::focusOfChildComponentChanged(FocusChangeType)
{
    mEditor.setCaretVisible(EditorHasFocus());
    if (IsEditable() && EditorHasFocus()) {
        ShowEditor(true);
    } else {
        ShowEditor(false);
        mEditor.setHighlightedRegion({});
    }
    UpdateDesktopWatch();
}

// Turns the hint into real text when the editor is empty. It sends a change message, and the
// callers run it before CommitText so that this text is what gets committed.
void TextBox::ApplyEmptyTextIfForced()
{
    if (mForceEmptyText && mEditor.getText().isEmpty())
        mEditor.setText(juce::String::fromUTF8(mEmptyText.c_str()), true);
}

void TextBox::textEditorTextChanged(juce::TextEditor&)
{
    Guarded("text change", [this] {
        // Keeps the uncut copy up to date with the typing, or OpenEdit would bring back an older
        // text.
        if (mImmediateTextUpdate || Text().GetEllipsize())
            mFullText = mEditor.getText().toStdString();
        if (mImmediateTextUpdate)
            CommitText();
    });
}

void TextBox::textEditorReturnKeyPressed(juce::TextEditor&)
{
    if (!mEditor.isEnabled() || mEditor.getReturnKeyStartsNewLine())
        return;
    Guarded("Return", [this] {
        ApplyEmptyTextIfForced();
        // Committing comes before the signal and the listeners, so that they find the new text in
        // place.
        CommitText();
        SetEditing(false);
        EmitVoid(mReturnKeyPressed);
        NotifyEditEnded(true);
        ForEachListener([this](ISmartComponentListener& listener) { listener.ReturnKeyPressed(this); });
    });
}

void TextBox::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    if (!mEditor.isEnabled())
        return;
    Guarded("Escape", [this] {
        // Immediate updates committed the typing already: the text the edit began with comes back.
        if (mPreEditText)
            SetTextFromEditor(*mPreEditText);
        // Throws away typing that was never committed, also when there is no snapshot to go back
        // to.
        mEditor.setText(juce::String::fromUTF8(Text().GetText().c_str()), false);
        NotifyTextChanged();
        SetEditing(false);
        EmitVoid(mEscapeKeyPressed);
        // Passing false ends the edit without the validated signal.
        NotifyEditEnded(false);
    });
}

void TextBox::textEditorFocusLost(juce::TextEditor&)
{
    Guarded("focus loss", [this] {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        // Focus that moves between the box and its own editor does not end the edit.
        if (focused != this && focused != &mEditor) {
            mEditing = false;
            UpdateDesktopWatch();
            EmitEditing(false);
        }
        ApplyEmptyTextIfForced();
        CommitText();
        // Set by a click outside the box and used once, so that such a click counts as validation
        // while other losses of focus merely commit.
        if (mValidateOnFocusLost) {
            NotifyEditEnded(true);
            mValidateOnFocusLost = false;
        }
        if (!mEditing)
            EndEditSnapshot();
        EmitVoid(mEditorFocusLost);
    });
}

void TextBox::GlobalMouseHandler::mouseUp(const juce::MouseEvent& e)
{
    TextBox& owner = mOwner;
    // A selection dragged past the edge of the box ends with the button released outside, and must
    // not close the edit.
    if (e.mouseWasDraggedSinceMouseDown() && !owner.mEditor.getHighlightedRegion().isEmpty())
        return;
    if (owner.getScreenBounds().contains(e.getScreenPosition()))
        return;
    if (owner.EditorHasFocus() || owner.mEditing) {
        // Set before SetEditing, which may give away the focus and so lead to textEditorFocusLost,
        // where the flag is read.
        owner.SetValidateOnFocusLost(true);
        owner.SetEditing(false);
    }
}

}  // namespace Velmara::JuceVelmaraLib
