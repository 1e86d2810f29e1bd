// The game's three pieces of music, written out note by note. Each is built to
// loop: instruments are set at the first tick, every note is released by the last
// bar line, and the last bar leads back into the first.
#include <stdexcept>
#include <string>

#include "assetgen.h"
#include "audio_midi.h"
#include "toolkit/files.h"

namespace assetgen {
namespace {

using midi::Score;
using midi::kDrums;
using midi::kPpq;

// General MIDI instruments (program numbers counted from 0).
enum Program {
    Celesta = 8, Glockenspiel = 9, OverdrivenGuitar = 29, AcousticBass = 32, FingerBass = 33, Contrabass = 43,
    TremoloStrings = 44, PizzicatoStrings = 45, Harp = 46, Timpani = 47, Strings = 48, SlowStrings = 49,
    Choir = 52, VoiceOohs = 53, OrchestraHit = 55, Trumpet = 56, FrenchHorn = 60, BrassSection = 61,
    Oboe = 68, EnglishHorn = 69, Flute = 73, PanFlute = 75,
};

// General MIDI percussion keys.
enum Drum {
    BassDrum = 35, Kick = 36, Snare = 38, FloorTom = 41, ClosedHat = 42, HighFloorTom = 43, LowTom = 45,
    MidTom = 47, Crash = 49, HighTom = 50, Ride = 51, China = 52, Tambourine = 54, Crash2 = 57,
    HighBongo = 60, LowBongo = 61, LowConga = 64, Maracas = 70, Triangle = 81,
};

// ---------------------------------------------------------------- the castle town
// A lilting dance in F major, 3/4: harp and flute, an oboe in the relative minor.
std::string TownTheme() {
    Score s("Mossgrave", 104, 3, 56);
    int flute = s.part("Flute", 0, Flute, 108, 72, 50);
    int oboe = s.part("Oboe", 1, Oboe, 100, 58, 50);
    int harp = s.part("Harp", 2, Harp, 92, 44, 45);
    int strings = s.part("Strings", 3, Strings, 72, 86, 60);
    int bass = s.part("Bass", 4, AcousticBass, 96, 64, 30);
    int glock = s.part("Glockenspiel", 5, Glockenspiel, 46, 92, 60);
    int drums = s.part("Percussion", kDrums, 0, 84, 64, 35);

    const std::string introChords = "F Bb F C";
    const std::string aChords = "F C/E Dm Bb | F Gm C C7 | F C/E Dm Bb | Gm C F F";
    const std::string bChords = "Dm Am Bb F | Gm Dm Gm A | Dm Am Bb F | Gm C F C7";
    const std::string outroChords = "Bb C7 F F";
    const std::string aTune =
        "A5:h G5:e F5:e | G5:q E5:q C5:q | F5:q A5:q D6:q | D6:h C6:q | "
        "C6:q. Bb5:e A5:q | Bb5:h A5:e G5:e | E5:q G5:q C6:q | C6:h Bb5:q | "
        "A5:h G5:e F5:e | G5:q E5:q C5:q | F5:q A5:q D6:q | F6:h D6:q | "
        "D6:e C6:e Bb5:q G5:q | Bb5:e A5:e G5:q E5:q | F5:h. | r:h C5:q |";
    const std::string bTune =
        "D5:q F5:q A5:q | E5:q A5:q C6:q | D6:h C6:e Bb5:e | A5:h F5:q | "
        "G5:e A5:e Bb5:q G5:q | F5:e E5:e D5:q A5:q | Bb5:q A5:q G5:q | A5:h. | "
        "D5:q F5:q A5:q | C6:q E6:q C6:q | D6:q. C6:e Bb5:q | A5:q C6:q F6:q | "
        "D6:h Bb5:q | C6:e Bb5:e A5:q G5:q | A5:h F5:q | G5:h E5:q |";

    // Intro: the harp alone, strings stealing in.
    s.arpeggio(harp, 0, introChords, {0, 2, 4, 5, 4, 2}, kPpq / 2, 53, 62);
    s.bass(bass, 0, introChords, "R:h.", 40, 60);
    s.pad(strings, 2, "F C", 57, 74, 38, 3);
    s.drums(drums, 0, 1, Triangle, "X.....", 40);

    // A: the flute's tune over harp and bass, a light hand drum.
    s.line(flute, 4, aTune, 84);
    s.arpeggio(harp, 4, aChords, {0, 1, 2, 3, 2, 1}, kPpq / 2, 53, 58);
    s.bass(bass, 4, aChords, "R:h 5:q", 40, 72);
    s.drums(drums, 4, 16, LowConga, "X.....", 60);
    s.drums(drums, 4, 16, HighBongo, "..x.x.", 48);
    s.drums(drums, 4, 16, Tambourine, ".o.o.o", 42);
    s.drums(drums, 4, 1, Triangle, "X.....", 45);

    // B: the oboe in D minor, strings underneath, the drum quieter.
    s.line(oboe, 20, bTune, 82, -12);
    s.arpeggio(harp, 20, bChords, {0, 2, 3, 4, 3, 2}, kPpq / 2, 50, 52);
    s.pad(strings, 20, bChords, 53, 72, 48, 3);
    s.bass(bass, 20, bChords, "R:h. ", 40, 70);
    s.drums(drums, 20, 16, LowConga, "x.....", 52);
    s.drums(drums, 20, 16, Maracas, "oooooo", 52);
    s.drums(drums, 20, 1, Triangle, "X.....", 45);

    // A again, fuller: glockenspiel with the flute, strings, the whole drum.
    s.line(flute, 36, aTune, 90);
    s.line(glock, 36, aTune, 60);
    s.arpeggio(harp, 36, aChords, {0, 1, 2, 3, 2, 1}, kPpq / 2, 53, 58);
    s.pad(strings, 36, aChords, 57, 76, 50, 3);
    s.bass(bass, 36, aChords, "R:h 5:q", 40, 76);
    s.drums(drums, 36, 16, LowConga, "X.....", 64);
    s.drums(drums, 36, 16, HighBongo, "..x.xo", 52);
    s.drums(drums, 36, 16, Tambourine, ".x.x.x", 44);
    for (int b = 36; b < 52; b += 4) s.drums(drums, b, 1, Triangle, "X.....", 45);

    // Outro: a cadence that leads back to the harp's opening.
    s.line(flute, 52, "D6:h C6:q | Bb5:q G5:q E5:q | F5:h. | r:h. |", 78);
    s.arpeggio(harp, 52, outroChords, {0, 1, 2, 3, 2, 1}, kPpq / 2, 53, 55);
    s.pad(strings, 52, outroChords, 57, 74, 40, 3);
    s.bass(bass, 52, outroChords, "R:h 5:q", 40, 66);
    s.drums(drums, 52, 2, LowConga, "x.....", 50);
    return s.encode();
}

// ---------------------------------------------------------------- the caves
// A slow lament in D minor: English horn and pan flute over pizzicato, tremolo
// strings and a heartbeat drum, with water dripping somewhere in the dark.
std::string CaveTheme() {
    Score s("Cave of Evil", 72, 4, 32);
    int horn = s.part("English Horn", 0, EnglishHorn, 104, 60, 70);
    int pan = s.part("Pan Flute", 1, PanFlute, 98, 70, 80);
    int pizz = s.part("Pizzicato", 2, PizzicatoStrings, 84, 44, 60);
    int trem = s.part("Tremolo Strings", 3, TremoloStrings, 70, 84, 70);
    int choir = s.part("Choir", 4, Choir, 66, 64, 90);
    int bass = s.part("Contrabass", 5, Contrabass, 100, 64, 50);
    int drips = s.part("Celesta", 6, Celesta, 60, 96, 100);
    int timp = s.part("Timpani", 7, Timpani, 92, 64, 60);
    int oohs = s.part("Voices", 8, VoiceOohs, 58, 52, 90);
    int drums = s.part("Drums", kDrums, 0, 80, 64, 70);

    const std::string introChords = "Dm Bb Gm A";
    const std::string aChords = "Dm Bb Gm A | Dm Eb Gm A";
    const std::string bChords = "Gm Dm Eb Bb | Gm Dm Eb A";
    const std::string aTune =
        "D5:h. E5:q | F5:h E5:q D5:q | D5:q Bb4:q G4:h | A4:h. C#5:q | "
        "D5:h. F5:q | G5:h F5:e Eb5:e D5:q | Bb4:h D5:q C5:e Bb4:e | A4:w |";
    const std::string bTune =
        "G5:h Bb5:q A5:q | F5:h D5:h | Eb5:h G5:q Bb5:q | Bb5:q A5:e G5:e F5:h | "
        "G5:q Bb5:q D6:h | C6:q A5:q F5:h | G5:q F5:q Eb5:q D5:q | C#5:h E5:h |";
    const std::string dripLine =
        "r:h. A6:e r:e | r:q F6:e r:e r:h | r:h D7:e r:e r:q | r:e E6:e r:q. C7:e r:q |";
    const std::string dripLineB =
        "r:h. G6:e r:e | r:q F6:e r:e r:h | r:h Bb6:e r:e r:q | r:e D6:e r:q. F6:e r:q |";
    const std::string heartbeat = "X.o.............";

    // Intro: the dark, a heartbeat, drops of water.
    s.bass(bass, 0, introChords, "R:w", 38, 70);
    s.pad(trem, 0, introChords, 50, 65, 46, 3);
    s.line(drips, 0, dripLine, 58);
    s.drums(drums, 0, 4, BassDrum, heartbeat, 66);
    s.line(timp, 0, "D2:q r:h. | r:w | r:w | A1:q r:h. |", 70);

    // A: the English horn's lament over pizzicato.
    s.line(horn, 4, aTune, 86);
    s.arpeggio(pizz, 4, aChords, {0, 1, 2, 1, 0, 1, 2, 1}, kPpq / 2, 50, 60, 0.9);
    s.pad(trem, 4, aChords, 50, 65, 44, 3);
    s.bass(bass, 4, aChords, "R:h R:h", 38, 74);
    s.drums(drums, 4, 8, BassDrum, heartbeat, 70);
    s.drums(drums, 4, 1, China, "o...............", 60);
    s.line(timp, 4, "D2:q r:h. | r:w | r:w | r:w | D2:q r:h. | r:w | r:w | A1:q r:h. |", 72);

    // B: the pan flute answers, the choir rising under it, a timpani roll to close.
    s.line(pan, 12, bTune, 84);
    s.pad(choir, 12, bChords, 55, 70, 52, 3);
    s.arpeggio(pizz, 12, bChords, {0, 2, 1, 2, 0, 2, 1, 2}, kPpq / 2, 50, 54, 0.9);
    s.bass(bass, 12, bChords, "R:w", 38, 74);
    s.line(drips, 12, dripLineB, 52);
    s.drums(drums, 12, 8, BassDrum, heartbeat, 62);
    s.drums(drums, 12, 7, FloorTom, "........o.......", 56);
    s.line(timp, 12, "G1:q r:h. | r:w | r:w | r:w | G1:q r:h. | r:w | r:w | "
                     "A1:e r:e r:q A1:s A1:s A1:s A1:s A1:s A1:s A1:s! A1:s! |", 66);

    // A again: the lament with voices beneath and the drums closer.
    s.line(horn, 20, aTune, 92);
    s.line(oohs, 20, aTune, 62, -12, 1.0);
    s.arpeggio(pizz, 20, aChords, {0, 1, 2, 1, 0, 1, 2, 1}, kPpq / 2, 50, 62, 0.9);
    s.pad(trem, 20, aChords, 50, 65, 48, 3);
    s.pad(choir, 20, aChords, 55, 70, 46, 3);
    s.bass(bass, 20, aChords, "R:h R:h", 38, 78);
    s.drums(drums, 20, 1, Crash2, "o...............", 56);
    s.drums(drums, 20, 8, BassDrum, heartbeat, 74);
    s.drums(drums, 20, 8, FloorTom, "........o.....o.", 58);
    s.line(timp, 20, "D2:q r:h. | r:w | G1:q r:h. | A1:q r:h. | D2:q r:h. | Eb2:q r:h. | G1:q r:h. | A1:q r:h. |",
           76);

    // Outro: the tune's first words once more, fading to the heartbeat.
    s.line(horn, 28, "D5:h. E5:q | F5:w | D5:h Bb4:h | A4:w |", 76);
    s.pad(trem, 28, introChords, 50, 65, 42, 3);
    s.bass(bass, 28, introChords, "R:w", 38, 68);
    s.line(drips, 28, dripLine, 50);
    s.drums(drums, 28, 4, BassDrum, heartbeat, 60);
    return s.encode();
}

// ---------------------------------------------------------------- the boss fight
// A driving E minor battle: trumpet over a sixteenth-note string ostinato, power
// chords, brass stabs and a full kit; a horn bridge; a low-brass breakdown that
// builds back into the theme.
std::string FightTheme() {
    Score s("Battle", 152, 4, 48, 0.82);
    int trumpet = s.part("Trumpet", 0, Trumpet, 104, 64, 45);
    int brass = s.part("Brass", 1, BrassSection, 92, 78, 45);
    int strings = s.part("Strings", 2, Strings, 84, 40, 40);
    int guitar = s.part("Guitar", 3, OverdrivenGuitar, 66, 90, 25);
    int bass = s.part("Bass", 4, FingerBass, 100, 64, 20);
    int timp = s.part("Timpani", 5, Timpani, 100, 64, 50);
    int horn = s.part("Horn", 6, FrenchHorn, 104, 54, 55);
    int choir = s.part("Choir", 7, Choir, 80, 64, 70);
    int hit = s.part("Orchestra Hit", 8, OrchestraHit, 84, 64, 45);
    int violins = s.part("High Strings", 10, SlowStrings, 84, 30, 55);
    int drums = s.part("Drums", kDrums, 0, 108, 64, 30);

    const std::string introChords = "Em Em C B";
    const std::string aChords = "Em Em C D | Em Em C B";
    const std::string a2Chords = "Em C Am B | Em C D B";
    const std::string bChords = "C D Bm Em | C D F# B";
    const std::string cChords = "Em Em D D | C C B B";
    const std::string endChords = "Em C D B";
    const std::string aTune =
        "E5:q. B4:e E5:q F#5:q | G5:h F#5:q E5:q | C6:q. B5:e A5:q G5:q | F#5:h D5:h | "
        "E5:q. B4:e E5:q G5:q | B5:h A5:q G5:q | A5:q G5:q F#5:q E5:q | F#5:h D#5:h |";
    const std::string a2Tune =
        "B5:q. G5:e E5:q B5:q | C6:h G5:q E5:q | A5:q. B5:e C6:q A5:q | B5:h F#5:h | "
        "G5:q F#5:q E5:q G5:q | C6:h B5:q A5:q | A5:q F#5:q D5:q A5:q | B5:w |";
    const std::string bTune =
        "E4:h G4:h | F#4:h A4:h | B4:h. A4:q | G4:h E4:h | C5:h B4:q A4:q | D5:h A4:h | C#5:h A#4:h | B4:w |";
    const std::string cTune =
        "E4:q. B3:e E4:q G4:q | B4:w | D4:q. A3:e D4:q F#4:q | A4:w | "
        "C4:q. G3:e C4:q E4:q | G4:w | B3:q. F#3:e B3:q D#4:q | F#4:w |";
    const std::vector<int> run = {0, 0, 2, 0, 1, 0, 2, 0, 0, 0, 2, 0, 1, 2, 3, 2};

    const std::string groove = "X.....x.X..x....";
    const std::string backbeat = "....X.......X...";
    const std::string hats = "x.x.x.x.x.x.x.x.";
    auto section = [&](int at, int bars, const std::string& kick, const std::string& cymbal, int cymbalKey) {
        s.drums(drums, at, bars - 1, Kick, kick, 84);
        s.drums(drums, at, bars - 1, Snare, backbeat, 84);
        s.drums(drums, at, bars - 1, cymbalKey, cymbal, 62);
        // The last bar of each section ends in a fill round the toms.
        int fill = at + bars - 1;
        s.drums(drums, fill, 1, Kick, "X.....x.........", 84);
        s.drums(drums, fill, 1, Snare, "....X...xx......", 84);
        s.drums(drums, fill, 1, HighTom, "..........xx....", 84);
        s.drums(drums, fill, 1, MidTom, "............xx..", 84);
        s.drums(drums, fill, 1, HighFloorTom, "..............xX", 84);
        s.drums(drums, at, 1, Crash, "X...............", 80);
    };

    // Intro: strings racing, timpani and hits, the kit gathering itself.
    s.arpeggio(strings, 0, introChords, run, kPpq / 4, 47, 66, 0.7);
    s.comp(guitar, 0, introChords, "X..X..X.", 38, 70, true, 0.5);
    s.bass(bass, 0, introChords, "R:q. R:q. R:q", 28, 84, 0.8);
    s.comp(hit, 0, introChords, "X...............", 64, 84, false, 1.0);
    s.line(timp, 0, "E2:q. E2:q. E2:q | E2:q. E2:q. E2:q | C2:q. C2:q. C2:q | B1:e B1:e B1:e B1:e B1:s B1:s B1:s B1:s B1:s! B1:s! B1:s! B1:s! |", 80);
    s.drums(drums, 0, 3, Kick, "X..X..X.X..X..X.", 80);
    s.drums(drums, 0, 3, LowTom, "..........x...x.", 66);
    s.drums(drums, 3, 1, Snare, "x.x.x.x.xxxxXXXX", 70);
    s.drums(drums, 3, 1, Kick, "X...X...X...X...", 84);

    // A: the trumpet's call.
    s.line(trumpet, 4, aTune, 92);
    s.arpeggio(strings, 4, aChords, run, kPpq / 4, 47, 62, 0.7);
    s.comp(guitar, 4, aChords, "XxxxXxxx", 38, 62, true, 0.45);
    s.bass(bass, 4, aChords, "R:e R:e R:e R:e R:e R:e 5:e 8:e", 28, 86, 0.8);
    s.line(timp, 4, "E2:q r:h. | E2:q r:h. | C2:q r:h. | D2:q r:h. | E2:q r:h. | E2:q r:h. | C2:q r:h. | B1:q r:h. |", 82);
    section(4, 8, groove, hats, ClosedHat);

    // A': the answer, brass stabbing under it.
    s.line(trumpet, 12, a2Tune, 96);
    s.comp(brass, 12, a2Chords, "X..X..X.", 55, 70, false, 0.6);
    s.arpeggio(strings, 12, a2Chords, run, kPpq / 4, 47, 64, 0.7);
    s.comp(guitar, 12, a2Chords, "XxxxXxxx", 38, 64, true, 0.45);
    s.bass(bass, 12, a2Chords, "R:e R:e R:e R:e R:e R:e 5:e 8:e", 28, 88, 0.8);
    section(12, 8, groove, hats, ClosedHat);

    // Bridge: the horn, high strings above it, the ride cymbal.
    s.line(horn, 20, bTune, 94);
    s.line(violins, 20, bTune, 80, 12, 1.0);
    s.arpeggio(strings, 20, bChords, run, kPpq / 4, 47, 56, 0.7);
    s.comp(guitar, 20, bChords, "X...X...", 38, 60, true, 0.9);
    s.bass(bass, 20, bChords, "R:q. R:q. R:q", 28, 86, 0.85);
    s.comp(brass, 20, bChords, "X.......", 55, 62, false, 1.8);
    section(20, 8, "X.......X.x.....", hats, Ride);

    // Breakdown: low brass on the theme's rhythm, choir and toms, a snare build.
    s.line(brass, 28, cTune, 84);
    s.pad(choir, 28, cChords, 52, 76, 62, 4);
    s.arpeggio(strings, 28, cChords, run, kPpq / 4, 47, 50, 0.6);
    s.bass(bass, 28, cChords, "R:w", 28, 88, 0.95);
    s.line(timp, 28, "E2:q r:h E2:e E2:e | E2:q r:h. | D2:q r:h D2:e D2:e | D2:q r:h. | "
                     "C2:q r:h C2:e C2:e | C2:q r:h. | B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s | "
                     "B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s B1:s! B1:s! B1:s! B1:s! B1:s! B1:s! B1:s! B1:s! |", 74);
    s.drums(drums, 28, 6, FloorTom, "X.....x.X.......", 80);
    s.drums(drums, 28, 6, LowTom, "......x.......x.", 66);
    s.drums(drums, 28, 1, China, "x...............", 70);
    s.drums(drums, 34, 1, Snare, "o.o.o.o.x.x.x.x.", 70);
    s.drums(drums, 35, 1, Snare, "xxxxxxxxXXXXXXXX", 74);
    s.drums(drums, 34, 2, Kick, "X...X...X...X...", 84);

    // A'': the call again, everything in, brass doubling the trumpet.
    s.line(trumpet, 36, aTune, 100);
    s.line(brass, 36, aTune, 74, -12);
    s.arpeggio(strings, 36, aChords, run, kPpq / 4, 47, 66, 0.7);
    s.comp(guitar, 36, aChords, "XxxxXxxx", 38, 66, true, 0.45);
    s.bass(bass, 36, aChords, "R:e R:e R:e R:e R:e R:e 5:e 8:e", 28, 90, 0.8);
    s.line(timp, 36, "E2:q r:h. | E2:q r:h. | C2:q r:h. | D2:q r:h. | E2:q r:h. | E2:q r:h. | C2:q r:h. | B1:q r:h. |", 86);
    section(36, 8, groove, hats, ClosedHat);

    // Turnaround: a fanfare on the hits, falling back into the ostinato.
    s.line(trumpet, 44, "E5:q G5:q B5:q E6:q | C6:h. G5:q | D6:h A5:h | B5:h F#5:q D#5:q |", 100);
    s.comp(brass, 44, endChords, "X...X...", 55, 74, false, 0.9);
    s.comp(hit, 44, endChords, "X.......", 64, 90, false, 1.0);
    s.arpeggio(strings, 44, endChords, run, kPpq / 4, 47, 66, 0.7);
    s.comp(guitar, 44, endChords, "X..X..X.", 38, 70, true, 0.5);
    s.bass(bass, 44, endChords, "R:q. R:q. R:q", 28, 88, 0.8);
    s.line(timp, 44, "E2:q. E2:q. E2:q | C2:q. C2:q. C2:q | D2:q. D2:q. D2:q | B1:q. B1:q. B1:q |", 84);
    section(44, 4, "X..X..X.X..X..X.", hats, ClosedHat);
    return s.encode();
}

struct Piece {
    const char* file;
    std::string (*write)();
};

const Piece kPieces[] = {
    {"Mapmusic.mid", TownTheme},
    {"cavemusic.mid", CaveTheme},
    {"fightmusic.mid", FightTheme},
};

}  // namespace

void WriteMusic(const std::string& dir) {
    for (const Piece& p : kPieces) {
        if (!tk::WriteFileAtomic(dir + "/" + p.file, p.write()))
            throw std::runtime_error(std::string("cannot write ") + p.file);
    }
}

}  // namespace assetgen
