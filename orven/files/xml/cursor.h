#pragma once

#include <optional>

#include "orven/platform/xml/document.h"

namespace orven {

/// A value and the word that a file has for it.
template <class Value>
struct Word {
    const char* text;
    Value value;
};

/// The word for a value. The last entry of the table stands for every value that is not listed.
template <class Value, size_t Count>
const char* wordFor(const Word<Value> (&words)[Count], Value value) {
    for (const auto& word : words) {
        if (word.value == value) return word.text;
    }
    return words[Count - 1].text;
}

/// The value of a word that the table lists, compared exactly; none for any other text.
template <class Value, size_t Count, class Text>
std::optional<Value> listedValueOf(const Word<Value> (&words)[Count], const Text& text) {
    for (const auto& word : words) {
        if (text == word.text) return word.value;
    }
    return std::nullopt;
}

/// The value of a word, compared exactly. The last entry of the table stands for every text that is not listed.
template <class Value, size_t Count>
Value valueOf(const Word<Value> (&words)[Count], const ORVENUString& text) {
    return listedValueOf(words, text).value_or(words[Count - 1].value);
}

/// Reads the children of an element in the order in which they were written: each is looked for after the one before,
/// or, by a reader in order, taken only where it stands directly after it.
///
/// The first failure sticks and the reads after it do nothing, so that a reader is a plain list of its elements
/// followed by `status()`. Each read stores its value at once and says whether it did.
class XmlReader {
public:
    /// `whenMissing` is the status for an element that is not there. A null parent has no children.
    XmlReader(const ORVENXMLDocument& document, const _xmlNode* parent, long whenMissing)
        : document_(document), parent_(parent), whenMissing_(whenMissing) {}
    /// Reads the later siblings of `node`.
    static XmlReader after(const ORVENXMLDocument& document, const _xmlNode& node, long whenMissing);
    /// Reads the nodes from `first` on strictly in order, as the legacy grid files hold them: each read takes the next
    /// node that is not blank text, and only when it is an element of the name looked for.
    static XmlReader inOrder(const ORVENXMLDocument& document, _xmlNode* first, long whenMissing);
    /// A reader in order of the nodes inside an element.
    static XmlReader inOrderInside(const ORVENXMLDocument& document, const _xmlNode* parent, long whenMissing) {
        return inOrder(document, document.getFirstNode(parent), whenMissing);
    }

    long status() const { return status_; }
    /// Records a failure unless there is one already, and says whether all is well. 0 is no failure.
    bool check(long result);

    /// Moves to the next element of that name. When there is none, that is no failure, and the reader stays.
    _xmlNode* optional(const char* name);
    /// The same for an element that must be there.
    _xmlNode* required(const char* name);
    /// A reader of the same kind for the children of the next element of that name. Its failures are its own, until
    /// they are checked here.
    XmlReader enter(const char* name);

    /// Moves to the next element, whatever its name; in order, only when it is the next node.
    _xmlNode* any() { return optional(nullptr); }
    // Only for a reader in order: whether no node is left, and whether the next node is an element of that name.
    bool isAtEnd() const { return !nextInOrder(); }
    bool isAt(const char* name) const { return document_.isElement(nextInOrder(), name); }

    bool text(const char* name, ORVENUString& value);
    /// True only for the text "TRUE".
    bool flag(const char* name, bool& value);
    /// A text that is no number fails with the parser's status.
    bool number(const char* name, double& value);
    bool number(const char* name, long& value);

    template <class Value, size_t Count>
    bool word(const char* name, const Word<Value> (&words)[Count], Value& value) {
        ORVENUString found;
        if (!text(name, found)) return false;
        value = valueOf(words, found);
        return true;
    }

private:
    _xmlNode* nextInOrder() const { return last_ ? document_.getNextNode(last_) : first_; }

    const ORVENXMLDocument& document_;
    const _xmlNode* parent_;
    const _xmlNode* last_ = nullptr;
    long whenMissing_;
    long status_ = status::kOk;
    bool isInOrder_ = false;
    _xmlNode* first_ = nullptr;
};

/// Adds children to an element. The first failure sticks, and is shared with the writers of the groups inside it.
class XmlWriter {
public:
    XmlWriter(ORVENXMLDocument& document, _xmlNode* parent, long whenNotAdded = status::kElementNotWritten)
        : document_(document), parent_(parent), whenNotAdded_(whenNotAdded) {}

    long status() const { return *status_; }
    /// Records a failure unless there is one already, and says whether all is well. 0 is no failure.
    bool check(long result);
    /// The element that is being filled; null when it could not be added.
    _xmlNode* node() const { return parent_; }

    /// Adds an element and gives the writer of its children.
    XmlWriter group(const char* name);
    _xmlNode* text(const char* name, const ORVENUString& value);
    void flag(const char* name, bool value) { text(name, value ? "TRUE" : "FALSE"); }
    /// A value that is not finite fails with the formatter's status.
    void number(const char* name, double value);
    void number(const char* name, long value);

private:
    ORVENXMLDocument& document_;
    _xmlNode* parent_;
    long whenNotAdded_;
    std::shared_ptr<long> status_ = std::make_shared<long>(status::kOk);
};

}  // namespace orven
