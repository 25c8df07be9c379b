/*
 * Gathers fixed names as compile-time string views, grouped into layers, resources and tags. They
 * are matched as text against names kept outside the code, so a change here needs the same change
 * there.
 */
#pragma once

#include <string_view>

// The names by which the UI framework finds its layers, resources and buttons.
namespace volleyn {

namespace LayerDef {
inline constexpr std::string_view HOME = "Home";
}  // namespace LayerDef

namespace ResourceDef {
// The constants for folders end in a slash, so that a name can be appended as it is.
inline constexpr std::string_view SHEET_DIR = "Excel2Json/";
inline constexpr std::string_view ANIM_DIR = "Animation/";
inline constexpr std::string_view EXCEL_KEY = "excel";
inline constexpr std::string_view GENERAL_DIALOG = "UIRes/GeneralDialog/";
inline constexpr std::string_view DIALOGS = "Dialogs/";
inline constexpr std::string_view COMMON_DIR = "UIRes/Common/";
inline constexpr std::string_view FONT_DIR = "Font/";
inline constexpr std::string_view AUDIO_DIR = "Audio/";
inline constexpr std::string_view AUDIO_CLICK = "btnClick";
inline constexpr std::string_view AUDIO_DIALOG_SHOW = "dialog_show";
inline constexpr std::string_view ANIM_BUTTON_CLICK = "button_click";
inline constexpr std::string_view ANIM_BUTTON_ALIGNED_CLICK = "button_aligned_click";
}  // namespace ResourceDef

namespace TagDef {
// This tag is also the beginning of the next two, so tags must be compared whole: a prefix test
// would take "ButtonNoAnim" for a plain button.
inline constexpr std::string_view TAG_NGUI_BUTTON = "Button";
inline constexpr std::string_view TAG_NGUI_BUTTON_ALIGNED = "ButtonAligned";
inline constexpr std::string_view TAG_NGUI_BUTTON_NO_ANIM = "ButtonNoAnim";
}  // namespace TagDef

}  // namespace volleyn
