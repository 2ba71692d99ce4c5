/*
 * Writes the collection as a version 2.1 file. save builds the complete document in memory, style
 * after style directly under the root, and opens the target only once every style has been written
 * without an error. The smaller methods receive a parent node and add their elements to it through
 * the shared nodes() document, so they work on a node of any document. The order of the calls is
 * part of the format, because open and its parse methods read the elements in that same order.
 */
#include "orven/files/xml/base.h"
#include "orven/files/xml/cursor.h"
#include "orven/grid/files/layouts.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace orven::grid_file;

namespace {

/// The document type that the files of this version carry. It describes the single style of version 1.0, and no
/// reader checks a file against it.
constexpr char kRuns[] = "(Start,Len,Colour,FontFamilyName,StyleName,FontSize,LineWeight,ScriptStyle)*";
// Each entry pairs an element's name with its content, where "#PCDATA" stands for plain text. As
// the table follows version 1.0, elements that save adds, such as "BorderEdges" and "Scope", have
// no entry.
constexpr ORVENXMLElementDeclaration kDeclarations[] = {
    {"ORVEN_Geographic_Grid", "Version,StyleName,AnnotationAttributes,GridLinesAttributes,GridCoordSys"},
    {"Version", "#PCDATA"},
    {"StyleName", "#PCDATA"},
    {"AnnotationAttributes", "IsInteractive,UnitString,Digits,Position,LabelFontAttUseDigits,LabelFontAtt"},
    {"GridLinesAttributes", "Spacing,LineAttributes,TicksCrosses"},
    {"GridCoordSys", "GroupName,DefinitionName,CoordSysString"},
    {"IsInteractive", "#PCDATA"},
    {"UnitString", "#PCDATA"},
    {"Digits", "UseLeftRightDigits,RightDigits,LeftDigits"},
    {"UseLeftRightDigits", "#PCDATA"},
    {"RightDigits", "#PCDATA"},
    {"LeftDigits", "#PCDATA"},
    {"Position", "AnnotateLabels,Bottom,Right,Top,Left,Alignment"},
    {"AnnotateLabels", "#PCDATA"},
    {"Bottom", "#PCDATA"},
    {"Right", "#PCDATA"},
    {"Top", "#PCDATA"},
    {"Left", "#PCDATA"},
    {"Alignment", "LabelNeatline,LabelGridline,OffsetFromNeatline"},
    {"LabelNeatline", "#PCDATA"},
    {"LabelGridline", "#PCDATA"},
    {"OffsetFromNeatline", "#PCDATA"},
    {"LabelFontAttUseDigits", kRuns},
    {"Start", "#PCDATA"},
    {"Len", "#PCDATA"},
    {"Colour", "ColourType | Red "},
    {"Red", "#PCDATA"},
    {"Green", "#PCDATA"},
    {"Blue", "#PCDATA"},
    {"ColourType", "RGB,CMYK,HLS"},
    {"RGB", "Red,Green,Blue"},
    {"CMYK", "C,M,Y,K"},
    {"Cyan", "#PCDATA"},
    {"Magenta", "#PCDATA"},
    {"Yellow", "#PCDATA"},
    {"Black", "#PCDATA"},
    {"HLS", "H,L,S"},
    {"Hue", "#PCDATA"},
    {"Light", "#PCDATA"},
    {"Saturation", "#PCDATA"},
    {"FontFamilyName", "#PCDATA"},
    {"FontSize", "#PCDATA"},
    {"LineWeight", "#PCDATA"},
    {"ScriptStyle", "#PCDATA"},
    {"LabelFontAtt", kRuns},
    {"Spacing", "XInterval,YInterval"},
    {"XInterval", "#PCDATA"},
    {"YInterval", "#PCDATA"},
    {"LineAttributes", "Colour,LineWeight"},
    {"TicksCrosses", "EnableCrossTicks,EnableCrosses,CrossLen,EnableTicks,TickLen,TickOffset,IsTickInside"},
    {"EnableCrossTicks", "#PCDATA"},
    {"EnableCrosses", "#PCDATA"},
    {"CrossLen", "#PCDATA"},
    {"EnableTicks", "#PCDATA"},
    {"TickLen", "#PCDATA"},
    {"TickOffset", "#PCDATA"},
    {"IsTickInside", "#PCDATA"},
    {"GroupName", "#PCDATA"},
    {"DefinitionName", "#PCDATA"},
    {"CoordSysString", "#PCDATA"},
};

}  // namespace

long ORVENGeogGridFactory21::save(const ORVENUString& path) const {
    if (styles_.getNumOfStyles() == 0) return status::kNoGridDocument;
    ORVENXMLDocument document;
    if (document.newDocument("1.0", kRoot)) return status::kNoGridDocument;
    if (document.declareElements(kDeclarations)) return status::kDocumentTypeNotWritten;

    XmlWriter root(document, document.getRoot());
    // Has to be the first element, since open looks for the version before anything else.
    root.text("Version", "2.1");
    for (const Attributes* style : styles_.getStyles()) {
        root.text("StyleName", style->getName());
        // The chained call creates both levels, and only the writer of the inner one is needed
        // afterwards.
        XmlWriter edges = root.group("AnnotationAttributes").group("BorderEdges");
        // Writes the edges in the order of kEdges, which the reader of this version insists on.
        writeBorderEdges(
            edges, *style,
            [&](_xmlNode& node, const CLabelPosAttr& position) { return writeLabelPosAttr(node, position); },
            [&](_xmlNode& node, const GridLabelDispAtt::RunList& runs) { return writeLabelDispAtt(runs, node); });

        XmlWriter lines = root.group("GridLinesAttributes");
        writeSpacing(lines, *style);
        XmlWriter lineOut = lines.group("LineAttributes");
        // The colour goes before the weight because parseGridLines reads them in that order.
        fill(lineOut, [&](_xmlNode& node) { return writeColour(node, style->getDisplayColour()); });
        lineOut.number("LineWeight", style->getLineWeight());
        writeTicksCrosses(lines, *style, "EnableCrosses");

        // These two close the style. After the scope, the reader expects either the next
        // "StyleName" or the end of the file.
        fill(root, [&](_xmlNode& node) { return writeCoordSys(*style, node); });
        fill(root, [&](_xmlNode& node) { return writeScope(style->getScope(), node); });
        // Checked after each style, so a failure returns before the target file is opened.
        if (root.status()) return root.status();
    }

    // The trial creates a missing file, so it waits until there is something to put into it.
    return saveAfterTrialOpen(path, [&] { return document.saveDocument(path) ? status::kGridNotSaved : status::kOk; });
}

// The reader takes the first three elements by place, so swapping two of these lines would swap
// their values when the file is read, whatever the names say.
long ORVENGeogGridFactory21::writeCoordSys(const Attributes& style, _xmlNode& parent) const {
    XmlWriter system = XmlWriter(nodes(), &parent).group("GridCoordSys");
    system.text("GroupName", style.getGroupName());
    system.text("DefinitionName", style.getDefinitionName());
    // Despite the element's name this is the map definition, and parseGridProjection hands it to
    // setMapDef.
    system.text("CoordSysString", style.getMapDef());
    // Written empty for the default scaler, which the reader takes it as: it looks for the element.
    system.text("UnitName", unitNameOf(style));
    return system.status();
}

// The largest scale goes first and under "MinScale", as parseScope takes the first number for the
// largest. A largest scale of 1000 and a smallest of 50000 give a "MinScale" of 1000 and a
// "MaxScale" of 50000.
long ORVENGeogGridFactory21::writeScope(const ORVENGeogBorderStyleScope& scope, _xmlNode& parent) const {
    XmlWriter out = XmlWriter(nodes(), &parent).group("Scope");
    out.number("MinScale", scope.getLargestScale());
    out.number("MaxScale", scope.getSmallestScale());
    return out.status();
}

// The runs lie side by side without an element around each, so "Start" has to come first:
// parseLabelFontAtt knows a new run by it. An edge without runs adds nothing, which reads back as
// an empty list.
long ORVENGeogGridFactory21::writeLabelDispAtt(const GridLabelDispAtt::RunList& runs, _xmlNode& parent) const {
    XmlWriter out(nodes(), &parent);
    for (const auto& run : runs) {
        out.number("Start", run->getStart());
        out.number("Len", run->getLen());
        fill(out,
             [&](_xmlNode& node) { return writeFontParts(nodes(), node, run->getFont(), ColourLayout::LegacyGrid); });
    }
    return out.status();
}

// Uses the same colour layout as the fonts of the runs, since parseColour reads both.
long ORVENGeogGridFactory21::writeColour(_xmlNode& parent, const ORVENColour& colour) const {
    return writeColourElement(nodes(), parent, colour, ColourLayout::LegacyGrid);
}

long ORVENGeogGridFactory21::writeLabelPosAttr(_xmlNode& parent, const CLabelPosAttr& label) const {
    return writeLegacyPosition(nodes(), parent, label);
}
