#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/fmod/fmod.h"
#include "platform/fmod/internal.h"
#include "platform/seam.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool deviceOpen = false;
int outputRate = 0;

// Opens the mixer. A driver that lists no output device (ALSA on a machine
// without a sound card) is still tried, for set-ups it cannot list, but with
// standard error held back meanwhile: its library reports every step of the
// failure there on its own. Output of other threads in that moment is lost.
bool OpenMixer(int rate) {
    const bool quiet = SDL_GetNumAudioDevices(0) == 0;
    const int kept = quiet ? dup(STDERR_FILENO) : -1;
    const int null = kept >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    if (null >= 0) {
        std::fflush(stderr);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    const bool opened = Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 2048) == 0;
    if (kept >= 0) {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    return opened;
}

// Departure: one line on standard error says why there is no music; the
// sound library of the original reported nothing.
void SaySilent() {
    std::fprintf(stderr, "pelegeso: no sound device could be opened (%s); the game runs silent\n",
                 SDL_GetError());
}
} // namespace

namespace fmod_layer {
bool DeviceOpen() {
    return deviceOpen;
}
} // namespace fmod_layer

signed char FSOUND_Init(int mixrate, int, unsigned int) {
    if (seam::Enter("FSOUND_Init"))
        return 0;
    if (deviceOpen)
        return 1;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SaySilent();
        return 0;
    }
    if (!OpenMixer(mixrate)) {
        SaySilent();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    Mix_QuerySpec(&outputRate, nullptr, nullptr);
    deviceOpen = true;
    return 1;
}

int FSOUND_GetOutputRate() {
    return outputRate;
}
