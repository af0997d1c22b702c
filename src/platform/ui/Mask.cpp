/*
 * Makes sure the masking object has a rectangle; CanvasRenderer does the clipping.
 */
#include "platform/ui/Mask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Mask::Awake() { RectTransform::Ensure(gameObject()); }

} // namespace engine
