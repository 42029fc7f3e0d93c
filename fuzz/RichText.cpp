// Rich text, set in the shipped font in boxes of several kinds.
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Support/FuzzGame.h"

using namespace Keepstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzGame::Get();
    static const Asset<Font> font = LoadAsset<Font>("Fonts/NotoSansSC");
    static TextLayout layout;
    if (size == 0 || !font)
        return 0;

    // The first byte picks the box and the style.
    const uint8_t shape = data[0];
    TextStyle style;
    style.wordWrap = (shape & 1) != 0;
    style.overflow = (shape & 2) != 0 ? TextOverflow::Ellipsis : TextOverflow::Show;
    style.alignment = (shape & 4) != 0 ? TextAlignment::MiddleCenter : TextAlignment::UpperLeft;
    if ((shape & 8) != 0)
        style.autoSize = FontSizeRange{8.0f, 72.0f};
    const float width = static_cast<float>(shape >> 4) * 40.0f;
    const std::string_view text = AsText({data + 1, size - 1});

    layout.Arrange(text, *font, style, Rect{0.0f, 0.0f, width, width / 2.0f});
    (void)layout.InkBounds();
    (void)layout.Measure(text, *font, style, width);
    return 0;
}
