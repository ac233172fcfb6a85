#pragma once
// Chooses the implementation of every platform service, once, at start-up: the real one on
// SDL2 (platform/sdl/), or the headless one that tests use (platform/headless/: scripted
// events, null audio device, recorded message boxes, scripted joysticks).

namespace platform {

enum class Backend { Sdl, Headless };

// Selects the backend and installs its services. Call once, before anything else of the
// platform is used (without it, the first use installs the headless services). Calling it
// again replaces every service with a fresh one of the backend asked for (tests do this).
void Init(Backend backend);
// Releases what the services hold (window, audio device, music). Safe to call more than once.
void Shutdown();
Backend CurrentBackend();

}  // namespace platform
