// The whole game with a music file far shorter than the time it runs: through
// SDL's disk audio driver, the title is accompanied by sound all the way, so
// the stream went on past the end of the file again and again.
#include "audio/CMusic.h"
#include "shell/main.h"
#include "tests/audio/sound_files.h"
#include "tests/faults/data_copy.h"
#include "tests/kit/kit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double kFileSeconds = 0.3;
constexpr double kHeardSeconds = 8 * kFileSeconds; // eight plays of the file
constexpr double kLeadInSeconds = 1.0;             // the most the music may take to start
constexpr double kRunLimitSeconds = 10.0;

// Encodes a tone of `seconds` as an MP3 file with LAME.
bool WriteMp3Tone(const std::string& path, double seconds) {
    const std::string wav = path + ".wav";
    sound::WriteTone(wav, seconds, 0.5);
    const int result = std::system(("lame --silent -b 128 '" + wav + "' '" + path + "'").c_str());
    std::remove(wav.c_str());
    return result == 0;
}

TEST(LoopingMusic, TheTitleHasSoundLongAfterAShortMusicFileHasEnded) {
    DataCopy data;
    const std::string music = data.Dir() + "/Data/BGM/Music.mp3";
    std::remove(music.c_str());
    ASSERT_TRUE(WriteMp3Tone(music, kFileSeconds))
        << "cannot encode the test music (tools/deps.sh installs lame)";
    const std::string raw = data.Dir() + "/out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);

    const size_t wantedBytes =
        static_cast<size_t>((kLeadInSeconds + kHeardSeconds) * sound::kRate) * 4;
    const auto limit =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kRunLimitSeconds);
    bool titleThroughout = true;
    kit::GameRun run;
    run.onFrame = [&](int) {
        titleThroughout = titleThroughout && Main.GameState == GAME_STATE_TITLE;
        std::error_code error;
        const auto written = std::filesystem::file_size(raw, error);
        return (error || written < wantedBytes) && std::chrono::steady_clock::now() < limit;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_TRUE(titleThroughout);
    EXPECT_EQ(run.boxes.size(), 1u) << "a message beyond the start question";
    ASSERT_NE(Music->Streams[0], nullptr);

    const std::vector<int16_t> out = sound::ReadSamples(raw);
    const size_t start = sound::FirstSound(out);
    ASSERT_LE(start + static_cast<size_t>(kHeardSeconds * sound::kRate), out.size() / 2)
        << "less than " << kHeardSeconds << " s of sound after " << start << " silent frames";
    EXPECT_EQ(sound::FirstHush(out, start, kHeardSeconds), -1.0);
}

} // namespace
