/*
 * Converts between XML text and XmlNode trees and reads typed values from attributes. ParseXml
 * lets libxml2 build its document and Convert copies that into plain values, so nothing of the
 * library outlives the call. The typed getters rest on Numbers and ParseNumbers and report bad
 * values through Fail, which puts the element's origin before the message.
 */
#include "Drawing/XmlNode.h"

#include "Pipeline/BakeError.h"

#include <libxml/parser.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>

namespace Keepstone
{
namespace
{
std::string ToString(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

XmlNode Convert(const xmlNode& element, const std::string& fileName)
{
    XmlNode node{.name = ToString(element.name), .origin = fmt::format("{}:{}", fileName, element.line)};
    // An attribute with an empty value has no child node in libxml2, hence the check.
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next)
        node.attributes[ToString(attribute->name)] = attribute->children ? ToString(attribute->children->content) : "";

    for (const xmlNode* child = element.children; child; child = child->next)
    {
        if (child->type == XML_ELEMENT_NODE)
            node.children.push_back(Convert(*child, fileName));
        else if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && !xmlIsBlankNode(child))
            node.text += ToString(child->content);
    }
    return node;
}

void AppendEscaped(std::string_view text, std::string& out)
{
    for (const char character : text)
    {
        // Writes numeric references: & becomes &#38;, < becomes &#60; and " becomes &#34;. Values
        // are written between double quotes, so an apostrophe needs no escape.
        if (character == '&' || character == '<' || character == '"')
            out += fmt::format("&#{};", static_cast<int>(character));
        else
            out += character;
    }
}

void AppendElement(const XmlNode& node, std::string& out)
{
    out.append("<").append(node.name);
    for (const auto& [key, value] : node.attributes)
    {
        out.append(" ").append(key).append("=\"");
        AppendEscaped(value, out);
        out += '"';
    }
    out += '>';
    AppendEscaped(node.text, out);
    for (const XmlNode& child : node.children)
        AppendElement(child, out);
    out.append("</").append(node.name).append(">");
}
} // namespace

std::string XmlNode::Get(std::string_view key, std::string_view fallback) const
{
    const auto found = attributes.find(key);
    return found != attributes.end() ? found->second : std::string(fallback);
}

std::optional<std::string> XmlNode::Take(std::string_view key)
{
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return std::nullopt;
    return std::move(attributes.extract(found).mapped());
}

std::string XmlNode::Require(std::string_view key) const
{
    if (!Has(key))
        Fail(fmt::format("<{}> needs the attribute {}", name, key));
    return Get(key);
}

double XmlNode::Number(std::string_view key, std::optional<double> fallback) const
{
    if (!fallback)
        Require(key);
    // Require has thrown by now if there is neither attribute nor fallback, so the 0 is a mere
    // filler that makes the list one number long.
    return Numbers(key, {fallback.value_or(0)}).front();
}

bool XmlNode::Flag(std::string_view key, bool fallback) const
{
    const std::string value = Get(key, fallback ? "true" : "false");
    if (value != "true" && value != "false")
        Fail(fmt::format("{} must be true or false, not \"{}\"", key, value));
    return value == "true";
}

std::vector<double> XmlNode::Numbers(std::string_view key, std::vector<double> fallback) const
{
    if (!Has(key))
        return fallback;
    const auto numbers = ParseNumbers(Get(key));
    // The length of the fallback is the contract. An attribute that is present but empty gives
    // zero numbers and fails wherever at least one is expected; it does not select the fallback.
    if (!numbers || numbers->size() != fallback.size())
        Fail(fmt::format("{} must be {} number(s), not \"{}\"", key, fallback.size(), Get(key)));
    return *numbers;
}

void XmlNode::Fail(std::string_view message) const
{
    throw BakeError("{}: {}", origin, message);
}

XmlNode ParseXml(std::string_view text, const std::string& fileName)
{
    static std::once_flag initialised;
    // libxml2 wants its global state set up once before several threads parse.
    std::call_once(initialised, xmlInitParser);

    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document)
    {
        // The error belongs to the parser context, so it must be read while `parser` is alive.
        // libxml2 ends its messages with a line break, which the cut at '\n' removes.
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        const std::string_view message = error && error->message ? error->message : "not XML";
        throw BakeError("{}:{}: {}", fileName, error ? error->line : 1, message.substr(0, message.find('\n')));
    }
    return Convert(*xmlDocGetRootElement(document.get()), fileName);
}

std::string WriteXml(const XmlNode& node)
{
    std::string out;
    AppendElement(node, out);
    return out;
}

// Empty text gives an empty list, not none, so callers that need a value must check the size. In
// "3px" the 3 is read, then from_chars fails at p and the whole text is refused. Numbers need no
// separator if the sign parts them: "1-2" gives 1 and -2.
std::optional<std::vector<double>> ParseNumbers(std::string_view text)
{
    constexpr std::string_view Separators = " ,\t\r\n";
    std::vector<double> numbers;
    for (auto at = text.find_first_not_of(Separators); at != text.npos; at = text.find_first_not_of(Separators, at))
    {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", which the finite test turns away.
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}
} // namespace Keepstone
