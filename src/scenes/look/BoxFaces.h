#pragma once

#include <array>
#include <string>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"

// The textures of a box's faces. None is painted before it is first drawn.
namespace volleyn {

class Texture;

/// By colour type.
inline constexpr std::array kBoxColors{Rgb(0xFF5D5D), Rgb(0xFF9F1C), Rgb(0xF5CB1B), Rgb(0x4CC95D), Rgb(0x19C3D1),
                                       Rgb(0x3D7BFF), Rgb(0x9B5DE5), Rgb(0xF15BB5), Rgb(0xA9714B), Rgb(0x44546A)};
/// What stands for a jewel's colour.
inline constexpr Color kJewelColor = Rgb(0x8A4BE0);
inline constexpr int kLabelledLevels = 120;

/// Two to the power of the level, in at most four characters: "2", "8192", "16K", "1M".
std::string BoxLabel(int level);

Asset<Texture> FaceTexture(Color color);
/// For the shader "Box/Number", outlined in a dark shade of the colour.
Asset<Texture> NumberTexture(int level, Color color);

}  // namespace volleyn
