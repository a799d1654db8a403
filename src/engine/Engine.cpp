/*
 * Defines engineVersion, which answers one fixed text.
 */
#include "engine/Engine.h"

namespace quovix::engine {

// A string literal, so the pointer stays valid for the whole program.
const char* engineVersion() { return "QUOVIX engine 1.0"; }

}  // namespace quovix::engine
