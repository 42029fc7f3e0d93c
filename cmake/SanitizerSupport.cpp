// Lets the leak checker tell the game's leaks from those of the graphics driver, the desktop's message bus and the
// font configuration that the picture baker's SVG library loads once and keeps.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)

/// Mesa's drivers keep memory that only their own data refers to; once unloaded, all of it would look leaked.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n"
           "leak:libfontconfig\n";
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
