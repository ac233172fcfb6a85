// The music: eight General MIDI pieces composed by rule from a seed, a key, a tempo and a
// chord plan. Each one ends on a bar line after a turnaround that leads back to its first
// bar, so that a restart from tick 0 keeps the beat.
#include <algorithm>
#include <cmath>
#include <map>

#include "audio.h"
#include "canvas.h"

namespace assetgen {

namespace {

// Ticks per quarter note. kBar is one 4/4 bar, 1920 ticks.
constexpr int kPpq = 480;
constexpr int kBar = kPpq * 4;
// Zero-based channel number, written into the low nibble of status bytes.
constexpr int kDrums = 9;  // channel 10

// bytes is one raw MIDI message without its delta time; Track::Encode adds the delta.
struct Event {
  int tick;
  // Sorting on order puts a note-off before a note-on at the same tick. A note that ends exactly
  // where the same key starts again is therefore not cut off by its own off.
  int order;  // at the same tick: 0 meta, 1 note off, 2 control, 3 note on
  std::vector<uint8_t> bytes;
};

// Events can be added in any order. Encode copies and sorts them, so a Track can be encoded more
// than once.
class Track {
 public:
  explicit Track(std::string name) : name_(std::move(name)) {}
  // Notes with an out-of-range key or no length are dropped. Velocity is clamped to at least 1,
  // because a note-on with velocity 0 acts as a note-off.
  void Note(int ch, int tick, int len, int key, int vel) {
    if (key < 0 || key > 127 || len <= 0) return;
    vel = std::clamp(vel, 1, 127);
    ev_.push_back({tick, 3, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(vel)}});
    ev_.push_back({tick + len, 1, {uint8_t(0x80 | ch), uint8_t(key), 0}});
  }
  void Program(int ch, int tick, int prog) {
    ev_.push_back({tick, 2, {uint8_t(0xC0 | ch), uint8_t(prog)}});
  }
  void Control(int ch, int tick, int cc, int v) {
    ev_.push_back({tick, 2, {uint8_t(0xB0 | ch), uint8_t(cc), uint8_t(v)}});
  }
  // The length is stored as a single byte. That equals the variable-length form only when data is
  // shorter than 128 bytes.
  void Meta(int tick, uint8_t type, std::vector<uint8_t> data) {
    std::vector<uint8_t> b{0xFF, type, uint8_t(data.size())};
    b.insert(b.end(), data.begin(), data.end());
    ev_.push_back({tick, 0, b});
  }
  // The stable sort keeps insertion order among events with equal tick and order. Events after
  // endTick are moved to endTick, so notes that run past the end are stopped there. End-of-track
  // is placed at endTick.
  std::vector<uint8_t> Encode(int endTick) const {
    std::vector<Event> ev = ev_;
    std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> d;
    // Writes the MIDI variable-length quantity: 7 bits per byte, most significant group first,
    // with the high bit set on every byte but the last. Example: 480 = 3 * 128 + 96 gives 0x83
    // 0x60.
    auto vlq = [&](uint32_t v) {
      uint8_t buf[5];
      int n = 0;
      buf[n++] = v & 0x7F;
      while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7F));
      while (n) d.push_back(buf[--n]);
    };
    int now = 0;
    // Track name first.
    vlq(0);
    // The name length is one byte, like the meta length in Meta, so names need to stay under 128
    // bytes.
    d.insert(d.end(), {0xFF, 0x03, uint8_t(name_.size())});
    d.insert(d.end(), name_.begin(), name_.end());
    for (const Event& e : ev) {
      // Deltas can never be negative, because events are sorted and each time is capped at
      // endTick.
      int t = std::min(e.tick, endTick);
      vlq(uint32_t(t - now));
      now = t;
      d.insert(d.end(), e.bytes.begin(), e.bytes.end());
    }
    vlq(uint32_t(endTick - now));
    d.insert(d.end(), {0xFF, 0x2F, 0x00});
    // Chunk header: "MTrk" followed by the data length as a big-endian 32-bit number.
    std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
    uint32_t n = uint32_t(d.size());
    out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), d.begin(), d.end());
    return out;
  }

 private:
  std::string name_;
  std::vector<Event> ev_;
};

// ---------------------------------------------------------------- harmony

struct Key {
  // Scale degree 0 is this note; degrees count up the seven-note scale through octaves.
  int root;    // MIDI note of the tonic in the bass octave
  bool minor;
  int Scale(int degree) const {
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    // oct is the floor of degree / 7, so negative degrees go down an octave. In E minor (root 40),
    // Scale(-1) gives oct -1 and d = 6, so 40 - 12 + 10 = 38. Scale(7) gives 52.
    int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - oct * 7;
    return root + 12 * oct + (minor ? kMinor[d] : kMajor[d]);
  }
};

// A chord: its scale degree, and whether its third is raised (the major dominant in minor).
struct Chord {
  int degree;
  bool raisedThird = false;
};

// Returns the triad as three stacked scale thirds. In E minor, degree 4 gives 47, 50, 54; with
// raisedThird the 50 becomes 51, giving a major chord.
std::vector<int> ChordTones(const Key& k, Chord c) {
  std::vector<int> t{k.Scale(c.degree), k.Scale(c.degree + 2), k.Scale(c.degree + 4)};
  if (c.raisedThird) t[1] += 1;
  return t;
}

// Nearest note to `near` whose pitch class is one of the chord's.
int NearestChordTone(const Key& k, Chord c, int near) {
  // Tries every chord tone in octaves -4 to 6 and keeps the closest. On a tie, the strict < keeps
  // the first found: the earlier chord tone, then the lower octave.
  int best = near, bestD = 1000;
  for (int t : ChordTones(k, c))
    for (int o = -4; o <= 6; ++o) {
      int n = t + 12 * o;
      int d = std::abs(n - near);
      if (d < bestD) bestD = d, best = n;
    }
  return best;
}

// Searches outward from near, one semitone at a time, trying the lower note before the upper.
// Returns the first note whose pitch class is in the key. The degree range covers every scale
// pitch class, and the notes it produces are positive, so % 12 works here.
int NearestScaleTone(const Key& k, int near) {
  for (int d = 0; d < 12; ++d) {
    for (int s : {near - d, near + d}) {
      for (int deg = -14; deg <= 28; ++deg)
        if (k.Scale(deg) % 12 == ((s % 12) + 12) % 12) return s;
    }
  }
  return near;
}

// Finds the scale degree whose note is closest to note (ties go to the lower degree), then moves
// from there. A note outside the scale is therefore snapped first. In E minor, ScaleStep(52, 2)
// finds degree 7 and returns Scale(9) = 55.
int ScaleStep(const Key& k, int note, int steps) {
  // Move `steps` scale degrees from a scale note.
  int deg = 0, bestD = 1000;
  for (int d = -21; d <= 35; ++d) {
    int dd = std::abs(k.Scale(d) - note);
    if (dd < bestD) bestD = dd, deg = d;
  }
  return k.Scale(deg + steps);
}

// ---------------------------------------------------------------- song plan

enum class Drums { Drive, Heavy, Frantic, Gentle, Funk, March };

// Everything one piece is built from. The same plan and seed always give the same bytes.
struct Plan {
  const char* file;
  const char* title;
  int bpm;
  Key key;
  uint32_t seed;
  // A value of -1 leaves that part out of composing. The lead track is still written, possibly
  // empty.
  int lead, lead2, pad, bass, arp;  // GM programs (0-based), -1 = none
  Drums drums;
  // Sections: each is a list of chords, one per bar; the order below plays them.
  std::vector<std::vector<Chord>> sections;
  // Entries index sections; entry 0 is the intro, which gets no melody.
  std::vector<int> order;  // section indices; the last should turn back to the first
  int leadOctave;          // MIDI note around which the melody moves
  int density;             // 0 calm .. 3 busy
};

// One-bar rhythms for the melody: (start, length) in sixteenths.
const std::vector<std::vector<std::pair<int, int>>> kRhythms = {
    {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
    {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 6}, {6, 2}, {8, 8}},
    {{0, 2}, {2, 1}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
    {{0, 8}, {8, 4}, {12, 4}},
    {{0, 12}, {12, 2}, {14, 2}},
    {{2, 2}, {4, 2}, {6, 2}, {8, 3}, {11, 3}, {14, 2}},
};

// rhythm[b] indexes kRhythms. contour[b] must hold one step per note of that rhythm, because the
// melody reads contour[b][i] for each note i.
struct Phrase {
  std::vector<int> rhythm;  // index per bar
  std::vector<std::vector<int>> contour;  // scale steps per note
};

// Calm pieces draw from rhythms with long notes (3, 5, 6); busier ones from the denser patterns 0,
// 1, 2, 4 and 7.
int PickRhythm(Rng& r, int density) {
  if (density >= 2) return std::vector<int>{0, 1, 2, 4, 7}[size_t(r.Int(5))];
  if (density == 1) return std::vector<int>{0, 1, 2, 3, 5}[size_t(r.Int(5))];
  return std::vector<int>{3, 5, 6, 1}[size_t(r.Int(4))];
}

// Mostly steps, some skips, a rare leap that is then answered by a step back.
std::vector<int> PickContour(Rng& r, size_t notes) {
  // Odds per step: 26% each for -1 and +1, 12% each for ±2, 6% for 0, 6% each for ±3, and 3% each
  // for ±4. After any step of 3 or more, the next step is a fixed single step back the other way,
  // drawn without using the Rng.
  std::vector<int> steps;
  int last = 0;
  for (size_t i = 0; i < notes; ++i) {
    int s;
    if (std::abs(last) >= 3) {
      s = last > 0 ? -1 : 1;
    } else {
      int roll = r.Int(100);
      s = roll < 26 ? -1 : roll < 52 ? 1 : roll < 64 ? -2 : roll < 76 ? 2 : roll < 82 ? 0
        : roll < 88 ? 3 : roll < 94 ? -3 : roll < 97 ? 4 : -4;
    }
    steps.push_back(s);
    last = s;
  }
  return steps;
}

// A section's melody: two-bar motifs stated, answered and brought home.
// Eight bars read A A' B A'' with a long closing note; other lengths repeat A B.
Phrase MakePhrase(Rng& r, int bars, int density) {
  // A motif is two bars, each with its own rhythm and contour.
  struct Motif {
    int rhythm[2];
    std::vector<int> contour[2];
  };
  auto make = [&]() {
    Motif m;
    for (int k = 0; k < 2; ++k) {
      m.rhythm[k] = PickRhythm(r, density);
      m.contour[k] = PickContour(r, kRhythms[size_t(m.rhythm[k])].size());
    }
    return m;
  };
  const Motif a = make(), b = make();
  Phrase p;
  for (int bar = 0; bar < bars; ++bar) {
    // Bars are taken in pairs that cycle through A, A-with-inverted-second-bar, B and A. An 8-bar
    // section reads A A' B A; a 4-bar section reads A A'; the cycle restarts every 8 bars.
    const int pair = (bar / 2) % 4;
    const Motif& m = (pair == 2) ? b : a;
    int k = bar % 2;
    int rh = m.rhythm[k];
    std::vector<int> ct = m.contour[k];
    if (pair == 1 && k == 1) {  // the answer turns the other way
      for (int& s : ct) s = -s;
    }
    // The final bar always uses rhythm 6, a 12-sixteenth note and two short ones, with a newly
    // drawn contour. That draw consumes Rng values, so it shifts every later random choice.
    if (bar == bars - 1) {  // cadence: settle on a long note
      rh = 6;
      ct = PickContour(r, kRhythms[6].size());
    }
    p.rhythm.push_back(rh);
    p.contour.push_back(ct);
  }
  return p;
}

// Every random choice comes from one Rng seeded by the plan. All phrases are drawn first, then one
// velocity per melody note, so reordering these steps changes the piece.
void Compose(const Plan& pl, std::vector<uint8_t>& out) {
  Rng rng(pl.seed);
  Track conductor(pl.title);
  Track lead("Lead"), lead2("Counter"), pad("Pad"), bass("Bass"), arp("Arp"), drums("Drums");
  const int chLead = 0, chLead2 = 1, chPad = 2, chBass = 3, chArp = 4;
  // Tempo meta value in microseconds per quarter note; 132 bpm gives 454545.
  uint32_t tempo = uint32_t(60000000 / pl.bpm);
  conductor.Meta(0, 0x51, {uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)});
  // Time signature 4/4: numerator 4, denominator 2^2, 24 MIDI clocks per click, eight 32nds per
  // quarter.
  conductor.Meta(0, 0x58, {4, 2, 24, 8});

  // Parts with program -1 get no setup. Controllers 0, 7, 10 and 91 are bank select, volume, pan
  // and reverb, all at tick 0 ahead of the notes.
  auto setup = [&](Track& t, int ch, int prog, int vol, int pan, int rev) {
    if (prog < 0) return;
    t.Control(ch, 0, 0, 0);  // bank select: General MIDI
    t.Program(ch, 0, prog);
    t.Control(ch, 0, 7, vol);
    t.Control(ch, 0, 10, pan);
    t.Control(ch, 0, 91, rev);
  };
  setup(lead, chLead, pl.lead, 100, 64, 50);
  setup(lead2, chLead2, pl.lead2, 78, 40, 60);
  setup(pad, chPad, pl.pad, 70, 84, 80);
  setup(bass, chBass, pl.bass, 104, 60, 20);
  setup(arp, chArp, pl.arp, 64, 96, 60);
  drums.Control(kDrums, 0, 7, 100);
  drums.Control(kDrums, 0, 91, 40);

  // One phrase per section, reused each time the section returns (so themes come back).
  std::map<int, Phrase> phrases;
  for (size_t s = 0; s < pl.sections.size(); ++s)
    phrases[int(s)] = MakePhrase(rng, int(pl.sections[s].size()), pl.density);

  int bar = 0;
  int totalBars = 0;
  // totalBars sets the end tick and tells which bar is the last one.
  for (int s : pl.order) totalBars += int(pl.sections[size_t(s)].size());
  const int sixteenth = kPpq / 4;
  // prevPrev starts at -1, so the check against three equal notes in a row cannot fire on the
  // first note.
  int prevNote = pl.leadOctave, prevPrev = -1;
  for (size_t oi = 0; oi < pl.order.size(); ++oi) {
    const int s = pl.order[oi];
    const auto& chords = pl.sections[size_t(s)];
    const Phrase& ph = phrases[s];
    const bool intro = oi == 0;          // the opening section has no melody
    // True when this section already played earlier in order. Repeats get the counter line and the
    // raised note at each fourth bar.
    const bool repeat = std::count(pl.order.begin(), pl.order.begin() + long(oi), s) > 0;
    for (size_t b = 0; b < chords.size(); ++b, ++bar) {
      const int t0 = bar * kBar;
      const Chord ch = chords[b];
      const auto tones = ChordTones(pl.key, ch);
      const bool phraseEnd = b + 1 == chords.size();
      const bool lastBar = bar + 1 == totalBars;
      // Pad: the chord held for the bar, voiced around middle C.
      if (pl.pad >= 0)
        for (int t : tones) {
          int n = t;
          while (n < 55) n += 12;
          while (n > 70) n -= 12;
          pad.Note(chPad, t0, kBar - 10, n, 60);
        }
      // Bass.
      if (pl.bass >= 0) {
        // The root is folded by octaves into key.root-5 .. key.root+7. With root 40, a chord root
        // of 47 stays and 52 becomes 40.
        int root = tones[0];
        while (root > pl.key.root + 7) root -= 12;
        while (root < pl.key.root - 5) root += 12;
        int fifth = root + 7;
        // Gentle plays two half notes, Funk a syncopated sixteenth figure, and all other styles
        // eight eighths. In the eighths, Heavy and Frantic take the fifth on the seventh, and a
        // phrase end takes the upper octave on the last.
        switch (pl.drums) {
          case Drums::Gentle:
            bass.Note(chBass, t0, kPpq * 2 - 20, root, 84);
            bass.Note(chBass, t0 + kPpq * 2, kPpq * 2 - 20, phraseEnd ? fifth : root + 12, 74);
            break;
          case Drums::Funk:
            for (int k : {0, 3, 6, 8, 10, 14})
              bass.Note(chBass, t0 + k * sixteenth, sixteenth * 2 - 10,
                        (k == 6 || k == 14) ? root + 12 : (k == 10 ? fifth : root), k == 0 ? 110 : 90);
            break;
          default:
            for (int k = 0; k < 8; ++k) {
              int n = (k == 6 && (pl.drums == Drums::Heavy || pl.drums == Drums::Frantic)) ? fifth
                      : (k == 7 && phraseEnd) ? root + 12 : root;
              bass.Note(chBass, t0 + k * kPpq / 2, kPpq / 2 - 30, n, k % 2 ? 88 : 108);
            }
        }
      }
      // Arpeggio in sixteenths (eighths in the calm pieces).
      if (pl.arp >= 0 && !(intro && b < 2)) {
        // Steps of 120 ticks (16 notes a bar) for density 2 and up, else 240 (8 notes). Pattern
        // value 3 means the root an octave up. Notes are folded into 60..84, and every fourth note
        // is accented. The first two intro bars have no arpeggio.
        int step = pl.density >= 2 ? sixteenth : sixteenth * 2;
        int idx = 0;
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
        for (int t = 0; t < kBar; t += step, ++idx) {
          int which = pattern[idx % 8];
          int n = which == 3 ? tones[0] + 12 : tones[size_t(which)];
          while (n < 60) n += 12;
          while (n > 84) n -= 12;
          arp.Note(chArp, t0 + t, step - 15, n, 58 + (idx % 4 == 0 ? 16 : 0));
        }
      }
      // Melody.
      if (pl.lead >= 0 && !intro) {
        const auto& rh = kRhythms[size_t(ph.rhythm[b])];
        for (size_t i = 0; i < rh.size(); ++i) {
          int start = rh[i].first, len = rh[i].second;
          int n;
          bool strong = start % 4 == 0;
          // The first note of a bar and notes on a beat (start divisible by 4) land on the chord
          // tone nearest prevNote plus the contour value in semitones. Other notes move by that
          // many scale steps.
          if (i == 0 || strong) {
            n = NearestChordTone(pl.key, ch, prevNote + ph.contour[b][i]);
          } else {
            n = ScaleStep(pl.key, prevNote, ph.contour[b][i]);
          }
          // Keep the line in range, pulling towards the home octave.
          if (n > pl.leadOctave + 10) n = ScaleStep(pl.key, n, -7);
          if (n < pl.leadOctave - 8) n = ScaleStep(pl.key, n, 7);
          // On a repeat, the last note of every fourth bar of a section is lifted two scale steps.
          if (repeat && b % 4 == 3 && i + 1 == rh.size()) n = ScaleStep(pl.key, n, 2);
          if (lastBar && i + 1 == rh.size()) n = NearestChordTone(pl.key, ch, n);
          // Snaps to the key first, then steps away so that no pitch sounds three times in a row.
          n = NearestScaleTone(pl.key, n);
          if (n == prevNote && n == prevPrev) n = ScaleStep(pl.key, n, n > pl.leadOctave ? -1 : 1);
          // tones[1] - 1 is the unraised third, which NearestScaleTone keeps. A note on that pitch
          // class is lifted a semitone to match the major chord.
          if (ch.raisedThird && (n % 12) == ((tones[1] - 1) % 12 + 12) % 12) n += 1;
          // Strong notes get velocity 104..113 and others 88..97; every note consumes one Rng
          // value.
          int vel = (strong ? 104 : 88) + rng.Int(10);
          lead.Note(chLead, t0 + start * sixteenth, len * sixteenth - 20, n, vel);
          if (pl.lead2 >= 0 && repeat) {
            // A counter line a third or sixth below, only on the returns of a theme.
            int c2 = ScaleStep(pl.key, n, strong ? -5 : -2);
            lead2.Note(chLead2, t0 + start * sixteenth, len * sixteenth - 20, c2, vel - 18);
          }
          prevPrev = prevNote;
          prevNote = n;
        }
      }
      // Drums.
      auto hit = [&](int sixt, int key, int vel) {
        drums.Note(kDrums, t0 + sixt * sixteenth, sixteenth, key, vel);
      };
      // A fill plays only on a section's last bar, and only when the section length is a multiple
      // of four.
      const bool fill = phraseEnd && (b + 1) % 4 == 0;
      // General MIDI drum keys in use: 36 kick, 37 side stick, 38 snare, 42 closed and 46 open
      // hi-hat, 49 crash, 51 ride; 41 to 50 are toms.
      if (b == 0) hit(0, 49, 108);  // crash at each section start
      switch (pl.drums) {
        case Drums::Gentle:
          for (int q = 0; q < 4; ++q) hit(q * 4, 51, q == 0 ? 70 : 54);
          hit(0, 36, 76);
          hit(10, 36, 56);
          hit(8, 37, 62);
          if (fill) hit(14, 45, 66), hit(15, 43, 62);
          break;
        case Drums::Drive:
          for (int e = 0; e < 8; ++e) hit(e * 2, 42, e % 2 ? 64 : 84);
          hit(0, 36, 112), hit(8, 36, 104), hit(10, 36, 84);
          hit(4, 38, 110), hit(12, 38, 110);
          if (fill) for (int k = 12; k < 16; ++k) hit(k, k < 14 ? 48 : 45, 96);
          break;
        case Drums::Heavy:
          for (int e = 0; e < 8; ++e) hit(e * 2, e == 7 ? 46 : 42, e % 2 ? 70 : 90);
          hit(0, 36, 118), hit(3, 36, 96), hit(8, 36, 110), hit(11, 36, 96), hit(14, 36, 90);
          hit(4, 38, 116), hit(12, 38, 116);
          if (fill) for (int k = 8; k < 16; ++k) hit(k, k < 11 ? 50 : (k < 14 ? 47 : 43), 100);
          break;
        case Drums::Frantic:
          for (int k = 0; k < 16; ++k) hit(k, 42, k % 4 == 0 ? 92 : (k % 2 ? 58 : 74));
          for (int k : {0, 2, 6, 8, 10, 14}) hit(k, 36, 112);
          hit(4, 38, 118), hit(12, 38, 118);
          if (b % 2 == 1) hit(15, 38, 80);
          if (fill) for (int k = 8; k < 16; ++k) hit(k, std::vector<int>{50, 50, 48, 48, 47, 47, 45, 43}[size_t(k - 8)], 104);
          break;
        case Drums::Funk:
          for (int k = 0; k < 16; ++k) hit(k, 42, k % 4 == 2 ? 86 : 60);
          hit(0, 36, 112), hit(7, 36, 90), hit(10, 36, 100);
          hit(4, 38, 110), hit(12, 38, 110), hit(15, 38, 60);
          if (fill) hit(14, 46, 90);
          break;
        case Drums::March:
          for (int q = 0; q < 4; ++q) hit(q * 4, 36, 104);
          hit(4, 38, 104), hit(12, 38, 104), hit(6, 38, 64), hit(14, 38, 64), hit(15, 38, 70);
          for (int e = 0; e < 8; ++e) hit(e * 2, 42, 70);
          if (fill) for (int k = 12; k < 16; ++k) hit(k, 47, 96);
          break;
      }
    }
  }
  // Every track ends exactly here, on a bar line, so a loop from tick 0 keeps the beat.
  const int end = totalBars * kBar;
  // Conductor and lead are always written; other parts only when their program is set. Drums
  // always come last.
  std::vector<const Track*> tracks{&conductor, &lead};
  if (pl.lead2 >= 0) tracks.push_back(&lead2);
  if (pl.pad >= 0) tracks.push_back(&pad);
  if (pl.bass >= 0) tracks.push_back(&bass);
  if (pl.arp >= 0) tracks.push_back(&arp);
  tracks.push_back(&drums);
  // MThd header: length 6, format 1, the track count as one byte, then the ticks per quarter,
  // big-endian.
  out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, uint8_t(tracks.size()), uint8_t(kPpq >> 8),
         uint8_t(kPpq & 0xFF)};
  for (const Track* t : tracks) {
    auto b = t->Encode(end);
    out.insert(out.end(), b.begin(), b.end());
  }
}

// Shorthand for a chord in the plan tables.
Chord C(int d, bool raised = false) { return {d, raised}; }

// Repeat each chord `n` bars.
std::vector<Chord> Hold(std::initializer_list<Chord> cs, int n) {
  std::vector<Chord> v;
  for (Chord c : cs)
    for (int i = 0; i < n; ++i) v.push_back(c);
  return v;
}

// Eight pieces, each with the same seed every run. Key roots are MIDI notes in the bass octave,
// for example 40 for E.
std::vector<Plan> Plans() {
  // GM programs (0-based).
  enum { Piano = 0, EPiano = 4, Vibes = 11, Organ = 16, OverGtr = 29, DistGtr = 30,
         FingerBass = 33, PickBass = 34, SynBass1 = 38, SynBass2 = 39, Strings = 48, SlowStr = 49,
         SynStr = 50, Choir = 52, Trumpet = 56, Brass = 61, SynBrass = 62, Horn = 60, Oboe = 68,
         Clarinet = 71, Flute = 73, SquareLead = 80, SawLead = 81, Charang = 84, BassLead = 87,
         NewAge = 88, WarmPad = 89, Polysynth = 90, HaloPad = 94, Sweep = 95 };
  std::vector<Plan> p;
  // Stage 1: steady drive, E minor.
  p.push_back({"TVX1.MID", "Torvanex Stage 1", 132, {40, true}, 101,
               SawLead, SquareLead, WarmPad, SynBass1, Polysynth, Drums::Drive,
               {Hold({C(0), C(5), C(2), C(6)}, 1),
                {C(0), C(5), C(2), C(6), C(0), C(5), C(3), C(4, true)},
                {C(3), C(4), C(5), C(6), C(3), C(4), C(5), C(4, true)},
                {C(5), C(6), C(0), C(0), C(5), C(6), C(4, true), C(4, true)}},
               {0, 1, 1, 2, 1, 3, 2, 1}, 71, 2});
  // Stage 2: heavier, D minor, guitars.
  p.push_back({"TVX2.MID", "Torvanex Stage 2", 144, {38, true}, 202,
               Charang, SawLead, SynStr, PickBass, DistGtr, Drums::Heavy,
               {Hold({C(0), C(0), C(5), C(6)}, 1),
                {C(0), C(6), C(5), C(4, true), C(0), C(6), C(5), C(4, true)},
                {C(3), C(3), C(0), C(0), C(5), C(6), C(4, true), C(4, true)},
                {C(5), C(3), C(0), C(4, true), C(5), C(3), C(1), C(4, true)}},
               {0, 1, 1, 2, 3, 1, 2, 3, 1}, 69, 2});
  // Stage 3: frantic, C sharp minor, brass and sixteenth arpeggios.
  p.push_back({"TVX3.MID", "Torvanex Stage 3", 158, {37, true}, 303,
               SynBrass, SawLead, Choir, SynBass2, SquareLead, Drums::Frantic,
               {Hold({C(0), C(5)}, 2),
                {C(0), C(5), C(6), C(4, true), C(0), C(5), C(1), C(4, true)},
                {C(5), C(5), C(6), C(6), C(0), C(0), C(4, true), C(4, true)},
                {C(3), C(1), C(4, true), C(0), C(3), C(1), C(4, true), C(4, true)}},
               {0, 1, 1, 2, 3, 1, 3, 2, 1, 2}, 73, 3});
  // Ending: warm, F major, piano, strings and flute.
  p.push_back({"TVXEND.MID", "Torvanex Ending", 92, {41, false}, 404,
               Flute, Clarinet, Strings, FingerBass, Piano, Drums::Gentle,
               {Hold({C(0), C(3)}, 2),
                {C(0), C(4), C(5), C(3), C(0), C(4), C(3), C(4)},
                {C(3), C(4), C(2), C(5), C(1), C(4), C(0), C(0)},
                {C(5), C(2), C(3), C(0), C(1), C(3), C(4), C(4)}},
               {0, 1, 2, 1, 3, 1}, 72, 0});
  // Stages 4 to 7.
  p.push_back({"KPW4.MID", "Torvanex Stage 4", 120, {45, true}, 505,
               SquareLead, Vibes, Polysynth, SynBass1, EPiano, Drums::Funk,
               {Hold({C(0), C(3)}, 2),
                {C(0), C(3), C(0), C(3), C(5), C(4, true), C(0), C(4, true)},
                {C(5), C(6), C(2), C(5), C(3), C(6), C(4, true), C(4, true)}},
               {0, 1, 1, 2, 1, 2, 1}, 72, 1});
  // Stage 5: G minor (root 43), with march drums and brass lead.
  p.push_back({"KPW5.MID", "Torvanex Stage 5", 138, {43, true}, 606,
               Brass, SawLead, SlowStr, SynBass1, Polysynth, Drums::March,
               {Hold({C(0), C(6)}, 2),
                {C(0), C(6), C(5), C(6), C(0), C(6), C(5), C(4, true)},
                {C(2), C(6), C(3), C(0), C(5), C(1), C(4, true), C(4, true)}},
               {0, 1, 2, 1, 2, 1, 2, 1}, 70, 1});
  // Stage 6: B minor (root 47), with heavy drums and overdriven guitar.
  p.push_back({"KPW6.MID", "Torvanex Stage 6", 150, {47, true}, 707,
               OverGtr, SquareLead, HaloPad, PickBass, SawLead, Drums::Heavy,
               {Hold({C(0), C(2)}, 2),
                {C(0), C(2), C(5), C(4, true), C(0), C(2), C(6), C(4, true)},
                {C(5), C(3), C(6), C(0), C(5), C(3), C(4, true), C(4, true)},
                {C(3), C(4, true), C(0), C(0), C(3), C(4, true), C(5), C(4, true)}},
               {0, 1, 2, 3, 1, 2, 3, 1, 2}, 68, 2});
  // Stage 7: F sharp minor (root 42), with driving drums and synth brass.
  p.push_back({"KPW7.MID", "Torvanex Stage 7", 128, {42, true}, 808,
               SynBrass, Oboe, Sweep, SynBass2, Organ, Drums::Drive,
               {Hold({C(0), C(1)}, 2),
                {C(0), C(1), C(0), C(6), C(5), C(1), C(4, true), C(4, true)},
                {C(3), C(3), C(0), C(0), C(1), C(1), C(4, true), C(4, true)}},
               {0, 1, 2, 1, 2, 1, 2}, 70, 2});
  return p;
}

}  // namespace

// Songs come out in plan order. Each is composed from its own seed, so one song never affects
// another.
std::vector<Song> AllSongs() {
  std::vector<Song> out;
  for (const Plan& p : Plans()) {
    Song s;
    s.file = p.file;
    Compose(p, s.bytes);
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace assetgen
