#include "tests/input/play_run.h"

#include "platform/seam.h"
#include "tests/kit/kit.h"

PlayRun RunInPlay(const std::function<bool(int n)>& step) {
    PlayRun result;
    int began = 0;
    kit::GameRun run;
    run.onFrame = kit::UntilPlay(step, &began);
    result.exitValue = run.Run();
    result.started = began != 0;
    // Nothing may log once the run is over: the log does not outlive the
    // game's globals at exit.
    seam::SetCallLogging(false);
    return result;
}
