#pragma once

#include <algorithm>

namespace volleyn {

/// The room that something asks of a layout group along one axis: 0 is x, and 1 is y.
struct LayoutSizes {
    float minimum = 0;
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

constexpr LayoutSizes Max(const LayoutSizes& a, const LayoutSizes& b) {
    return {std::max(a.minimum, b.minimum), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

/// A component that knows how much room its object needs. Heights are asked after widths have been given.
class Measurable {
public:
    virtual LayoutSizes SizesAlong(int axis) = 0;

protected:
    ~Measurable() = default;
};

}  // namespace volleyn
