/*
 * Parses a text into JSON and turns blank texts, syntax errors and excessive nesting into
 * ContentError.
 */
#include "Engine/Resources/Json.h"

#include "Engine/Base/Errors.h"

#include <nlohmann/json.hpp>

namespace Keepstone
{

std::shared_ptr<Json> ParseJson(std::string_view text)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxJsonDepth)
            throw ContentError("values are nested too deeply");
        return true;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw ContentError("the document is empty");
    try
    {
        return std::make_shared<Json>(Json::parse(text, limitDepth));
    }
    catch (const Json::exception& exception)
    {
        // The library's message starts with a bracketed code and a space. Were there no space,
        // npos + 1 would wrap to 0 and keep the whole message.
        const std::string_view message = exception.what();
        throw ContentError(std::string(message.substr(message.find(' ') + 1))); // Drops the library's error code.
    }
}

} // namespace Keepstone
