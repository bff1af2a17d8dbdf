#pragma once

#include "declarativecore/BasicShared.h"
#include "jucevelmaralib/src/graphics/AttributesHolder.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IOpenGLRenderContext;

// What exposes the interface's current scale factor (1 means unscaled), and the view's OpenGL
// render context when the view renders through OpenGL.
class IScaleProvider {
public:
    virtual ~IScaleProvider() = default;
    virtual float GetScaleFactor() const = 0;
    virtual IOpenGLRenderContext* GetOpenGLRenderContext() const { return nullptr; }
};

// One piece of a widget's look (a fill, an outline, a text or a composite of these). A drawable
// inherits every attribute it does not set from its parent drawable, asks its repaint handler
// for a repaint when an attribute changes, and multiplies its scaled sizes by its scale
// provider's factor. Its area is given relative to a container rectangle.
class IDrawable : public AttributesHolder {
public:
    class RepaintHandler {
    public:
        virtual ~RepaintHandler() = default;
        virtual void RepaintDrawable(IDrawable& changed) = 0;
    };

    explicit IDrawable(std::string name = {}) : mName(std::move(name)) {}
    IDrawable(const IDrawable&) = default;
    IDrawable& operator=(const IDrawable&) = default;
    ~IDrawable() override = default;

    virtual void Draw(juce::Graphics& g) = 0;
    virtual void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                             const std::string& prefix, bool readBounds) = 0;
    // prefix + "x", "y", "w", "h": when any is present, the drawable's place in its container.
    virtual void InitBoundsFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                   const std::string& prefix);
    virtual void SetAbsoluteBounds(juce::Rectangle<float> bounds);
    // A rectangle in container pixels, kept as fractions of the container (or pending while the
    // container has no size).
    virtual void SetRelativeBounds(juce::Rectangle<float> bounds);
    virtual void SetParent(IDrawable* parent) { mParent = parent; }
    virtual IDrawable* GetParent() const { return mParent; }
    virtual void SetScaleProvider(const IScaleProvider* provider) { mScaleProvider = provider; }
    virtual void SetRepaintHandler(RepaintHandler* handler) { mRepaintHandler = handler; }

    // The own link, else the nearest ancestor's, else null.
    const IScaleProvider* GetScaleProvider() const;
    RepaintHandler* GetRepaintHandler() const;
    float GetScaleFactor() const;
    juce::Rectangle<float> GetInheritedAbsoluteBounds() const;
    juce::Rectangle<float> GetInheritedRelativeBounds() const;
    // The area in the container's coordinates (the container's own x and y are not added).
    juce::Rectangle<float> GetBounds() const;
    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

protected:
    // Asks the repaint handler, when there is one, to repaint this drawable.
    void RequestRepaint();

    // The inherited-attribute pattern: the own value, else the parent's (when it is a D), else
    // the fallback.
    template <typename D, typename T, typename ParentGetter>
    T Inherited(const std::optional<T>& own, ParentGetter fromParent, T fallback) const
    {
        if (own)
            return *own;
        if (const auto* parent = dynamic_cast<const D*>(GetParent()))
            return fromParent(*parent);
        return fallback;
    }
    // A scaled attribute: the own value times this drawable's scale, else the parent's.
    template <typename D, typename ParentGetter>
    float InheritedScaled(const std::optional<float>& own, ParentGetter fromParent, float fallback) const
    {
        if (own)
            return *own * GetScaleFactor();
        if (const auto* parent = dynamic_cast<const D*>(GetParent()))
            return fromParent(*parent);
        return fallback * GetScaleFactor();
    }
    // Stores a changed value and requests a repaint; an equal value changes nothing.
    template <typename T>
    void SetOwn(std::optional<T>& own, const T& value)
    {
        if (own && *own == value)
            return;
        own = value;
        RequestRepaint();
    }
    void SetOwnScaled(std::optional<float>& own, float value) { SetOwn(own, value / GetScaleFactor()); }

    // The own absolute bounds, else the inherited ones.
    juce::Rectangle<float> Container() const;

private:
    IDrawable* mParent = nullptr;
    RepaintHandler* mRepaintHandler = nullptr;
    const IScaleProvider* mScaleProvider = nullptr;
    std::string mName;
    std::optional<juce::Rectangle<float>> mAbsoluteBounds;
    std::optional<juce::Rectangle<float>> mRelativeBounds;
    std::optional<juce::Rectangle<float>> mPendingBounds;
};

}  // namespace Velmara::JuceVelmaraLib
