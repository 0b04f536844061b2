#pragma once

// The scene objects of widgets that code outside the widget points at, presses or hangs things in.
namespace sb {

inline constexpr char kZoneFrameLook[] = "int_frame_subroom_impl";
inline constexpr char kZoneCloseButton[] = "obj_int_frame_subroom_button";
inline constexpr char kZoneCloseArea[] = "obj_int_frame_subroom_button_over";
inline constexpr char kZoneSidePanel[] = "spr_int_frame_subroom_panel_mho";
inline constexpr char kZoneSidePanelAttach[] = "obj_int_frame_subroom_panel_mho_attach";

inline constexpr char kMenuButton[] = "obj_int_button_menu";

inline constexpr char kCloseUpLook[] = "int_complex_inv_impl";
inline constexpr char kCloseUpCloseButton[] = "btn_int_complex_inv_impl_close";
inline constexpr char kInventoryHandle[] = "spr_int_inventory_header";
inline constexpr char kStoryContinueButton[] = "obj_int_dialog_story_continue";
inline constexpr char kNotificationTimer[] = "tmr_int_panel_notification";  // A tutorial may pause it.

}  // namespace sb
