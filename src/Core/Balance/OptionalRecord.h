// Reading a configuration file that the game can do without.
#pragma once

#include "Core/Data/Validation.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Resources/Resources.h"

namespace Keepstone
{

/// None for a text that holds no record at all. Throws ContentError, naming the place, for a malformed one.
template <Record T>
std::optional<T> ParseOptionalRecord(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text == "null")
        return std::nullopt;
    return ParseRecord<T>(text);
}

/// How the warnings about an optional file begin and end: the tag of its lines, and what the game does without it.
struct OptionalFileNotes
{
    std::string_view tag;     ///< As "[EquipmentLoot]".
    std::string_view without; ///< As "drops disabled".
    /// Whether a malformed file's warning names the file before the parser's words, or gives those words alone.
    bool namesMalformedFile = true;
};

/// The record of the JSON resource at `path`, or none, with one warning, when the file is missing, holds no record, is
/// malformed, or `check` refuses it. `check` takes the record and returns its Validation.
template <Record T, typename Check>
std::optional<T> LoadOptionalRecord(std::string_view path, const OptionalFileNotes& notes, Check check)
{
    std::optional<T> record;
    try
    {
        const auto text = Resources::Get().LoadText(path);
        if (!text)
        {
            Log::Warning("{} Missing {}.json; {}.", notes.tag, path, notes.without);
            return std::nullopt;
        }
        record = ParseOptionalRecord<T>(*text);
    }
    catch (const ContentError& error)
    {
        if (notes.namesMalformedFile)
            Log::Warning("{} Could not parse {}.json: {}; {}.", notes.tag, path, error.what(), notes.without);
        else
            Log::Warning("{} {}; {}.", notes.tag, error.what(), notes.without);
        return std::nullopt;
    }
    if (const Validation verdict = record ? check(*record) : Validation::Unparsed(); !verdict)
    {
        Log::Warning("{} Invalid configuration: {}; {}.", notes.tag, verdict.error, notes.without);
        return std::nullopt;
    }
    return record;
}

} // namespace Keepstone
