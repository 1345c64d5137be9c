// make_icon SIZE OUT.png [TEXTURE.png]: paints the game's icon from the ball's surface picture.
#include "icon.h"

#include <cstdio>
#include <cstdlib>

// Exit status is 2 for bad arguments, 1 for a file that cannot be read or written, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: make_icon SIZE OUT.png [TEXTURE.png]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, which the range check below rejects.
    int size = std::atoi(argv[1]);
    if (size < 1 || size > 1024) {
        std::fprintf(stderr, "make_icon: size must be 1 to 1024, not %s\n", argv[1]);
        return 2;
    }
    // Left empty when no texture argument is given, so PaintBallIcon paints a plain-coloured ball.
    IconPicture texture;
    if (argc == 4 && !ReadPng(argv[3], texture)) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[3]);
        return 1;
    }
    const IconPicture icon = PaintBallIcon(texture, size);
    if (!WritePng(argv[2], icon.width, icon.height, true, icon.rgba.data())) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
