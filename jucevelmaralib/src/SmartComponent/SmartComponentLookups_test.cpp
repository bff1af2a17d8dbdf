/*
 * These tests look components up by name and type, both in a shared context and in a tree of owned
 * children. Optional lookups answer null for an unknown name or another type, while required ones
 * throw an error whose exact text is compared. The fixture registers one widget of each type, so
 * each name can be asked for with the right and the wrong type.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/SShared.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::ErrorOf;

// This class and the next add nothing to SmartComponent; they differ only in dynamic type, which
// is what the typed lookups test.
class TextBoxWidget : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
};
class PopupWidget : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
};

// A context that knows "Box" (a text box) and "Popup" (a popup).
class TypedLookups : public Testing::SmartComponentTest {
protected:
    TypedLookups()
    {
        // The context gets plain addresses of fixture members. The constructor body runs once all
        // members are built, so they are valid here.
        shared.components["Box"] = {&box, &box, &box};
        shared.components["Popup"] = {&popup, &popup, &popup};
    }
    SShared shared;
    TextBoxWidget box{"Box"};
    PopupWidget popup{"Popup"};
};

TEST_F(TypedLookups, RequiredComponentOfTheWrongTypeNamesItExactly)
{
    EXPECT_EQ(shared.GetRequiredComponentAs<PopupWidget>("Popup"), &popup);
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponentAs<PopupWidget>("Box"); }),
              "Mandatory component Box has wrong type.");
    // The second argument appears in brackets before the message and the third is appended after
    // it.
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponentAs<PopupWidget>("Box", "Browser", "see skin"); }),
              "[Browser] Mandatory component Box has wrong type. see skin");
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponentAs<PopupWidget>("Nobody"); }),
              "Mandatory component Nobody not found.");
}

TEST_F(TypedLookups, ComponentAsIsNullForUnknownNamesAndOtherTypes)
{
    BasicShared& basic = shared;
    EXPECT_EQ(basic.GetComponentAs<PopupWidget>("Popup"), &popup);
    EXPECT_EQ(basic.GetComponentAs<PopupWidget>("Box"), nullptr);
    EXPECT_EQ(basic.GetComponentAs<PopupWidget>("Nobody"), nullptr);
}

TEST_F(TypedLookups, OwnedChildAsSearchesTheTreeWhenAsked)
{
    SmartComponent root("root");
    auto panel = std::make_unique<SmartComponent>("panel");
    auto nested = std::make_unique<PopupWidget>("nested");
    // Taken before the move below, which leaves the unique_ptr empty.
    PopupWidget* nestedPopup = nested.get();
    // Joining the JUCE tree and handing over ownership are separate steps, and the reference has
    // to be used before the pointer is moved away.
    panel->addChildComponent(*nested);
    panel->AddOwnedChild(std::move(nested));
    root.addChildComponent(*panel);
    root.AddOwnedChild(std::move(panel));

    // By default only direct children are searched, and this one sits a level deeper. The panel
    // below is found by name but is no PopupWidget, so that also gives null.
    EXPECT_EQ(root.GetOwnedChildAs<PopupWidget>("nested"), nullptr);
    EXPECT_EQ(root.GetOwnedChildAs<PopupWidget>("nested", true), nestedPopup);
    EXPECT_EQ(root.GetOwnedChildAs<PopupWidget>("panel"), nullptr);
    EXPECT_EQ(root.GetOwnedChildAs<TextBoxWidget>("nested", true), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
