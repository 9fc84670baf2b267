#include "maps/png_render.h"

#ifdef ZORCAST_HAVE_LIBRSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

#include <cmath>

namespace zorcast {

#ifdef ZORCAST_HAVE_LIBRSVG

namespace {

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool canRenderPng() { return true; }

std::string renderPng(std::string_view svg, std::string& problem) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        problem = error != nullptr ? error->message : "the picture could not be read";
        if (error != nullptr) g_error_free(error);
        return {};
    }
    gdouble width = 0;
    gdouble height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) width = height = 0;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                                          static_cast<int>(std::ceil(height)));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    std::string png;
    if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
        problem = error != nullptr ? error->message : "the picture could not be drawn";
        if (error != nullptr) g_error_free(error);
    } else if (cairo_surface_write_to_png_stream(surface, appendPng, &png) != CAIRO_STATUS_SUCCESS) {
        problem = "the picture could not be made into PNG";
        png.clear();
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return png;
}

#else

bool canRenderPng() { return false; }

std::string renderPng(std::string_view, std::string& problem) {
    problem = "this zorcast was built without librsvg, which draws PNG pictures";
    return {};
}

#endif

}  // namespace zorcast
