/*
 * Walks the children of an XML element by name and adds new ones, with a status that keeps the
 * first failure. The typed reads go through text and required to optional, which alone moves a
 * reader on; the typed writes end in the writer's text.
 */
#include "orven/files/xml/cursor.h"

#include "orven/platform/core/numbers.h"

namespace orven {

XmlReader XmlReader::after(const ORVENXMLDocument& document, const _xmlNode& node, long whenMissing) {
    XmlReader reader(document, nullptr, whenMissing);
    reader.last_ = &node;
    return reader;
}

XmlReader XmlReader::inOrder(const ORVENXMLDocument& document, _xmlNode* first, long whenMissing) {
    XmlReader reader(document, nullptr, whenMissing);
    reader.isInOrder_ = true;
    // nextInOrder returns this node as it is, so blank text before it must be skipped here.
    reader.first_ = xmlSkipBlanks(first);
    return reader;
}

bool XmlReader::check(long result) {
    if (!status_) status_ = result;
    return !status_;
}

_xmlNode* XmlReader::optional(const char* name) {
    if (status_) return nullptr;
    _xmlNode* found = nullptr;
    if (isInOrder_) {
        found = nextInOrder();
        // A node of another name is not passed over, so the caller can try the next name on it.
        if (!document_.isElement(found, name)) found = nullptr;
    } else {
        found = last_ ? document_.getNextSibling(last_, name) : document_.getFirstChild(parent_, name);
    }
    if (found) last_ = found;
    return found;
}

_xmlNode* XmlReader::required(const char* name) {
    _xmlNode* found = optional(name);
    if (!found) check(whenMissing_);
    return found;
}

XmlReader XmlReader::enter(const char* name) {
    const _xmlNode* found = required(name);
    XmlReader inner =
        isInOrder_ ? inOrderInside(document_, found, whenMissing_) : XmlReader(document_, found, whenMissing_);
    // After a failure found is null. The inner reader takes over that failure and so reads
    // nothing.
    inner.check(status_);
    return inner;
}

bool XmlReader::text(const char* name, ORVENUString& value) {
    const _xmlNode* found = required(name);
    if (found) value = document_.getContents(found);
    return found;
}

bool XmlReader::flag(const char* name, bool& value) {
    // "FALSE" must stay last: the last entry catches unlisted text, so "true" reads as false and
    // is no failure.
    constexpr Word<bool> kFlags[] = {{"TRUE", true}, {"FALSE", false}};
    return word(name, kFlags, value);
}

bool XmlReader::number(const char* name, double& value) {
    ORVENUString found;
    // The parser writes straight into status_. It runs only when text succeeded, so it cannot
    // overwrite an earlier failure.
    const double parsed = text(name, found) ? found.parseDouble(status_) : 0.0;
    if (!status_) value = parsed;
    return !status_;
}

bool XmlReader::number(const char* name, long& value) {
    ORVENUString found;
    const long parsed = text(name, found) ? found.parseLong(status_) : 0;
    if (!status_) value = parsed;
    return !status_;
}

bool XmlWriter::check(long result) {
    if (!status()) *status_ = result;
    return !status();
}

XmlWriter XmlWriter::group(const char* name) {
    XmlWriter inner = *this;
    // The copy shares status_, so a failure inside the group stops the outer writer too.
    inner.parent_ = text(name, {});
    return inner;
}

_xmlNode* XmlWriter::text(const char* name, const ORVENUString& value) {
    _xmlNode* added = status() ? nullptr : document_.addChild(parent_, name, value);
    if (!added) check(whenNotAdded_);
    return added;
}

void XmlWriter::number(const char* name, double value) {
    ORVENUString formatted;
    if (check(formatted.formatDouble(value))) text(name, formatted);
}

void XmlWriter::number(const char* name, long value) {
    // The reader takes no more than 32 bits.
    const bool canBeReadBack = value >= -kLargestLong - 1 && value <= kLargestLong;
    ORVENUString formatted;
    if (check(canBeReadBack ? formatted.formatLong(value) : status::kBadNumber)) text(name, formatted);
}

}  // namespace orven
