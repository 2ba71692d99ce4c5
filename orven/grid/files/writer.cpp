#include "orven/grid/files/factory.h"
#include "orven/grid/files/words.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace orven::grid_file;

namespace {

/// Runs a group writer of the base on the element that `out` fills, unless something failed already.
template <class Write>
void fill(XmlWriter& out, Write write) {
    if (out.node() && !out.status()) out.check(write(*out.node()));
}

/// The pen that the grid is drawn with: in the display colour and at the line weight, also where a legacy file or the
/// host set them apart from the pen, which is all that this layout has a place for.
ORVENPen penOf(const ORVENGeographicGridDisplayAttributes& style) {
    ORVENPen pen = style.getPen();
    style.getPen(pen, style.getDisplayColour());
    pen.setThicknessMM(style.getLineWeight());
    return pen;
}

}  // namespace

long ORVENGeogGridFactory::save(const ORVENUString& path) const {
    ORVENXMLDocument document;
    if (document.isNotOk()) return document.getStatus();
    if (const long result = document.newDocument("1.0", kRoot, "ORVEN Geographic Grid")) return result;
    XmlWriter root(document, document.getRoot());
    if (!XmlWriter(document, document.getRoot(), status::kFailed).text("Version", "4.1")) return status::kFailed;

    for (const Attributes* style : styles_.getStyles()) {
        XmlWriter styleOut = root.group("Style");
        styleOut.text("StyleName", style->getName());
        XmlWriter annotation = styleOut.group("AnnotationAttributes");
        styleOut.flag("ThousandSeparator", style->useThouSep());
        XmlWriter edges = annotation.group("BorderEdges");
        for (const auto& [name, edge] : kEdges) {
            XmlWriter edgeOut = edges.group(name);
            edgeOut.flag("Enabled", style->isAnnotateOn(edge));
            XmlWriter position = edgeOut.group("Position");
            fill(position, [&](_xmlNode& node) { return writeLabelPos(document, node, style->getLabelPosAtt(edge)); });
            XmlWriter format = edgeOut.group("Format");
            XmlWriter digits = format.group("Digits");
            digits.number("RightDigits", style->getDigitsRight(edge));
            digits.number("LeftDigits", style->getDigitsLeft(edge));
            XmlWriter runs = format.group("DigitsAttributes");
            fill(runs, [&](_xmlNode& node) {
                return writeLabelDispAtt(document, node, style->getGridLabelDispAtt().getLabelAttList(edge));
            });
        }

        XmlWriter lines = styleOut.group("GridLinesAttributes");
        XmlWriter spacing = lines.group("Spacing");
        spacing.number("XInterval", style->getInterval(Attributes::X));
        spacing.number("YInterval", style->getInterval(Attributes::Y));
        fill(lines, [&](_xmlNode& node) { return writePen(document, node, penOf(*style)); });
        XmlWriter marks = lines.group("TicksCrosses");
        marks.flag("EnableCrossTicks", style->useCrossTicks());
        marks.flag("EnableCross", style->useCrosses());
        marks.number("CrossLen", style->getCrossLen());
        marks.flag("EnableTicks", style->useTicks());
        marks.number("TickLen", style->getTickLen());
        marks.number("TickOffset", style->getTickOffset());
        marks.flag("IsTickInside", style->isTickInside());

        fill(styleOut, [&](_xmlNode& node) { return writeGridCoordSys(document, node, *style); });
        fill(styleOut, [&](_xmlNode& node) { return writeScopeDefinition(document, node, style->getScope()); });
        if (root.status()) return root.status();
    }
    fill(root, [&](_xmlNode& node) { return writeLocalSettings(document, node); });
    if (root.status()) return root.status();

    // The trial creates a missing file, so it waits until there is something to put into it.
    if (const long result = llFormatter::checkFileWrite(path)) return result;
    return document.saveDocument(path);
}

long ORVENGeogGridFactory::writeGridCoordSys(ORVENXMLDocument& document, _xmlNode& styleElement,
                                             const Attributes& style) const {
    XmlWriter system = XmlWriter(document, &styleElement).group("GridCoordSys");
    system.text("GroupName", style.getGroupName());
    system.text("DefinitionName", style.getDefinitionName());
    system.text("CoordSysString", style.getCoSysStr());
    system.text("DatumTx", style.getDatumTxStr());
    system.text("Scaler", style.getScalerStr());
    // Written empty for the default scaler, which the reader takes it as: it looks for the element.
    system.text("UnitName", unitNameOf(style));
    return system.status();
}

long ORVENGeogGridFactory::writeLabelDispAtt(ORVENXMLDocument& document, _xmlNode& runs,
                                             const GridLabelDispAtt::RunList& edgeRuns) const {
    XmlWriter out(document, &runs);
    for (const auto& run : edgeRuns) {
        out.number("Start", run->getStart());
        out.number("Len", run->getLen());
        if (!out.status()) writeFont(document, runs, run->getFont());
    }
    return out.status();
}

long ORVENGeogGridFactory::writeLabelPosAttr(ORVENXMLDocument& document, _xmlNode& position,
                                             const CLabelPosAttr& label) const {
    return writeLegacyPosition(document, position, label);
}
