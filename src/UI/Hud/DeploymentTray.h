// The heroes that are recruited and wait to be dragged onto a tower slot. The tray has one form for each kind of shop.
#pragma once

#include "UI/Kit/HudContext.h"
#include "UI/Kit/Signature.h"

namespace Keepstone
{

class DeploymentTray
{
public:
    /// Tags above the run shop's deck, or cards in a framed panel when there is no run shop.
    /// Throws ContentError when the run shop has no template for the tags.
    static std::unique_ptr<DeploymentTray> Create(const HudContext& context);

    DeploymentTray(const DeploymentTray&) = delete;
    DeploymentTray& operator=(const DeploymentTray&) = delete;
    virtual ~DeploymentTray() = default;

    void Refresh(const GameManager& run);

protected:
    using HeroTypes = std::span<const HeroType>;

    explicit DeploymentTray(const HudContext& hud) : context(hud) {}

    static std::string EntryName(HeroType type, size_t index);

    /// Lets a press on the graphic start dragging the hero.
    static void MakeDraggable(WidgetGraphic& graphic, HeroType type);

    /// Every frame, before the entries are checked.
    virtual void RefreshFrame(HeroTypes /*pending*/) {}

    /// Fills the emptied `cardsRoot`.
    virtual void BuildEntries(HeroTypes pending) = 0;

    const HudContext& context;
    Handle<WidgetRect> panel;
    Handle<WidgetRect> cardsRoot;
    SignatureWatch pendingSignature;
};

} // namespace Keepstone
