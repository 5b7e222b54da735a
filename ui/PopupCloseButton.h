#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// Marks a popup's close button, the one the back key presses (`BackKey`).
class PopupCloseButton : public engine::Component {};

}  // namespace orchard
