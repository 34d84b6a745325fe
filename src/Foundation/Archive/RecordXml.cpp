/*
 * Converts between XmlElement trees and XML text by way of pugixml, whose types stay inside this
 * file. Both directions walk the tree recursively, and reading limits the depth. It also logs what
 * a reader did not recognise.
 */
#include "Foundation/Archive/RecordXml.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "Engine/Core/Log.h"

namespace Foundation::Archive {
namespace {

void AppendElement(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (element.nil) node.append_attribute("nil") = true;
    // An empty text adds no node, and reads back as empty all the same.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) AppendElement(node, child);
}

XmlElement ReadElement(pugi::xml_node node, int depth) {
    // Checked before the children are visited. The root is level 1, so elements may nest 64 deep.
    Detail::CheckDepth(depth);
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Kept apart from the other attributes, so that a null never causes a warning about an
        // unknown one.
        if (std::string_view(attribute.name()) == "nil") {
            element.nil = attribute.as_bool();
        } else {
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
    }
    for (const pugi::xml_node child : node.children()) {
        // Text and comments are nodes too, and must not become children; the text was already
        // taken above.
        if (child.type() == pugi::node_element) element.children.push_back(ReadElement(child, depth + 1));
    }
    return element;
}

}  // namespace

std::string PrintXml(const XmlElement& root) {
    pugi::xml_document document;
    AppendElement(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

XmlElement ParseXml(std::string_view text, std::string_view rootName) {
    // Texts come back as they went in, with their carriage returns, and also when they are only blanks.
    constexpr unsigned Options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), Options, pugi::encoding_utf8);
    if (!result) throw FormatError(result.description());
    // A document without a root element has an empty name here, and so fails as well.
    Detail::Expect(document.document_element().name() == rootName, fmt::format("the root <{}>", rootName));
    return ReadElement(document.document_element(), 1);
}

void Detail::WarnOfAttributes(const XmlElement& element) {
    for (const auto& [name, value] : element.attributes) {
        Engine::Log::Warning(fmt::format("Unknown attribute {}='{}'", name, value));
    }
}

void Detail::WarnOfElement(const XmlElement& element) {
    Engine::Log::Warning(fmt::format("Unknown Node:{}\t{}", element.name, element.text));
}

}  // namespace Foundation::Archive
