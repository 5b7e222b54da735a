/*
 * Registers a sprite renderer with `Graphics` when it is enabled and unregisters it when disabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Services.h"
#include "engine/render/Graphics.h"

namespace engine {

void SpriteRenderer::OnEnable() { GetGraphics().Register(*this); }

void SpriteRenderer::OnDisable() { GetGraphics().Unregister(*this); }

}  // namespace engine
