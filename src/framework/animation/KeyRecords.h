#pragma once

#include <algorithm>
#include <span>

namespace volleyn {

/// A view of a flat list of key frames, each a time followed by its values. An unfinished last record is left out.
class KeyRecords {
public:
    KeyRecords(std::span<const float> numbers, int width) : numbers(numbers), width(std::max(width, 1)) {}

    int Count() const { return static_cast<int>(numbers.size()) / width; }
    int ValueCount() const { return width - 1; }

    // An index beyond either end names the record at that end. There must be a record.
    float Time(int index) const { return Record(index)[0]; }
    float Value(int index, int which) const { return Record(index)[1 + which]; }

    /// The record that ends the segment in which the time lies.
    int SegmentEnd(float time) const {
        int end = 1;
        while (end < Count() && Time(end) <= time) ++end;
        return std::min(end, Count() - 1);
    }

    /// How far the time is through the segment that `end` ends, not held to it; 0 when the segment takes no time.
    float Progress(int end, float time) const {
        const float length = Time(end) - Time(end - 1);
        return length > 0 ? (time - Time(end - 1)) / length : 0;
    }

    float Blend(int end, int which, float t) const {
        return Value(end - 1, which) + t * (Value(end, which) - Value(end - 1, which));
    }

private:
    std::span<const float> Record(int index) const {
        return numbers.subspan(std::clamp(index, 0, Count() - 1) * width);
    }

    std::span<const float> numbers;
    int width;
};

}  // namespace volleyn
