/*
 * Turns lines of score text into notes and chords timed in beats, and stops the program with
 * status 2 on any malformed token. A note token is a name followed by a colon and a beat count,
 * with r marking a rest. A | token checks that the bar just closed holds four beats. A chord line
 * has one token per beatsEach beats, and repeating a token lengthens the chord before it.
 */
#include "tools/music/Score.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace music {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "music: bad score: %s\n", what.c_str());
    std::exit(2);
}

int PitchClass(char letter) {
    static const int CLASSES[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (letter < 'A' || letter > 'G')
        Fail(std::string("note letter ") + letter);
    return CLASSES[letter - 'A'];
}

// Reads the accidental after a note letter, moving pos past it.
int Accidental(const std::string& name, size_t& pos) {
    if (pos < name.size() && name[pos] == '#')
        return ++pos, 1;
    if (pos < name.size() && name[pos] == 'b')
        return ++pos, -1;
    return 0;
}

} // namespace

std::vector<int> Chord::Tones() const {
    // Pitch classes of the triad: a minor third is 3 semitones up and a major third 4, the fifth
    // is 7 and the seventh 10.
    std::vector<int> tones{root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12};
    if (seventh)
        tones.push_back((root + 10) % 12);
    return tones;
}

int PitchOf(const std::string& name) {
    if (name.empty())
        Fail("empty note");
    size_t pos = 1;
    const int pitchClass = PitchClass(name[0]) + Accidental(name, pos);
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9')
        Fail("note " + name);
    // The octave digit d gives 12 * (d + 1), so C4 is 60 and A4 is 69. An accidental can cross the
    // octave, so Cb4 yields 59.
    return 12 * (name[pos] - '0' + 1) + pitchClass;
}

std::vector<Note> ParseNotes(const std::string& line, double startBeat) {
    std::vector<Note> notes;
    std::istringstream in(line);
    std::string token;
    double beat = startBeat;
    double barStart = startBeat;
    while (in >> token) {
        if (token == "|") {
            // Compares within 1e-9 so rounding in summed fractional durations does not fail a full
            // bar.
            if (std::fabs(beat - barStart - 4.0) > 1e-9)
                Fail("bar of " + std::to_string(beat - barStart) + " beats in: " + line);
            barStart = beat;
            continue;
        }
        const size_t colon = token.find(':');
        if (colon == std::string::npos)
            Fail("token " + token);
        const double beats = std::atof(token.c_str() + colon + 1);
        const std::string name = token.substr(0, colon);
        // A rest moves the beat on without adding a note.
        if (name != "r")
            notes.push_back({beat, beats, PitchOf(name)});
        beat += beats;
    }
    // An empty line, or one ending on a bar line, passes; otherwise the unfinished last bar must
    // also hold four beats.
    if (beat != barStart && std::fabs(beat - barStart - 4.0) > 1e-9)
        Fail("last bar of " + std::to_string(beat - barStart) + " beats in: " + line);
    return notes;
}

std::vector<Chord> ParseChords(const std::string& line, double startBeat, double beatsEach) {
    std::vector<Chord> chords;
    std::istringstream in(line);
    std::string token;
    std::string previous;
    double beat = startBeat;
    while (in >> token) {
        // Only the token just before counts, so a chord that returns after a different one starts
        // a new entry.
        if (token == previous) {
            chords.back().beats += beatsEach;
        } else {
            size_t pos = 1;
            // Adding 12 keeps Cb at class 11 instead of -1.
            const int root = (PitchClass(token[0]) + Accidental(token, pos) + 12) % 12;
            const bool minor = token.compare(pos, 1, "m") == 0;
            pos += minor ? 1 : 0;
            const bool seventh = token.compare(pos, 1, "7") == 0;
            pos += seventh ? 1 : 0;
            if (pos != token.size())
                Fail("chord " + token);
            chords.push_back({beat, beatsEach, root, minor, seventh});
        }
        previous = token;
        beat += beatsEach;
    }
    return chords;
}

// Gives the C major note two scale steps down: E4 (64) yields C4 (60), and D4 (62) wraps into the
// octave below as B3 (59).
int ThirdBelow(int pitch) {
    static const int SCALE[] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = pitch / 12;
    const int pitchClass = pitch % 12;
    for (int degree = 0; degree < 7; ++degree) {
        if (SCALE[degree] == pitchClass) {
            const int target = degree - 2;
            return target >= 0 ? 12 * octave + SCALE[target]
                               : 12 * (octave - 1) + SCALE[target + 7];
        }
    }
    // Reached only for the five pitch classes outside C major.
    Fail("note " + std::to_string(pitch) + " is not in C major");
}

} // namespace music
