/*
 * Builds a component's list of effects from numbered XML attributes, paints them layer by layer
 * and copies them to other components. Create reads type, settings and flags of each entry and
 * appends the effect, so attribute order is painting order. Draw paints an effect once into an
 * image of its own and reuses that image until the effect drops it, unless the cache is off or the
 * area is too large. CopyTo makes new effects through MakeEffect, because an effect is bound to
 * its component for life.
 */
#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

namespace {

// 64 MB of ARGB: more than a full 4K screen.
constexpr std::int64_t kMaxCachedPixels = 4096 * 4096;

// An effect whose area needs a cache image above kMaxCachedPixels paints uncached from now on:
// JUCE then renders only what the clip shows.
void RefuseOversizedCache(IComponentFX& effect, juce::Rectangle<int> area)
{
    // Widened before multiplying, since 100000 x 100000 pixels would overflow a 32-bit int.
    const std::int64_t pixels = static_cast<std::int64_t>(area.getWidth()) * area.getHeight();
    // An effect that is already uncached leaves here, which keeps the warning from being repeated
    // at every repaint.
    if (!effect.UsesCache() || pixels <= kMaxCachedPixels)
        return;
    LOG_WARNING("gui", "[ComponentFXStack] ", effect.GetType(), " of ", effect.GetComponent().GetName(),
                " painted without its cache: its area of ", area.getWidth(), "x", area.getHeight(),
                " pixels needs an image above ", kMaxCachedPixels, " pixels");
    effect.SetUseCache(false);
}

ShadowEffect ReadShadow(const XmlNode* node, const XmlNode* style, BasicShared& context,
                        const std::string& prefix, bool inner)
{
    ShadowEffect shadow;
    shadow.enabled = true;
    shadow.inner = inner;
    shadow.InitFromXML(node, style, context, prefix);
    // Set again after the read, so whatever InitFromXML leaves in the flag cannot disable the
    // shadow. Switching off is done on the effect, with "fx1-on" and its like.
    shadow.enabled = true;
    return shadow;
}

}  // namespace

std::unique_ptr<ComponentFXStack> ComponentFXStack::Create(DeclarativeUI::SmartComponent& component,
                                                           const XmlNode* node, const XmlNode* style,
                                                           BasicShared& context)
{
    std::unique_ptr<ComponentFXStack> stack;
    // Ends at the first number without a type: with fx1 and fx3 but no fx2, the stack holds one
    // effect and fx3 is not read.
    for (int n = 1;; ++n) {
        const std::string number = std::to_string(n);
        const std::string type = context.GetAttributeString(node, style, "fx" + number, "");
        if (type.empty())
            return stack;
        const std::string prefix = "fx" + number + "-";
        const auto flag = [&](const std::string& name, bool fallback) {
            return GetStyledBoolAttribute(node, style, prefix + name, fallback, context.numericConstants);
        };
        std::unique_ptr<IComponentFX> effect;
        if (type == "drop-shadow") {
            effect = std::make_unique<ComponentDropShadow>(
                component, ReadShadow(node, style, context, prefix + "drop-", false),
                flag("drop-shadow-allow-approximation", true));
        } else if (type == "inner-shadow") {
            // Layer 2 paints after the children and so covers them; layer 1 leaves them on top.
            effect = std::make_unique<ComponentInnerShadow>(
                component, flag("inner-shadow-over-children", false) ? 2 : 1,
                ReadShadow(node, style, context, prefix + "inner-", true),
                flag("inner-shadow-allow-approximation", true));
        } else if (type == "dual-inner-shadow") {
            effect = std::make_unique<ComponentDualInnerShadow>(
                component, flag("dual-inner-shadow-over-children", false) ? 2 : 1,
                ReadShadow(node, style, context, prefix + "dual-inner-", true),
                flag("dual-inner-shadow-allow-approximation", true));
        } else {
            // The exception also discards the effects already read, so a caller gets the complete
            // stack or none.
            throw CException("[ComponentFXStack] Unknown fx type : " + type,
                             "Velmara::JuceVelmaraLib::ComponentFXStack::Create", __LINE__);
        }
        effect->SetUseCache(flag("use-cache", true));
        effect->SetEnabled(flag("on", true));
        if (stack == nullptr)
            stack = std::make_unique<ComponentFXStack>();
        stack->Append(std::move(effect));
    }
}

// The names must match what GetType returns, because CopyTo feeds that string in here. The layer
// and shadow given are placeholders that CopyTo overwrites.
std::unique_ptr<IComponentFX> ComponentFXStack::MakeEffect(const std::string& type,
                                                           DeclarativeUI::SmartComponent& component)
{
    if (type == "drop-shadow")
        return std::make_unique<ComponentDropShadow>(component, ShadowEffect{}, true);
    if (type == "inner-shadow")
        return std::make_unique<ComponentInnerShadow>(component, 1, ShadowEffect{}, true);
    if (type == "dual-inner-shadow")
        return std::make_unique<ComponentDualInnerShadow>(component, 1, ShadowEffect{}, true);
    return nullptr;
}

juce::Rectangle<int> ComponentFXStack::GetBounds() const
{
    juce::Rectangle<int> bounds;
    // The empty start value is replaced, not united, so its position 0,0 does not count in the
    // result. Disabled effects are included, which keeps the bounds the same when one is switched
    // on or off.
    for (const auto& effect : mEffects)
        bounds = bounds.isEmpty() ? effect->GetEffectBounds() : bounds.getUnion(effect->GetEffectBounds());
    return bounds;
}

void ComponentFXStack::Draw(juce::Graphics& g, int layer, juce::Rectangle<int> area)
{
    for (const auto& effect : mEffects) {
        if (effect->GetLayer() != layer || !effect->IsEnabled())
            continue;
        // Must come before the UsesCache test, as it may turn the cache off for this very
        // painting.
        RefuseOversizedCache(*effect, area);
        if (!effect->UsesCache()) {
            effect->Draw(g, area);
            continue;
        }
        if (area.isEmpty())
            continue;
        // A reference, so the image assigned below is stored in the effect for the next call. Its
        // size is not compared with area later; whatever changes the picture has to call
        // DropCache.
        juce::Image& cached = effect->CachedImage();
        if (!cached.isValid()) {
            cached = juce::Image(juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
            juce::Graphics imageGraphics(cached);
            // Moves the component's origin into the image: for an area starting at -4,-4 the
            // component's 0,0 lands on pixel 4,4. Drawing the image at the area's position undoes
            // the shift.
            imageGraphics.setOrigin(-area.getPosition());
            effect->Draw(imageGraphics, area);
        }
        g.drawImageAt(cached, area.getX(), area.getY());
    }
}

void ComponentFXStack::CopyTo(DeclarativeUI::SmartComponent& target) const
{
    // An existing stack is extended, not replaced, so copying twice to the same target gives it
    // each effect twice.
    auto* targetStack = dynamic_cast<ComponentFXStack*>(target.GetEffects());
    std::unique_ptr<ComponentFXStack> created;
    if (targetStack == nullptr) {
        created = std::make_unique<ComponentFXStack>();
        targetStack = created.get();
    }
    for (const auto& effect : mEffects) {
        std::unique_ptr<IComponentFX> copy = MakeEffect(effect->GetType(), target);
        if (copy == nullptr) {
            LOG_ERROR("gui", "Trying to copy unknown FX type :" + effect->GetType() +
                                 ". Maybe you forgot to add it to the ComponentFXStack::CopyTo() method.");
            continue;
        }
        // CopyToImpl carries over the shadow settings alone, so layer and flags are set here.
        copy->SetLayer(effect->GetLayer());
        copy->SetUseCache(effect->UsesCache());
        copy->SetEnabled(effect->IsEnabled());
        effect->CopyToImpl(*copy);
        targetStack->Append(std::move(copy));
    }
    // A new stack is handed over after it has been filled; an existing one already belongs to the
    // target.
    if (created != nullptr)
        target.SetEffects(std::move(created));
}

}  // namespace Velmara::JuceVelmaraLib
