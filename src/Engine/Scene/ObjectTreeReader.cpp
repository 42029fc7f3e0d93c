/*
 * Builds a tree in two passes over the same document. CreateObjects makes the objects with their
 * components, then ReadComponentFields fills in the components' fields and resolves references
 * through PathLinker. The second pass pairs document entries with components and children by
 * position, so nothing may be added or reordered in between. The inactive container ensures that:
 * no component is created, and so no callback runs, before its fields are read.
 */
#include "Engine/Scene/ObjectTreeReader.h"

#include "Engine/Resources/Fields.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Keepstone
{

constexpr auto EnumNames(Layer)
{
    return std::array<std::string_view, 2>{"Default", "UI"};
}

namespace
{

/// The fields of an object itself.
struct ObjectRecord
{
    std::string name;
    bool active = true;
    Layer layer = Layer::Default;
    Vec3 position{};
    Vec3 angles{};
    Vec3 scale{1.0f};

    void Describe(Fields& fields)
    {
        const auto isOneNumber = [&fields](std::string_view key) {
            const auto value = fields.Source()->Member(key);
            return value && value->IsNumber();
        };
        fields("name", name);
        fields("active", active);
        fields("layer", layer);
        fields("position", position);
        // A single number turns about z: 90 gives the angles (0, 0, 90).
        isOneNumber("rotation") ? fields("rotation", angles.z) : fields("rotation", angles);
        isOneNumber("scale") ? fields("scale", scale.x) : fields("scale", scale);
        // A single number was read into x alone; 2 becomes (2, 2, 2) here.
        if (isOneNumber("scale"))
            scale = Vec3(scale.x);
    }
};

// Prefers a direct child over a deeper object of the same name; after that the search is
// depth-first, child by child.
SceneObject* FindBelow(const SceneObject& object, std::string_view name)
{
    SceneObject* match = object.FindChild(name);
    for (int index = 0; match == nullptr && index < object.ChildCount(); ++index)
        match = object.Child(index).FindInTree(name);
    return match;
}

// Resolves the paths in an object's fields, starting from that object.
class PathLinker final : public ObjectLinker
{
public:
    explicit PathLinker(SceneObject& from) : origin(from) {}

    // The object itself wins if the filter accepts it, otherwise its first accepted component.
    // Null means either that the path leads nowhere or that nothing there fits.
    Tracked* Find(std::string_view path, Filter accepts) const override
    {
        SceneObject* object = Follow(path);
        if (object == nullptr || accepts(*object))
            return object;
        for (const auto& component : object->Components())
        {
            if (accepts(*component))
                return component.get();
        }
        return nullptr;
    }

private:
    // Walks the path one part at a time. For "../Panel/Icon" it goes to the parent, then finds
    // Panel anywhere below it, then Icon anywhere below Panel. Just a name at the very start
    // searches outwards through FindNearest, so "Panel" can match outside the object while
    // "./Panel" looks below it. Going above a root gives null and ends the walk.
    SceneObject* Follow(std::string_view path) const
    {
        SceneObject* object = &origin;
        for (size_t start = 0; object != nullptr && start <= path.size();)
        {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string_view name = path.substr(start, end - start);
            if (name == "..")
                object = object->Parent();
            else if (name != ".")
                object = start == 0 ? FindNearest(name) : FindBelow(*object, name);
            // After the last part end is path.size(), so start passes it and the loop ends.
            start = end + 1;
        }
        return object;
    }

    // Widens the scope one ancestor at a time, so that the closest match wins when a name occurs
    // more than once.
    SceneObject* FindNearest(std::string_view name) const
    {
        for (SceneObject* scope = &origin; scope != nullptr; scope = scope->Parent())
        {
            if (SceneObject* match = FindBelow(*scope, name))
                return match;
        }
        // The loop looks below each scope and so misses the root's own name; this catches it.
        return origin.Root().FindInTree(name);
    }

    SceneObject& origin;
};

template <typename Visitor>
void ForEachComponent(const JsonValue& json, Visitor visit)
{
    const auto components = json.Member("components");
    for (size_t index = 0; components && index < components->MemberCount(); ++index)
    {
        const std::string& name = components->MemberName(index);
        if (const auto fields = components->Member(name))
            visit(name, *fields);
    }
}

template <typename Visitor>
void ForEachChild(const JsonValue& json, Visitor visit)
{
    const auto children = json.Member("children");
    for (size_t index = 0; children && index < children->ListSize(); ++index)
        visit(children->Element(index), static_cast<int>(index));
}

void CreateObjects(const JsonValue& json, SceneObject& parent)
{
    // Starts from the parent's layer instead of Default, so that a subtree takes on the layer of
    // its top.
    ObjectRecord record{.layer = parent.GetLayer()};
    Fields::Read(json, record, nullptr);

    SceneObject& object = SceneObject::Create(std::move(record.name), &parent);
    object.SetActive(record.active);
    object.SetLayer(record.layer);
    object.SetLocalPosition(record.position);
    object.SetLocalAngles(record.angles);
    object.SetLocalScale(record.scale);

    ForEachComponent(json, [&object](const std::string& name, const JsonValue& fields) {
        const ComponentType* type = FindComponentType(name);
        if (type == nullptr)
            fields.Fail("there is no such component");
        // RegisterComponent admits default-constructible classes alone, so create is set for the
        // types that it registers.
        Component& component = object.Attach(type->create(), *type);
        if (const auto enabled = fields.Member("enabled"))
            component.SetEnabled(enabled->AsBool());
    });
    ForEachChild(json, [&object](const JsonValue& child, int) { CreateObjects(child, object); });
}

/// A second pass, since a field may refer to an object that comes later.
void ReadComponentFields(const JsonValue& json, SceneObject& object)
{
    const PathLinker linker(object);
    // Attach appended the components in document order, so stepping this iterator once per entry
    // keeps the two in line.
    auto component = object.Components().begin();
    ForEachComponent(
        json, [&](const std::string&, const JsonValue& fields) { Fields::Read(fields, **component++, &linker); });
    ForEachChild(json,
                 [&object](const JsonValue& child, int index) { ReadComponentFields(child, object.Child(index)); });
}

} // namespace

void ReadObjectTree(const JsonValue& document, SceneObject& container)
{
    CreateObjects(document, container);
    // CreateObjects appended the new tree, so it is the container's last child.
    ReadComponentFields(document, *container.Children().back());
}

} // namespace Keepstone
