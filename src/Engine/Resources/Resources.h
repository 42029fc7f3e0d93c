// Assets by path and kind. Each is loaded once, shared, and outlives scenes. A missing asset is a silent none (a
// document that names one is warned of, see Fields); a faulty one gives one error that names its file and the place,
// and is missing from then on. Nothing here needs a window.
#pragma once

#include "Engine/Base/Service.h"
#include "Engine/Resources/Fields.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Keepstone
{

class ResourceFiles;

class Resources : public Service<Resources>
{
public:
    explicit Resources(const ResourceFiles& source) : files(source) {}

    /// The path has no extension. A kind is either a record with `Describe` (see Fields.h), read from a JSON document,
    /// or has `static constexpr std::string_view Extension` and `static Asset<T> Load(path, std::string bytes)`, which
    /// throws ContentError for a faulty file.
    template <typename T>
    Asset<T> Load(std::string_view path)
    {
        static constexpr Kind TheKind = KindOf<T>();
        return std::static_pointer_cast<const T>(Load(TheKind, path));
    }

    /// The text of a JSON resource, unparsed and read afresh.
    std::optional<std::string> LoadText(std::string_view path) const { return ReadBytes(path, ".json"); }

    /// None for a missing file, and for a path that would leave the resource folder.
    std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension) const;

    /// Parses a JSON document and expands its includes (docs/object-trees.md). Throws ContentError.
    std::shared_ptr<const Json> ParseDocument(std::string_view text);

    /// Makes the next request for every asset read its file again.
    void ForgetAll();

    /// Warns that a document names a missing asset, the first time that path is named.
    void WarnMissing(std::string_view path, std::string_view place);

private:
    struct Kind
    {
        std::string_view extension;
        Asset<void> (*load)(std::string_view path, std::string bytes);
    };

    template <typename T>
    static constexpr Kind KindOf()
    {
        if constexpr (requires { T::Extension; })
        {
            return {T::Extension, [](std::string_view path, std::string bytes) -> Asset<void> {
                        return T::Load(path, std::move(bytes));
                    }};
        }
        else
        {
            return {".json", [](std::string_view, std::string bytes) -> Asset<void> {
                        auto record = std::make_shared<T>();
                        Fields::Read(*Get().ParseDocument(bytes), *record);
                        return record;
                    }};
        }
    }

    Asset<void> Load(const Kind& kind, std::string_view path);
    const Json* FindInclude(std::string_view path);

    const ResourceFiles& files;
    std::map<const Kind*, std::map<std::string, Asset<void>, std::less<>>> assets;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> includes;
    std::set<std::string, std::less<>> reportedMissing;
};

/// Short for Resources::Get().Load<T>(path).
template <typename T>
Asset<T> LoadAsset(std::string_view path)
{
    return Resources::Get().Load<T>(path);
}

} // namespace Keepstone
