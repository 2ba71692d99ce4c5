/*
 * Draws a chart's border in a style read from an XML catalogue or a legacy text file, and returns
 * the style's name. The style is chosen by the key in the file argument, fitted to the sheet's
 * kind of neatline and then used to create and display the border. The border's cover is added to
 * sheet.occupied, from which a scale bar drawn later takes its place.
 */
#include "orven/border/border.h"

#include <iostream>

#include "orven/border/drawing_tool.h"
#include "orven/files/border_factory.h"
#include "orven/files/border_style_file.h"
#include "sheet.h"

namespace {

// Shared by both readers, so that a failure is reported in the same words for either format.
constexpr char kReading[] = "reading the border styles", kChoosing[] = "choosing the border style";

ORVENType<ORVENGeogBorderStyle> readLegacyStyle(const InputFile& file) {
    ORVENGeogBorderStyleFile styles;
    ORVENUString log;
    bool readOnly = false;
    const long status = styles.open(file.path, log, readOnly, false);
    // Printed before the status is checked, so that the messages also appear when reading fails.
    if (!log.isEmpty()) std::cerr << file.path << ": " << log << '\n';
    file.check(status, kReading);

    ORVENArray<ORVENUString> names;
    for (const ORVENGeogBorderStyle* style : styles.getStyles().getStyles()) names.push_back(style->getName());
    const ORVENGeogBorderStyle* style = styles.getStyles().getStyle(file.keyAmong(names));
    // The dereference below relies on check not returning when the style is null.
    file.check(style ? 0 : orven::status::kKeyNotFound, kChoosing);
    // The collection is destroyed on return, so the caller gets a copy of its own.
    return ORVENType<ORVENGeogBorderStyle>(style->newCopy());
}

/// The XML file and the legacy text file have the same extension: a file that is no XML is taken for a legacy one.
ORVENType<ORVENGeogBorderStyle> readStyle(const InputFile& file) {
    ORVENBorderDefinitionFactory catalogue;
    const long status = catalogue.open(file.path);
    // Only this status leads to the legacy reader. Any other failure is reported as the XML reader
    // gave it.
    if (status == orven::status::kBadXml) return readLegacyStyle(file);
    file.check(status, kReading);

    ORVENArray<ORVENUString> keys;
    ORVENType<ORVENGeogBorderStyle> style;
    catalogue.getAvailableDefinitions(keys, nullptr);
    file.check(catalogue.getBorderDefinition(file.keyAmong(keys), style), kChoosing);
    return style;
}

}  // namespace

ORVENUString drawBorder(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view) {
    const ORVENType<ORVENGeogBorderStyle> style = readStyle(file);
    // Replaces whatever neatline method the style file gave, and has to come before the border is
    // created from the style.
    style->setNeatlineMethod(sheet.isCurved ? ORVENGeogBorderStyle::CURVED_NEATLINE
                                            : ORVENGeogBorderStyle::STRAIGHT_NEATLINE);

    long status = 0;
    const auto border = ORVENGeogBorder::create(*sheet.map, sheet.corners, *style, ORVENTextualAttributes(), status);
    file.check(status, "creating the border");
    bool drawn = false;
    file.check(ORVENGeogBorderDrawingTool(view).display(*border, false, drawn, nullptr), "making the border");

    const ORVENCover& cover = *border->getCover();
    sheet.occupied.include({cover.getMinX(), cover.getMinY()});
    sheet.occupied.include({cover.getMaxX(), cover.getMaxY()});
    return style->getName();
}
