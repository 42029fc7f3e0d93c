// An XML element as a plain value, which is cheap to copy and rewrite. Drawings pass through the baker in this form.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keepstone
{
struct XmlNode
{
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes = {};
    std::vector<XmlNode> children = {};
    std::string text = {};   ///< All character data directly inside the element.
    std::string origin = {}; ///< "file:line", for error messages.

    bool Has(std::string_view key) const { return attributes.contains(key); }
    std::string Get(std::string_view key, std::string_view fallback = {}) const;

    /// Removes the attribute and returns what it held.
    std::optional<std::string> Take(std::string_view key);

    // These throw BakeError, naming the element's place, when the attribute is absent and has no fallback, or is
    // not of the kind asked for.
    std::string Require(std::string_view key) const;
    double Number(std::string_view key, std::optional<double> fallback = {}) const;
    bool Flag(std::string_view key, bool fallback) const;

    /// A list of exactly as many numbers as `fallback` has.
    std::vector<double> Numbers(std::string_view key, std::vector<double> fallback) const;

    [[noreturn]] void Fail(std::string_view message) const;
};

/// Returns the root element. Namespace prefixes are dropped, so xlink:href reads as href. Throws BakeError.
XmlNode ParseXml(std::string_view text, const std::string& fileName);

std::string WriteXml(const XmlNode& node);

/// Reads finite numbers separated by spaces or commas; none if anything else is in the text.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);
} // namespace Keepstone
