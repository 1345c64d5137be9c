// No audio device: the sound system cannot start, so the music cannot be
// opened; the game runs its title and play in silence, with no message box
// and one line on standard error.
#include "audio/CMusic.h"
#include "shell/main.h"
#include "tests/faults/data_copy.h"
#include "tests/faults/fault_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct AudioSetting {
    const char* name;
    const char* driver;
    const char* diskFile;
    bool skipWhenOpened; // a driver that finds a device on some machines
};

void PrintTo(const AudioSetting& setting, std::ostream* out) {
    *out << setting.name;
}

// Standard error goes to a file while it lives.
class CapturedStderr {
  public:
    explicit CapturedStderr(const std::string& path) : path_(path), kept_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        if (FILE* f = std::fopen(path.c_str(), "w")) {
            dup2(fileno(f), STDERR_FILENO);
            std::fclose(f);
        }
    }
    ~CapturedStderr() { Restore(); }
    // Puts standard error back and returns the lines written meanwhile.
    std::vector<std::string> Restore() {
        if (kept_ >= 0) {
            std::fflush(stderr);
            dup2(kept_, STDERR_FILENO);
            close(kept_);
            kept_ = -1;
        }
        std::vector<std::string> lines;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

  private:
    std::string path_;
    int kept_;
};

long CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    long n = 0;
    for (const std::string& line : lines)
        n += line.find(text) != std::string::npos;
    return n;
}

class NoAudioDevice : public testing::TestWithParam<AudioSetting> {};

TEST_P(NoAudioDevice, LeavesTheGameSilentAndRunning) {
    DataCopy data;
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    if (GetParam().diskFile)
        setenv("SDL_DISKAUDIOFILE", GetParam().diskFile, 1);
    CapturedStderr captured(kit::TempDir() + "/stderr.txt");
    const FaultRun run = RunTitleAndPlay(10, 60);
    const std::vector<std::string> lines = captured.Restore();
    if (Music->Streams[0] && GetParam().skipWhenOpened)
        GTEST_SKIP() << "this machine has a device for " << GetParam().driver;
    EXPECT_EQ(CountContaining(lines, "the game runs silent"), 1);
    EXPECT_EQ(CountContaining(lines, "ALSA lib"), 0) << "the sound library's own messages";
    EXPECT_EQ(run.exitValue, 0);
    EXPECT_EQ(run.titleFrames, 10);
    EXPECT_EQ(run.playFrames, 60);
    EXPECT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(Music->Streams[0], nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NoAudioDevice,
    testing::Values(AudioSetting{"UnknownDriver", "nosuchdriver", nullptr, false},
                    AudioSetting{"DeviceThatCannotOpen", "disk", "/nonexistent/folder/out.raw",
                                 false},
                    AudioSetting{"AlsaWithoutASoundCard", "alsa", nullptr, true}),
    [](const testing::TestParamInfo<AudioSetting>& info) { return std::string(info.param.name); });

} // namespace
