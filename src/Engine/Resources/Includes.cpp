/*
 * Turns a document into plain JSON by building an expanded copy, leaving the source untouched.
 * ExpandBody first settles the parameters, then Expand walks the values and hands objects, arrays
 * and texts to their own methods. An object with "include" goes through Include back into
 * ExpandBody for the fetched body, and Override then lays the object's own members over the
 * result. Scope carries the current document and parameters down the recursion, while a running
 * total in Expander, checked together with the depth, turns endless includes into a ContentError.
 */
#include "Engine/Resources/Includes.h"

#include "Engine/Base/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Keepstone
{
namespace
{

/// Bounds the values and characters that one document can expand to.
constexpr size_t MaxExpandedSize = 4'000'000;
// Counts recursion steps as well as nesting: an include adds two, one for Include and one for the
// body, so a document whose top includes itself runs at depths 1, 3, 5 and fails at 129.
constexpr int MaxExpandedDepth = 2 * MaxJsonDepth;

constexpr std::array<std::string_view, 5> Directives{"include", "with", "each", "parameters", "definitions"};

const Json* FindMember(const Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(std::string(key));
    return found != object.end() ? &*found : nullptr;
}

void Override(Json& base, Json overrides);

/// A child overrides the included child of the same name; any other is added.
void OverrideChildren(Json& children, Json overrides)
{
    // Fixed before anything is added, so overrides match only included children. Included a, b
    // with overrides b, c, c gives a, the merged b, and two separate c.
    const auto includedCount = std::ssize(children);
    for (Json& child : overrides)
    {
        const Json* name = FindMember(child, "name");
        // Taken anew on each pass, because push_back can move the elements and invalidate
        // iterators.
        const auto includedEnd = children.begin() + includedCount;
        const auto match = std::find_if(children.begin(), includedEnd, [name](const Json& included) {
            const Json* includedName = FindMember(included, "name");
            return name != nullptr && includedName != nullptr && *name == *includedName;
        });
        if (match != includedEnd)
            Override(*match, std::move(child));
        else
            children.push_back(std::move(child));
    }
}

// Merges objects key by key; anything else, such as a number or a list outside "children", is
// replaced whole.
void Override(Json& base, Json overrides)
{
    if (!base.is_object() || !overrides.is_object())
    {
        base = std::move(overrides);
        return;
    }
    for (auto& [key, value] : overrides.get_ref<Json::object_t&>())
    {
        // A key that the base lacks is created as null here, which is no object, so the call below
        // replaces it with the override.
        Json& target = base[key];
        if (key == "children" && target.is_array() && value.is_array())
            OverrideChildren(target, std::move(value));
        else
            Override(target, std::move(value));
    }
}

class Expander
{
public:
    /// The document that "#name" includes refer to, and the parameters in force.
    struct Scope
    {
        const Json& document;
        const Json& parameters;
        int depth = 0;

        Scope Deeper() const { return {document, parameters, depth + 1}; }
    };

    explicit Expander(const IncludeFinder& finder) : find(finder) {}

    /// Expands a document or a definition, whose "parameters" are the defaults for those that the scope lacks.
    Json ExpandBody(const Json& body, const Scope& scope)
    {
        Json parameters = scope.parameters;
        if (const Json* defaults = FindMember(body, "parameters"); defaults != nullptr && defaults->is_object())
        {
            for (const auto& [key, value] : defaults->get_ref<const Json::object_t&>())
            {
                if (!parameters.contains(key))
                {
                    // Expanded before its key exists, with the defaults already added in written
                    // order: a default may use earlier ones, while one that names itself fails as
                    // an unknown parameter.
                    Json expanded = Expand(value, {scope.document, parameters, scope.depth + 1});
                    parameters[key] = std::move(expanded);
                }
            }
        }
        return Expand(body, {scope.document, parameters, scope.depth + 1});
    }

private:
    Json Expand(const Json& value, const Scope& scope)
    {
        Spend(1, scope.depth);
        if (value.is_object())
            return ExpandObject(value, scope);
        if (value.is_array())
            return ExpandArray(value, scope);
        if (value.is_string())
            return ExpandString(value.get_ref<const std::string&>(), scope);
        return value;
    }

    Json ExpandObject(const Json& object, const Scope& scope)
    {
        Json members = Json::object();
        for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        {
            if (std::ranges::find(Directives, key) == Directives.end())
                members[key] = Expand(value, scope.Deeper());
        }

        const Json* include = FindMember(object, "include");
        if (include == nullptr)
            return members;

        const Json* with = FindMember(object, "with");
        // The values of "with" are expanded with the includer's parameters and then laid over
        // them; without "with" the included body sees the same parameters.
        const Json parameters = with != nullptr ? Extended(scope, Expand(*with, scope.Deeper())) : scope.parameters;
        Json included = Include(Expand(*include, scope.Deeper()), {scope.document, parameters, scope.depth + 1});
        // An empty object would replace an included list, since Override merges only objects.
        if (!members.empty())
            Override(included, std::move(members));
        return included;
    }

    Json ExpandArray(const Json& array, const Scope& scope)
    {
        Json elements = Json::array();
        for (const Json& element : array)
        {
            const Json* each = FindMember(element, "each");
            if (each == nullptr)
            {
                Append(elements, element, scope.Deeper());
                continue;
            }
            // The element is expanded once for each row, with the row's members as extra
            // parameters, so rows {"n": 1} and {"n": 2} give two copies and an empty list gives
            // none.
            for (const Json& row : Expand(*each, scope.Deeper()))
                Append(elements, element, {scope.document, Extended(scope, row), scope.depth + 1});
        }
        return elements;
    }

    /// An included list is spliced in.
    void Append(Json& elements, const Json& element, const Scope& scope)
    {
        Json expanded = Expand(element, scope);
        // Only an object that became a list is spliced: an include of [1, 2] adds two elements,
        // while a literal [1, 2] or a "$name" with that value stays one nested list.
        if (expanded.is_array() && element.is_object())
            elements.insert(elements.end(), expanded.begin(), expanded.end());
        else
            elements.push_back(std::move(expanded));
    }

    /// "$name" is the parameter's value, of any type; "${name}" inside a text is its text.
    Json ExpandString(std::string text, const Scope& scope)
    {
        if (text.size() > 1 && text[0] == '$' && text[1] != '{')
            return Parameter(text.substr(1), scope);

        for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open))
        {
            const size_t close = text.find('}', open);
            if (close == std::string::npos)
                throw ContentError(fmt::format("\"{}\" lacks a closing brace", text));
            const Json& value = Parameter(text.substr(open + 2, close - open - 2), scope);
            const std::string replacement = value.is_string() ? value.get<std::string>() : value.dump();
            text.replace(open, close + 1 - open, replacement);
            // Skips the inserted text, so a "${" inside a value is not expanded again. In "a${n}b"
            // with n = 12, open goes from 1 to 3 and the text becomes "a12b".
            open += replacement.size();
        }
        return text;
    }

    /// The reference is "path", "path#definition" or "#definition".
    Json Include(const Json& reference, const Scope& scope)
    {
        if (!reference.is_string())
            throw ContentError("\"include\" must be a text");
        const std::string_view name = reference.get_ref<const std::string&>();
        try
        {
            const size_t hash = name.find('#');
            const Json* document = hash == 0 ? &scope.document : find(name.substr(0, hash));
            const Json* body = document;
            if (document != nullptr && hash != std::string_view::npos)
            {
                const Json* definitions = FindMember(*document, "definitions");
                body = definitions != nullptr ? FindMember(*definitions, name.substr(hash + 1)) : nullptr;
            }
            if (body == nullptr)
                throw ContentError("not found");
            // From here "#name" refers to the found document, not the one that included it.
            return ExpandBody(*body, {*document, scope.parameters, scope.depth});
        }
        catch (const ContentError& error)
        {
            // Nested includes each put their name in front, giving messages such as include "a":
            // include "b": not found.
            throw ContentError(fmt::format("include \"{}\": {}", name, error.what()));
        }
    }

    static Json Extended(const Scope& scope, const Json& additions)
    {
        if (!additions.is_object())
            throw ContentError("\"with\" and the rows of \"each\" must be objects");
        Json parameters = scope.parameters;
        parameters.update(additions);
        return parameters;
    }

    const Json& Parameter(std::string_view name, const Scope& scope)
    {
        const Json* value = FindMember(scope.parameters, name);
        if (value == nullptr)
            throw ContentError(fmt::format("there is no parameter \"{}\"", name));
        // Charged on each use, before the caller copies the value, so repeated use of a large
        // parameter also hits the limit.
        SpendOnCopy(*value, scope.depth);
        return *value;
    }

    // Costs one per value plus the characters of texts: ["abc", 1] costs 1 + 4 + 1 = 6.
    void SpendOnCopy(const Json& value, int depth)
    {
        Spend(value.is_string() ? 1 + value.get_ref<const std::string&>().size() : 1, depth);
        if (value.is_structured())
        {
            for (const Json& element : value)
                SpendOnCopy(element, depth + 1);
        }
    }

    void Spend(size_t size, int depth)
    {
        expandedSize += size;
        if (expandedSize > MaxExpandedSize || depth > MaxExpandedDepth)
            throw ContentError("the document expands without end");
    }

    const IncludeFinder& find;
    size_t expandedSize = 0;
};

} // namespace

std::shared_ptr<Json> ExpandIncludes(const Json& document, const IncludeFinder& find)
{
    return std::make_shared<Json>(Expander(find).ExpandBody(document, {document, Json::object()}));
}

} // namespace Keepstone
