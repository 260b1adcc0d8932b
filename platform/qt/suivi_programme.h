#pragma once
// Following a started program from the Qt event loop: it is collected as soon as it ends (no
// defunct child stays behind) and the caller learns how it ended.
#include <functional>
#include <memory>
#include <optional>

#include "platform/process.h"

namespace zr8 {

// Polls `program` every `periodMs` on the event loop of this thread; when it has ended, collects
// it and calls `ended` with its exit status (nullopt when ended by a signal). The watch lives
// with the application object: a program still running when the application ends is left running.
void watchProgram(std::unique_ptr<ChildProgram> program, std::function<void(std::optional<int>)> ended,
                  int periodMs = 200);

} // namespace zr8
