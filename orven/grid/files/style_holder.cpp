/*
 * Supplies the file extension and the dialog filter as strings built on the first call and shared
 * afterwards, and copies the style names into new strings for the caller.
 */
#include "orven/grid/files/style_holder.h"

#include "orven/grid/files/layouts.h"

namespace orven {

const ORVENUString& GridStyleHolder::getFileExtension() {
    static const ORVENUString extension = grid_file::kExtension;
    return extension;
}

const ORVENUString& GridStyleHolder::getFileDialogFilterString() {
    static const ORVENUString filter = grid_file::kDialogFilter;
    return filter;
}

long GridStyleHolder::getStyleNames(ORVENSList<ORVENUString*>& names) const {
    for (const Attributes* style : styles_.getStyles()) names.push_back(new ORVENUString(style->getName()));
    // Names already in the list count too: 2 before and 3 styles give 5.
    return static_cast<long>(names.size());
}

}  // namespace orven
