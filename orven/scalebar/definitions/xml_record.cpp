/*
 * Carries the captions, sections and units of a scale bar to and from groups of child elements
 * under a "STYLE" node. Each writer opens its group, adds the values in a fixed order and returns
 * the status that its XmlWriter has gathered. Each reader looks up the same group, fails when it
 * is missing, and starts from copies of what the object holds before it calls the setters. The
 * readers apply values at different moments, so a non-zero status doesn't mean that the object is
 * unchanged.
 */
#include "orven/scalebar/definitions/xml_record.h"

#include "orven/scalebar/definitions/words.h"

using namespace orven;
using namespace orven::scalebar_words;

namespace {

// Writer and reader both take the element name from here, so a caption is looked up under the name
// it was written with. Any type other than TOP_CAPTION counts as the bottom one.
const char* captionElementOf(const ORVENScaleBarLabel& caption) {
    return caption.getLabelType() == ORVENScaleBarLabel::TOP_CAPTION ? "TOPCAPTIONDEF" : "BOTTOMCAPTIONDEF";
}

// Names for fonts and pens inside a group, passed by pointer. A caption's font is written and read
// without one, so a name changed here must suit both directions.
const ORVENUString kLabelFont = "LABELFONT", kTickPen = "TICKPEN", kUnitsFont = "UNITSFONT";

}  // namespace

long ScaleBarXmlDefinition::writeCaptionDef(ORVENXMLDocument& document, _xmlNode& style,
                                            const ORVENScaleBarLabel& caption) const {
    XmlWriter out = XmlWriter(document, &style).group(captionElementOf(caption));
    out.flag("ENABLED", caption.isEnabled());
    out.text("CAPTION", caption.getLabel());
    out.number("LABELOFFSET", caption.getLabelYOffset());
    // The node is tested because it is dereferenced for the font. The font's status goes through
    // `check`, so that the status returned at the end can report it.
    if (out.node()) out.check(writeFont(document, *out.node(), caption.getFont()));
    out.text("JUSTIFICATION", wordFor(kJustifications, caption.getJust()));
    return out.status();
}

long ScaleBarXmlDefinition::readCaptionDef(ORVENXMLDocument& document, _xmlNode& style,
                                           ORVENScaleBarLabel& caption) const {
    // The caption must already have its type when it is passed in, since the type decides which
    // group is searched.
    _xmlNode* group = document.getFirstChild(&style, captionElementOf(caption));
    if (!group) return status::kFailed;
    XmlReader in(document, group, status::kFailed);
    bool isEnabled = caption.isEnabled();
    ORVENUString text = caption.getLabel();
    double offset = caption.getLabelYOffset();
    ORVENScaleBarLabel::Justification just = caption.getJust();
    ORVENFont2 font = caption.getFont();
    in.flag("ENABLED", isEnabled);
    in.text("CAPTION", text);
    in.number("LABELOFFSET", offset);
    readFont(document, *group, font);
    in.word("JUSTIFICATION", kJustifications, just);

    // The setters run after all the reads and whatever the reader's status is, so a caller that
    // gets a failure may still hold a caption with some new values.
    caption.enable(isEnabled);
    caption.setLabel(text);
    caption.setLabelYOffset(offset);
    caption.setFont(font);
    caption.setLabelJust(just);
    return in.status();
}

long ScaleBarXmlDefinition::writeSectionDef(ORVENXMLDocument& document, _xmlNode& style,
                                            const ORVENScaleBarSection& section) const {
    // Any section type but MINOR is written as the major group. The reader doesn't look at the
    // type: its caller names the element, and must pair it with the right section.
    const bool isMinor = section.getSectionType() == ORVENScaleBarSection::MINOR;
    XmlWriter out = XmlWriter(document, &style).group(isMinor ? "MINORSCALEBARDEF" : "MAJORSCALEBARDEF");
    out.flag("ENABLED", section.isEnabled());
    out.number("LENGTH", section.getLength());
    out.number("LABELSPACING", section.getLabelSpacing());
    out.flag("EnableDecimalToCharFraction", section.isDecimalToCharFraction());
    // Both counts go out as long. The reader parses them as long too, and narrows them to short
    // for the setters.
    out.number("Precision", static_cast<long>(section.getPrecision()));
    out.number("TrailingZeros", static_cast<long>(section.getTrailingZeros()));
    out.number("TICKSPACING", section.getTickSpacing());
    out.number("LONGTICKSPACING", section.getLongTickSpacing());
    if (out.node()) out.check(writeFont(document, *out.node(), section.getFont(), &kLabelFont));
    if (out.node()) out.check(writePen(document, *out.node(), section.getPen(), &kTickPen));
    out.flag("DICINGENABLED", section.isDicing());
    return out.status();
}

// Applies the values in stages and returns at the first stage that fails. If TICKSPACING can't be
// read, for example, the length, label spacing and decimals from the file are already in the
// section.
long ScaleBarXmlDefinition::readSectionDef(ORVENXMLDocument& document, _xmlNode& style, const ORVENUString& name,
                                           ORVENScaleBarSection& section) const {
    _xmlNode* group = document.getFirstChild(&style, name.utf8().c_str());
    if (!group) return status::kFailed;
    XmlReader in(document, group, status::kFailed);
    bool flag = section.isEnabled();
    if (in.flag("ENABLED", flag)) section.enable(flag);
    double number = 0.0;
    // `number` is shared by several elements, so each setter depends on its own read having
    // succeeded. Otherwise the value of the element before could end up in the wrong setter.
    if (in.number("LENGTH", number)) section.setLength(number);
    if (in.number("LABELSPACING", number)) section.setLabelSpacing(number);
    if (in.status()) return in.status();

    // Reset on purpose from the section's value: a file without this element switches fractions
    // off, even for a section that had them on.
    flag = false;
    if (const _xmlNode* found = in.optional("EnableDecimalToCharFraction"))
        flag = document.getContents(found) == "TRUE";
    section.enableDecimalToCharFraction(flag);
    // Pairs each element name with the setter it feeds. A missing element sets 0 instead of
    // keeping the old value, and a precision of 0 gives labels without decimals.
    for (const auto& [element, set] : {std::pair("Precision", &ORVENScaleBarSection::setPrecision),
                                       std::pair("TrailingZeros", &ORVENScaleBarSection::setTrailingZeros)}) {
        long ignored = 0;
        const _xmlNode* found = in.optional(element);
        (section.*set)(found ? static_cast<short>(document.getContents(found).parseLong(ignored)) : 0);
    }

    if (in.number("TICKSPACING", number)) section.setTickSpacing(number);
    if (in.number("LONGTICKSPACING", number)) section.setLongTickSpacing(number);
    if (in.status()) return in.status();

    // Font and pen are each read into a copy and set only on success, so a failed read leaves the
    // section's own font or pen in place.
    ORVENFont2 font = section.getFont();
    if (const long result = readFont(document, *group, font, &kLabelFont)) return result;
    section.setFont(font);
    ORVENPen pen = section.getPen();
    if (const long result = readPen(document, *group, pen, &kTickPen)) return result;
    section.setPen(pen);
    // Files of earlier versions lack it; the section then keeps its switch.
    if (const _xmlNode* dicing = document.getFirstChild(group, "DICINGENABLED"))
        section.enableDicing(document.getContents(dicing) == "TRUE");
    return status::kOk;
}

long ScaleBarXmlDefinition::writeUnitsDef(ORVENXMLDocument& document, _xmlNode& style,
                                          const ORVENScaleBarUnits& units) const {
    XmlWriter out = XmlWriter(document, &style).group("SCALEBARUNITSDEF");
    out.flag("ENABLED", units.isEnabled());
    out.text("SCALEBARUNITKEY", units.getUnitKey());
    out.number("UNITSXOFFSET", units.getXOffset());
    if (out.node()) out.check(writeFont(document, *out.node(), units.getFont(), &kUnitsFont));
    return out.status();
}

long ScaleBarXmlDefinition::readUnitsDef(ORVENXMLDocument& document, _xmlNode& style, ORVENScaleBarUnits& units) const {
    _xmlNode* group = document.getFirstChild(&style, "SCALEBARUNITSDEF");
    // The three readers are copied before anything is read, so each starts from the same state and
    // no read depends on how far another has got.
    if (!group) return status::kFailed;
    // Each is the group's first child of its name.
    XmlReader enabled(document, group, status::kFailed), keyed = enabled, placed = enabled;
    bool isEnabled = units.isEnabled();
    ORVENUString key;
    double offset = 0.0;
    // Nothing has been set up to here, so a missing switch or key leaves the units untouched.
    if (!enabled.flag("ENABLED", isEnabled) || !keyed.text("SCALEBARUNITKEY", key)) return status::kFailed;
    units.enable(isEnabled);

    const ORVENUnit* unit = ORVENUnit::get(key);
    // The key is reassigned within the call, so that the key stored below matches the unit found:
    // an unknown "xyz" is stored as "m" with the scaler of "m". If that lookup finds nothing
    // either, the units keep their scaler and key.
    if (!unit) unit = ORVENUnit::get(key = "m");
    if (unit) {
        units.setUnitScaler(unit->getUnitScaler());
        units.setUnitKey(key);
    }
    // The switch and the unit are already applied here, and stay so when the offset or the font
    // fails.
    if (!placed.number("UNITSXOFFSET", offset)) return placed.status();
    units.setXOffset(offset);
    ORVENFont2 font = units.getFont();
    if (const long result = readFont(document, *group, font, &kUnitsFont)) return result;
    units.setFont(font);
    return status::kOk;
}
