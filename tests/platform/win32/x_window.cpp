/*
 * Copies a window's on-screen pixels from the X server into tightly packed RGB bytes, bottom row
 * first, and hands back the zero-filled buffer unchanged when the window is not an X11 window or
 * XGetImage yields no image.
 */
#include "tests/platform/win32/x_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<unsigned char> ReadXWindow(SDL_Window* window, int w, int h) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return rgb;
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0,
                              static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                              ZPixmap);
    if (!image)
        return rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Output row y is read from image row h - 1 - y, so row 0 of the result is the
            // window's bottom row, the order glReadPixels uses.
            const unsigned long pixel = XGetPixel(image, x, h - 1 - y);
            unsigned char* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            out[0] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
            out[1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
            out[2] = static_cast<unsigned char>(pixel & image->blue_mask);
        }
    XDestroyImage(image);
    return rgb;
}
