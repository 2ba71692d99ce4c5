#include "orven/grid/files/style_holder.h"

#include "orven/grid/files/words.h"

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
    return static_cast<long>(names.size());
}

long grid_file::writeLegacyPosition(ORVENXMLDocument& document, _xmlNode& position, const CLabelPosAttr& label) {
    XmlWriter out(document, &position);
    out.text("LabelNeatline", wordFor(kNeatlineSides, label.isAnnotateInside()));
    out.text("LabelGridline", wordFor(kVerticalPositionWords, label.getLabelPosVer()));
    out.text("LabelOrientation", wordFor(kOrientations, label.getLabelOrientation()));
    out.number("OffsetFromNeatline", label.getOffsetFromNeatline());
    out.number("OffsetFromGridline", label.getOffsetFromLine());
    return out.status();
}

}  // namespace orven
