/*
 * Notes furniture showing a picture other than 0, then matches it by kind and position after a
 * rebuild.
 */
#include "persistence/furniture_variants.h"

#include "model/kinds.h"

namespace qx {

FurnitureVariants::FurnitureVariants(const World& world) {
    for (const Instance& piece : world.all(kind::furnitureP)) {
        if (piece.image_index() != 0) variants_.push_back({piece.kind(), piece.position(), piece.image_index()});
    }
}

void FurnitureVariants::restore(const World& world) const {
    for (const Variant& variant : variants_) {
        for (Instance& piece : world.all(variant.kind)) {
            // A piece of that kind standing elsewhere keeps the picture it was built with.
            if (piece.position() == variant.position) piece.set_image_index(variant.frame);
        }
    }
}

}  // namespace qx
