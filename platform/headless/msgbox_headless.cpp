// The headless message boxes: recorded, never shown, answered at once.
#include "platform/headless/msgbox_headless.h"

#include <memory>

#include "platform/backend.h"

namespace platform {
namespace {

// Every box shown, in order; RecordedBoxes hands out a writable reference, so tests can inspect or
// clear it.
std::vector<RecordedBox> gRecorded;
BoxAnswer gQuestionAnswer = BoxAnswer::Yes;

class HeadlessMessageBoxes final : public MessageBoxes {
public:
  BoxAnswer Show(BoxKind kind, const std::string& caption, const std::string& text) override {
    gRecorded.push_back({kind, caption, text});
    // Only a Question gets the preset answer; every other kind is answered Ok, and nothing waits
    // for a user.
    return kind == BoxKind::Question ? gQuestionAnswer : BoxAnswer::Ok;
  }
};

}  // namespace

std::vector<RecordedBox>& RecordedBoxes() { return gRecorded; }
void SetHeadlessQuestionAnswer(BoxAnswer answer) { gQuestionAnswer = answer; }

std::unique_ptr<MessageBoxes> MakeHeadlessMessageBoxes() {
  return std::make_unique<HeadlessMessageBoxes>();
}

}  // namespace platform
