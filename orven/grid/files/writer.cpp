#include "orven/grid/files/factory.h"
#include "orven/grid/files/layouts.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace orven::grid_file;

namespace {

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
        writeBorderEdges(
            edges, *style,
            [&](_xmlNode& node, const CLabelPosAttr& position) { return writeLabelPos(document, node, position); },
            [&](_xmlNode& node, const GridLabelDispAtt::RunList& runs) {
                return writeLabelDispAtt(document, node, runs);
            });

        XmlWriter lines = styleOut.group("GridLinesAttributes");
        writeSpacing(lines, *style);
        fill(lines, [&](_xmlNode& node) { return writePen(document, node, penOf(*style)); });
        writeTicksCrosses(lines, *style, "EnableCross");

        fill(styleOut, [&](_xmlNode& node) { return writeGridCoordSys(document, node, *style); });
        fill(styleOut, [&](_xmlNode& node) { return writeScopeDefinition(document, node, style->getScope()); });
        if (root.status()) return root.status();
    }
    fill(root, [&](_xmlNode& node) { return writeLocalSettings(document, node); });
    if (root.status()) return root.status();

    // The trial creates a missing file, so it waits until there is something to put into it.
    return saveAfterTrialOpen(path, [&] { return document.saveDocument(path); });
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
