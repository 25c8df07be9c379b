/*
 * Lays out each shown text at its full size and then gives all of them the smallest size that came
 * out, capped by their own full size. What was measured is stored, so that LateUpdate can tell
 * when to do it again.
 */
#include "platform/ui/FontSizeGroup.h"

#include <algorithm>
#include <limits>

#include "platform/scene/GameObject.h"

namespace volleyn {

bool FontSizeGroup::Member::IsAsMeasured() const {
    return !text || (text->IsRunning() == measuredShown && text->GetText() == measuredText &&
                     text->Object().Rect().Bounds() == measuredBounds);
}

void FontSizeGroup::Awake() {
    // Each counts as hidden until it is measured, so the first LateUpdate in which one is shown measures them all.
    for (const Ref<Text>& text : texts) members.push_back({.text = text, .fullSize = text->style.fontSize});
}

void FontSizeGroup::LateUpdate() {
    if (!std::ranges::all_of(members, &Member::IsAsMeasured)) Fit();
}

void FontSizeGroup::Fit() {
    // Stays at this value when no text is shown, which leaves each at its full size.
    int shared = std::numeric_limits<int>::max();
    for (Member& member : members) {
        if (!member.text) continue;
        Text& text = *member.text;
        // Must come before Layout: measuring at the last shared size would let the group shrink
        // but never grow back.
        text.style.fontSize = member.fullSize;
        // The cast rounds down, 31.7 to 31, so the shared size is not above what fits.
        if (text.IsRunning()) shared = std::min(shared, static_cast<int>(text.Layout().fontSize));
        member.measuredText = text.GetText();
        member.measuredBounds = text.Object().Rect().Bounds();
        member.measuredShown = text.IsRunning();
    }
    for (const Member& member : members) {
        if (member.text) member.text->style.fontSize = std::min(member.fullSize, shared);
    }
}

}  // namespace volleyn
