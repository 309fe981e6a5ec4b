// The end of a forked child that runs game code: at once, as _exit ends it
// (no exit handlers, no destructors, no second flush of buffers it shares
// with the parent), after writing the execution counts of a build that
// keeps them (a coverage build; in any other build that step is nothing),
// which _exit alone would lose. The child's standard error is closed to
// the test first: whatever it wrote is written by then.
#pragma once

[[noreturn]] void child_exit(int code);
