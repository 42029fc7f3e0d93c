// On Android the back key does one thing: pressed twice in quick succession, it quits the game. The first press only
// shows a hint, and is forgotten when the scene changes or the game leaves the foreground.
#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Keepstone
{

class VelmoorSentrelAndroidBack final : public Component
{
public:
    static constexpr double ExitWindowSeconds = 2.0;

    /// Takes the key from the system and creates the one object that watches it in every scene. Does nothing where
    /// BackKey::HandlesSystemBack is false. A start-up hook.
    static void Install();

    /// Counts a press at a real time, and tells whether it confirms the exit.
    bool RegisterBackPress(double now);
    void ResetConfirmation() { lastBackTime.reset(); }

    static void ShowExitHint();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnInterrupted() override { ResetConfirmation(); }

    std::optional<double> lastBackTime; ///< Of the press that waits to be confirmed.
    Subscription sceneChange;
};

} // namespace Keepstone
