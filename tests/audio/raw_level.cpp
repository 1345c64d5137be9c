// raw_level <file.raw> <seconds>: succeeds when the 16-bit stereo samples SDL's
// disk driver wrote hold at least `seconds` of sound after the first non-zero
// sample, with no tenth of a second of it silent.
#include "tests/audio/sound_files.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file.raw> <seconds>\n", argv[0]);
        return 2;
    }
    const std::vector<int16_t> samples = sound::ReadSamples(argv[1]);
    const size_t frames = samples.size() / 2;
    const size_t start = sound::FirstSound(samples);
    const size_t wanted = static_cast<size_t>(std::atof(argv[2]) * sound::RATE);
    std::printf("%zu frames written, sound from frame %zu\n", frames, start);
    if (start + wanted > frames) {
        std::printf("less than %s s of sound\n", argv[2]);
        return 1;
    }
    const double hush = sound::FirstHush(samples, start, std::atof(argv[2]));
    if (hush >= 0) {
        std::printf("near silence at %.1f s\n", hush);
        return 1;
    }
    std::printf("sound all through the first %s s\n", argv[2]);
    return 0;
}
