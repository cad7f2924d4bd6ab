#pragma once
// The resources compiled into the screen saver (generated at build time): its own set,
// apart from the game's.

#include <span>

#include "platform/lvResources.h"

std::span<const glyphora::TlvResourceEntry> SaverResources();
