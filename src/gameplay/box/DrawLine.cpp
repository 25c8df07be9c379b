/*
 * Scrolls a column of dots downward and sends each back to the top, so that the line seems
 * endless. Init gathers the dots and finds the point of return, and Update moves them. The colour
 * setters call Init themselves if no dots are gathered yet.
 */
#include "gameplay/box/DrawLine.h"

#include "gameplay/box/NormalResCtrl.h"
#include "platform/ui/Image.h"

namespace volleyn {
namespace {

/// The dots dim over this last stretch of the line.
constexpr float kDimLength = 80;
constexpr float kDimAlpha = 0.5f;

}  // namespace

void DrawLine::Init() {
    pointImage.clear();
    endPos = startPos;
    for (GameObject* dot : root->Children()) {
        pointImage.emplace_back(dot->Require<Image>());
        dot->SetLocalPosition(kUp * endPos);
        // Ends one offset below the last dot, which keeps the spacing even on return: ten dots
        // from 0 at 48 apart give -480.
        endPos -= offset;
    }
}

void DrawLine::SetColor(Color col) {
    if (pointImage.empty()) Init();
    if (std::exchange(lastColor, col) == col) return;
    for (const auto& dot : pointImage) dot->color = col;
}

void DrawLine::SetMulColor() {
    if (pointImage.empty()) Init();
    const auto& colors = Looks().boxColorList;
    for (std::size_t i = 0; i < pointImage.size(); ++i) pointImage[i]->color = colors.at(i % colors.size());
}

void DrawLine::Update() {
    // With a rectangle 480 high, dots below -400 are dimmed.
    const float dimFrom = kDimLength - Object().Rect().SizeDelta().y;
    for (const auto& dot : pointImage) {
        Vec3 position = dot->Object().LocalPosition() - kUp * speed;
        if (position.y < endPos) {
            position.y = startPos;
            dot->SetAlpha(1);
        }
        if (position.y < dimFrom) dot->SetAlpha(kDimAlpha);
        dot->Object().SetLocalPosition(position);
    }
}

}  // namespace volleyn
