/*
 * Ties one colour field to the look, recolouring it from a stored original.
 */
#include "game/ui/looks/LookTint.h"

#include "engine/scene/GameObject.h"
#include "game/ui/looks/LookPainter.h"
#include "game/ui/looks/LookShades.h"

namespace game {

void LookTint::Paint(Look look) {
    if (paint) *paint = looks::Recoloured(designed, look);
}

LookTint& LookTint::Follow(engine::GameObject& object, engine::Color& paint) {
    auto& tint = object.AddComponent<LookTint>();
    // Copied before Paint overwrites the field; every later look starts from this copy, not from
    // the last painted colour.
    tint.designed = paint;
    tint.paint = &paint;
    tint.Paint(LookPainter::InUse());
    return tint;
}

}  // namespace game
