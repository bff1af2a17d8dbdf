// The place and size of a component read from its element: expressions over the parent ("PW",
// "PH"), the previous sibling ("PXB" ... "PYC"), the room left ("FILL"), centring, offsets and
// image-derived sizes; then the flex-item values and the layout mode.
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/xml/xml_tools.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The origin reported by the failures raised here, including a missing required attribute,
// whichever method found them.
constexpr const char* kOrigin =
    "Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent::GetSmartComponentAttribute";
// The word accepted in place of an expression for "w" or "h"; it derives that side from the other
// by the image's proportions.
constexpr const char* kScale = "scale";
constexpr double kMaxCoordinate = 1 << 30;

// Callers pass their own __LINE__, so the exception points at the check that failed and not at
// this helper.
[[noreturn]] void Fail(const std::string& text, int line)
{
    throw CException(text, kOrigin, line);
}

std::string Fixed(double value)
{
    // "%f" writes six decimals, so 12.5 reads "12.500000". A huge double can need more than 64
    // characters; snprintf then cuts the text instead of running past the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// A constant that was not set counts as zero, so the sibling edges read 0 when no sibling has ever
// set them.
double ConstantOrZero(const ConstantTable& constants, std::string_view name)
{
    const auto found = constants.Find(name);
    return found == constants.end() ? 0.0 : found->second;
}

bool EndsWith(const std::string& text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Any one of these on a root element means that the file places the root itself.
const char* const kGeometryAttributes[] = {"x",        "y",        "w",        "h",       "center-x",
                                           "center-y", "offset-x", "offset-y", "bg-image"};

// The number next to the matching name is what ends up in mAlignSelf.
const std::pair<std::string_view, int> kAlignSelf[] = {
    {"auto-align", 0}, {"flex-start", 1}, {"flex-end", 2}, {"center", 3}, {"stretch", 4}};

}  // namespace

// Works out the bounds as doubles and returns them; ApplyGeometry checks them against the parent
// and sets them. The order is fixed by dependencies: parent and sibling constants first, then the
// position, then "w", then "h", because "FILL" needs the position and "scale" needs the other
// side. On the way it also sets the background images, flex values and layout mode, so a failure
// thrown late leaves those already changed.
SmartComponent::Geometry SmartComponent::ReadGeometry(const XmlNode& element, const XmlNode* style,
                                                      SShared& shared, bool isRoot)
{
    ConstantTable& constants = shared.numericConstants;
    const auto find = [&](std::string_view name) { return FindStyledAttribute(style, &element, name); };
    // Dereferences the attribute unchecked, so call it only after find has shown that it exists.
    const auto expression = [&](std::string_view name) {
        return EvaluateExpression(&constants, ValueOf(*find(name)));
    };
    const auto constant = [&](std::string_view name) { return ConstantOrZero(constants, name); };
    const std::string& name = GetName();

    juce::Component* parent = getParentComponent();
    if (parent) {
        constants.Set("PW", parent->getWidth());
        constants.Set("PH", parent->getHeight());
    }
    auto* smartParent = dynamic_cast<SmartComponent*>(parent);
    // A parent without owned children skips this, and the sibling constants then keep whatever
    // value the table holds. With children, the last added one must still be found by its name.
    if (smartParent && smartParent->GetOwnedChildCount() > 0 && !smartParent->SetSiblingConstants(constants))
        Fail("Error when getting previous component of component " + name, __LINE__);

    Geometry g;
    if (isRoot) {
        // The root's place belongs to its view unless the file gives it one.
        const bool placed = std::any_of(std::begin(kGeometryAttributes), std::end(kGeometryAttributes),
                                        [&](const char* attribute) { return find(attribute) != nullptr; });
        // An unplaced root keeps its current bounds and returns early, past the image, flex and
        // size checks; only its layout mode is still read.
        if (!placed) {
            const juce::Rectangle<int> bounds = getBounds();
            g = {static_cast<double>(bounds.getX()), static_cast<double>(bounds.getY()),
                 static_cast<double>(bounds.getWidth()), static_cast<double>(bounds.getHeight())};
            ReadLayoutMode(element, style, shared);
            return g;
        }
        // A placed root may omit "x" and "y": 0 is not the -1 that marks a missing value below.
        g.x = g.y = 0.0;
    }
    if (dynamic_cast<IFlexItemHost*>(parent))
        ReadFlexItem(element, style, shared);

    // -1 stands for a size not known, which makes "w" and "h" mandatory further down. It remains
    // when the image's size can't be determined.
    double imageW = -1.0;
    double imageH = -1.0;
    if (const XmlAttribute* image = find(kBackgroundImage)) {
        const std::string imageName = shared.ResolveConstants(ValueOf(*image));
        if (!SetBackgroundImage(imageName))
            Fail("Can't find background image " + std::string(ValueOf(*image)) + " for component " + name,
                 __LINE__);
        // The normal, disabled and hover states all start from the same image.
        SetDisabledBackgroundImage(imageName);
        SetBackgroundImageHover(imageName);
        if (EndsWith(imageName, ".svg")) {
            if (juce::Drawable* drawable = VelmaraImageManager::GetInstance()->GetDrawable(imageName)) {
                imageW = drawable->getDrawableBounds().getWidth();
                imageH = drawable->getDrawableBounds().getHeight();
            }
        } else if (int w = 0, h = 0; GetImageSizeFromAttribute(kBackgroundImage, w, h)) {
            imageW = w;
            imageH = h;
        }
    } else {
        // Without an image the component's present size is the default, and also the proportion
        // that "scale" works from.
        imageW = getWidth();
        imageH = getHeight();
    }
    g.w = imageW;
    g.h = imageH;

    const XmlAttribute* offsetX = find("offset-x");
    const XmlAttribute* offsetY = find("offset-y");
    // Places the component relative to the previous sibling and takes over its size. With a
    // sibling from x = 10 to 40 and "offset-x" of 5, x becomes 45 and the width 30. An axis
    // without an offset lines up with the sibling's near edge.
    if (offsetX || offsetY) {
        g.x = offsetX ? constant("PXE") + expression("offset-x") : constant("PXB");
        g.y = offsetY ? constant("PYE") + expression("offset-y") : constant("PYB");
        g.w = constant("PXE") - constant("PXB");
        g.h = constant("PYE") - constant("PYB");
    }
    // An offset or an explicit position takes precedence over centring on the same axis.
    const bool centreX = find("center-x") && !offsetX && !find("x");
    const bool centreY = find("center-y") && !offsetY && !find("y");
    // Until the size is known, g.x holds the centre and not the left edge; the same goes for g.y.
    if (centreX)
        g.x = expression("center-x");
    if (centreY)
        g.y = expression("center-y");

    // Tells whether the attribute is present. It insists on the attribute only while the value is
    // still -1, so one derived earlier from an offset, an image or the current size may stand.
    const auto required = [&](double value, const char* attribute) {
        if (value == -1.0)
            XMLUtils::GetAttributeRequired(kOrigin, __LINE__, find(attribute), attribute, name);
        return find(attribute) != nullptr;
    };
    if (required(g.x, "x"))
        g.x = expression("x");
    if (required(g.y, "y"))
        g.y = expression("y");

    const double parentW = constant("PW");
    const double parentH = constant("PH");
    // The room left for "w". From x = 60 in a parent 200 wide it is 140. Centred on 60 it is 2 *
    // min(60, 140) = 120, as the nearer edge limits both halves.
    constants.Set("FILL", centreX ? 2.0 * std::min(g.x, parentW - g.x) : parentW - g.x);
    // A width of "scale" has to wait until the height is known.
    bool widthFollowsHeight = false;
    if (required(g.w, "w")) {
        if (ValueOf(*find("w")) == kScale)
            widthFollowsHeight = true;
        else
            g.w = expression("w");
    }
    // The negated comparisons also refuse NaN, so the divisions by an image side below have a
    // positive divisor.
    const auto requireImageSize = [&] {
        if (!(imageW > 0.0) || !(imageH > 0.0))
            Fail(name + ": '" + kScale + "' is available only when using an image to deduce the size.",
                 __LINE__);
    };
    // Reuses the same name for the vertical room, so "w" must have been evaluated before this
    // line.
    constants.Set("FILL", centreY ? 2.0 * std::min(g.y, parentH - g.y) : parentH - g.y);
    if (required(g.h, "h")) {
        if (ValueOf(*find("h")) == kScale) {
            requireImageSize();
            // With both sides set to "scale" neither would have a value to start from.
            if (widthFollowsHeight)
                Fail(name + ": can't use '" + kScale + "' for both w and h.", __LINE__);
            // A 100 x 50 image with w = 60 gives h = 50 * 60 / 100 = 30.
            g.h = imageH * g.w / imageW;
        } else {
            g.h = expression("h");
        }
    }
    if (g.h <= 0.0)
        Fail("Height is negative or null for component " + name + " (h=" + Fixed(g.h) + ")", __LINE__);
    // The height has been checked as positive by now. The same 100 x 50 image with h = 30 gives w
    // = 30 * 100 / 50 = 60.
    if (widthFollowsHeight) {
        requireImageSize();
        g.w = g.h * imageW / imageH;
    }
    if (g.w <= 0.0)
        Fail("Width is negative or null for component " + name + " (w=" + Fixed(g.w) + ")", __LINE__);
    // Turns the centre into the left edge now that the width is final: a centre of 60 and a width
    // of 120 give x = 0.
    if (centreX)
        g.x -= g.w * 0.5;
    if (centreY)
        g.y -= g.h * 0.5;
    // Bounds are whole numbers, and JUCE adds a place to a size: each stays within 2^30.
    const auto checkRange = [&](double value, const char* attribute) {
        // Written as a negated "within range" so that NaN, for which every comparison is false,
        // fails too. The later conversion to int relies on this.
        if (!(std::abs(value) <= kMaxCoordinate))
            Fail("attribute " + std::string(attribute) + " out of range for component " + name + ": " +
                     Fixed(value),
                 __LINE__);
    };
    // Picks the name of the attribute the value came from, so the message points at what the file
    // really says.
    checkRange(g.x, find("x") ? "x" : centreX ? "center-x" : offsetX ? "offset-x" : "x");
    checkRange(g.y, find("y") ? "y" : centreY ? "center-y" : offsetY ? "offset-y" : "y");
    checkRange(g.w, "w");
    checkRange(g.h, "h");

    if (const XmlAttribute* check = find("check-bounds"))
        mCheckBounds = xml_tools::ParseBool(ValueOf(*check), NameOf(element), "check-bounds");
    if (const XmlAttribute* save = find("should-save-bounds"))
        SetShouldSaveBounds(xml_tools::ParseBool(ValueOf(*save), NameOf(element), "should-save-bounds"));
    ReadLayoutMode(element, style, shared);
    return g;
}

// Every value has a fallback, so reading an element without flex attributes resets what an earlier
// read had set.
void SmartComponent::ReadFlexItem(const XmlNode& element, const XmlNode* style, SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto integer = [&](std::string_view attribute, int fallback) {
        return XMLUtils::GetBoundedIntAttribute(&element, style, attribute, fallback, INT_MAX, constants);
    };
    mFlexOrder = integer("flex-order", 0);
    mFlex = integer("flex", -1);
    mMinWidth = integer("min-width", 0);
    mMaxWidth = integer("max-width", -1);
    mMinHeight = integer("min-height", 0);
    mMaxHeight = integer("max-height", -1);
    mFlexMarginLeft = integer("flex-margin-left", 0);
    mFlexMarginRight = integer("flex-margin-right", 0);
    mFlexMarginTop = integer("flex-margin-top", 0);
    mFlexMarginBottom = integer("flex-margin-bottom", 0);
    mForceScaleResize = GetStyledBoolAttribute(&element, style, "force-scale-resize", true, constants);
    const std::string align =
        XMLUtils::GetAttributeString(shared, "align-self", &element, style, "auto-align");
    const auto found = std::find_if(std::begin(kAlignSelf), std::end(kAlignSelf),
                                    [&](const auto& entry) { return entry.first == align; });
    // An unknown name is refused instead of falling back to "auto-align", which applies only when
    // the attribute is absent.
    if (found == std::end(kAlignSelf))
        Fail(align + ": '" + align + "' doesn't exist.", __LINE__);
    mAlignSelf = found->second;
}

// Chooses one mode from three attributes: "using-scale" comes first, then "using-desktop-scale",
// then "is-resizing". The last is evaluated as a number that must exceed 0, not parsed as a
// boolean.
void SmartComponent::ReadLayoutMode(const XmlNode& element, const XmlNode* style, SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const XmlAttribute* resizing = FindStyledAttribute(style, &element, "is-resizing");
    const XmlAttribute* desktop = FindStyledAttribute(style, &element, "using-desktop-scale");
    const bool usingScale = GetStyledBoolAttribute(&element, style, "using-scale", false, constants);
    // With nothing to say, the present mode is kept. "using-scale" set to false counts as absent
    // here, whereas "using-desktop-scale" set to false goes on and, with no other attribute,
    // selects none.
    if (!resizing && !desktop && !usingScale)
        return;
    const bool usingDesktopScale =
        desktop && xml_tools::ParseBool(ValueOf(*desktop), NameOf(element), "using-desktop-scale");
    if (usingScale && usingDesktopScale)
        Fail(GetName() + ": Can't use both 'using-scale' and 'using-desktop-scale'", __LINE__);
    if (usingScale)
        mLayoutMode = LayoutMode::scaled;
    else if (usingDesktopScale)
        mLayoutMode = LayoutMode::desktopScaled;
    else if (resizing && EvaluateExpression(&constants, ValueOf(*resizing)) > 0)
        mLayoutMode = LayoutMode::proportional;
    else
        mLayoutMode = LayoutMode::none;
}

void SmartComponent::ApplyGeometry(const Geometry& g, SShared& shared)
{
    const std::string& name = GetName();
    const juce::Component* parent = getParentComponent();
    // The check needs the shared switch, the component's own switch and a parent; otherwise the
    // component may stick out.
    if (shared.checkBounds && mCheckBounds && parent) {
        const std::string parentName = parent->getName().toStdString();
        if (g.x < 0.0)
            Fail("Position X is negative for component " + name + " (x=" + Fixed(g.x) + ")", __LINE__);
        if (g.y < 0.0)
            Fail("Position Y is negative for component " + name + " (y=" + Fixed(g.y) + ")", __LINE__);
        // Compared before rounding: x = 10.6 with w = 20 reaches 30.6 and fails in a parent 30
        // wide, although the whole numbers 10 and 20 would fit.
        if (g.x + g.w > parent->getWidth())
            Fail("Horizontal Bounds Failure: " + name + " (x:" + Fixed(g.x) + ",w:" + Fixed(g.w) +
                     ",right:" + Fixed(g.x + g.w) + ") Parent : " + parentName +
                     " (w:" + std::to_string(parent->getWidth()) + ")\n",
                 __LINE__);
        if (g.y + g.h > parent->getHeight())
            Fail("Vertical Bounds Failure: " + name + " (y:" + Fixed(g.y) + ",h:" + Fixed(g.h) +
                     ",bot:" + Fixed(g.y + g.h) + ") Parent : " + parentName +
                     " (h:" + std::to_string(parent->getHeight()) + ")\n",
                 __LINE__);
    }
    // The casts drop the fraction, so 10.9 becomes 10. ReadGeometry has kept the values it
    // computes within the range of an int.
    setBounds(static_cast<int>(g.x), static_cast<int>(g.y), static_cast<int>(g.w), static_cast<int>(g.h));
    mDeclaredBounds = getBounds();
    // Taken from the component after the bounds are set, so expressions evaluated later see the
    // whole-number size.
    shared.numericConstants.Set("THIS_W", getWidth());
    shared.numericConstants.Set("THIS_H", getHeight());
}

// Returns false, leaving the constants as they were, when no entry bears the recorded name of the
// last added child.
bool SmartComponent::SetSiblingConstants(ConstantTable& constants)
{
    const SmartComponent* previous = GetLastAddedChild();
    if (!previous)
        return false;
    SetSiblingConstantsFrom(constants, previous->getBounds());
    return true;
}

// Publishes the begin, end and centre of the sibling on both axes. The centre uses integer
// division: x = 10 and a width of 5 give 10, 15 and 12.
void SmartComponent::SetSiblingConstantsFrom(ConstantTable& constants, juce::Rectangle<int> b)
{
    constants.Set("PXB", b.getX());
    constants.Set("PXE", b.getRight());
    constants.Set("PXC", b.getX() + b.getWidth() / 2);
    constants.Set("PYB", b.getY());
    constants.Set("PYE", b.getBottom());
    constants.Set("PYC", b.getY() + b.getHeight() / 2);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
