/*
 * Makes small tone files and reads back the raw interleaved 16-bit stereo samples SDL's disk
 * driver writes, so a frame is two samples and sample index / 2 gives the frame. FirstSound finds
 * where sound starts, and FirstHush walks tenth-second windows from there, asking Peak for each
 * window's loudest sample.
 */
#include "tests/audio/sound_files.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace sound {

namespace {
// Writes `value` little-endian, low byte first: 0x1234 over 2 bytes gives 0x34, then 0x12.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
} // namespace

void WriteTone(const std::string& path, double seconds, double peak) {
    const uint32_t frames = static_cast<uint32_t>(seconds * RATE);
    // Four bytes per frame: two channels of 16 bits each.
    const uint32_t dataBytes = frames * 4;
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    Put(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2); // PCM
    Put(wav, 2, 2);
    Put(wav, RATE, 4);
    Put(wav, RATE * 4, 4);
    Put(wav, 4, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, dataBytes, 4);
    for (uint32_t f = 0; f < frames; ++f) {
        const double value = peak * std::sin(2.0 * 3.14159265358979 * 440.0 * f / RATE);
        const auto sample = static_cast<int16_t>(std::lround(value * 32767.0));
        // The same sample goes to both channels.
        Put(wav, static_cast<uint16_t>(sample), 2);
        Put(wav, static_cast<uint16_t>(sample), 2);
    }
    WriteBytes(path, wav);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.substr(0, bytes);
}

std::vector<int16_t> ReadSamples(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    // An odd trailing byte is dropped by the halving.
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                          static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return samples;
}

size_t FirstSound(const std::vector<int16_t>& samples) {
    const auto it = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
    // When no sample is non-zero, `it` is end(), so this gives the frame count.
    return static_cast<size_t>(it - samples.begin()) / 2;
}

double Peak(const std::vector<int16_t>& samples, size_t from, size_t count) {
    int peak = 0;
    // Clamped to the vector's size, so a window running past the end reads fewer samples.
    for (size_t i = 2 * from; i < std::min(samples.size(), 2 * (from + count)); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak / 32768.0;
}

double FirstHush(const std::vector<int16_t>& samples, size_t from, double seconds) {
    // 4410 frames; from 0 over 2.4 s, end is 105840, giving 24 whole windows, and a partial last
    // window is never checked.
    const size_t window = RATE / 10;
    const size_t end = from + static_cast<size_t>(seconds * RATE);
    for (size_t at = from; at + window <= end; at += window) {
        if (Peak(samples, at, window) < 0.02)
            return static_cast<double>(at - from) / RATE;
    }
    return -1.0;
}

bool WaitForSize(const std::string& path, size_t bytes, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // Opened at its end, so tellg gives the size; a missing file fails `in` and polling goes
        // on.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (in && static_cast<size_t>(in.tellg()) >= bytes)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace sound
