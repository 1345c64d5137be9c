/* Looks at a window as a player would see it:
     xshot WINDOW-ID X Y W H [OUT.ppm]
   reads the rectangle of the window's client area and prints
     lit=<pixels that are not black, per mille> colours=<distinct colours>
     mean=<R> <G> <B>
   and, when asked, writes the whole client area as a binary PPM picture. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Scales one colour channel of a pixel to 0..255. It counts the mask's trailing zero bits to get
   the shift, and uses the mask shifted down as the channel's maximum. For example, mask 0xF800
   gives shift 11 and max 31, so a channel value of 16 becomes 16 * 255 / 31 = 131. */
static int Channel(unsigned long pixel, unsigned long mask) {
    /* Without this guard, a zero mask would leave the loop below looking for a set bit forever. */
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    unsigned long max = mask >> shift;
    return (int)(((pixel & mask) >> shift) * 255 / max);
}

/* Three-way comparison for qsort. Subtracting would wrap for unsigned values and lose bits when
   cut to int. */
static int ByValue(const void* a, const void* b) {
    unsigned long x = *(const unsigned long*)a, y = *(const unsigned long*)b;
    return (x > y) - (x < y);
}

/* Writes the whole client area, not only the measured rectangle: a P6 header, then three bytes per
   pixel, row by row. If the file cannot be opened, it returns without a word. */
static void WritePpm(const char* path, XImage* image, const XWindowAttributes* a) {
    FILE* file = fopen(path, "wb");
    if (!file)
        return;
    fprintf(file, "P6\n%d %d\n255\n", a->width, a->height);
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned char rgb[3] = {(unsigned char)Channel(p, image->red_mask),
                                    (unsigned char)Channel(p, image->green_mask),
                                    (unsigned char)Channel(p, image->blue_mask)};
            fwrite(rgb, 1, 3, file);
        }
    fclose(file);
}

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        fprintf(stderr, "usage: xshot WINDOW-ID X Y W H [OUT.ppm]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 1;
    /* Base 0 accepts a window ID written as 0x-prefixed hex as well as in decimal. */
    Window window = (Window)strtoul(argv[1], NULL, 0);
    int x0 = atoi(argv[2]), y0 = atoi(argv[3]), w = atoi(argv[4]), h = atoi(argv[5]);
    XWindowAttributes a;
    /* Short-circuit order means `a` is read only after XGetWindowAttributes has filled it. The
       rectangle must fit inside the client area: with width 640, x0 600 and w 40 pass, but w 41 is
       refused. */
    if (!XGetWindowAttributes(display, window, &a) || w <= 0 || h <= 0 || x0 < 0 || y0 < 0 ||
        x0 + w > a.width || y0 + h > a.height) {
        fprintf(stderr, "xshot: no such window or rectangle\n");
        return 1;
    }
    /* Reads the whole window once, so the PPM and the statistics share one image. The rectangle is
       then picked out of it in window coordinates. */
    XImage* image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) {
        fprintf(stderr, "xshot: the window cannot be read\n");
        return 1;
    }
    /* n is at least 1 because w and h are positive, so the divisions when printing never divide by
       zero. The product is taken in long so that w * h does not overflow int. */
    long n = (long)w * h;
    unsigned long* pixels = malloc(sizeof *pixels * (size_t)n);
    if (!pixels)
        return 1;
    long lit = 0, sum[3] = {0, 0, 0}, count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            int rgb[3] = {Channel(p, image->red_mask), Channel(p, image->green_mask),
                          Channel(p, image->blue_mask)};
            if (rgb[0] || rgb[1] || rgb[2])
                ++lit;
            for (int c = 0; c < 3; ++c)
                sum[c] += rgb[c];
            /* Raw pixel values are kept rather than RGB, so "colours" counts distinct pixel
               values. */
            pixels[count++] = p;
        }
    /* After sorting, each value that differs from its predecessor starts a new colour: 5 5 7 9 9
       gives 3. */
    qsort(pixels, (size_t)n, sizeof *pixels, ByValue);
    long distinct = 0;
    for (long i = 0; i < n; ++i)
        distinct += i == 0 || pixels[i] != pixels[i - 1];
    free(pixels);
    /* Per mille and the means are truncated: 3 lit pixels of 7 print as 3000 / 7 = 428. */
    printf("lit=%ld colours=%ld\nmean=%ld %ld %ld\n", lit * 1000 / n, distinct, sum[0] / n,
           sum[1] / n, sum[2] / n);
    if (argc == 7)
        WritePpm(argv[6], image, &a);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
