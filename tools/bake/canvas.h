/*
 * Wraps the pixels of an image in a cairo surface and context, so that what cairo draws lands
 * straight in `image.pixels` without a copy.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "tools/bake/image.h"

namespace sb::bake {

// Cairo's view of an image, which must outlive it.
class Canvas {
 public:
  explicit Canvas(Image& image)
      : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                     image.width * 4),
                 cairo_surface_destroy),
        context_(cairo_create(surface_.get()), cairo_destroy) {}

  cairo_surface_t* surface() const { return surface_.get(); }
  cairo_t* context() const { return context_.get(); }

 private:
  // The context is created from the surface, and members are initialised in the order they are
  // declared, so `surface_` must stay first.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace sb::bake
