#pragma once
// A program started to live no longer than the process that started it: the parent names
// itself in the child's environment, and the child asks the system to end it when that
// parent goes, however the parent ends (a crash or a kill included).
#include <string>
#include <sys/types.h>

namespace zr8 {

// The environment entry ("NAME=pid") that marks a child as ending with `parent`.
std::string parentLifetimeEntry(pid_t parent);

// In the child: when its environment carries the mark, the system is asked to send SIGTERM
// when the parent ends, and the mark is removed so that the child's own children do not
// inherit it. False when the marked parent has ended already (the child then ends at once);
// true otherwise, and always without the mark. The system ties the request to the parent
// thread that started the child, so the parent starts such children from its main thread.
bool followParentLifetime();

} // namespace zr8
