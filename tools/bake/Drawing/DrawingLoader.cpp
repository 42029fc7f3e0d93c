/*
 * Builds one <svg> tree from a source file by copying its parsed form element by element. Resolve
 * fills in the $names, then stores a <let>, hands an <include> to Include, or copies the element
 * and recurses into its children; Include finds the other tree and passes it back to Resolve.
 * Parsed trees are cached unresolved, because one file may be included several times with
 * different arguments.
 */
#include "Drawing/DrawingLoader.h"

#include "Pipeline/BakeError.h"
#include "Pipeline/Files.h"

#include <cctype>

namespace Keepstone
{
namespace
{
constexpr int MaxIncludeDepth = 16;

using Values = decltype(XmlNode::attributes);

/// Where in the chain of includes an element is being read.
struct Scope
{
    std::filesystem::path file;
    Values arguments = {}; ///< Attributes of the enclosing includes. They win over any <let>.
    int depth = 0;
};

// A name is the longest run of letters and digits after the $, so "$x2" asks for x2, not x. With x
// = 40, "M$x 0" has start 1 and end 3, becomes "M40 0", and the search resumes at 3. It resumes
// behind the inserted value, so a $ within that value is not expanded.
void Substitute(std::string& text, const Scope& scope, const Values& values, const XmlNode& where)
{
    for (auto start = text.find('$'); start != text.npos; start = text.find('$', start))
    {
        auto end = start + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string name = text.substr(start + 1, end - start - 1);
        const Values& holder = scope.arguments.contains(name) ? scope.arguments : values;
        const auto found = holder.find(name);
        if (found == holder.end())
            where.Fail(fmt::format("${} has no value", name));
        text.replace(start, end - start, found->second);
        start += found->second.size();
    }
}

// Compares ids as written, before any $name is filled in, and returns the first match in document
// order.
const XmlNode* FindById(const XmlNode& node, std::string_view id)
{
    if (node.Get("id") == id)
        return &node;
    for (const XmlNode& child : node.children)
    {
        if (const XmlNode* found = FindById(child, id))
            return found;
    }
    return nullptr;
}

class Loader
{
public:
    explicit Loader(const std::filesystem::path& content) : content(content) {}

    XmlNode Load(const std::string& source)
    {
        std::vector<XmlNode> result;
        Values values;
        Resolve(Parsed(source), Scope{source}, values, result);
        if (result.size() != 1 || result.front().name != "svg")
            throw BakeError("{}: the root element must be <svg>", source);
        return std::move(result.front());
    }

private:
    const XmlNode& Parsed(const std::filesystem::path& file)
    {
        // Include and Resolve hold references into this map while further files are parsed;
        // std::map keeps its elements in place, so they stay valid.
        if (!parsed.contains(file))
            parsed[file] = ParseXml(ReadWholeFile(content / file), file.generic_string());
        return parsed[file];
    }

    /// Appends what `source` stands for to `out`. A <let> adds to `values`, for the siblings that follow it.
    void Resolve(const XmlNode& source, const Scope& scope, Values& values, std::vector<XmlNode>& out)
    {
        XmlNode node{source.name, source.attributes, {}, source.text, source.origin};
        for (auto& [key, value] : node.attributes)
            Substitute(value, scope, values, node);
        Substitute(node.text, scope, values, node);

        if (node.name == "let")
        {
            // Stored after the whole element is substituted, so in <let a="1" b="$a"/> b takes the
            // earlier value of a.
            for (const auto& [key, value] : node.attributes)
                values[key] = value;
        }
        else if (node.name == "include")
        {
            Include(node, scope, values, out);
        }
        else
        {
            // The children work on a copy, which ends the reach of a <let> at its parent element.
            Values inner = source.children.empty() ? Values() : values;
            for (const XmlNode& child : source.children)
                Resolve(child, scope, inner, node.children);
            out.push_back(std::move(node));
        }
    }

    void Include(const XmlNode& include, const Scope& outer, Values& values, std::vector<XmlNode>& out)
    {
        const std::string href = include.Require("href");
        const auto hash = href.find('#');
        const Scope scope = ScopeOf(include, href.substr(0, hash), outer);
        const XmlNode& root = Parsed(scope.file);
        if (hash == href.npos)
        {
            // The root itself is dropped. Its children share the caller's values, so a <let> in
            // the included file also reaches what follows the <include>.
            for (const XmlNode& child : root.children)
                Resolve(child, scope, values, out);
            return;
        }

        const XmlNode* element = FindById(root, href.substr(hash + 1));
        if (!element)
            include.Fail(fmt::format("nothing is called \"{}\"", href));
        Resolve(*element, scope, values, out);
    }

    Scope ScopeOf(const XmlNode& include, const std::string& file, const Scope& outer) const
    {
        Scope scope{outer.file, include.attributes, outer.depth + 1};
        // Insertion skips names already present, so this include's own attributes win over those
        // handed down by outer ones.
        scope.arguments.insert(outer.arguments.begin(), outer.arguments.end());
        if (file.starts_with('/'))
            scope.file = file.substr(1);
        else if (!file.empty())
            scope.file = (outer.file.parent_path() / file).lexically_normal();

        // The first file has depth 0, so 16 nested includes pass and the 17th fails instead of
        // recursing forever.
        if (scope.depth > MaxIncludeDepth)
            include.Fail("the includes run in a circle");
        if (!std::filesystem::is_regular_file(content / scope.file))
            include.Fail(fmt::format("there is no file {}", scope.file.generic_string()));
        return scope;
    }

    const std::filesystem::path& content;
    std::map<std::filesystem::path, XmlNode> parsed;
};
} // namespace

XmlNode LoadDrawing(const std::filesystem::path& content, const std::string& source)
{
    return Loader(content).Load(source);
}
} // namespace Keepstone
