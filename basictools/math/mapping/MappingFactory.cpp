/*
 * Turns a text tag or a kind number into a mapping. CreatePotardMapping splits the tag at its last
 * opening parenthesis, resolves the type name to a kind number through two tables, and passes the
 * kind and its numbers to MakePotardMapping, whose switch picks the builder. The fixed table is
 * searched before the numbers are read and the tagged one after, and this order decides which
 * error a bad tag gets. No state is kept between calls.
 */
#include "basictools/math/mapping/MappingFactory.h"

#include "basictools/core/CException.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Velmara::MappingTools {

namespace {

// The exponential kind of the "PotA" curve.
constexpr float kPotAExponent = 4.4294891357421875f;

// A type name as written in a tag, compared by exact case, and its kind number.
struct TaggedKind {
    std::string_view type;
    int kind;
};

// Types whose numbers are read from the tag, in lookup order.
constexpr std::array<TaggedKind, 12> kTaggedKinds = {{
    {"linear", kLinearMapping},
    {"reverse", kReverseMapping},
    {"X", kPolynomialMapping},
    {"InvX", kInvPolynomialMapping},
    {"Exp", kExponentialMapping},
    {"BipolarExp", kBipolarExpMapping},
    {"BipolarX", kBipolarPolynomialMapping},
    {"BipolarVariableCenterInvPow", kBipolarVariableCenterInvPowMapping},
    {"Harmonic", kHarmonicMapping},
    {"PiecewiseLinear", kPiecewiseLinearMapping},
    {"Inverse", kInverseMapping},
    {"StToFreq", kSemiToneToFreqMapping},
}};

// Types built at once, whatever follows them.
constexpr std::array<TaggedKind, 4> kFixedKinds = {{
    {"PotA", kPotAMapping},
    {"EnveloppeTime", kEnveloppeTimeMapping},
    {"MixerTime", kMixerTimeMapping},
    {"VuMeter", kVuMeterMapping},
}};

[[noreturn]] void ThrowMalformedTag(const std::string& tag)
{
    VELMARA_THROW("Not well formed mapping tag " + tag +
                  " - Expected: Type(Order,Center), where order is a float and type can be "
                  "X,InvX,Exp,BipolarExp,BipolarX");
}

// std::stof reads a leading number and ignores what follows it. Text without a number throws
// invalid_argument and a number outside the float range throws out_of_range; both derive from
// logic_error and end up as the malformed-tag exception.
float ReadTagFloat(const std::string& text, const std::string& tag)
{
    try {
        return std::stof(text);
    } catch (const std::logic_error&) {
        ThrowMalformedTag(tag);
    }
}

// Order and center of a tag; 1.0 and 0.5 when the tag has no parenthesis.
std::pair<float, float> ReadTagNumbers(const std::string& tag, std::size_t openParen)
{
    if (openParen == std::string::npos)
        return {1.0f, 0.5f};
    // The closing parenthesis is assumed to be the tag's last character.
    const std::size_t innerStart = openParen + 1;
    // Keeps a tag that ends in its parenthesis, such as "X(", from giving an end before the start:
    // innerStart is 2 and size - 1 is 1. The inner text is then empty and refused as malformed.
    const std::size_t innerEnd = std::max(innerStart, tag.size() - 1);
    const std::string inner = tag.substr(innerStart, innerEnd - innerStart);
    const std::size_t comma = inner.rfind(',');
    if (comma == std::string::npos)
        return {ReadTagFloat(inner, tag), 0.5f};
    return {ReadTagFloat(inner.substr(0, comma), tag), ReadTagFloat(inner.substr(comma + 1), tag)};
}

}  // namespace

MappingHolder CreatePotardMapping(const std::string& tag)
{
    const std::size_t openParen = tag.rfind('(');
    // Without a parenthesis openParen is npos, and substr then takes the whole tag. The view
    // points into tag, which outlives it.
    const std::string_view type = std::string_view(tag).substr(0, openParen);
    for (const TaggedKind& fixed : kFixedKinds)
        if (type == fixed.type)
            return MakePotardMapping(fixed.kind, 0.0f);

    // Done before the type is looked up, so "Foo(abc)" is reported as malformed and "Foo(1)" as
    // not found.
    const auto [order, center] = ReadTagNumbers(tag, openParen);
    for (const TaggedKind& tagged : kTaggedKinds)
        if (type == tagged.type)
            return MakePotardMapping(tagged.kind, order, center);
    VELMARA_THROW("Potard Mapping not found " + tag);
}

// Kinds whose builder takes no numbers ignore order and center, as does the "PotA" kind, which has
// its own exponent.
MappingHolder MakePotardMapping(int kind, float order, float center)
{
    switch (kind) {
        case kLinearMapping:
        case kLinearMappingAlias:
            return LinearPotardMapping();
        case kPolynomialMapping:
            return PolynomialPotardMapping(order);
        case kInvPolynomialMapping:
            return InvPolynomialPotardMapping(order);
        case kExponentialMapping:
            return ExponentialPotardMapping(order);
        case kBipolarExpMapping:
            return BipolarExpPotardMapping(order);
        case kBipolarPolynomialMapping:
            return BipolarPolynomialPotardMapping(order);
        case kBipolarVariableCenterInvPowMapping:
            return BipolarVariableCenterInvPowPotardMapping(order, center);
        case kPotAMapping:
            return ExponentialPotardMapping(kPotAExponent);
        case kEnveloppeTimeMapping:
            return EnveloppeTimeMapping();
        case kMixerTimeMapping:
            return MixerTimeMapping();
        case kVuMeterMapping:
            return VuMeterMapping();
        case kHarmonicMapping:
            return HarmonicMapping(order);
        case kReverseMapping:
            return ReversePotardMapping();
        case kPiecewiseLinearMapping:
            return PiecewiseLinearPotardMapping(order);
        case kInverseMapping:
            // Order is the lower bound of the range and center the upper one, as in
            // "Inverse(1,10)".
            return InversePotardMapping(order, center);
        case kSemiToneToFreqMapping:
            return SemiToneToFreqMapping(order, center);
        default:
            VELMARA_THROW("Potard Mapping not found.");
    }
}

}  // namespace Velmara::MappingTools
