// The record reader. A record or component lists its authored fields once,
//
//     void Describe(Fields& fields)
//     {
//         fields("radius", radius);
//         fields("layers", layers);
//     }
//
// and that list serves both to read it from JSON and to copy it when its object is instantiated.
// An absent key or null keeps the default and unknown keys are ignored; a wrong type, or a number that does not fit,
// throws ContentError.
//
// A field is a bool, number, string, vector, Color, Rect, enum, record, Asset, Handle, or a std::vector, std::array,
// std::optional or string-keyed std::map of these. An enum is written as its number, or by name when a function
// `EnumNames(TheEnum)` beside it returns its names in order.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Rect.h"
#include "Engine/Resources/JsonValue.h"

#include <array>
#include <map>
#include <vector>

namespace Keepstone
{

template <typename T>
using Asset = std::shared_ptr<const T>;

/// Defined in Resources.h, which a record with Asset fields includes.
template <typename T>
Asset<T> LoadAsset(std::string_view path);

class Fields;

template <typename T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

/// Resolves the references between the objects of one tree.
class ObjectLinker
{
public:
    using Filter = bool (*)(const Tracked&);

    virtual ~ObjectLinker() = default;

    /// The object at the path, or its first component, that passes the filter.
    virtual Tracked* Find(std::string_view path, Filter accepts) const = 0;
};

class Fields
{
public:
    /// From the objects and components of a tree to those of its copy.
    using Copies = std::map<const Tracked*, Tracked*>;

    template <typename T>
    static void Read(const Json& document, T& value)
    {
        Read(JsonValue(document), value, nullptr);
    }

    template <typename T>
    static void Read(const JsonValue& json, T& value, const ObjectLinker* linker)
    {
        Fields(Mode::Read, &json, linker).ReadValue(json, value);
    }

    /// Both must be of the same dynamic type. References to what was copied now refer to its copy.
    template <Record T>
    static void Copy(T& source, T& target, const Copies& copies)
    {
        Fields fields(Mode::Collect);
        source.Describe(fields);
        fields.mode = Mode::Assign;
        fields.copies = &copies;
        target.Describe(fields);
    }

    template <typename T>
    void operator()(std::string_view name, T& value)
    {
        switch (mode)
        {
        case Mode::Read:
            if (const auto member = source->Member(name))
                ReadValue(*member, value);
            break;
        case Mode::Collect:
            collected.push_back(&value);
            break;
        case Mode::Assign:
            value = *static_cast<const T*>(collected[assignedCount++]);
            [[fallthrough]];
        case Mode::Remap:
            Remap(value);
            break;
        }
    }

    /// The JSON being read, for checks and formats of a record's own; none while it is being copied.
    const JsonValue* Source() const { return source; }

    /// True while reading when the key is written as null, and false while copying. The reader keeps the default then,
    /// as for an absent key, so a record whose rules tell the two apart asks here and only ever sets a mark from it.
    bool IsNull(std::string_view name) const { return mode == Mode::Read && source->IsNullMember(name); }

private:
    enum class Mode
    {
        Read,
        Collect,
        Assign,
        Remap,
    };

    explicit Fields(Mode how, const JsonValue* json = nullptr, const ObjectLinker* objects = nullptr)
        : mode(how), source(json), linker(objects)
    {
    }

    static void ReadValue(const JsonValue& json, bool& value) { value = json.AsBool(); }
    static void ReadValue(const JsonValue& json, float& value) { value = json.AsFloat(); }
    static void ReadValue(const JsonValue& json, double& value) { value = json.AsDouble(); }
    static void ReadValue(const JsonValue& json, std::string& value) { value = json.AsText(); }
    static void ReadValue(const JsonValue& json, Vec2& value);
    static void ReadValue(const JsonValue& json, Vec3& value);
    static void ReadValue(const JsonValue& json, Vec4& value);
    static void ReadValue(const JsonValue& json, Vec2i& value);
    static void ReadValue(const JsonValue& json, Color& value);
    static void ReadValue(const JsonValue& json, Rect& value);

    template <std::integral T>
    static void ReadValue(const JsonValue& json, T& value)
    {
        constexpr auto Max = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), Max));
    }

    template <typename T>
        requires std::is_enum_v<T>
    static void ReadValue(const JsonValue& json, T& value)
    {
        if constexpr (requires { EnumNames(value); })
        {
            const auto& names = EnumNames(value);
            const auto count = std::ssize(names);
            const auto index = json.IsText() ? std::find(names.begin(), names.end(), json.AsText()) - names.begin()
                                             : json.AsInteger(0, count - 1);
            if (index == count)
                json.Fail("unknown name \"" + json.AsText() + '"');
            value = static_cast<T>(index);
        }
        else
        {
            std::underlying_type_t<T> number{};
            ReadValue(json, number);
            value = static_cast<T>(number);
        }
    }

    template <Record T>
    void ReadValue(const JsonValue& json, T& record) const
    {
        Fields fields(Mode::Read, &json, linker);
        record.Describe(fields);
    }

    /// A null element keeps its default.
    template <typename T>
    void ReadValue(const JsonValue& json, std::vector<T>& list) const
    {
        list.clear();
        list.resize(json.ListSize());
        ReadElements(json, list);
    }

    template <typename T, size_t Count>
    void ReadValue(const JsonValue& json, std::array<T, Count>& list) const
    {
        if (json.ListSize() > Count)
            json.Fail("the list is too long");
        ReadElements(json, list);
    }

    template <typename T>
    void ReadValue(const JsonValue& json, std::optional<T>& value) const
    {
        if (!value)
            value = T{};
        ReadValue(json, *value);
    }

    template <typename T, typename Less>
    void ReadValue(const JsonValue& json, std::map<std::string, T, Less>& entries) const
    {
        for (size_t index = 0, count = json.MemberCount(); index < count; ++index)
        {
            if (const auto member = json.Member(json.MemberName(index)))
                ReadValue(*member, entries[json.MemberName(index)]);
        }
    }

    /// An asset is named by its path, or written in place when it is a record.
    template <typename T>
    void ReadValue(const JsonValue& json, Asset<T>& asset) const
    {
        if constexpr (Record<T>)
        {
            if (!json.IsText())
            {
                auto record = std::make_shared<T>();
                ReadValue(json, *record);
                asset = std::move(record);
                return;
            }
        }
        asset = LoadAsset<T>(json.AsText());
        if (!asset && !json.AsText().empty())
            ReportMissing(json);
    }

    template <typename T>
    void ReadValue(const JsonValue& json, Handle<T>& handle) const
    {
        const auto accepts = [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        handle = static_cast<T*>(linker != nullptr ? linker->Find(json.AsText(), accepts) : nullptr);
        if (!handle)
            json.Fail("nothing of the right kind is at \"" + json.AsText() + '"');
    }

    /// A named asset that is not there draws or plays nothing, so the author hears of it, once for each path.
    static void ReportMissing(const JsonValue& json);

    template <typename List>
    void ReadElements(const JsonValue& json, List& list) const
    {
        for (size_t index = 0, count = json.ListSize(); index < count; ++index)
        {
            if (const JsonValue element = json.Element(index); !element.IsNull())
                ReadValue(element, list[index]);
        }
    }

    template <typename T>
    void Remap(Handle<T>& handle) const
    {
        if (const auto copy = copies->find(handle.Get()); copy != copies->end())
            handle = static_cast<T*>(copy->second);
    }

    template <typename T>
    void Remap(std::optional<T>& value) const
    {
        if (value)
            Remap(*value);
    }

    template <typename T>
    void Remap(std::pair<const std::string, T>& entry) const
    {
        Remap(entry.second);
    }

    template <typename T>
    void Remap(T& value) const
    {
        if constexpr (Record<T>)
        {
            Fields fields(Mode::Remap);
            fields.copies = copies;
            value.Describe(fields);
        }
        else if constexpr (requires { value.begin(); })
        {
            for (auto& element : value)
                Remap(element);
        }
    }

    Mode mode;
    const JsonValue* source;
    const ObjectLinker* linker;
    const Copies* copies = nullptr;
    std::vector<const void*> collected;
    size_t assignedCount = 0;
};

/// Reads a record from JSON text, without includes. Throws ContentError.
template <Record T>
T ParseRecord(std::string_view text)
{
    T record{};
    Fields::Read(*ParseJson(text), record);
    return record;
}

/// None when the text cannot be parsed.
template <Record T>
std::optional<T> TryParseRecord(std::string_view text)
{
    try
    {
        return ParseRecord<T>(text);
    }
    catch (const ContentError&)
    {
        return std::nullopt;
    }
}

} // namespace Keepstone
