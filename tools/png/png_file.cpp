/*
 * Reads and writes PNG files through libpng's simplified png_image interface. Reading always
 * decodes to 8-bit RGBA, while writing takes packed RGB or RGBA rows.
 */
#include "tools/png/png_file.h"

#include <png.h>

bool ReadPng(const std::string& path, PngImage& image) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str()))
        return false;
    image.width = int(reader.width);
    image.height = int(reader.height);
    // Whether the file had alpha is recorded before the format is forced to RGBA.
    image.hasAlpha = (reader.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    reader.format = PNG_FORMAT_RGBA;
    // The buffer is sized for the RGBA format just set, and filled with zeros.
    image.rgba.assign(PNG_IMAGE_SIZE(reader), 0);
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&reader);
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, int width, int height, bool withAlpha,
              const uint8_t* pixels) {
    png_image writer{};
    writer.version = PNG_IMAGE_VERSION;
    writer.width = png_uint_32(width);
    writer.height = png_uint_32(height);
    writer.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A row stride of 0 means packed rows. Any libpng failure returns false.
    return png_image_write_to_file(&writer, path.c_str(), 0, pixels, 0, nullptr) != 0;
}
