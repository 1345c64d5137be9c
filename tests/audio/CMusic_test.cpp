// The music manager: over the FMOD layer, which calls it makes with which
// modes and volume, and that bad music files or no audio device leave the game
// silent without a message; through the whole game, with its music file absent
// (start-up completes, no message beyond the start question, nothing but
// silence) and with one far shorter than the run (through SDL's disk audio
// driver, sound all through the title: the stream loops past its end).
#include "audio/CMusic.h"
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/audio/sound_files.h"
#include "tests/faults/data_copy.h"
#include "tests/kit/kit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Calls = std::vector<std::string>;

// The modes FSOUND_Stream_GetMode is expected to report for a looping and a one-shot stream.
const unsigned LOOPING = 8194; // FSOUND_2D | FSOUND_LOOP_NORMAL
const unsigned ONCE = 8193;    // FSOUND_2D | FSOUND_LOOP_OFF

// Each test gets SDL's dummy audio driver, so FSOUND_Init can succeed without a sound card. It
// also gets a fresh temporary folder, a short tone file, and call logging of the FMOD layer to
// compare against.
class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = kit::TempDir();
        tone = dir + "/tone.wav";
        sound::WriteTone(tone, 0.5, 0.5);
        seam::SetCallLogging(true);
    }

    // Runs the game's start-up calls in a folder whose Data holds `music`.
    void StartUpWith(const std::string& music) {
        mkdir((dir + "/Data").c_str(), 0755);
        mkdir((dir + "/Data/BGM").c_str(), 0755);
        sound::WriteBytes(dir + "/Data/BGM/Music.mp3", music);
        // The music path is relative, so the working folder decides which file InitSound finds.
        ASSERT_EQ(chdir(dir.c_str()), 0);
        Music.InitSound();
        Music.PlayBGM(-1, 0);
    }

    std::string dir;
    std::string tone;
    // A fresh CMusic per test, so every stream slot starts empty.
    CMusic Music;
};

TEST_F(MusicTest, ConstructionAndDestructionMakeNoLayerCall) {
    CMusic* music = new CMusic;
    for (FSOUND_STREAM* stream : music->Streams)
        EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(music->BGMVolume, 0);
    delete music;
    EXPECT_EQ(seam::CallLog(), Calls{});
}

// Start-up opens only slot 0, looping. Playing it adds exactly a play and a volume call, and
// volume 125 reaches the layer.
TEST_F(MusicTest, StartUpOpensTheGamesMusicLoopingAndPlaysItAtVolume125) {
    Music.InitSound();
    EXPECT_EQ(seam::CallLog(), (Calls{"FSOUND_Init", "FSOUND_Stream_Open"}));
    EXPECT_EQ(FSOUND_GetOutputRate(), 44100);
    EXPECT_EQ(Music.BGMVolume, 125);
    ASSERT_NE(Music.Streams[0], nullptr);
    EXPECT_EQ(FSOUND_Stream_GetMode(Music.Streams[0]), LOOPING);
    for (int slot = 1; slot < 5; ++slot)
        EXPECT_EQ(Music.Streams[slot], nullptr);

    Music.PlayBGM(-1, 0);
    EXPECT_EQ(seam::CallLog(), (Calls{"FSOUND_Init", "FSOUND_Stream_Open", "FSOUND_Stream_Play",
                                      "FSOUND_SetVolume"}));
    EXPECT_EQ(FSOUND_GetVolume(-1), 125);
}

// With no Data folder, the open fails and slot 0 stays null. Playing then calls nothing at all.
TEST_F(MusicTest, WithTheMusicFileAbsentPlayBGMMakesNoLayerCall) {
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Music.InitSound();
    EXPECT_EQ(Music.Streams[0], nullptr);
    seam::ClearCallLog();
    Music.PlayBGM(-1, 0);
    EXPECT_EQ(seam::CallLog(), Calls{});
}

// Playing slot 1 depends on slot 0: with only slot 1 loaded nothing is called. After slot 0 is
// loaded, the same call issues play and volume.
TEST_F(MusicTest, PlayBGMTestsSlotZeroWhicheverSlotItPlays) {
    FSOUND_Init(44100, 32, 0);
    Music.LoadBGM(1, tone.c_str(), true);
    ASSERT_NE(Music.Streams[1], nullptr);
    seam::ClearCallLog();
    Music.PlayBGM(-1, 1);
    EXPECT_EQ(seam::CallLog(), Calls{});

    Music.LoadBGM(0, tone.c_str(), true);
    seam::ClearCallLog();
    Music.PlayBGM(-1, 1);
    EXPECT_EQ(seam::CallLog(), (Calls{"FSOUND_Stream_Play", "FSOUND_SetVolume"}));
}

TEST_F(MusicTest, SlotNumbersOutsideTheFiveMakeNoLayerCall) {
    FSOUND_Init(44100, 32, 0);
    Music.LoadBGM(0, tone.c_str(), true);
    seam::ClearCallLog();
    // -1 and 5 lie just outside the slots 0 to 4 on each side, and 1000 far outside. Each is
    // rejected by both calls even while slot 0 is loaded.
    for (int index : {-1, 5, 1000}) {
        Music.LoadBGM(index, tone.c_str(), true);
        Music.PlayBGM(-1, index);
    }
    EXPECT_EQ(seam::CallLog(), Calls{});
    for (int slot = 1; slot < 5; ++slot)
        EXPECT_EQ(Music.Streams[slot], nullptr);
}

struct LoadCase {
    int index;
    bool loop;
    unsigned mode;
};

// Lets gtest print each case readably in test names and failure messages.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << "slot " << c.index << (c.loop ? ", looping" : ", once");
}

class LoadBGMMode : public MusicTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadBGMMode, OpensIntoTheSlotWithTheModeOfLoop) {
    FSOUND_Init(44100, 32, 0);
    seam::ClearCallLog();
    Music.LoadBGM(GetParam().index, tone.c_str(), GetParam().loop);
    EXPECT_EQ(seam::CallLog(), Calls{"FSOUND_Stream_Open"});
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Music.Streams[slot] != nullptr, slot == GetParam().index) << "slot " << slot;
    EXPECT_EQ(FSOUND_Stream_GetMode(Music.Streams[GetParam().index]), GetParam().mode);
}

// Covers a one-shot in slot 1, a looping stream in slot 0 and a one-shot in the last slot.
INSTANTIATE_TEST_SUITE_P(Slots, LoadBGMMode,
                         ::testing::Values(LoadCase{1, false, ONCE}, LoadCase{0, true, LOOPING},
                                           LoadCase{4, false, ONCE}));

// Builds the content of a bad music file from the real one's.
struct BadFile {
    const char* name;
    // Receives the real file's bytes, so the truncations are cut from a real MP3.
    std::string (*make)(const std::string& real);
    bool opens; // whether SDL_mixer still finds something to play
};

void PrintTo(const BadFile& file, std::ostream* os) {
    *os << file.name;
}

std::string RealMusic() {
    return kit::SourceDir() + "/Data/BGM/Music.mp3";
}

// A fixed seed gives the same 16384 bytes on every run; each byte is the top byte of the
// generator's state.
std::string RandomBytes(const std::string&) {
    std::string bytes;
    uint32_t state = 12345;
    for (int i = 0; i < 16384; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(state >> 24));
    }
    return bytes;
}

// Empty, text, noise, a 4-byte prefix and a WAV cut to its first 44 bytes must fail to open. The
// two longer prefixes of the real MP3 must still open.
const BadFile BAD_FILES[] = {
    {"Empty", [](const std::string&) { return std::string(); }, false},
    {"Text", [](const std::string&) { return std::string("not music at all\n"); }, false},
    {"RandomBytes", RandomBytes, false},
    {"FrameHeaderOnly", [](const std::string& real) { return real.substr(0, 4); }, false},
    {"TruncatedToItsFirstFrames", [](const std::string& real) { return real.substr(0, 3000); },
     true},
    {"TruncatedMidway", [](const std::string& real) { return real.substr(0, 200001); }, true},
    {"WavHeaderWithoutData",
     [](const std::string&) {
         const std::string wav = kit::TempDir() + "/t.wav";
         sound::WriteTone(wav, 0.5, 0.5);
         return sound::ReadBytes(wav, 44);
     },
     false},
};

class BadMusicFile : public MusicTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadMusicFile, LeavesTheGameRunningWithoutAMessage) {
    StartUpWith(GetParam().make(sound::ReadBytes(RealMusic())));
    // Give the mixer thread time to decode what it can.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Whether slot 0 opened must match the case, and the play and volume calls follow only an open
    // stream.
    EXPECT_EQ(Music.Streams[0] != nullptr, GetParam().opens);
    const Calls expected = GetParam().opens ? Calls{"FSOUND_Init", "FSOUND_Stream_Open",
                                                    "FSOUND_Stream_Play", "FSOUND_SetVolume"}
                                            : Calls{"FSOUND_Init", "FSOUND_Stream_Open"};
    EXPECT_EQ(seam::CallLog(), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, BadMusicFile, ::testing::ValuesIn(BAD_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder at the music path fails to open, so nothing is played.
TEST_F(MusicTest, MusicFileThatIsAFolderIsNotOpened) {
    mkdir((dir + "/Data").c_str(), 0755);
    mkdir((dir + "/Data/BGM").c_str(), 0755);
    mkdir((dir + "/Data/BGM/Music.mp3").c_str(), 0755);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Music.InitSound();
    Music.PlayBGM(-1, 0);
    EXPECT_EQ(Music.Streams[0], nullptr);
    EXPECT_EQ(seam::CallLog(), (Calls{"FSOUND_Init", "FSOUND_Stream_Open"}));
}

// An unknown driver makes FSOUND_Init fail, leaving an output rate of 0. Stream_Open is still
// attempted, but returns null.
TEST_F(MusicTest, NoAudioDeviceLeavesTheGameSilentWithoutAMessage) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Music.InitSound();
    Music.PlayBGM(-1, 0);
    EXPECT_EQ(FSOUND_GetOutputRate(), 0);
    EXPECT_EQ(Music.Streams[0], nullptr);
    EXPECT_EQ(seam::CallLog(), (Calls{"FSOUND_Init", "FSOUND_Stream_Open"}));
}

} // namespace

namespace {

TEST(SilentGame, WithoutItsMusicFileTheGameRunsItsTitleInSilence) {
    // A working folder with all of the game's data but the music.
    const std::string dir = kit::TempDir();
    ASSERT_EQ(mkdir((dir + "/Data").c_str(), 0755), 0);
    // Symlinking Map and Images gives the game all its data except the BGM folder.
    for (const char* folder : {"Map", "Images"})
        ASSERT_EQ(symlink((kit::SourceDir() + "/Data/" + folder).c_str(),
                          (dir + "/Data/" + folder).c_str()),
                  0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    const std::string raw = dir + "/out.raw";
    // SDL's disk driver writes the mixed output to out.raw, so the test can read what would have
    // been heard.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);

    kit::GameRun run;
    // The run goes on while onFrame returns true, here for 30 frames.
    run.onFrame = [](int frame) { return frame < 30; };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.frames, 30);
    EXPECT_EQ(Main.GameState, GAME_STATE_TITLE);
    // The one expected box is WinMain's fullscreen question.
    EXPECT_EQ(run.boxes.size(), 1u) << "a message beyond the start question";
    EXPECT_EQ(Music->Streams[0], nullptr);

    // The device stays open and keeps mixing: a second of it is silence.
    ASSERT_TRUE(sound::WaitForSize(raw, sound::RATE * 4, 10.0));
    const std::vector<int16_t> out = sound::ReadSamples(raw);
    // A peak of exactly 0 means no sample in the output is nonzero.
    EXPECT_EQ(sound::Peak(out, 0, out.size() / 2), 0.0);
}

} // namespace

namespace {

constexpr double FILE_SECONDS = 0.3;
// 0.3 s of file heard eight times is 2.4 s, which only looping can fill.
constexpr double HEARD_SECONDS = 8 * FILE_SECONDS; // eight plays of the file
constexpr double LEAD_IN_SECONDS = 1.0;            // the most the music may take to start
constexpr double RUN_LIMIT_SECONDS = 10.0;

// Encodes a tone of `seconds` as an MP3 file with LAME.
bool WriteMp3Tone(const std::string& path, double seconds) {
    const std::string wav = path + ".wav";
    sound::WriteTone(wav, seconds, 0.5);
    // A nonzero result, including when lame is absent, returns false and fails the test with the
    // hint below. The intermediate WAV is removed either way.
    const int result = std::system(("lame --silent -b 128 '" + wav + "' '" + path + "'").c_str());
    std::remove(wav.c_str());
    return result == 0;
}

TEST(LoopingMusic, TheTitleHasSoundLongAfterAShortMusicFileHasEnded) {
    // The test replaces the music file inside this copy's Data folder.
    DataCopy data;
    const std::string music = data.Dir() + "/Data/BGM/Music.mp3";
    std::remove(music.c_str());
    ASSERT_TRUE(WriteMp3Tone(music, FILE_SECONDS))
        << "cannot encode the test music (tools/deps.sh installs lame)";
    const std::string raw = data.Dir() + "/out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);

    // One second of lead-in plus 2.4 s heard, in frames, times 4 bytes per frame.
    const size_t wantedBytes =
        static_cast<size_t>((LEAD_IN_SECONDS + HEARD_SECONDS) * sound::RATE) * 4;
    const auto limit =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(RUN_LIMIT_SECONDS);
    bool titleThroughout = true;
    kit::GameRun run;
    // Keeps the game running while out.raw is missing or short and the 10 s limit has not passed.
    // It also records whether every frame was still the title.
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
    // Start is the first frame of sound, so the lead-in silence is skipped.
    const size_t start = sound::FirstSound(out);
    // At least 2.4 s must have been written after the sound began.
    ASSERT_LE(start + static_cast<size_t>(HEARD_SECONDS * sound::RATE), out.size() / 2)
        << "less than " << HEARD_SECONDS << " s of sound after " << start << " silent frames";
    // -1.0 here stands for no hush found. Sound must continue through 2.4 s, well past the 0.3 s
    // file's end.
    EXPECT_EQ(sound::FirstHush(out, start, HEARD_SECONDS), -1.0);
}

} // namespace
