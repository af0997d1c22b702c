/*
 * Makes sure that the object has a RectTransform when the mask awakes.
 */
#include "platform/Mask.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace engine {

void Mask::Awake() { RectTransform::Ensure(gameObject()); }

} // namespace engine
