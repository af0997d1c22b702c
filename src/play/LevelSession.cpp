#include "play/LevelSession.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
LevelSession current;
engine::StaticReset reset_("LevelSession", [] { LevelSession::Begin(); });
} // namespace

LevelSession& LevelSession::Current() { return current; }

void LevelSession::Begin() { current = LevelSession{}; }

} // namespace game
