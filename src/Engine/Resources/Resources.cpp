/*
 * Loads assets through the file source and caches them by kind and path. Load reads the bytes and
 * passes them to the kind's loader, which for JSON records comes back through ParseDocument and
 * FindInclude. Failed and missing assets stay in the cache as null until ForgetAll clears it.
 */
#include "Engine/Resources/Resources.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Log.h"
#include "Engine/Resources/Includes.h"
#include "Engine/Resources/ResourceFiles.h"

namespace Keepstone
{
namespace
{

bool StaysInsideFolder(std::string_view path)
{
    // The explicit length keeps the null character in the set; without it the view would end
    // before it.
    constexpr std::string_view Forbidden{"\\:\0", 3};
    return !path.empty() && !path.starts_with('/') && path.find_first_of(Forbidden) == std::string_view::npos &&
           path.find("..") == std::string_view::npos;
}

} // namespace

std::optional<std::string> Resources::ReadBytes(std::string_view path, std::string_view extension) const
{
    return StaysInsideFolder(path) ? files.Read(std::string(path).append(extension)) : std::nullopt;
}

std::shared_ptr<const Json> Resources::ParseDocument(std::string_view text)
{
    return ExpandIncludes(*ParseJson(text), [this](std::string_view path) { return FindInclude(path); });
}

void Resources::ForgetAll()
{
    assets.clear();
    includes.clear();
    reportedMissing.clear();
}

void Resources::WarnMissing(std::string_view path, std::string_view place)
{
    if (reportedMissing.emplace(path).second)
        Log::Warning("[Resources] \"{}\" is missing; it is named at {}", path, place.empty() ? "the top" : place);
}

Asset<void> Resources::Load(const Kind& kind, std::string_view path)
{
    auto& loaded = assets[&kind];
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    // Entered before it is read, so that an asset that refers to itself finds none instead of recursing.
    Asset<void>& asset = loaded[std::string(path)];
    try
    {
        // The loader may load other assets meanwhile; a map keeps its elements in place when
        // others are added, so the reference stays valid.
        if (auto bytes = ReadBytes(path, kind.extension))
            asset = kind.load(path, std::move(*bytes));
    }
    catch (const ContentError& error)
    {
        Log::Error("[Resources] {}{}: {}", path, kind.extension, error.what());
    }
    return asset;
}

const Json* Resources::FindInclude(std::string_view path)
{
    if (const auto found = includes.find(path); found != includes.end())
        return found->second.get();

    const auto text = LoadText(path);
    // Kept unexpanded, because parameters can differ at each include. A missing file is not
    // remembered and is looked for again.
    return text ? includes.emplace(path, ParseJson(*text)).first->second.get() : nullptr;
}

} // namespace Keepstone
