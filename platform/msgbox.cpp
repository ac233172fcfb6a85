#include "platform/msgbox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {

std::vector<RecordedBox> gRecorded;
BoxAnswer gHeadlessQuestionAnswer = BoxAnswer::Yes;

const char* KindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Warning: return "warning";
    case BoxKind::Question: return "question";
    case BoxKind::Error: return "error";
  }
  return "box";
}

}  // namespace

std::vector<RecordedBox>& RecordedBoxes() { return gRecorded; }
void SetHeadlessQuestionAnswer(BoxAnswer answer) { gHeadlessQuestionAnswer = answer; }

BoxAnswer ShowMessageBox(BoxKind kind, const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "[%s] %s: %s\n", KindName(kind), caption.c_str(), text.c_str());
  if (IsHeadless()) {
    gRecorded.push_back({kind, caption, text});
    return kind == BoxKind::Question ? gHeadlessQuestionAnswer : BoxAnswer::Ok;
  }

  SDL_MessageBoxButtonData okButton[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
  SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"}};
  SDL_MessageBoxData data{};
  data.flags = kind == BoxKind::Question ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_WARNING;
  data.window = nullptr;
  data.title = caption.c_str();
  data.message = text.c_str();
  if (kind == BoxKind::Question) {
    data.numbuttons = 2;
    data.buttons = yesNo;
  } else {
    data.numbuttons = 1;
    data.buttons = okButton;
  }
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    // No way to show a box (no display): the text is on stderr; go on with the default.
    return kind == BoxKind::Question ? BoxAnswer::No : BoxAnswer::Ok;
  }
  if (kind == BoxKind::Question) return pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
  return BoxAnswer::Ok;
}

void Beep() {
  if (IsHeadless()) return;
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

}  // namespace platform
