/*
 * Reads, edits and writes XML through libxml2, both for the free functions and for the document
 * class that wraps one tree. A load reads the whole file into memory, parses it and hands over a
 * tree whose owner frees it with all its nodes, so a node pointer is valid no longer than its
 * tree. Element and attribute text goes in through `toStoredText` and comes out through `textOf`,
 * which unfolds entities within a bound. A save serializes to memory and checks the bytes before
 * `saveFile` is called.
 */
#include "orven/platform/xml/document.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <algorithm>
#include <climits>

#include "orven/platform/core/handle.h"
#include "orven/platform/files/file.h"

using namespace orven;

namespace {

const xmlChar* toXml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const char* fromXml(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// UTF-8 for libxml2. A zero would cut the text short unseen, so it becomes another character that a save refuses.
std::string toStoredText(const ORVENUString& text) {
    std::string bytes = text.utf8();
    std::replace(bytes.begin(), bytes.end(), '\0', '\1');
    return bytes;
}

/// Encoding errors bypass the parser's own options and go to the thread's handler, which prints them.
class Silence {
public:
    // The members below get their initial values before this body runs, so they already hold the
    // thread's earlier handler and context when it is replaced. The `auto` parameter fits the
    // handler type whether or not the library declares the error const.
    Silence() {
        xmlSetStructuredErrorFunc(nullptr, [](void*, auto) {});
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence() { xmlSetStructuredErrorFunc(context_, handler_); }

private:
    xmlStructuredErrorFunc handler_ = xmlStructuredError;
    void* context_ = xmlStructuredErrorContext;
};

/// The text of `node` and its later siblings. Internal entities count, up to a size that no real file needs:
/// without that bound a small file could unfold into gigabytes.
void appendText(const xmlNode* node, std::string& text, size_t& entityAllowance) {
    // Child elements and comments are passed over, so their text is not gathered.
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            text += fromXml(node->content);
        } else if (node->type == XML_ENTITY_REF_NODE) {
            // References are still nodes here because loading does not ask the parser to
            // substitute them.
            const xmlEntity* entity = xmlGetDocEntity(node->doc, node->name);
            if (!entity || entity->etype != XML_INTERNAL_GENERAL_ENTITY) continue;
            // The extra 1 makes an empty entity cost something too, so the recursion always ends.
            // With 4096 to spend, an entity of 1023 bytes unfolds four times (4 * 1024) and its
            // fifth reference is left out whole.
            const size_t cost = static_cast<size_t>(entity->length) + 1;
            if (cost > entityAllowance) continue;
            entityAllowance -= cost;
            appendText(entity->children, text, entityAllowance);
        }
    }
}

ORVENUString textOf(const xmlNode* firstChild) {
    std::string text;
    // One allowance serves one element or attribute, and nested entities draw on it too.
    size_t entityAllowance = 4096;
    appendText(firstChild, text, entityAllowance);
    return text;
}

// Looks at serialized bytes. Tab, line feed and carriage return pass; other control bytes fail,
// among them the '\1' that `toStoredText` puts in place of a zero. The two sequences are U+FFFE
// and U+FFFF in UTF-8, which XML does not allow.
bool isStorable(std::string_view utf8) {
    const auto isControl = [](unsigned char byte) {
        return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
    };
    return std::none_of(utf8.begin(), utf8.end(), isControl) && utf8.find("\xEF\xBF\xBE") == utf8.npos &&
           utf8.find("\xEF\xBF\xBF") == utf8.npos;
}

// The search begins with `node` itself, so callers pass the first candidate, not the node before
// it.
xmlNode* findElement(xmlNode* node, const char* name) {
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && (!name || xmlStrEqual(node->name, toXml(name)))) return node;
    }
    return nullptr;
}

}  // namespace

void XmlTreeDeleter::operator()(_xmlDoc* tree) const { xmlFreeDoc(tree); }

long orven::loadXmlTree(const ORVENUString& path, XmlTree& tree) {
    // Emptied first, so a failed load leaves no old document behind.
    tree.reset();
    std::string bytes;
    if (const long result = readFile(path, bytes)) return result;
    // The parser takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > INT_MAX) return status::kBadXml;

    // Declared before the parser, so the earlier handler comes back only after the parser is
    // freed.
    const Silence silence;
    const Handle<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    if (!parser) return status::kNoMemory;
    // A new parser starts from the process's defaults, and a host may have told libxml2 to drop blanks.
    parser->keepBlanks = 1;
    parser->sax->ignorableWhitespace = parser->sax->characters;
    parser->options = 0;
    tree.reset(xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS));
    return tree ? status::kOk : status::kBadXml;
}

long orven::saveXmlTree(_xmlDoc& tree, const ORVENUString& path, bool indent, const char* encoding) {
    const Silence silence;
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(&tree, &buffer, &size, encoding, indent);
    // There is no buffer when libxml2 could not serialize at all, for example for an encoding name
    // it does not know.
    if (!buffer) return status::kBadXmlText;
    const std::string bytes(fromXml(buffer), static_cast<size_t>(size));
    xmlFree(buffer);
    return isStorable(bytes) ? saveFile(path, bytes) : status::kBadXmlText;
}

ORVENUString orven::xmlElementText(const _xmlNode& element) { return textOf(element.children); }

_xmlNode* orven::xmlRootElement(const _xmlDoc& tree) { return xmlDocGetRootElement(&tree); }

const char* orven::xmlDeclaredVersion(const _xmlDoc& tree) {
    // Not `fromXml`, which would turn null into an empty text and hide that there is no version.
    return tree.version ? reinterpret_cast<const char*>(tree.version) : nullptr;
}

_xmlNode* orven::xmlSkipBlanks(_xmlNode* node) {
    while (node && xmlIsBlankNode(node)) node = node->next;
    return node;
}

long ORVENXMLDocument::newDocument(const char* version, const char* rootName, const char* title) {
    // Replacing the tree frees the previous document, so nodes taken from it are invalid from here
    // on. If the root cannot be made, `getRoot` gives null afterwards.
    tree_.reset(xmlNewDoc(toXml(version)));
    xmlNode* root = tree_ ? xmlNewDocNode(tree_.get(), nullptr, toXml(rootName), nullptr) : nullptr;
    if (!root) return status::kNoMemory;
    xmlDocSetRootElement(tree_.get(), root);
    // The root must already be in the document, since the comment is linked in ahead of it.
    if (title) xmlAddPrevSibling(root, xmlNewDocComment(tree_.get(), toXml(title)));
    return status::kOk;
}

long ORVENXMLDocument::declareElements(std::span<const ORVENXMLElementDeclaration> declarations) {
    xmlNode* root = getRoot();
    xmlDtd* type = root ? xmlCreateIntSubset(tree_.get(), root->name, nullptr, nullptr) : nullptr;
    if (!type) return status::kNoMemory;
    for (const auto& [name, model] : declarations) {
        // The whole model goes in as the name of a single content particle and is not parsed:
        // "Version,StyleName" is written out as (Version,StyleName).
        xmlElementContent* content = xmlNewDocElementContent(tree_.get(), toXml(model), XML_ELEMENT_CONTENT_ELEMENT);
        const xmlElement* declared =
            content ? xmlAddElementDecl(nullptr, type, toXml(name), XML_ELEMENT_TYPE_ELEMENT, content) : nullptr;
        // Without a validation context `xmlAddElementDecl` keeps a copy of the content, so the
        // original is freed here whether or not the declaration succeeded.
        xmlFreeDocElementContent(tree_.get(), content);
        if (!declared) return status::kNoMemory;
    }
    return status::kOk;
}

long ORVENXMLDocument::saveDocument(const ORVENUString& path, bool indent, const char* encoding) const {
    return tree_ ? saveXmlTree(*tree_, path, indent, encoding) : status::kBadXml;
}

_xmlNode* ORVENXMLDocument::getRoot() const { return tree_ ? xmlDocGetRootElement(tree_.get()) : nullptr; }

_xmlNode* ORVENXMLDocument::getFirstChild(const _xmlNode* node, const char* name) const {
    return node ? findElement(node->children, name) : nullptr;
}

_xmlNode* ORVENXMLDocument::getNextSibling(const _xmlNode* node, const char* name) const {
    if (!node) return nullptr;
    // A loop that steps on from the root therefore enters its children instead of ending. A
    // comment ahead of the root also has the document as parent, but no children, so it gives
    // null.
    return findElement(node->parent && node->parent->type == XML_DOCUMENT_NODE ? node->children : node->next, name);
}

_xmlNode* ORVENXMLDocument::getFirstNode(const _xmlNode* node) const {
    return node ? xmlSkipBlanks(node->children) : nullptr;
}

_xmlNode* ORVENXMLDocument::getNextNode(const _xmlNode* node) const {
    return node ? xmlSkipBlanks(node->next) : nullptr;
}

bool ORVENXMLDocument::isElement(const _xmlNode* node, const char* name) const {
    return node && node->type == XML_ELEMENT_NODE && (!name || xmlStrEqual(node->name, toXml(name)));
}

// Nodes that are not elements have names too, such as "text" for a text node, so `isElement` has
// to tell them apart.
ORVENUString ORVENXMLDocument::getName(const _xmlNode* node) const { return node ? fromXml(node->name) : ""; }

ORVENUString ORVENXMLDocument::getContents(const _xmlNode* node) const {
    return node ? xmlElementText(*node) : ORVENUString();
}

void ORVENXMLDocument::setContents(_xmlNode* node, const ORVENUString& text) {
    if (!node) return;
    // Setting would read "&" as markup; adding takes the text as it stands.
    xmlNodeSetContent(node, nullptr);
    xmlNodeAddContent(node, toXml(toStoredText(text).c_str()));
}

bool ORVENXMLDocument::getProperty(const _xmlNode* node, const char* name, ORVENUString& value) const {
    // `value` stays as it was when no attribute matches; an attribute that is present but empty
    // counts as found.
    for (const xmlAttr* attribute = node ? node->properties : nullptr; attribute; attribute = attribute->next) {
        if (!xmlStrEqual(attribute->name, toXml(name))) continue;
        value = textOf(attribute->children);
        return true;
    }
    return false;
}

void ORVENXMLDocument::setProperty(_xmlNode* node, const char* name, const ORVENUString& value) {
    // `xmlSetProp` takes the value literally, so "&" needs no separate step as in `setContents`.
    // An existing attribute of that name is replaced.
    if (node) xmlSetProp(node, toXml(name), toXml(toStoredText(value).c_str()));
}

_xmlNode* ORVENXMLDocument::addChild(_xmlNode* parent, const char* name, const ORVENUString& text) {
    // This also stops `addSibling` on the root, whose parent is the document, from adding a second
    // root.
    if (!parent || parent->type != XML_ELEMENT_NODE) return nullptr;
    // An empty text is passed as null, so the new element gets no text node. The temporary string
    // lives until the call returns, and libxml2 copies it.
    return xmlNewTextChild(parent, nullptr, toXml(name), text.isEmpty() ? nullptr : toXml(toStoredText(text).c_str()));
}

_xmlNode* ORVENXMLDocument::addSibling(_xmlNode* node, const char* name, const ORVENUString& text) {
    return addChild(node ? node->parent : nullptr, name, text);
}
