#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The label an editable button shows for `text` under a limit of `limit` characters (UTF-8 code
// points): the text itself when the limit is 0 or not exceeded, else its first (limit - 4)
// characters, "..." and its last 4. A limit of 1 to 4 leaves no room for the head: the first
// `limit` characters are shown.
std::string ShortenLabel(std::string_view text, int limit);

struct ButtonBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ButtonBox&) const = default;
};

// What the layout of an editable button starts from: its size and the owner's settings, -1
// meaning automatic.
struct EditableButtonSizes {
    int width = 0;
    int height = 0;
    int iconSize = -1;           // -1: three quarters of the height
    int leadingIconX = -1;       // -1: centred in the left margin
    int wideElementHeight = -1;  // -1: the icon size
    bool hasLeadingIcon = false;
};

// Where the parts of an editable button go: square icons of `iconSize` in a vertical `margin`
// ((height - iconSize) / 2, never negative), the delete button at the right end, the second
// trailing icon left of it, a two-squares-wide element further left.
struct EditableButtonLayout {
    int iconSize = 0;
    int margin = 0;
    ButtonBox leadingIcon;
    // Where the label's text area starts when the leading icon moves it (an automatic leading
    // icon x); nothing leaves the label where it is.
    std::optional<int> textLeft;
    ButtonBox deleteButton;
    ButtonBox secondTrailingIcon;
    ButtonBox wideElement;
};

EditableButtonLayout LayOutEditableButton(const EditableButtonSizes& sizes);

}  // namespace Velmara::JuceVelmaraLib
