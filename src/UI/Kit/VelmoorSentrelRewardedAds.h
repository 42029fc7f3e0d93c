// The one gate through which offers that are paid for by a video ad run. While a request is open it shows a modal
// dialog and pauses the battle, and it grants the reward only for an ad that was watched to the end. The game ships
// without a provider, so every request ends with the notice that ads are not available.
#pragma once

#include "Engine/Resources/Fields.h"
#include "Engine/Widgets/WidgetRect.h"

#include <functional>

namespace Keepstone
{

class ButtonWidget;
class Font;
class GameManager;
class TextLabel;
struct VelmoorSentrelUiTheme;

class IVelmoorSentrelRewardedAdProvider
{
public:
    virtual ~IVelmoorSentrelRewardedAdProvider() = default;

    /// Plays the placement's ad, then calls `completed` on the main thread with whether it was watched to the end.
    /// A call that comes twice, after a cancel or after the battle has gone does nothing.
    virtual void Show(std::string_view placement, std::function<void(bool watched)> completed) = 0;
};

class VelmoorSentrelRewardedAds final : public Component
{
public:
    /// Applies a reward, and tells whether its target could still take it.
    using Grant = std::function<bool()>;

    std::shared_ptr<IVelmoorSentrelRewardedAdProvider> Provider;

    /// The gate under the canvas, unchanged, or else a new one. The run, the theme and the font may be none.
    static VelmoorSentrelRewardedAds& GetOrCreate(WidgetRect& canvas, GameManager* run,
                                                  const Asset<VelmoorSentrelUiTheme>& theme, const Asset<Font>& font);

    bool IsBusy() const { return static_cast<bool>(grant); }

    /// An offer whose reward is not ready is only explained by its description.
    /// Refused while another request is open, and without a grant or a run.
    bool Request(std::string_view placement, std::string_view description, Grant reward, bool rewardReady);

    /// Ends the open request as not watched.
    void CancelRequest() { Resolve(requestId, false); }

private:
    void OnFrame() override;
    void OnDisable() override { CancelRequest(); }

    void BuildDialog(WidgetRect& root, const Asset<VelmoorSentrelUiTheme>& theme, const Asset<Font>& font);
    void PlayAd(std::string_view placement);
    void Resolve(uint32_t id, bool watched);

    Handle<GameManager> manager;
    Handle<WidgetRect> overlay;
    Handle<TextLabel> message;
    Handle<ButtonWidget> cancel;
    Grant grant;            ///< Set exactly while a request is open.
    uint32_t requestId = 0; ///< Advances with every request and every resolution.
};

} // namespace Keepstone
