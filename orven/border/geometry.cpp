/*
 * Copies a border deeply: the constructor has the base copy the polygon and leaves the rest to the
 * assignment, which also carries the status over.
 */
#include "orven/border/geometry.h"

ORVENGeogBorderGeometry::ORVENGeogBorderGeometry(const ORVENGeogBorderGeometry& other)
    : ORVENAreaGeometry(other), BorderElements() {
    *this = other;
}

ORVENGeogBorderGeometry& ORVENGeogBorderGeometry::operator=(const ORVENGeogBorderGeometry& other) {
    // Self-assignment would otherwise clear the paper size labels before they are copied.
    if (this == &other) return *this;
    setStatus(other.getStatus());
    BorderElements::operator=(other);
    paperSizeLabels.clear();
    for (const auto& label : other.paperSizeLabels) {
        if (label) paperSizeLabels.push_back(std::make_unique<ORVENName>(*label));
    }
    return *this;
}
