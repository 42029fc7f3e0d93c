/*
 * Holds the two built-in shaders and reads the property declarations out of any shader's source.
 * The constructor scans the text line by line, and ReadDeclaration sorts what it finds into tints,
 * extras and uniforms in the order of the text. Find tries the built-in names before it asks for a
 * resource, so a resource cannot replace them.
 */
#include "Engine/Render/Shader.h"

#include <sstream>

namespace Keepstone
{
namespace
{

constexpr int ExtraCapacity = 4;

constexpr std::string_view SpriteSource = R"(
#pragma tint _Color _TintColor _Opacity.a
vec4 Shade()
{
    return texture(_MainTex, uv, SharpeningBias) * color;
}
)";

// The thresholds lie between InterfaceInk's values of extra.x: 0 for a picture, 1 for a solid, 2
// for a glyph. With edge 0.5 and ramp 0.2, coverage rises from 0 at field 0.4 to 1 at 0.6.
constexpr std::string_view InterfaceSource = R"(
#pragma tint _Color
vec4 Shade()
{
    float field = textureLod(_GlyphTex, uv, 0.0).r;
    float coverage = extra.x > 1.5 ? clamp((field - extra.y) / extra.z + 0.5, 0.0, 1.0) : 1.0;
    vec4 picture = texture(_MainTex, uv, SharpeningBias);
    return color * (extra.x > 0.5 ? vec4(coverage) : picture);
}
)";

Shader::Property MakeProperty(const std::string& name, int size)
{
    return {name, PropertyId(name), size};
}

/// A name, or a name with the suffix that gives it another size.
Shader::Property ParseProperty(const std::string& word, int plainSize, std::string_view suffix)
{
    if (!word.ends_with(suffix))
        return MakeProperty(word, plainSize);
    // The suffix's length without its dot is the size: "_Opacity.a" takes 1 number and "_Core.rgb"
    // takes 3.
    return MakeProperty(word.substr(0, word.size() - suffix.size()), static_cast<int>(suffix.size()) - 1);
}

int UniformSize(const std::string& type)
{
    // The position in this array is the number of floats, so the order matters; a sampler takes 0.
    constexpr std::array<std::string_view, 5> TypesBySize{"sampler2D", "float", "vec2", "vec3", "vec4"};
    const auto* const found = std::ranges::find(TypesBySize, type);
    if (found == TypesBySize.end())
        throw ContentError("a uniform cannot be of type " + type);
    return static_cast<int>(found - TypesBySize.begin());
}

} // namespace

Asset<Shader> Shader::Load(std::string_view path, std::string text)
{
    // Drops the first folder: "Shaders/Effects/Erode" becomes "Effects/Erode". Without a slash,
    // npos + 1 wraps to 0 and the path stays whole.
    return std::make_shared<Shader>(std::string(path.substr(path.find('/') + 1)), std::move(text));
}

Asset<Shader> Shader::Find(std::string_view name)
{
    for (const Asset<Shader>& builtIn : {ForSprites(), ForInterface()})
    {
        if (builtIn->Name() == name)
            return builtIn;
    }
    return LoadAsset<Shader>(std::string("Shaders/").append(name));
}

const Asset<Shader>& Shader::ForSprites()
{
    // Lives as long as the program, which lets DrawList hold a plain pointer to it.
    static const Asset<Shader> shader = std::make_shared<Shader>("Sprites/Default", std::string(SpriteSource));
    return shader;
}

const Asset<Shader>& Shader::ForInterface()
{
    static const Asset<Shader> shader = std::make_shared<Shader>("UI/Default", std::string(InterfaceSource));
    return shader;
}

Shader::Shader(std::string shaderName, std::string text) : name(std::move(shaderName)), source(std::move(text))
{
    if (source.find("Shade()") == std::string::npos || !Trim(source).ends_with('}'))
        throw ContentError("the shader does not end with its Shade function");

    std::istringstream lines(source);
    // Cutting at the first semicolon or slash leaves bare words, and nothing of a line that is
    // commented out.
    for (std::string line; std::getline(lines, line);)
        ReadDeclaration(line.substr(0, line.find_first_of(";/")));

    // Extras share one Vec4 per vertex: "_Erosion" with "_Core.rgb" fills it exactly, 1 + 3.
    int extraSize = 0;
    for (const Property& extra : extras)
        extraSize += extra.size;
    if (extraSize > ExtraCapacity)
        throw ContentError("the extra properties take more than four numbers");
}

void Shader::ReadDeclaration(const std::string& line)
{
    std::istringstream words(line);
    std::string keyword;
    std::string kind;
    words >> keyword >> kind;
    // One line may declare several properties. Lines with other keywords add nothing.
    for (std::string word; words >> word;)
    {
        if (keyword == "uniform")
            uniforms.push_back(MakeProperty(word, UniformSize(kind)));
        else if (keyword == "#pragma" && kind == "tint")
            tints.push_back(ParseProperty(word, 4, ".a"));
        else if (keyword == "#pragma" && kind == "extra")
            extras.push_back(ParseProperty(word, 1, ".rgb"));
    }
}

} // namespace Keepstone
