#include "maps/png_render.h"

#ifdef ZORCAST_HAVE_LIBRSVG
#include "io/loaded_library.h"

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

// librsvg and the cairo and GLib functions it is used with, loaded the first
// time a PNG is drawn: no other command loads them.
struct Rsvg {
    LoadedLibrary library{"librsvg-2.so.2"};
    LoadedLibrary cairo{"libcairo.so.2"};
    LoadedLibrary gobject{"libgobject-2.0.so.0"};
    LoadedLibrary glib{"libglib-2.0.so.0"};
// Every function used, each named once, with the library it comes from.
#define ZORCAST_RSVG_FUNCTIONS(X)                        \
    X(library, rsvg_handle_new_from_data)                \
    X(library, rsvg_handle_get_intrinsic_size_in_pixels) \
    X(library, rsvg_handle_render_document)              \
    X(cairo, cairo_image_surface_create)                 \
    X(cairo, cairo_create)                               \
    X(cairo, cairo_surface_write_to_png_stream)          \
    X(cairo, cairo_destroy)                              \
    X(cairo, cairo_surface_destroy)                      \
    X(gobject, g_object_unref)                           \
    X(glib, g_error_free)
    ZORCAST_RSVG_FUNCTIONS(ZORCAST_LOADED_FUNCTION)

    Rsvg() { ZORCAST_RSVG_FUNCTIONS(ZORCAST_BIND_LOADED_FUNCTION) }
#undef ZORCAST_RSVG_FUNCTIONS

    // Why PNG cannot be drawn, or nothing.
    std::string problem() const {
        for (const LoadedLibrary* loaded : {&library, &cairo, &gobject, &glib}) {
            if (!loaded->usable()) return "librsvg could not be loaded (" + loaded->problem() + ")";
        }
        return {};
    }
};

const Rsvg& rsvg() {
    static const Rsvg loaded;
    return loaded;
}

}  // namespace

bool canRenderPng() { return rsvg().problem().empty(); }

std::string renderPng(std::string_view svg, std::string& problem) {
    const Rsvg& api = rsvg();
    problem = api.problem();
    if (!problem.empty()) return {};
    GError* error = nullptr;
    RsvgHandle* handle =
        api.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        problem = error != nullptr ? error->message : "the picture could not be read";
        if (error != nullptr) api.g_error_free(error);
        return {};
    }
    gdouble width = 0;
    gdouble height = 0;
    if (!api.rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) width = height = 0;
    cairo_surface_t* surface = api.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                                          static_cast<int>(std::ceil(height)));
    cairo_t* cairo = api.cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    std::string png;
    if (!api.rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
        problem = error != nullptr ? error->message : "the picture could not be drawn";
        if (error != nullptr) api.g_error_free(error);
    } else if (api.cairo_surface_write_to_png_stream(surface, appendPng, &png) != CAIRO_STATUS_SUCCESS) {
        problem = "the picture could not be made into PNG";
        png.clear();
    }
    api.cairo_destroy(cairo);
    api.cairo_surface_destroy(surface);
    api.g_object_unref(handle);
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
