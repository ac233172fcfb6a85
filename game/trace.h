#pragma once
// A hook that records the order of the per-frame calls of a stage. Tests set it; in play
// it stays null and every call site costs one test of a pointer.

inline void (*CallTrace)(const char* name) = nullptr;

inline void TraceCall(const char* name) {
  if (CallTrace) CallTrace(name);
}
