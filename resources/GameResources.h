#pragma once
// The resources compiled into the game program (generated at build time).

#include <span>

#include "platform/lvResources.h"

std::span<const glyphora::TlvResourceEntry> GameResources();
