#pragma once

// The parts of the interface that hints point at or hang in.
namespace sb {

inline constexpr char kZoneFrameLook[] = "int_frame_subroom_impl";
inline constexpr char kZoneCloseButton[] = "obj_int_frame_subroom_button";
inline constexpr char kCloseUpLook[] = "int_complex_inv_impl";
inline constexpr char kCloseUpCloseButton[] = "btn_int_complex_inv_impl_close";

}  // namespace sb
