/*
 * Builds the row from its XML node, places one image slider per parameter and turns mouse input
 * into parameter writes. Loading fixes the reference width and fills mSliders and mBaseXs; until
 * then layout and model updates leave the sliders alone. After that, layout scales the row, while
 * a model update moves only the sliders of the changed parameter. The mouse handlers write
 * parameters and never move a slider themselves. When the row is not inert, mParamIds, mSliders
 * and mBaseXs share one index.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaWaveDrawer.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kOrgellaSource = "jucevelmaralib/src/widgets/SampleWidgets/OrgellaWaveDrawer";
constexpr float kInertValue = 0.5f;

}  // namespace

// Whether the row is inert is decided here once, from the counts alone.
OrgellaWaveDrawer::OrgellaWaveDrawer(const std::string& name,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const std::vector<int>& paramIds, int sliderCount, std::string imageName)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mParamIds(paramIds),
      mSliderCount(sliderCount),
      mInert(static_cast<int>(paramIds.size()) != sliderCount),
      mImageName(std::move(imageName))
{}

std::unique_ptr<DeclarativeUI::SmartComponent> OrgellaWaveDrawer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    std::string image =
        XMLUtils::GetRequiredStringAttribute(creation.shared, "image", &creation.node, style, creation.title);
    const int count = XMLUtils::GetRequiredBoundedAttribute(&creation.node, style, "nb-sliders", INT_MAX,
                                                            creation.shared.numericConstants, creation.title);
    // Without a list the single parameter id is used, which makes a live row only when nb-sliders
    // is 1.
    const std::vector<int> ids = attributes.paramIds.empty() ? std::vector<int>{attributes.paramId}
                                                             : attributes.paramIds;
    return std::make_unique<OrgellaWaveDrawer>(creation.title, attributes.builder, ids, count,
                                               std::move(image));
}

DeclarativeUI::SmartComponent* OrgellaWaveDrawer::GetSlider(int index) const
{
    return index >= 0 && index < static_cast<int>(mSliders.size()) ? mSliders[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void OrgellaWaveDrawer::UpdateAfterChildrenLoading()
{
    // The width at this moment becomes the unit of all slider coordinates; later sizes are
    // expressed as a scale of it.
    mReferenceWidth = getWidth();
    for (int number = 1; number <= mSliderCount; ++number)
        mSliders.push_back(&MakeSlider(number));
    mBaseXs = OrgellaSliders::BaseXs(mReferenceWidth, mSliderCount);
    // Set only once both vectors are filled, because PlaceSlider indexes them. The layout call
    // then gives the sliders their first places.
    mLayoutReady = true;
    LayoutOwnedChildren();
}

DeclarativeUI::SmartComponent& OrgellaWaveDrawer::MakeSlider(int number)
{
    const std::string frame = mImageName + "[" + std::to_string(number) + "]";
    auto slider = std::make_unique<SmartComponent>(GetName() + "Slider" + std::to_string(number));
    if (!slider->SetImageAttribute(frame, true, kBackgroundImage))
        throw CException("Can't find image " + frame + " for orgella-wavedrawer " + GetName(), kOrgellaSource,
                         __LINE__);
    // Needs the image set above. The resulting height later enters PlaceFor as the part of the
    // travel the slider takes up itself.
    slider->FitSizeToImage(kBackgroundImage);
    // Clicks pass through to the row, which must see the whole drag across its sliders.
    slider->setInterceptsMouseClicks(false, false);
    slider->setVisible(true);
    // addChildComponent does not show a component, hence the setVisible call before it.
    addChildComponent(*slider);
    return *AddOwnedChild(std::move(slider));
}

OrgellaSliders OrgellaWaveDrawer::Geometry() const
{
    return {mBaseXs, mReferenceWidth, getWidth(), getHeight()};
}

void OrgellaWaveDrawer::LayoutOwnedChildren()
{
    // The sliders are placed here, not by their proportional places; the row's own looks follow it.
    ResizeDrawables();
    // Also keeps the division below from a zero reference width.
    if (!mLayoutReady || mReferenceWidth < 1)
        return;
    const float scale = static_cast<float>(getWidth()) / static_cast<float>(mReferenceWidth);
    for (std::size_t k = 0; k < mSliders.size(); ++k) {
        // The transform scales the position as well as the size, so PlaceSlider goes on working in
        // reference units: at scale 2 a slider at (49, 30) appears at (98, 60).
        mSliders[k]->setTransform(juce::AffineTransform::scale(scale));
        PlaceSlider(k);
    }
}

void OrgellaWaveDrawer::PlaceSlider(std::size_t index)
{
    SmartComponent& slider = *mSliders[index];
    // The inert test must come before the lookup, since an inert row may have fewer ids than
    // sliders.
    IParameterController* controller = mInert ? nullptr : FindBoundController(mParamIds[index]);
    const float value = controller == nullptr ? kInertValue : controller->GetValue();
    const OrgellaSliders::Place place = Geometry().PlaceFor(mBaseXs[index], value, slider.getHeight());
    slider.setTopLeftPosition(place.x, place.y);
}

void OrgellaWaveDrawer::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mInert || !mLayoutReady)
        return;
    // Does not stop at the first match, so a parameter bound to several sliders moves them all.
    for (std::size_t k = 0; k < mSliders.size(); ++k)
        if (mParamIds[k] == static_cast<int>(paramId))
            PlaceSlider(k);
}

void OrgellaWaveDrawer::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (mInert || mSliders.empty())
        return;
    // A drag can reach any slider, so the gestures of all parameters open before the first write;
    // mouseUp closes them.
    ChangeGestures(true);
    SetFromMouse(e);
}

void OrgellaWaveDrawer::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    if (!mInert && !mSliders.empty())
        SetFromMouse(e);
}

void OrgellaWaveDrawer::mouseUp(const juce::MouseEvent& e)
{
    // The hold is not cleared here: after a release, another Ctrl press still sets the held
    // slider.
    SmartComponent::mouseUp(e);
    if (!mInert && !mSliders.empty())
        ChangeGestures(false);
}

void OrgellaWaveDrawer::mouseDoubleClick(const juce::MouseEvent& e)
{
    SmartComponent::mouseDoubleClick(e);
    if (mInert || mSliders.empty())
        return;
    if (e.mods.isShiftDown()) {
        for (const int id : mParamIds)
            ResetToDefault(id);
        return;
    }
    const OrgellaSliders geometry = Geometry();
    ResetToDefault(mParamIds[static_cast<std::size_t>(geometry.NearestTo(e.position.x, e.position.y))]);
}

void OrgellaWaveDrawer::SetFromMouse(const juce::MouseEvent& e)
{
    const OrgellaSliders geometry = Geometry();
    const int nearest = geometry.NearestTo(e.position.x, e.position.y);
    // The target is a valid index, because a held slider was itself once the nearest and the row
    // does not change after loading.
    const int target = mHold.Target(nearest, e.mods.isCtrlDown());
    SetParamValue(mParamIds[static_cast<std::size_t>(target)], geometry.ValueAt(e.position.y), true);
}

void OrgellaWaveDrawer::ResetToDefault(int paramId)
{
    if (IParameterController* controller = FindBoundController(paramId))
        SetParamValue(paramId, controller->GetDefaultValue(), true);
}

void OrgellaWaveDrawer::ChangeGestures(bool begin)
{
    for (const int id : mParamIds)
        if (IParameterController* controller = FindBoundController(id))
            begin ? controller->BeginChangeGesture() : controller->EndChangeGesture();
}

}  // namespace Velmara::JuceVelmaraLib
