// The end of a forked child that runs game code: at once, as _exit ends it
// (no exit handlers, no destructors, no second flush of buffers it shares
// with the parent), after writing the execution counts of a build that
// keeps them (a coverage build; in any other build that step is nothing),
// which _exit alone would lose.
#pragma once

[[noreturn]] void child_exit(int code);
