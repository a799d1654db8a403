#pragma once
// The engine library: instruction words, random numbers, the copy table and
// (later) the interpreter, scorer, mixer and simulator. Plain C++, no Qt.

namespace quovix::engine {

// The engine's own version text, shown in reports.
const char* engineVersion();

}  // namespace quovix::engine
