/*
 * Looks up widgets by object name or label text, and works out where to press them. Find and
 * FindText return null when nothing matches; Get, GetText and TextOf build on them and throw
 * instead. No state is kept between calls, so each one searches the scene as it is at that moment.
 */
#include "driver/OnScreen.h"

#include "Engine/Scene/World.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/TextLabel.h"

namespace Keepstone::OnScreen
{
namespace
{

template <typename T, typename Filter>
T* FirstShown(const SceneObject& root, Filter accepts)
{
    const std::vector<T*> all = root.GetAllInChildren<T>();
    // The search can still return widgets that are already destroyed, so those are passed over
    // before the caller's own test.
    const auto match =
        std::ranges::find_if(all, [&](const T* widget) { return !widget->IsDestroyed() && accepts(*widget); });
    return match != all.end() ? *match : nullptr;
}

WidgetRect& Required(WidgetRect* widget, std::string_view description)
{
    if (widget == nullptr)
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen.", description));
    return *widget;
}

} // namespace

WidgetRect* Find(std::string_view path)
{
    // Splits at the last slash and resolves the part before it first. There is no going back: if
    // the first "SelectedHero" has no "SellButton", a later one is not tried.
    const size_t slash = path.rfind('/');
    const WidgetRect* parent = slash != std::string_view::npos ? Find(path.substr(0, slash)) : nullptr;
    if (slash != std::string_view::npos && parent == nullptr)
        return nullptr;
    // The parent itself is excluded, so "Row/Row" needs a nested object. Without a slash, npos + 1
    // wraps to 0 and the whole path is the name.
    return FirstShown<WidgetRect>(
        parent != nullptr ? parent->Object() : World::Get().Container(),
        [&](const WidgetRect& rect) { return &rect != parent && rect.Object().Name() == path.substr(slash + 1); });
}

WidgetRect* FindText(std::string_view start, std::string_view below)
{
    // A missing path throws here, although a missing text only gives null.
    const SceneObject& root = below.empty() ? World::Get().Container() : Get(below).Object();
    const auto* label =
        FirstShown<TextLabel>(root, [&](const TextLabel& text) { return text.Text().starts_with(start); });
    return label != nullptr ? &label->GetRect() : nullptr;
}

WidgetRect& Get(std::string_view path)
{
    return Required(Find(path), path);
}

WidgetRect& GetText(std::string_view start, std::string_view below)
{
    return Required(FindText(start, below), start);
}

std::string TextOf(std::string_view path)
{
    // Every text starts with the empty string, so this takes the first label in the subtree.
    return GetText("", path).Object().Get<TextLabel>()->Text();
}

Vec2 PointOf(const WidgetRect& widget)
{
    // Moves the scroll view as a side effect. The offset changes by the distance between the
    // viewport's middle and the widget's centre, both in the viewport's own coordinates.
    if (auto* view = widget.Object().GetInParents<ScrollView>())
    {
        const WidgetRect& viewport = view->Viewport();
        const Vec2 local = viewport.ScreenToLocal(widget.ScreenRect().Center()).value_or(Vec2());
        view->SetOffset(view->Offset() + viewport.LocalRect().Center().y - local.y);
    }
    // Read only after the scroll, which has changed where the widget lies.
    return widget.ScreenRect().Center();
}

std::vector<std::string> TruncatedTexts()
{
    std::vector<std::string> texts;
    for (TextLabel* label : World::Get().FindAll<TextLabel>())
    {
        if (label->Layout().IsTruncated())
            texts.push_back(label->Text());
    }
    return texts;
}

std::vector<std::string> TextsWithMissingGlyphs()
{
    std::vector<std::string> texts;
    for (TextLabel* label : World::Get().FindAll<TextLabel>())
    {
        // A label without a font of its own is checked against the default one.
        const Asset<Font> font = label->font ? label->font : Font::Default();
        std::string_view rest = label->Text();
        while (font && !rest.empty())
        {
            const char32_t character = TakeCharacter(rest);
            // Control characters such as line breaks need no glyph. The first missing one ends the
            // loop, so a label is listed once.
            if (character >= U' ' && !font->Has(character))
            {
                texts.push_back(label->Text());
                break;
            }
        }
    }
    return texts;
}

} // namespace Keepstone::OnScreen
