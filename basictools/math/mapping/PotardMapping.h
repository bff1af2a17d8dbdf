#pragma once

#include <cstdint>

namespace Velmara::MappingTools {

// A curve between a control position (0..1) and a value. Relative kinds give a normalised value
// that a range scales onto its minimum and maximum; absolute kinds give the final value.
class IPotardMapping {
public:
    virtual ~IPotardMapping() = default;
    virtual float ToValue(float position) const = 0;
    virtual float ToNormalised(float value) const = 0;
    virtual float GetOrder() const = 0;
    virtual float GetCenter() const = 0;
    // ToValue in place over an array.
    virtual void ToValueBlock(float* values, std::uint32_t count) const = 0;
    virtual bool IsAbsolute() const = 0;
};

// A mapping whose values run over a range of its own.
class IPotardMappingCustom : public IPotardMapping {
public:
    virtual float GetMinValue() const = 0;
    virtual float GetMaxValue() const = 0;
};

// The block forms of the kinds: ToValue over whole groups of four elements only (a trailing
// partial group stays as it is), or over every element.
void MapWholeGroupsOfFour(const IPotardMapping& mapping, float* values, std::uint32_t count);
void MapEveryElement(const IPotardMapping& mapping, float* values, std::uint32_t count);

// Shared answers of the kinds: no order or center, relative values.
class PotardMappingBase : public IPotardMapping {
public:
    float GetOrder() const override { return 0.0f; }
    float GetCenter() const override { return 0.0f; }
    bool IsAbsolute() const override { return false; }

protected:
    void MapGroupsOfFour(float* values, std::uint32_t count) const
    {
        MapWholeGroupsOfFour(*this, values, count);
    }
    void MapEachElement(float* values, std::uint32_t count) const { MapEveryElement(*this, values, count); }
};

class LinearPotardMapping final : public PotardMappingBase {
public:
    float ToValue(float x) const override { return x; }
    float ToNormalised(float y) const override { return y; }
    void ToValueBlock(float*, std::uint32_t) const override {}
};

class ReversePotardMapping final : public PotardMappingBase {
public:
    float ToValue(float x) const override { return 1.0f - x; }
    float ToNormalised(float y) const override { return 1.0f - y; }
    void ToValueBlock(float* values, std::uint32_t count) const override { MapGroupsOfFour(values, count); }
};

class PolynomialPotardMapping final : public PotardMappingBase {
public:
    explicit PolynomialPotardMapping(float order) : mOrder(order) {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mOrder; }
    void ToValueBlock(float* values, std::uint32_t count) const override { MapGroupsOfFour(values, count); }

private:
    float mOrder;
};

class InvPolynomialPotardMapping : public PotardMappingBase {
public:
    explicit InvPolynomialPotardMapping(float order) : mOrder(order) {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mOrder; }
    void ToValueBlock(float* values, std::uint32_t count) const override { MapGroupsOfFour(values, count); }

protected:
    float mOrder;
};

class ExponentialPotardMapping : public PotardMappingBase {
public:
    explicit ExponentialPotardMapping(float k);
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mK; }
    void ToValueBlock(float* values, std::uint32_t count) const override { MapGroupsOfFour(values, count); }

protected:
    float mK;
    float mScale;  // 1 / (e^k - 1), so that 0 maps to 0 and 1 to 1
};

class BipolarExpPotardMapping final : public ExponentialPotardMapping {
public:
    explicit BipolarExpPotardMapping(float k) : ExponentialPotardMapping(k) {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
};

class BipolarPolynomialPotardMapping final : public PotardMappingBase {
public:
    explicit BipolarPolynomialPotardMapping(float order) : mOrder(order) {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mOrder; }
    void ToValueBlock(float* values, std::uint32_t count) const override { MapEachElement(values, count); }

private:
    float mOrder;
};

class BipolarVariableCenterInvPowPotardMapping final : public InvPolynomialPotardMapping {
public:
    BipolarVariableCenterInvPowPotardMapping(float order, float center)
        : InvPolynomialPotardMapping(order), mCenter(center)
    {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetCenter() const override { return mCenter; }

private:
    float mCenter;
};

class EnveloppeTimeMapping final : public PotardMappingBase {
public:
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    void ToValueBlock(float* values, std::uint32_t count) const override { MapEachElement(values, count); }
};

class MixerTimeMapping final : public PotardMappingBase {
public:
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    void ToValueBlock(float* values, std::uint32_t count) const override { MapEachElement(values, count); }
};

// A meter scale: normalised 0..1 stands for 0 to -60 dB.
class VuMeterMapping final : public PotardMappingBase {
public:
    float ToValue(float x) const override { return x == 1.0f ? 1.0f : 0.0f; }
    float ToNormalised(float y) const override;
    void ToValueBlock(float* values, std::uint32_t count) const override { MapEachElement(values, count); }
};

// Absolute: position 0 gives 1/N, 0.5 gives 1 and 1 gives N.
class HarmonicMapping final : public PotardMappingBase {
public:
    explicit HarmonicMapping(float n) : mN(n) {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mN; }
    bool IsAbsolute() const override { return true; }
    void ToValueBlock(float* values, std::uint32_t count) const override { MapGroupsOfFour(values, count); }

private:
    float mN;
};

class PiecewiseLinearPotardMapping final : public PotardMappingBase {
public:
    explicit PiecewiseLinearPotardMapping(float knee) : mKnee(knee) {}
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mKnee; }
    void ToValueBlock(float*, std::uint32_t) const override {}

private:
    float mKnee;
};

// 1/value is linear in the position; position 0 gives normalised 1 (the value hi).
class InversePotardMapping final : public PotardMappingBase {
public:
    // Throws CException when lo and hi differ in sign (or one is 0) or lo is not below hi.
    InversePotardMapping(float lo, float hi);
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mLo; }
    float GetCenter() const override { return mHi; }
    void ToValueBlock(float*, std::uint32_t) const override {}

private:
    float mLo;
    float mHi;
    float mInvLo;
    float mInvHi;
};

// Absolute: position 0 gives f0, position 1 gives f0 * 2^(span / 12) with span = center - 1.
class SemiToneToFreqMapping final : public PotardMappingBase {
public:
    SemiToneToFreqMapping(float f0, float center);
    float ToValue(float x) const override;
    float ToNormalised(float y) const override;
    float GetOrder() const override { return mF0; }
    float GetCenter() const override { return mSpan + 1.0f; }
    bool IsAbsolute() const override { return true; }
    void ToValueBlock(float*, std::uint32_t) const override {}

private:
    float mF0;
    float mSpan;
    float mInvF0;
    float mInvSpan;
};

}  // namespace Velmara::MappingTools
