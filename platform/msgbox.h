#pragma once
#include <string>

// Modal message boxes: a UTF-8 caption and text, answered by the user. Every box is also
// written to stderr. On the SDL backend the box is a window of our own, drawn with our fonts
// so that Japanese text shows legibly, which takes the keyboard focus until answered; on the
// headless backend it is recorded and answered at once (platform/headless/msgbox_headless.h).
namespace platform {

enum class BoxKind { Warning, Question, Error };
enum class BoxAnswer { Ok, Yes, No };

// Shows the box and waits for the answer. A question box has Yes and No; the others have OK.
// `detail`, when not empty, is added to the stderr line only (for example the file that could
// not be read); the box shows the caption and text alone.
BoxAnswer ShowMessageBox(BoxKind kind, const std::string& caption, const std::string& text,
                         const std::string& detail = {});

// Whether boxes are also written to stderr; on unless turned off. Only the fuzz targets turn
// it off: they meet thousands of boxes a second, and the backend still shows or records each.
void SetBoxEcho(bool on);

// The backend's side of the service.
class MessageBoxes {
public:
  virtual ~MessageBoxes() = default;
  virtual BoxAnswer Show(BoxKind kind, const std::string& caption, const std::string& text) = 0;
};

}  // namespace platform
