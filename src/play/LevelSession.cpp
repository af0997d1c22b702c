/*
 * Holds the one session object and puts a default-built one in its place when the level's statics
 * reset.
 */
#include "play/LevelSession.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
LevelSession current;
engine::StaticReset level_("LevelSession", engine::StaticScope::Level, [] { LevelSession::Begin(); });
} // namespace

LevelSession& LevelSession::Current() { return current; }

// Assigns over the same object, so references taken earlier from Current() stay valid and see the
// new flags.
void LevelSession::Begin() { current = LevelSession{}; }

} // namespace game
