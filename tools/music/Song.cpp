/*
 * Renders the whole tune into one loop buffer by walking SECTIONS in order, starting each at the
 * running bar count times four beats. Each section's chords are parsed two beats apiece, and its
 * melody, bass, harmony and drums are written into private buffers. Those buffers are mixed into
 * three shared buses: dry at full level, plus echo and room sends. After the last section the echo
 * bus goes through a ping-pong delay and the room bus through reverb, both return into dry, and
 * Master scales the result.
 */
#include "tools/music/Song.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/music/Effects.h"
#include "tools/music/Score.h"
#include "tools/music/Voices.h"

namespace music {

namespace {

// The tune is in C major: a four-bar intro, the theme, the theme with a new
// ending, a bridge, and the theme once more with a bell harmony.
const char* const THEME_START = "G4:.5 C5:.5 E5:.5 G5:1 E5:.5 G5:1 | "
                                "F5:.5 E5:.5 D5:1 B4:.5 D5:.5 G5:1 | "
                                "A5:1 G5:.5 E5:.5 C5:1 E5:1 | "
                                "F5:.5 E5:.5 D5:.5 C5:.5 A4:1 r:1 |";
// Parsed from 16 beats into the section, so it takes bars five to eight after THEME_START's four
// bars; each bar here sums to four beats.
const char* const THEME_END_A = "G4:.5 C5:.5 E5:.5 G5:1 A5:.5 G5:1 | "
                                "B5:1 A5:.5 G5:.5 D5:1 G5:1 | "
                                "A5:.5 G5:.5 F5:.5 A5:.5 G5:.5 F5:.5 E5:.5 D5:.5 | "
                                "C5:2 r:1 E4:.5 F4:.5";
const char* const THEME_END_B = "E5:.5 G5:.5 C6:1 B5:.5 C6:.5 D6:1 | "
                                "B5:1.5 G5:.5 D5:1 B4:1 | "
                                "C5:.5 D5:.5 F5:.5 A5:.5 B5:.5 A5:.5 G5:.5 F5:.5 | "
                                "E5:.5 D5:.5 C5:2 r:1";
// The bridge is one eight-bar string, so its section leaves melodyEnd null and every note is timed
// from the section start.
const char* const BRIDGE = "A5:1.5 C6:.5 A5:1 F5:1 | "
                           "G5:1.5 B5:.5 D6:1 B5:1 | "
                           "G5:1 E5:.5 G5:.5 B5:1 G5:1 | "
                           "A5:3 E5:1 | "
                           "F5:.5 G5:.5 A5:1 C6:1 A5:1 | "
                           "B5:.5 A5:.5 G5:1 D5:1 G5:1 | "
                           "F5:1 E5:.5 D5:.5 A5:1 F5:1 | "
                           "G5:1 F5:.5 D5:.5 B4:1 r:.5 F4:.5";

// One chord every two beats.
const char* const INTRO_CHORDS = "C C F F C C G G";
// Sixteen chords at two beats each make 32 beats, the eight bars of a theme section; the intro's
// eight chords make its four bars.
const char* const THEME_CHORDS = "C C G G Am Am F F C C G G F G C C";
const char* const BRIDGE_CHORDS = "F F G G Em Em Am Am F F G G Dm Dm G7 G7";

// Chooses which extra layers a section gets: the bell arpeggio for INTRO, the pad for BRIDGE and
// the bell harmony for THEME_HARMONY.
enum class Part { INTRO, THEME, BRIDGE, THEME_HARMONY };

struct Section {
    Part part;
    size_t bars;
    const char* melody; // first half; null in the intro
    // Timed from 16 beats after the section start; null means melody alone covers the section.
    const char* melodyEnd;
    const char* chords;
};

// The bars add up to 4 + 8 + 8 + 8 + 8 = 36, matching BARS, so the sections fill LOOP_FRAMES
// exactly; the order sets each section's start bar.
const Section SECTIONS[] = {
    {Part::INTRO, 4, nullptr, nullptr, INTRO_CHORDS},
    {Part::THEME, 8, THEME_START, THEME_END_A, THEME_CHORDS},
    {Part::THEME, 8, THEME_START, THEME_END_B, THEME_CHORDS},
    {Part::BRIDGE, 8, BRIDGE, nullptr, BRIDGE_CHORDS},
    {Part::THEME_HARMONY, 8, THEME_START, THEME_END_B, THEME_CHORDS},
};

// Rounds to the nearest frame rather than truncating, so a beat of 0.75 lands on llround(0.75 *
// FRAMES_PER_BEAT).
size_t FrameAt(double beat) {
    return static_cast<size_t>(std::llround(beat * FRAMES_PER_BEAT));
}
// At 120 beats a minute a beat is half a second, so 0.7 beats gives 0.35 s.
double Seconds(double beats) {
    return beats * FRAMES_PER_BEAT / RATE;
}

// The octave of pitchClass nearest to centre.
int Nearest(int pitchClass, int centre) {
    // Example: pitch class 9 with centre 62 starts at 69, which is 7 above the centre, so it drops
    // to 57; class 0 gives 60 and stays there.
    int pitch = pitchClass + 12 * (centre / 12);
    while (pitch - centre > 6)
        pitch -= 12;
    while (centre - pitch > 6)
        pitch += 12;
    return pitch;
}

// Every part reaches dry at full level; echo and room only collect the send levels, for the
// effects in RenderSong.
struct Buses {
    LoopBuffer dry{LOOP_FRAMES};
    LoopBuffer echo{LOOP_FRAMES};
    LoopBuffer room{LOOP_FRAMES};
};

// Renders one part into its own buffer, then spreads it over the buses.
template <typename Write>
void AddPart(Buses& buses, double echoSend, double roomSend, Write write) {
    // A private buffer lets one send level scale the whole part at once; a send of zero skips that
    // bus.
    LoopBuffer part(LOOP_FRAMES);
    write(part);
    buses.dry.Mix(part, 1.0);
    if (echoSend > 0.0)
        buses.echo.Mix(part, echoSend);
    if (roomSend > 0.0)
        buses.room.Mix(part, roomSend);
}

void Melody(Buses& buses, const Section& section, double start) {
    // Intro sections have no melody and add no lead or bell.
    if (!section.melody)
        return;
    std::vector<Note> notes = ParseNotes(section.melody, start);
    if (section.melodyEnd)
        for (const Note& n : ParseNotes(section.melodyEnd, start + 16.0))
            notes.push_back(n);
    // Each note sounds for 85% of its written length, leaving a short gap before the next note.
    AddPart(buses, 0.30, 0.25, [&](LoopBuffer& out) {
        for (const Note& n : notes)
            Lead(out, {FrameAt(n.beat), Seconds(n.beats * 0.85), double(n.pitch), 0.30, 0.0});
    });
    if (section.part != Part::THEME_HARMONY)
        return;
    // Bell ignores the gate and always rings 1.6 s; this layer is sent to the room bus only.
    AddPart(buses, 0.0, 0.45, [&](LoopBuffer& out) {
        for (const Note& n : notes)
            Bell(out, {FrameAt(n.beat), 0.0, double(ThirdBelow(n.pitch) + 12), 0.09, 0.4});
    });
}

void Bassline(Buses& buses, const std::vector<Chord>& chords, bool intro) {
    AddPart(buses, 0.0, 0.0, [&](LoopBuffer& out) {
        for (const Chord& c : chords) {
            // Example: a chord with root 0 plays pitches 36, 43 and 48 in each two-beat step
            // outside the intro.
            const double root = 36 + c.root;
            // Chords are parsed two beats long, so this loop runs once per chord.
            for (double beat = 0.0; beat < c.beats; beat += 2.0) {
                const double at = c.beat + beat;
                // In the intro each step is one long root note; elsewhere the root is followed by
                // the fifth one beat later and the octave half a beat after that.
                if (intro) {
                    Bass(out, {FrameAt(at), Seconds(1.4), root, 0.42, 0.0});
                    continue;
                }
                Bass(out, {FrameAt(at), Seconds(0.7), root, 0.42, 0.0});
                Bass(out, {FrameAt(at + 1.0), Seconds(0.35), root + 7, 0.36, 0.0});
                Bass(out, {FrameAt(at + 1.5), Seconds(0.35), root + 12, 0.32, 0.0});
            }
        }
    });
}

// Off-beat electric-piano chords, with a soft pad under the bridge and a
// bell arpeggio over the intro.
void Harmony(Buses& buses, const std::vector<Chord>& chords, Part part) {
    AddPart(buses, 0.0, 0.30, [&](LoopBuffer& out) {
        for (const Chord& c : chords)
            for (double beat = 0.5; beat < c.beats; beat += 1.0)
                for (int tone : c.Tones())
                    EPiano(out, {FrameAt(c.beat + beat), Seconds(0.22), double(Nearest(tone, 62)),
                                 part == Part::BRIDGE ? 0.07 : 0.10, -0.3});
    });
    if (part == Part::BRIDGE) {
        AddPart(buses, 0.0, 0.35, [&](LoopBuffer& out) {
            for (const Chord& c : chords) {
                // Each chord tone moves 0.5 further right, starting at -0.5, and is held until 0.3
                // beats before the chord ends.
                double pan = -0.5;
                for (int tone : c.Tones()) {
                    Pad(out, {FrameAt(c.beat), Seconds(c.beats - 0.3), double(Nearest(tone, 57)),
                              0.08, pan});
                    pan += 0.5;
                }
            }
        });
    }
    if (part == Part::INTRO) {
        static const int ARPEGGIO[] = {0, 1, 2, 3, 2, 1, 2, 1};
        AddPart(buses, 0.25, 0.45, [&](LoopBuffer& out) {
            for (const Chord& c : chords) {
                const std::vector<int> tones = c.Tones();
                // Only tones 0 to 2 are read, because index 3 plays the root an octave up, so
                // every chord needs at least three tones.
                const int root = Nearest(tones[0], 76);
                for (int step = 0; step < 8; ++step) {
                    const int index = ARPEGGIO[step];
                    const int pitch =
                        index == 3 ? root + 12 : Nearest(tones[index], root + 4 * index);
                    Bell(out, {FrameAt(c.beat + 0.5 * step), 0.0, double(pitch), 0.10, 0.35});
                }
            }
        });
    }
}

// A bouncy pop beat; the last bar of every section ends in a snare fill.
void Drums(Buses& buses, size_t startBar, size_t bars, bool intro) {
    AddPart(buses, 0.0, 0.12, [&](LoopBuffer& out) {
        // One crash marks the first beat of every section.
        Crash(out, {FrameAt(4.0 * startBar), 0.0, 0.0, 0.14, -0.25});
        for (size_t bar = 0; bar < bars; ++bar) {
            const double top = 4.0 * (startBar + bar);
            const bool fill = bar + 1 == bars;
            // The first two intro bars get four kicks and no snare.
            const bool sparse = intro && bar < 2;
            const std::vector<double> kicks = sparse ? std::vector<double>{0.0, 1.0, 2.0, 3.0}
                                                     : std::vector<double>{0.0, 2.0, 2.5};
            for (double beat : kicks)
                Kick(out, {FrameAt(top + beat), 0.0, 0.0, 0.75, 0.0});
            if (!sparse) {
                Snare(out, {FrameAt(top + 1.0), 0.0, 0.0, 0.40, 0.05});
                // In a fill bar the second snare moves from beat 3 to 2.5, clearing beat 3 for the
                // roll.
                Snare(out, {FrameAt(top + (fill ? 2.5 : 3.0)), 0.0, 0.0, 0.40, 0.05});
            }
            for (int eighth = 0; eighth < 8; ++eighth) {
                const double at = top + 0.5 * eighth;
                // A fill bar drops the hats from beat 3 on, so the open hat of an odd bar never
                // sounds in the last bar of a section.
                if (fill && eighth >= 6)
                    continue;
                if (eighth == 7 && bar % 2 == 1)
                    OpenHat(out, {FrameAt(at), 0.0, 0.0, 0.11, 0.3});
                else
                    ClosedHat(out, {FrameAt(at), 0.0, 0.0, eighth % 2 ? 0.12 : 0.07, 0.3});
            }
            // Four sixteenth-note snares from beat 3, rising from 0.22 to 0.40 in velocity.
            if (fill)
                for (int s = 0; s < 4; ++s)
                    Snare(out, {FrameAt(top + 3.0 + 0.25 * s), 0.0, 0.0, 0.22 + 0.06 * s, 0.05});
        }
    });
}

double Peak(const LoopBuffer& mix) {
    double peak = 0.0;
    for (size_t i = 0; i < mix.Frames(); ++i)
        peak = std::max({peak, std::fabs(mix.Left(i)), std::fabs(mix.Right(i))});
    return peak;
}

// Rounds off the drum peaks with a gentle tanh curve, which lifts the rest of
// the mix, then scales the loudest sample to just below full scale, leaving
// room for the encoder's small overshoots.
void Master(LoopBuffer& mix) {
    const double drive = 1.2;
    // Dividing by the peak puts the loudest sample at tanh(1.2); out then scales that sample to
    // 0.84.
    const double in = drive / Peak(mix);
    const double out = 0.84 / std::tanh(drive);
    for (size_t i = 0; i < mix.Frames(); ++i) {
        mix.Left(i) = std::tanh(mix.Left(i) * in) * out;
        mix.Right(i) = std::tanh(mix.Right(i) * in) * out;
    }
}

} // namespace

LoopBuffer RenderSong() {
    Buses buses;
    size_t bar = 0;
    for (const Section& section : SECTIONS) {
        const double start = 4.0 * bar;
        const std::vector<Chord> chords = ParseChords(section.chords, start, 2.0);
        Melody(buses, section, start);
        Bassline(buses, chords, section.part == Part::INTRO);
        Harmony(buses, chords, section.part);
        Drums(buses, bar, section.bars, section.part == Part::INTRO);
        bar += section.bars;
    }
    // The delay time is 0.75 of a beat, in frames.
    PingPongDelay delay(FrameAt(0.75), 0.35);
    // Echo returns at half level and reverb at 0.05, both before Master, so the peak it scales
    // includes the effects.
    buses.dry.Mix(ApplyLooped(buses.echo, delay), 0.5);
    Reverb reverb;
    buses.dry.Mix(ApplyLooped(buses.room, reverb), 0.05);
    Master(buses.dry);
    return std::move(buses.dry);
}

} // namespace music
