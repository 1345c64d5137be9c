// A window's pixels as the X server shows them, read in a file of their own
// because Xlib's macros clash with GoogleTest's names.
#pragma once

#include <vector>

struct SDL_Window;

// The top w x h pixels of the window, RGB, rows bottom up as GL reads them;
// all black when the window is not on an X server.
std::vector<unsigned char> ReadXWindow(SDL_Window* window, int w, int h);
