/*
 * Turns the JSON text of a key-frame animation into a tree of KeyFrameNode values. Parse builds
 * the document and hands it to Read, which walks it depth first with a single Reader. Each object
 * is seen through a Keys view that can fall back to a sibling's keys, and its values pass through
 * small converters that throw on what they cannot use. The Reader's one counter runs through the
 * whole walk, so the limit holds for the tree and not just for one node.
 */
#include "framework/animation/KeyFrameFile.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/util/StringUtils.h"
#include "framework/animation/InterpolatorFactory.h"
#include "framework/animation/UIAnimation.h"

namespace volleyn::KeyFrameFile {
namespace {

using nlohmann::json;

constexpr char TIME_SPLITOR = '-';

// A spawned node repeats its sibling's texts, lists and children, so a short file could describe a tree of any size.
constexpr int kMaxDepth = 32;
// Spent by characters of text, channel numbers and children alike, as Counted adds them up.
constexpr int kMaxEntries = 100'000;
/// Beyond this a float no longer counts whole frames.
constexpr float kLatestEnd = 1 << 24;

[[noreturn]] void Refuse(std::string_view reason) {
    throw std::invalid_argument(fmt::format("malformed animation file: {}", reason));
}

// The range is checked before the cast, because converting a double that float cannot represent is
// undefined.
float Narrow(double number) {
    if (std::abs(number) > std::numeric_limits<float>::max()) Refuse("a number is too large");
    return static_cast<float>(number);
}

float RequireNumber(std::string_view text) {
    if (const auto number = StringUtils::Parse<float>(text); number && std::isfinite(*number)) return *number;
    Refuse(fmt::format("\"{}\" is not a number", text));
}

// Numbers and booleans come back in their JSON spelling, so a file may write true or "true" to the
// same effect.
std::string TextOf(const json& value) {
    if (value.is_structured()) Refuse(fmt::format("an {} stands in place of a plain value", value.type_name()));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

float NumberOf(const json& value) {
    return value.is_number() ? Narrow(value.get<double>()) : RequireNumber(TextOf(value));
}

// A bare number is taken as it stands; only text goes through the forms that ParseTimeValue knows.
float TimeValueOf(const json& value) {
    return value.is_number() ? NumberOf(value) : ParseTimeValue(TextOf(value));
}

/// The keys of one object, and behind them those of the sibling that it spawns from.
class Keys {
public:
    Keys(const json& node, const json* firstSibling) : node(node) {
        if (!node.is_object()) Refuse(fmt::format("expected an object, found {}", node.type_name()));
        // Flag searches through Find while model is still null, so only the node's own "spawn"
        // counts and a sibling's is not inherited.
        if (Flag("spawn")) model = firstSibling;
    }

    std::string Text(const std::string& key) const { return Get(key, TextOf).value_or(""); }
    std::optional<float> Number(const std::string& key) const { return Get(key, NumberOf); }
    float Time(const std::string& key) const { return Get(key, TimeValueOf).value_or(0); }

    // A number other than zero also counts as set: 1 and "0.5" are true, 0 and an absent key are
    // false.
    bool Flag(const std::string& key) const {
        const std::string text = Text(key);
        return text == "true" || StringUtils::Parse<float>(text).value_or(0) != 0;
    }

    // The span looks into the JSON itself, so it must not outlive the document.
    std::span<const json> List(const std::string& key) const {
        const json* list = Find(key);
        if (!list) return {};
        if (!list->is_array()) Refuse(fmt::format("\"{}\" is not a list", key));
        return list->get_ref<const json::array_t&>();
    }

private:
    // A null counts as absent, so on a spawned node it lets the sibling's value through. An empty
    // list is present and hides the sibling's, which leaves the node without that channel.
    const json* Find(const std::string& key) const {
        for (const json* object : {&node, model}) {
            if (object && object->contains(key) && !object->at(key).is_null()) return &object->at(key);
        }
        return nullptr;
    }

    template <class T>
    std::optional<T> Get(const std::string& key, T (&convert)(const json&)) const {
        const json* value = Find(key);
        return value ? std::optional(convert(*value)) : std::nullopt;
    }

    const json& node;
    const json* model = nullptr;
};

class Reader {
public:
    KeyFrameNode Node(const Keys& keys, int depth) {
        if (depth > kMaxDepth) Refuse("it is nested too deeply");
        // The initializers run from top to bottom, so a node's own channels are counted before its
        // children are read. The end time is clamped before the cast, since a float outside int's
        // range cannot be converted; a fraction is cut off, so 36.9 becomes 36.
        return {
            .animationName = Counted(keys.Text("anim_name")),
            .name = Counted(keys.Text("name")),
            .fps = keys.Number("fps").value_or(0),
            .startDelay = keys.Number("start_delay").value_or(0),
            .endTime = static_cast<int>(std::clamp(keys.Time("end_time"), 0.0f, kLatestEnd)),
            .restore_on_end = keys.Flag("restore_on_end"),
            .randomTime = keys.Number("random_time").value_or(0),
            .nextAnim = Counted(keys.Text("next_anim")),
            .rotateCenter = {keys.Number("rotate_px"), keys.Number("rotate_py")},
            .scaleCenter = {keys.Number("scale_px"), keys.Number("scale_py")},
            .translateFrame = Channel(keys, "translate", "translate", 3),
            .rotateFrame = Channel(keys, "rotate", "rotate", 2),
            .scaleFrame = Channel(keys, "scale", "scale", 2),
            .scaleXYFrame = Channel(keys, "scale_xy", "scale", 3),
            .alphaFrame = Channel(keys, "alpha", "alpha", 2),
            .children = Children(keys.List("children"), depth + 1),
        };
    }

private:
    std::optional<UIAnimationFrame> Channel(const Keys& keys, const std::string& name, const char* type, int width) {
        const std::span<const json> list = Counted(keys.List(name + "_frames"));
        if (list.empty()) return std::nullopt;
        // UIAnimationFrame needs one whole record. Seven numbers at width 3 pass as two records,
        // and KeyRecords ignores the seventh.
        if (std::ssize(list) < width) Refuse(fmt::format("\"{}_frames\" is shorter than one record", name));
        std::vector<float> frames(list.size());
        // Values are converted like times, so "50%" among them becomes 0.5.
        std::ranges::transform(list, frames.begin(), TimeValueOf);
        return UIAnimationFrame(type, width, std::move(frames),
                                InterpolatorFactory::Get(keys.Text(name + "_interpolator")));
    }

    std::vector<KeyFrameNode> Children(std::span<const json> list, int depth) {
        std::vector<KeyFrameNode> children;
        for (const json& child : Counted(list)) children.push_back(Node({child, &list.front()}, depth));
        return children;
    }

    template <class List>
    List Counted(List list) {
        // The sum over the whole file is compared, not this one size; a list that a spawned node
        // borrows is charged again for each borrower.
        if ((entries += list.size()) > kMaxEntries) Refuse("it describes too much");
        return list;
    }

    std::size_t entries = 0;
};

}  // namespace

KeyFrameNode Parse(std::string_view text) {
    // The last argument makes a syntax error yield a discarded value instead of the library's own
    // exception, so callers see the same type as for other bad input.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) Refuse("it is not JSON");
    return Read(root);
}

KeyFrameNode Read(const json& root) {
    return Reader().Node({root, nullptr}, 0);
}

float ParseTimeValue(std::string_view text) {
    text = StringUtils::Trim(text);
    if (text.empty()) return 0;
    // The search begins at index 1 so that a leading minus stays a sign: "-6" is -6 frames, and
    // "-1-12" is -1 * 24 + 12 = -12.
    if (const std::size_t dash = text.find(TIME_SPLITOR, 1); dash != text.npos) {
        // Held as a double, so that a product beyond float's range reaches Narrow and is refused
        // there.
        const double seconds = RequireNumber(text.substr(0, dash));
        return Narrow(seconds * UIAnimation::DEFAULT_FPS + RequireNumber(text.substr(dash + 1)));
    }
    return text.ends_with('%') ? RequireNumber(text.substr(0, text.size() - 1)) / 100 : RequireNumber(text);
}

}  // namespace volleyn::KeyFrameFile
