#pragma once
// Chooses the implementation of every platform service: the real one on SDL2, or the
// headless one that tests use (fake clock, scripted events, null audio device, recorded
// message boxes).

namespace platform {

enum class Backend { Sdl, Headless };

// Selects the backend and installs its services. Call once, before anything else of the
// platform is used. Calling it again switches the backend (tests do this).
void Init(Backend backend);
// Releases what the backend holds (window, audio device). Safe to call more than once.
void Shutdown();
Backend CurrentBackend();
bool IsHeadless();

}  // namespace platform
