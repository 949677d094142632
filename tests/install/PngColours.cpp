// png_colours FILE: prints the picture's width, height and number of distinct colours, so a shell test can
// tell a real frame from a blank one.
#include <cstdio>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_colours FILE\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "png_colours: cannot read %s (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    std::set<unsigned> colours;
    for (long i = 0; i < static_cast<long>(width) * height; ++i)
        colours.insert(pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2]);
    stbi_image_free(pixels);
    std::printf("%d %d %zu\n", width, height, colours.size());
    return 0;
}
