// The message box service's own part: every box on stderr (unless the echo is turned off),
// then the backend's box.
#include "platform/msgbox.h"

#include <cstdio>

#include "platform/backend.h"

namespace platform {
namespace {

bool gEcho = true;

const char* KindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Warning: return "warning";
    case BoxKind::Question: return "question";
    case BoxKind::Error: return "error";
  }
  return "box";
}

}  // namespace

BoxAnswer ShowMessageBox(BoxKind kind, const std::string& caption, const std::string& text,
                         const std::string& detail) {
  if (gEcho && detail.empty())
    std::fprintf(stderr, "[%s] %s: %s\n", KindName(kind), caption.c_str(), text.c_str());
  else if (gEcho)
    std::fprintf(stderr, "[%s] %s: %s (%s)\n", KindName(kind), caption.c_str(), text.c_str(),
                 detail.c_str());
  return Installed().boxes->Show(kind, caption, text);
}

void SetBoxEcho(bool on) { gEcho = on; }

}  // namespace platform
