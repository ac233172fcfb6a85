// The music player on FluidSynth: the MIDI file rendered into the mixer as its music source,
// its end posted as an event when the last event of the song has played.
#include "platform/sdl/music_sdl.h"

#include <fluidsynth.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/audio.h"
#include "platform/backend.h"

namespace platform {

std::vector<std::filesystem::path> SoundFontCandidates() {
  std::vector<std::filesystem::path> list;
  if (const char* env = std::getenv("TVX_SOUNDFONT"); env && *env) list.emplace_back(env);
  const std::filesystem::path dir = "/usr/share/sounds/sf2";
  for (const char* name : {"default-GM.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2"})
    list.push_back(dir / name);
  return list;
}

static std::vector<std::filesystem::path> Existing(const std::vector<std::filesystem::path>& list) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const auto& p : list)
    if (std::filesystem::is_regular_file(p, ec)) found.push_back(p);
  return found;
}

std::filesystem::path FindSoundFont() {
  const auto found = Existing(SoundFontCandidates());
  return found.empty() ? std::filesystem::path() : found.front();
}

namespace {

// FluidSynth's own messages would flood stderr (and say nothing a player needs); we print
// one line of our own where it matters.
void QuietFluidLog(int, const char*, void*) {}

void SilenceFluidLogs() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, QuietFluidLog, nullptr);
  });
}

// At this gain the loudest of the game's songs peaks just under full scale in FluidSynth's
// own output (no clipping); the mixer sets the music against the effects (kMusicGain).
constexpr double kSynthGain = 0.75;

// Below this the synthesiser's output is taken as silence: -120 dB, a thirtieth of the
// 16-bit output's smallest step (the reverb's lines settle at about -160 dB, never at 0).
constexpr float kSilence = 1e-6f;

float Peak(const float* samples, int count) {
  float peak = 0.0f;
  for (int i = 0; i < count; i++) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

// A synthesiser with the first of `fonts` that loads, set up as `options` say; null (and no
// settings) when none loads. It takes as long as reading the whole sound font takes, from a
// fifth of a second for the usual small font to seconds for a large one on a busy machine:
// the player runs it on a thread of its own.
fluid_synth_t* MakeSynth(const std::vector<std::filesystem::path>& fonts,
                         const SynthOptions& options, fluid_settings_t*& settings) {
  settings = nullptr;
  // The set-up (SynthOptions' defaults and the reverb and chorus below) is the cheapest
  // that bench_music finds indistinguishable from itself: linear interpolation, reverb or
  // chorus off, 64 voices at most (two of the songs go past it) or a synthesiser at half
  // the rate each leave a difference louder than -40 dB under the music.
  fluid_settings_t* s = new_fluid_settings();
  if (!s) return nullptr;
  fluid_settings_setnum(s, "synth.sample-rate", kMixRate);
  fluid_settings_setnum(s, "synth.gain", kSynthGain);
  fluid_settings_setint(s, "synth.polyphony", options.polyphony);
  fluid_settings_setint(s, "synth.reverb.active", options.reverb ? 1 : 0);
  fluid_settings_setnum(s, "synth.reverb.room-size", 0.45);
  fluid_settings_setnum(s, "synth.reverb.damp", 0.3);
  fluid_settings_setnum(s, "synth.reverb.width", 0.6);
  fluid_settings_setnum(s, "synth.reverb.level", 0.35);
  fluid_settings_setint(s, "synth.chorus.active", options.chorus ? 1 : 0);
  fluid_settings_setint(s, "synth.chorus.nr", 3);
  fluid_settings_setnum(s, "synth.chorus.level", 1.2);
  fluid_settings_setnum(s, "synth.chorus.speed", 0.3);
  fluid_settings_setnum(s, "synth.chorus.depth", 4.0);
  fluid_settings_setint(s, "synth.cpu-cores", 1);
  fluid_settings_setstr(s, "player.timing-source", "sample");
  // The synthesiser is reset when a new file opens, not when a song starts over: the last
  // notes of a looping song ring on into its new beginning.
  fluid_settings_setint(s, "player.reset-synth", 0);
  fluid_synth_t* sy = new_fluid_synth(s);
  if (!sy) {
    delete_fluid_settings(s);
    std::fprintf(stderr, "music: the synthesiser could not be started; the music stays silent\n");
    return nullptr;
  }
  // The first font that loads: one that exists but cannot be read (a corrupt file named
  // by TVX_SOUNDFONT, say) gives way to the next.
  for (const std::filesystem::path& font : fonts) {
    if (fluid_synth_sfload(sy, font.string().c_str(), 1) != FLUID_FAILED) {
      settings = s;
      return sy;
    }
    std::fprintf(stderr, "music: the sound font %s could not be loaded\n", font.string().c_str());
  }
  delete_fluid_synth(sy);
  delete_fluid_settings(s);
  std::fprintf(stderr, "music: no sound font could be loaded; the music stays silent\n");
  return nullptr;
}

}  // namespace

// The song is over once its last event has been played: the sequencer's end, as the game
// expects it (FluidSynth itself would wait for the last notes to die away, seconds later,
// and a looping song would stall that long before it starts again). FluidSynth counts the
// song's length by walking all its events, so it is asked once the song is loaded and kept
// in `total`.
static bool SongOver(fluid_player_t* player, int& total) {
  if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return true;
  if (total <= 0) total = fluid_player_get_total_ticks(player);
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

// The sound font is loaded on a thread of its own (the loader), so that neither the game's
// frames nor the audio thread wait for it. Until it is ready a song can be opened, played,
// stopped and closed as usual: the player keeps what was asked, and the loader, once the
// synthesiser is ready, starts the song that is playing by then from its beginning.
// Waiting: the loader has started and waits for its time to load (or to be called off).
enum class FontState { NotStarted, Waiting, Loading, Ready, Failed };

struct FluidMusicPlayer::Impl {
  // Guards everything below against the audio thread's Render and the loader. The
  // synthesiser is made by the loader without it and published under it, whole.
  std::mutex mutex;
  std::condition_variable loadEnded;
  std::condition_variable wake;  // the waiting loader: load now, or give up
  bool loadNow = false;
  bool quitting = false;
  std::vector<std::filesystem::path> candidates = SoundFontCandidates();
  SynthOptions options;
  std::function<void()> beforeLoad;
  FontState font = FontState::NotStarted;
  std::thread loader;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int synthRate = kMixRate;
  std::vector<char> song;       // the open file's bytes
  bool open = false;
  fluid_player_t* player = nullptr;
  bool playing = false;
  bool notifyPending = false;
  bool ended = false;  // the song reached its end (and has not been started again)
  int endEvents = 0;
  bool attached = false;
  int totalTicks = 0;  // the length of the player's song, once known
  bool resting = false;  // the synthesiser is not run until a song plays

  ~Impl() {
    {
      // A loader still waiting gives up; one that loads is waited for (FluidSynth's load
      // cannot be cut short).
      std::lock_guard lock(mutex);
      quitting = true;
      wake.notify_all();
    }
    if (loader.joinable()) loader.join();
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }

  // On the game's thread, once: looks for the sound fonts (a missing one is told at once)
  // and starts the loader on those that exist, to load them after `delay` or as soon as
  // LoadNow asks.
  void StartLoading(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex);
    if (font != FontState::NotStarted) return;
    SilenceFluidLogs();
    std::vector<std::filesystem::path> fonts = Existing(candidates);
    if (fonts.empty()) {
      std::fprintf(stderr, "music: no sound font found (looked in /usr/share/sounds/sf2/); "
                           "the music stays silent\n");
      font = FontState::Failed;
      return;
    }
    font = FontState::Waiting;
    // Without a thread for the loader (the system would not start one) the music stays
    // silent: loading here instead would stop the game's frames for as long as it takes.
    try {
      loader = std::thread(&Impl::Load, this, delay, std::move(fonts), options, beforeLoad);
    } catch (const std::system_error&) {
      std::fprintf(stderr, "music: the sound font's loader could not be started; "
                           "the music stays silent\n");
      font = FontState::Failed;
    }
  }

  // The loader: waits for `delay` (or until LoadNow asks, or the player goes), then loads
  // the first of `fonts` that loads and starts the song asked for meanwhile.
  void Load(std::chrono::milliseconds delay, std::vector<std::filesystem::path> fonts,
            SynthOptions setUp, std::function<void()> hook) {
    {
      std::unique_lock wait(mutex);
      wake.wait_for(wait, delay, [&] { return loadNow || quitting; });
      if (quitting) {
        font = FontState::Failed;
        loadEnded.notify_all();
        return;
      }
      font = FontState::Loading;
    }
    // The load takes a core for a fifth of a second or more; on a busy machine it held up
    // the title's frames (by 50 to 100 ms), so the loader runs at a lower priority (on Linux
    // the niceness is the thread's own). Not the lowest: at 19 a busy machine left the font
    // unloaded, and the first song silent, for seconds. A game started at a lower priority
    // still keeps its own for the loader.
    constexpr int kLoaderNice = 10;
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0 && nice < kLoaderNice) setpriority(PRIO_PROCESS, self, kLoaderNice);
    if (hook) hook();
    fluid_settings_t* s = nullptr;
    fluid_synth_t* sy = MakeSynth(fonts, setUp, s);
    std::lock_guard ready(mutex);
    settings = s;
    synth = sy;
    font = sy ? FontState::Ready : FontState::Failed;
    if (open) {
      // The song asked for while the font loaded, from its beginning; without a
      // synthesiser it is closed, as it would not have opened.
      if (!sy || !PrepareSong()) {
        DropSong();
      } else if (playing && !StartSong()) {
        playing = notifyPending = false;
      }
    }
    loadEnded.notify_all();
  }

  // The font is needed now (a song or a question waits for it): the loader, started if need
  // be, stops waiting.
  void LoadNow() {
    StartLoading(std::chrono::milliseconds(0));
    std::lock_guard lock(mutex);
    loadNow = true;
    wake.notify_all();
  }

  // With the mutex held. Cut: silence at once; else the notes sounding are released.
  void DropPlayer(bool cut) {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
      player = nullptr;
    }
    if (synth) {
      if (cut)
        fluid_synth_all_sounds_off(synth, -1);
      else
        fluid_synth_all_notes_off(synth, -1);
    }
  }

  // With the mutex held: a fresh player at the start of the song.
  bool NewPlayer(bool cut) {
    totalTicks = 0;
    DropPlayer(cut);
    if (!synth || song.empty()) return false;
    player = new_fluid_player(synth);
    if (!player) return false;
    if (fluid_player_add_mem(player, song.data(), song.size()) != FLUID_OK) {
      delete_fluid_player(player);
      player = nullptr;
      return false;
    }
    return true;
  }

  // With the mutex held and a synthesiser ready: the synthesiser reset for the newly opened
  // song and a player at its start.
  bool PrepareSong() {
    fluid_synth_system_reset(synth);
    // A reset puts every channel back to FluidSynth's own interpolation.
    fluid_synth_set_interp_method(synth, -1, options.interpolation);
    return NewPlayer(true);
  }

  // With the mutex held and a synthesiser ready: plays on, or from the start when the song
  // has ended or has no player.
  bool StartSong() {
    if (!player || ended || fluid_player_get_status(player) == FLUID_PLAYER_DONE) {
      if (!NewPlayer(false)) return false;
    }
    return fluid_player_play(player) == FLUID_OK;
  }

  // With the mutex held.
  void DropSong() {
    DropPlayer(true);
    song.clear();
    open = false;
    playing = false;
    notifyPending = false;
  }
};

FluidMusicPlayer::FluidMusicPlayer() : impl_(std::make_unique<Impl>()) {}

FluidMusicPlayer::~FluidMusicPlayer() {
  Impl& m = *impl_;
  if (m.attached) SetMusicSource(nullptr);
  // The loader, if it still loads, is waited for when the Impl goes.
}

void FluidMusicPlayer::SetSoundFontCandidates(std::vector<std::filesystem::path> candidates) {
  std::lock_guard lock(impl_->mutex);
  impl_->candidates = std::move(candidates);
}

void FluidMusicPlayer::SetSynthOptions(const SynthOptions& options) {
  std::lock_guard lock(impl_->mutex);
  impl_->options = options;
}

void FluidMusicPlayer::SetBeforeFontLoad(std::function<void()> hook) {
  std::lock_guard lock(impl_->mutex);
  impl_->beforeLoad = std::move(hook);
}

void FluidMusicPlayer::StartLoading(std::chrono::milliseconds delay) {
  impl_->StartLoading(delay);
}

bool FluidMusicPlayer::HasSynth() {
  Impl& m = *impl_;
  m.LoadNow();
  std::unique_lock lock(m.mutex);
  m.loadEnded.wait(lock, [&] {
    return m.font != FontState::Waiting && m.font != FontState::Loading;
  });
  return m.synth != nullptr;
}

int FluidMusicPlayer::EndEvents() {
  std::lock_guard lock(impl_->mutex);
  return impl_->endEvents;
}

static uint32_t Big32(const unsigned char* b) {
  return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// A Standard MIDI File: the header chunk "MThd" of 6 bytes or more, then chunks that each fit
// in the file, as many "MTrk" among them as the header counts. FluidSynth reads the tracks
// only when the song starts; a song cut short or overwritten is refused here instead, where
// it can be told.
static bool IsWholeSong(const std::vector<char>& song) {
  const auto* b = reinterpret_cast<const unsigned char*>(song.data());
  const size_t size = song.size();
  if (size < 14 || std::memcmp(b, "MThd", 4) != 0) return false;
  const uint32_t headerSize = Big32(b + 4);
  if (headerSize < 6 || headerSize > size - 8) return false;
  const unsigned tracks = unsigned(b[10]) << 8 | b[11];
  unsigned found = 0;
  for (size_t at = 8 + size_t(headerSize); at < size;) {
    if (size - at < 8) return false;
    const uint32_t length = Big32(b + at + 4);
    if (length > size - at - 8) return false;
    if (std::memcmp(b + at, "MTrk", 4) == 0) ++found;
    at += 8 + size_t(length);
  }
  return tracks > 0 && found >= tracks;
}

static bool ReadSong(const std::filesystem::path& path, std::vector<char>& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size < 14 || size > (64u << 20)) return false;  // header chunk at least
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return out.size() == size && IsWholeSong(out);
}

bool FluidMusicPlayer::Open(const std::filesystem::path& file) {
  Close();
  std::vector<char> song;
  if (!ReadSong(file, song)) {
    std::fprintf(stderr, "music: %s is missing or not a whole MIDI song; the music stays silent\n",
                 file.string().c_str());
    return false;
  }
  Impl& m = *impl_;
  m.LoadNow();
  {
    std::lock_guard lock(m.mutex);
    if (m.font == FontState::Failed) return false;
    m.song = std::move(song);
    // While the font loads, the loader prepares the song once the synthesiser is ready.
    if (m.font == FontState::Ready && !m.PrepareSong()) {
      m.song.clear();
      return false;
    }
    m.open = true;
    m.playing = false;
    m.notifyPending = false;
  }
  if (attachToMixer_ && !m.attached) {
    SetMusicSource(this);
    m.attached = true;
  }
  if (attachToMixer_ && !AudioDeviceOpen()) {
    // The song is open and "plays", but nothing renders it: silent, and it never ends.
    static bool told = false;
    if (!told) {
      told = true;
      std::fprintf(stderr, "music: no audio device; the music stays silent\n");
    }
  }
  return true;
}

void FluidMusicPlayer::SeekToStart() {
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (!m.open) return;
  m.NewPlayer(!m.ended);
  m.ended = false;
  m.playing = false;
  m.notifyPending = false;
}

void FluidMusicPlayer::Play() {
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (!m.open) return;
  // While the font loads, the song is asked for; the loader starts it.
  if (m.synth && !m.StartSong()) return;
  m.ended = false;
  m.playing = true;
  m.notifyPending = true;
}

void FluidMusicPlayer::Stop() {
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (!m.open) return;
  if (m.player) fluid_player_stop(m.player);
  if (m.synth) fluid_synth_all_sounds_off(m.synth, -1);
  m.playing = false;
  m.notifyPending = false;
}

void FluidMusicPlayer::Close() {
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (!m.open) return;
  m.DropSong();
}

MusicMode FluidMusicPlayer::Mode() {
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (!m.open) return MusicMode::NotReady;
  return m.playing ? MusicMode::Playing : MusicMode::Stopped;
}

bool FluidMusicPlayer::Render(float* out, int frames, int sampleRate) {
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (!m.synth || frames <= 0) return false;
  // With no song playing and nothing left ringing, the synthesiser would only work out
  // silence (its reverb and chorus run on empty lines): it rests until a song plays.
  if (m.resting && !m.playing) return false;
  if (sampleRate > 0 && sampleRate != m.synthRate) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(m.synth, float(sampleRate));
#pragma GCC diagnostic pop
    m.synthRate = sampleRate;
  }
  fluid_synth_write_float(m.synth, frames, out, 0, 2, out, 1, 2);
  if (m.playing && m.player && SongOver(m.player, m.totalTicks)) {
    m.playing = false;
    m.ended = true;
    if (m.notifyPending) {
      m.notifyPending = false;
      m.endEvents++;
      PostMusicEnd();
    }
  }
  m.resting = m.options.restWhenSilent && !m.playing &&
              fluid_synth_get_active_voice_count(m.synth) == 0 && Peak(out, 2 * frames) < kSilence;
  return true;
}

std::unique_ptr<MusicPlayer> MakeSdlMusicPlayer() {
  auto player = std::make_unique<FluidMusicPlayer>();
  // The sound font loads while the title is shown, so that the first song finds it ready:
  // not during the start-up, which it would slow down on a busy machine (the title shows
  // about a quarter of a second after the start at rest), unless a song is asked for
  // before. A copy that quits at once (another copy runs) loads nothing.
  player->StartLoading(std::chrono::seconds(1));
  return player;
}

}  // namespace platform
