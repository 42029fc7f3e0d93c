// The settings file. Whatever it holds, what the game writes back reads as the same settings.
#include "Engine/Base/Settings.h"

#include "Support/FuzzGame.h"

#include <cstdlib>

using namespace Keepstone;

namespace
{

// Keeps the file in memory, so that what a save writes can be read back from `text`.
struct Text final : SettingsStore
{
    explicit Text(std::string stored) : text(std::move(stored)) {}

    std::string text;

    std::string Read() override { return text; }
    bool Write(std::string_view written) override
    {
        text = written;
        return true;
    }
};

std::string SaveWithOneChange(const std::string& text)
{
    Text store(text);
    // Works through a pointer to the store, which is declared first and so outlives it.
    Settings settings(&store);
    (void)settings.GetFloat("VelmoorSentrel.Settings.MasterVolume", 1.0f);
    (void)settings.GetInt("VelmoorSentrel.Settings.Fullscreen", 0);
    settings.SetInt("fuzz", 1);
    settings.Save();
    return store.text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string once = SaveWithOneChange(std::string(AsText({data, size})));
    // The raw input is not compared, since the first save may tidy it. From then on, saving must
    // reproduce the text exactly.
    if (SaveWithOneChange(once) != once)
        std::abort();
    return 0;
}
