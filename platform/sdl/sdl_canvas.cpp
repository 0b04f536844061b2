/*
 * Draws a frame's textured triangles with an SDL renderer. Begin clears the target, SetClip and
 * DrawTriangles fill it, and End completes it; presenting is left to the caller. With a lift other
 * than zero, the frame is first gathered in a texture, which End then copies to the window twice
 * to bend its brightness. A renderer that refuses the premultiplied blend gets a canvas that draws
 * in memory instead.
 */
#include "platform/sdl/sdl_canvas.h"

#include "platform/media/sdl_handles.h"
#include "platform/media/software_canvas.h"

namespace sb {
namespace {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// The alpha factors zero and one keep the destination's alpha as it was, whether the operation
// adds or subtracts, so a target cleared to opaque stays opaque.
SDL_BlendMode BlendMode(SDL_BlendFactor source, SDL_BlendFactor destination, SDL_BlendOperation operation) {
  return SDL_ComposeCustomBlendMode(source, destination, operation, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    operation);
}

// The source's colours already contain their alpha, so they are added whole. White at half alpha
// is stored as 0.5; over a grey of 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
SDL_BlendMode PremultipliedOver() {
  return BlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TextureHandle MakeTexture(SDL_Renderer* renderer, const Bitmap& bitmap) {
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height));
  if (texture) SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
  return texture;
}

// A picture uploaded to the renderer; only its handle is kept here.
struct SdlTexture : Texture {
  SdlTexture(const Bitmap& bitmap, TextureHandle uploaded) : Texture(bitmap), handle(std::move(uploaded)) {}
  TextureHandle handle;
};

// Every draw uses the same blend mode, so SDL joins all neighbours that share a texture into one call.
class AcceleratedCanvas : public Canvas {
 public:
  explicit AcceleratedCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  std::unique_ptr<Texture> Upload(Bitmap bitmap) override {
    TextureHandle handle = MakeTexture(renderer_, bitmap);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle.get(), PremultipliedOver());
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return std::make_unique<SdlTexture>(bitmap, std::move(handle));
  }

  void Begin(int width, int height, float lift) override {
    // The texture is kept from frame to frame, and dropped only when its size no longer fits or no
    // lift is asked for.
    if (width != width_ || height != height_ || lift == 0) ungraded_.reset();
    width_ = width;
    height_ = height;
    lift_ = lift;
    if (lift != 0 && !ungraded_) {
      ungraded_.reset(
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    }
    // If the texture could not be made, the frame goes straight to the window and is shown without
    // its curve.
    if (ungraded_) SDL_SetRenderTarget(renderer_, ungraded_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  void SetClip(const PixelRect& clip) override {
    // A clip that cuts nothing is not free.
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, clip == PixelRect{0, 0, width_, height_} ? nullptr : &rect);
  }

  void DrawTriangles(const Texture* texture, std::span<const Vertex> corners) override {
    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    // Needs at least one corner. No indices are passed below, so each three corners in a row make
    // a triangle, and the stride lets SDL read position, colour and uv out of the same array.
    const Vertex& first = corners.front();
    SDL_RenderGeometryRaw(renderer_,
                          texture ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr,
                          &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.uv.x, kStride, static_cast<int>(corners.size()), nullptr, 0, 0);
  }

  // The first copy puts the frame x on the window; the second adds or subtracts |lift| * x * (1 -
  // x). With x = 0.5, a lift of 0.4 gives 0.6 and one of -0.4 gives 0.4, while black and white
  // stay put.
  void End() override {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!ungraded_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    CopyUngraded(SDL_BLENDMODE_NONE, 1);
    const SDL_BlendOperation operation = lift_ > 0 ? SDL_BLENDOPERATION_ADD : SDL_BLENDOPERATION_REV_SUBTRACT;
    CopyUngraded(BlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, operation),
                 std::abs(lift_));
  }

  // Reads the current target, so it has to come after End, which returns to the window, and before
  // the frame is presented.
  Bitmap ReadPixels() override {
    Bitmap frame(width_, height_);
    const SDL_Rect all{0, 0, width_, height_};
    SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.Pitch());
    return frame;
  }

 private:
  void CopyUngraded(SDL_BlendMode mode, float strength) {
    // A renderer without the blend mode skips the copy; if that is the second one, the frame stays
    // as it was drawn.
    if (SDL_SetTextureBlendMode(ungraded_.get(), mode) != 0) return;
    // The strength has to lie between 0 and 1 to fit the byte: 0.4 becomes 102.
    const auto level = static_cast<Uint8>(std::lround(strength * 255));
    SDL_SetTextureColorMod(ungraded_.get(), level, level, level);
    SDL_RenderCopy(renderer_, ungraded_.get(), nullptr, nullptr);
  }

  SDL_Renderer* renderer_;
  int width_ = 0;
  int height_ = 0;
  float lift_ = 0;
  TextureHandle ungraded_;  // The frame before its gamma curve; only while there is one.
};

// For a renderer that cannot blend premultiplied pictures: each frame is drawn in memory and copied to the
// window whole, which is slower but looks the same.
class CopiedCanvas : public SoftwareCanvas {
 public:
  explicit CopiedCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  void End() override {
    SoftwareCanvas::End();
    SDL_RenderCopy(renderer_, MakeTexture(renderer_, ReadPixels()).get(), nullptr, nullptr);
  }

 private:
  SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<Canvas> MakeSdlCanvas(SDL_Renderer* renderer) {
  // Setting the mode serves as the test, since SDL returns an error for a blend that the renderer
  // does not support.
  if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedOver()) != 0)
    return std::make_unique<CopiedCanvas>(renderer);
  return std::make_unique<AcceleratedCanvas>(renderer);
}

}  // namespace sb
