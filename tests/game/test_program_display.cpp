// The real programs where the display is missing or goes away: without a display they stop at
// once with a word on stderr and take no lock (so that a later start is not turned away by an
// unseen copy); and a display that dies under a running game ends it without a crash, while its
// sound device still plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/programs.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using programs::Child;
using programs::EnvChanges;
using programs::Ending;
using programs::ReadFile;
using programs::TempFolder;

struct Program {
  const char* name;
  const char* path;
};
const Program kPrograms[] = {{"game600", TVX_GAME600_PROGRAM}, {"game480", TVX_GAME480_PROGRAM}};

// The environment of a run: its own lock folders, sound on SDL's dummy driver (which still
// pulls from the mixer on its own thread), no video driver named and no Wayland display to
// fall back on (only the X display the test gives, if any).
EnvChanges RunEnvironment(const fs::path& folder) {
  return {{"XDG_RUNTIME_DIR", (folder / "run").string()},
          {"HOME", (folder / "home").string()},
          {"SDL_AUDIODRIVER", "dummy"},
          {"SDL_VIDEODRIVER", std::nullopt},
          {"WAYLAND_DISPLAY", std::nullopt}};
}

// Every file that looks like our lock, in the folders a run may take it in.
std::vector<fs::path> LockFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const fs::path& dir : {folder / "run", folder / "home" / ".cache"}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.path().extension() == ".lock") found.push_back(entry.path());
  }
  return found;
}

// A sanitizer's report, or the word of a crash, in a program's stderr.
bool ReportsAFault(const std::string& err) {
  for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:",
                           "UndefinedBehaviorSanitizer", "Segmentation fault"})
    if (err.find(mark) != std::string::npos) return true;
  return false;
}

// Without a display the program says so and ends with a failure status before it takes the
// lock; a second start meanwhile gets the same answer, not a silent exit in favour of an
// unseen first copy. A display is missing when DISPLAY is unset, names no server, or names a
// server that turns us away (one that asks for a cookie we do not have).
TEST(ProgramDisplay, WithoutADisplayTheProgramSaysSoAndTakesNoLock) {
  TempFolder work("tvx-nodisplay");
  ASSERT_FALSE(work.path().empty());

  // The refusing server: Xvfb with a cookie in its authority file that no client is given.
  const fs::path cookie = work.path() / "server.auth";
  {
    std::string entry;
    auto counted = [&](const std::string& s) {
      entry += char(s.size() >> 8);
      entry += char(s.size() & 0xFF);
      entry += s;
    };
    entry += "\xFF\xFF";  // any address
    counted("");
    counted("");
    counted("MIT-MAGIC-COOKIE-1");
    counted(std::string("0123456789abcdef", 16));
    std::FILE* f = std::fopen(cookie.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(entry.data(), 1, entry.size(), f);
    std::fclose(f);
  }
  Xvfb refusing("640x480x24", {"-auth", cookie.string()});

  struct Case {
    const char* name;
    std::optional<std::string> display;
  };
  std::vector<Case> cases = {{"DISPLAY unset", std::nullopt},
                             {"DISPLAY names no server", ":4093"}};
  if (refusing.Started())
    cases.push_back({"the server refuses us", refusing.DisplayName()});
  else
    std::printf("Xvfb did not start: the case of a server that refuses us is not run\n");

  int run = 0;
  for (const Program& program : kPrograms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program.name) + ", " + c.name);
      const fs::path folder = work.path() / ("run" + std::to_string(run++));
      fs::create_directories(folder / "run");
      fs::create_directories(folder / "home");
      fs::permissions(folder / "run", fs::perms::owner_all);
      EnvChanges env = RunEnvironment(folder);
      env["DISPLAY"] = c.display;
      env["XAUTHORITY"] = (folder / "no-cookies").string();
      // Were the program to run unseen after all, this ends it in a few seconds.
      env["TVX_INPUT_SCRIPT"] = "180:key:27";

      Child first(program.path, env, folder / "first.err");
      ASSERT_TRUE(first.Started());
      first.Wait(1000ms);
      Child second(program.path, env, folder / "second.err");
      ASSERT_TRUE(second.Started());
      const bool secondEnded = second.Wait(60s);
      const bool firstEnded = first.Wait(60s);
      ASSERT_TRUE(firstEnded && secondEnded) << "a copy was still running after a minute";

      int copy = 0;
      for (const Child* child : {&first, &second}) {
        SCOPED_TRACE(copy == 0 ? "first copy" : "second copy");
        const std::string err = ReadFile(folder / (copy++ == 0 ? "first.err" : "second.err"));
        EXPECT_TRUE(WIFEXITED(child->Status()) && WEXITSTATUS(child->Status()) != 0)
            << Ending(child->Status()) << "\n" << err;
        EXPECT_NE(err.find("no display could be opened"), std::string::npos) << err;
        EXPECT_FALSE(ReportsAFault(err)) << err;
      }
      EXPECT_TRUE(LockFiles(folder).empty()) << LockFiles(folder).front();
    }
  }
}

// A game whose X server dies under it ends (Xlib ends the process from inside the library)
// without a crash and, under the sanitizers, without a report: the sound device's thread is
// stopped before anything it reads is destroyed. Each round starts a private server, starts
// the game with sound on SDL's dummy driver, and kills the server half a second after the
// game's picture reached its screen: the title, where the device's thread mixes every block.
TEST(ProgramDisplay, LosingTheDisplayEndsTheGameWithoutACrash) {
  constexpr int kRounds = 3;
  TempFolder work("tvx-lostdisplay");
  ASSERT_FALSE(work.path().empty());
  for (int round = 0; round < kRounds; ++round) {
    const Program& program = kPrograms[round % 2];
    SCOPED_TRACE(std::string(program.name) + ", round " + std::to_string(round));
    const fs::path folder = work.path() / ("round" + std::to_string(round));
    fs::create_directories(folder / "run");
    fs::create_directories(folder / "home");
    fs::create_directories(folder / "fb");
    fs::permissions(folder / "run", fs::perms::owner_all);

    Xvfb server("1024x768x24", {"-fbdir", (folder / "fb").string()});
    if (!server.Started()) GTEST_SKIP() << "Xvfb did not start: the display cannot be taken away";
    EnvChanges env = RunEnvironment(folder);
    env["DISPLAY"] = server.DisplayName();
    // The title, then course one, should the machine be slow: stage 1 with its music and
    // the ship's shots.
    env["TVX_INPUT_SCRIPT"] = "60:key:13,120:key:112,150:down:16";
    Child game(program.path, env, folder / "game.err");
    ASSERT_TRUE(game.Started());

    // Until the game's picture is on the screen (a few per cent of it lit).
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (programs::LitShare(folder / "fb") < 0.02 && !game.Wait(50ms) &&
           std::chrono::steady_clock::now() < until) {
    }
    ASSERT_TRUE(game.Running()) << "the game ended before its display was taken away: "
                                << Ending(game.Status()) << "\n"
                                << ReadFile(folder / "game.err");
    ASSERT_GE(programs::LitShare(folder / "fb"), 0.02)
        << "the game's picture never reached the screen";
    game.Wait(500ms);
    server.Kill();

    const bool ended = game.Wait(60s);
    const std::string err = ReadFile(folder / "game.err");
    ASSERT_TRUE(ended) << "the game still ran a minute after its display went away\n" << err;
    EXPECT_TRUE(WIFEXITED(game.Status())) << Ending(game.Status()) << "\n" << err;
    EXPECT_FALSE(ReportsAFault(err)) << err;
  }
}

}  // namespace
