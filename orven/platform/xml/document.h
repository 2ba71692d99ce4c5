#pragma once

#include <span>

#include "orven/platform/core/object.h"
#include "orven/platform/strings/ustring.h"

struct _xmlDoc;
struct _xmlNode;

namespace orven {

struct XmlTreeDeleter {
    void operator()(_xmlDoc* tree) const;
};
using XmlTree = std::unique_ptr<_xmlDoc, XmlTreeDeleter>;

/// Parses a file without loading any external entity or DTD, using the network or printing anything.
long loadXmlTree(const ORVENUString& path, XmlTree& tree);

/// Saves through `saveFile`. A tree with a text that XML cannot store is refused, since it could not be read back.
long saveXmlTree(_xmlDoc& tree, const ORVENUString& path, bool indent = true, const char* encoding = "UTF-8");

/// The text that stands directly in an element, blanks and all.
ORVENUString xmlElementText(const _xmlNode& element);

/// The root element; null for none.
_xmlNode* xmlRootElement(const _xmlDoc& tree);
/// The XML version that the document's declaration gives; null for none.
const char* xmlDeclaredVersion(const _xmlDoc& tree);
/// This node or the first later sibling that is not blank text.
_xmlNode* xmlSkipBlanks(_xmlNode* node);

}  // namespace orven

inline namespace ORVENPP_3_12_0 {

/// An element's name and its content model, such as "Version,StyleName", as a document type declares them.
struct ORVENXMLElementDeclaration {
    const char* name;
    const char* model;
};

/// An XML document whose elements are found by their exact names.
///
/// The nodes belong to the document. Every operation takes a null node and then finds or adds nothing.
class ORVENXMLDocument : public ORVENObject {
public:
    ORVENXMLDocument() = default;
    /// Opens the file and records the status.
    explicit ORVENXMLDocument(const ORVENUString& path) { setStatus(openDocument(path)); }

    long openDocument(const ORVENUString& path) { return orven::loadXmlTree(path, tree_); }
    /// Starts over with only a root element. A title becomes a comment ahead of it.
    long newDocument(const char* version, const char* rootName, const char* title = nullptr);
    /// Gives the document an internal document type, named after its root, that declares these elements. Nothing
    /// checks the document against it. Fails with `kNoMemory`.
    long declareElements(std::span<const ORVENXMLElementDeclaration> declarations);
    /// A failed save leaves the old file whole.
    long saveDocument(const ORVENUString& path, bool indent = true, const char* encoding = "UTF-8") const;
    void closeDocument() { tree_.reset(); }

    _xmlNode* getRoot() const;
    /// The first child element, or the first of that name.
    _xmlNode* getFirstChild(const _xmlNode* node, const char* name = nullptr) const;
    /// The next sibling element, or the next of that name. The root has no siblings: for it, its first such child.
    _xmlNode* getNextSibling(const _xmlNode* node, const char* name = nullptr) const;
    /// The first child node, or the next sibling node, that is not blank text, element or not: the nodes as a file
    /// that is read strictly in order holds them.
    _xmlNode* getFirstNode(const _xmlNode* node) const;
    _xmlNode* getNextNode(const _xmlNode* node) const;
    /// Whether the node is an element, or an element of that name.
    bool isElement(const _xmlNode* node, const char* name = nullptr) const;

    ORVENUString getName(const _xmlNode* node) const;
    ORVENUString getContents(const _xmlNode* node) const;
    void setContents(_xmlNode* node, const ORVENUString& text);
    /// False when the element has no such attribute.
    bool getProperty(const _xmlNode* node, const char* name, ORVENUString& value) const;
    void setProperty(_xmlNode* node, const char* name, const ORVENUString& value);

    /// A new last child of `parent`; null on failure.
    _xmlNode* addChild(_xmlNode* parent, const char* name, const ORVENUString& text = {});
    /// A new last child of the node's parent; null on failure.
    _xmlNode* addSibling(_xmlNode* node, const char* name, const ORVENUString& text = {});

private:
    orven::XmlTree tree_;
};

}  // namespace ORVENPP_3_12_0
