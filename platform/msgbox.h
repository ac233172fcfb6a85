#pragma once
#include <string>
#include <vector>

namespace platform {

enum class BoxKind { Warning, Question, Error };
enum class BoxAnswer { Ok, Yes, No };

// Shows a modal box with a UTF-8 caption and text and waits for the answer. A question
// box has Yes and No; the others have OK. In headless runs the box is recorded and written
// to stderr, and answered at once with the preset answer (Ok, or Yes for a question).
BoxAnswer ShowMessageBox(BoxKind kind, const std::string& caption, const std::string& text);

struct RecordedBox {
  BoxKind kind;
  std::string caption;
  std::string text;
};
std::vector<RecordedBox>& RecordedBoxes();
void SetHeadlessQuestionAnswer(BoxAnswer answer);

// Plays the system's default alert sound (nothing in headless runs).
void Beep();

}  // namespace platform
