#pragma once
#include <string>
#include <vector>

#include "platform/msgbox.h"

// The headless message boxes: recorded and answered at once, with OK, or with the preset
// answer for a question (Yes unless a test says otherwise).
namespace platform {

struct RecordedBox {
  BoxKind kind;
  std::string caption;
  std::string text;
};
std::vector<RecordedBox>& RecordedBoxes();
void SetHeadlessQuestionAnswer(BoxAnswer answer);

}  // namespace platform
