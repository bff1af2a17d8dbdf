#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"
#include "jucevelmaralib/src/windows/ReferencePosition.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A panel shown above the rest of the interface ("toplevel"): hidden until Show, which spreads
// a transparent panel over the parent (catching clicks outside, darkening the parent when asked),
// keeps the component in front and takes the keyboard focus (when shown inside a container that is
// not on screen yet, as it comes on screen); Hide gives the focus back. It is
// centred in its parent or placed against a reference component. With the view's OpenGL context
// the component and its transparent panel are drawn as textures in the OpenGL pass, in their place
// in the z-order: over the OpenGL content (meters) of the components beneath them.
class ATopLevelComponent : public OpenGLRenderedSmartComponent,
                           public DeclarativeUI::ISmartComponentListener,
                           public ReferencePositionHandler {
public:
    enum Flag : std::uint8_t {
        kCloseOnClick = 0x01,
        kCloseOnEscape = 0x02,
        kDarkenParent = 0x08,
        kCenterOnOpening = 0x10,
        kCaptureAllKeys = 0x20,
    };
    static constexpr std::uint32_t kDefaultDarkening = 0x80000000u;

    ATopLevelComponent(const std::string& name, std::uint8_t flags);
    ~ATopLevelComponent() override;

    // "toplevel": initial flags kCenterOnOpening, then InitFromNode.
    static std::unique_ptr<ATopLevelComponent> Create(XmlNode& node, const std::string& title,
                                                      DeclarativeUI::SShared& shared);
    // The flags, the darkening colour, the container references and the overlay switch.
    virtual void InitFromNode(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared);

    void Show() override;
    void Hide() override;
    // Centred, or at the reference fractions of the parent's size.
    void UpdatePosition();

    bool keyPressed(const juce::KeyPress& key) override;
    // Binds to the parent and puts the transparent panel over it.
    void UpdateAfterChildrenLoading() override;
    // Resolves the container references under the root and places the component.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // Sets the current reference and places the component; a failure is logged and changes nothing.
    void SetReferencePosition(const std::string& name);

    std::uint8_t GetFlags() const { return mFlags; }
    void SetFlags(std::uint8_t flags) { mFlags = flags; }
    juce::Colour GetDarkeningColour() const { return mDarkeningColour; }
    DeclarativeUI::SmartComponent& GetTransparentPanel() { return mTransparentPanel; }
    DeclarativeUI::SmartComponent* GetRememberedFocusOwner() const { return mFocusOwner; }
    ReferencePosition& GetContainerReferencePosition() { return mContainerPosition; }

protected:
    DeclarativeUI::SmartComponent* GetParentSmartComponent() const { return mParent; }
    // A click on the transparent panel (logged; hides with kCloseOnClick).
    void TransparentPanelClicked();

private:
    class FocusWhenShowing;

    void SetFlag(Flag flag, bool on);
    void ForgetFocusOwner();
    void TakeTheFocus();

    std::unique_ptr<boost::signals2::signal<void()>> mOpenFinished;
    OpenGLRenderedSmartComponent mTransparentPanel;
    DeclarativeUI::SmartComponent* mParent = nullptr;
    DeclarativeUI::SmartComponent* mFocusOwner = nullptr;
    std::uint8_t mFlags;
    juce::Colour mDarkeningColour{kDefaultDarkening};
    bool mOverlayDisabled = false;
    ReferencePosition mContainerPosition;
    std::unique_ptr<FocusWhenShowing> mFocusWhenShowing;
};

}  // namespace Velmara::JuceVelmaraLib
