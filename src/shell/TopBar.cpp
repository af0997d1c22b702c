/*
 * Holds one non-owning pointer to the installed top bar; installing nullptr clears it.
 */
#include "shell/TopBar.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
TopBar* current = nullptr;
engine::StaticReset reset_("TopBar", [] { current = nullptr; });
} // namespace

TopBar* TopBar::Current() { return current; }
void TopBar::Install(TopBar* bar) { current = bar; }

} // namespace game
