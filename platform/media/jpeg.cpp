#include "platform/media/jpeg.h"

// clang-format off
#include <cstdio>  // The library's header needs it first.
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>

#include "platform/media/picture_bands.h"

namespace sb {
namespace {

constexpr JDIMENSION kLongestSide = 16384;

// The library reports a fatal error by calling this, which must not return.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr /*info*/) {}

// Only plain C objects live in this frame, so that the jump out of the library skips no destructor.
bool Decode(jpeg_decompress_struct& info, std::string_view bytes, std::vector<Bitmap>& bands) {
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpBack;
  error.manager.output_message = IgnoreMessage;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (std::max(info.image_width, info.image_height) > kLongestSide) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;  // Opaque, so already premultiplied.
  jpeg_start_decompress(&info);
  bands = BlankBands(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  BandFiller rows(bands);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(rows.TakeRow(info.output_width));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<std::vector<Bitmap>> DecodeJpegInBands(std::string_view bytes) {
  jpeg_decompress_struct info;
  std::vector<Bitmap> bands;
  if (!Decode(info, bytes, bands)) return std::nullopt;
  ShareEdgeRows(bands);
  return bands;
}

}  // namespace sb
