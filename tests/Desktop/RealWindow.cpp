/*
 * Runs the game as a child process on a virtual X display and plays it by starting xdotool for
 * each gesture. The constructor makes a temporary folder, starts Xvfb and opens its own connection
 * to it; Launch then starts the game there and waits for its window. Gestures block until sent and
 * then pause, and their results are read back from the log, the settings file and pixels fetched
 * over the connection. Folder and display name feed the environment of the children, so they must
 * be set before a program that relies on them starts. The folder outlives a Quit, so a second
 * Launch finds the settings of the first.
 */
#include "Desktop/RealWindow.h"

#include "Engine/Resources/ResourceFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

// Last, as its macros would rename what follows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Keepstone
{
namespace
{

using namespace std::chrono_literals;

// Long enough for a press to be seen in a frame of its own, and for a gesture's result to be drawn.
constexpr auto ButtonHold = 80ms;
constexpr auto DragStepTime = 30ms;
constexpr int DragSteps = 8;
constexpr auto SettleTime = 400ms;
constexpr auto PollTime = 50ms;
constexpr auto ServerStartTimeout = 10s;
constexpr auto WindowTimeout = 30s;

bool IsOnPath(std::string_view program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty())
    {
        const size_t colon = folders.find(':');
        // Without a further colon, substr takes the whole rest and the view is emptied below,
        // which ends the loop: "/usr/bin:/bin" gives two rounds.
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    return false;
}

/// Starts a program with the environment given, its output to a file or to nothing.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& outputFile = "/dev/null")
{
    // Both arrays point into the caller's strings and end with the null that exec needs. They are
    // built before the fork, so the child only has to redirect its output and start the program.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    // Appending keeps the log of earlier launches. The descriptor itself closes on exec, while the
    // copies made by dup2 stay open as the program's output and error streams.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0)
        throw std::runtime_error("cannot open " + outputFile);
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec fails. _exit leaves the parent's exit handlers and buffered
        // output alone, and the parent sees status 127 rather than an exception.
        _exit(127);
    }
    close(output);
    if (child < 0)
        throw std::runtime_error("cannot start " + arguments.front());
    return child;
}

// Blocks until the child ends, starting over when a signal interrupts the wait. A child ended by a
// signal yields 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
int WaitFor(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Ends a child that has not ended by itself after some seconds.
int Stop(pid_t child, std::chrono::milliseconds grace)
{
    // Sends no request to end, so callers send SIGTERM first. A grace of 2000 ms gives 40 looks,
    // 50 ms apart.
    for (auto waited = 0ms; waited < grace; waited += PollTime)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(PollTime);
    }
    kill(child, SIGKILL);
    // A killed child must still be waited for, or it would remain as a zombie.
    return WaitFor(child);
}

// Lets Xvfb choose a free display: it writes the number and a newline to the descriptor given by
// -displayfd once it is ready. "99" and a newline become ":99".
std::string StartServer(pid_t& server, const std::vector<std::string>& environment)
{
    int ends[2];
    // The write end must survive exec, as Xvfb gets it by number; only the read end is then marked
    // to close.
    if (pipe2(ends, 0) != 0)
        throw std::runtime_error("cannot make a pipe");
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = fmt::format("{}x{}x24", RealWindow::Size.x, RealWindow::Size.y);
    server =
        Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp"}, environment);
    // With the parent's write end closed, a server that dies early causes an end of file.
    // Otherwise the loop below would wait out its full timeout.
    close(ends[1]);

    std::string number;
    pollfd waiting{.fd = ends[0], .events = POLLIN, .revents = 0};
    char byte = 0;
    while (poll(&waiting, 1, std::chrono::milliseconds(ServerStartTimeout).count()) > 0 &&
           read(ends[0], &byte, 1) == 1 && byte != '\n')
        number += byte;
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

} // namespace

float ScreenPicture::DifferenceFrom(const ScreenPicture& other) const
{
    // An empty picture counts as wholly different as well, which also keeps the division below
    // from being by zero.
    if (width != other.width || height != other.height || rgb.empty())
        return 255.0f;
    double sum = 0.0;
    for (size_t index = 0; index < rgb.size(); ++index)
        sum += std::abs(static_cast<int>(rgb[index]) - static_cast<int>(other.rgb[index]));
    return static_cast<float>(sum / static_cast<double>(rgb.size()));
}

std::optional<std::string> RealWindow::MissingProgram()
{
    for (const char* program : {"Xvfb", "xdotool"})
    {
        if (!IsOnPath(program))
            return program;
    }
    return std::nullopt;
}

RealWindow::RealWindow()
{
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "keepstone-window-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder for the window");
    folder = pattern;
    // The folder must be set by now, as the environment names it. The display is still empty, so
    // the server gets no DISPLAY.
    display = StartServer(server, Environment());
    connection = XOpenDisplay(display.c_str());
    if (connection == nullptr)
        throw std::runtime_error("cannot reach the X server at " + display);
}

RealWindow::~RealWindow()
{
    // Clients go before the server they are connected to, and the folder goes last because the
    // game writes into it. The error code keeps a failed removal from throwing out of the
    // destructor.
    if (game > 0)
        Quit();
    if (connection != nullptr)
        XCloseDisplay(static_cast<Display*>(connection));
    if (server > 0)
    {
        kill(server, SIGTERM);
        Stop(server, 2000ms);
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

std::vector<std::string> RealWindow::Environment() const
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        const std::string_view text = *variable;
        // Variables set below are dropped first so that none appears twice. The video driver and
        // Wayland entries go too, as they could lead SDL away from the virtual display.
        if (!text.starts_with("DISPLAY=") && !text.starts_with("XDG_DATA_HOME=") &&
            !text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER=") &&
            !text.starts_with("WAYLAND_DISPLAY="))
            environment.emplace_back(text);
    }
    environment.push_back("XDG_DATA_HOME=" + (folder / "data").string());
    environment.push_back("SDL_AUDIODRIVER=dummy");
    if (!display.empty())
        environment.push_back("DISPLAY=" + display);
    return environment;
}

void RealWindow::Launch(const std::filesystem::path& resources)
{
    if (game > 0)
        throw std::logic_error("the game is running already");
    // The game is looked up beside the running test program, whatever the working directory is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "keepstone";
    const std::string size = fmt::format("{}x{}", Size.x, Size.y);
    game = Spawn({program.string(), "--size", size, "--resources", resources.string()}, Environment(),
                 (folder / "game.log").string());
    ++launches;

    const std::string title = "Velmoor Sentrel";
    for (auto waited = 0ms; waited < WindowTimeout; waited += PollTime)
    {
        // xdotool's search exits with a failure while no visible window matches, so status 0 means
        // that the window is up.
        const pid_t search = Spawn({"xdotool", "search", "--onlyvisible", "--name", title}, Environment());
        if (WaitFor(search) == 0)
        {
            std::this_thread::sleep_for(SettleTime * 3); // The first frames.
            return;
        }
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game)
        {
            // waitpid has already reaped the process, so its id must not be signalled again by the
            // destructor.
            game = -1;
            throw std::runtime_error("the game ended at start:\n" + Log());
        }
        std::this_thread::sleep_for(PollTime);
    }
    throw std::runtime_error("the game's window did not appear:\n" + Log());
}

int RealWindow::Quit()
{
    // Call this only while a game runs: kill reads -1 as all processes that the caller may signal.
    // A game still running after ten seconds is killed and yields 137.
    kill(game, SIGTERM);
    const int status = Stop(game, 10000ms);
    game = -1;
    return status;
}

bool RealWindow::WaitForLog(std::string_view text, int occurrences, std::chrono::seconds timeout)
{
    // Counts hits that do not overlap, over the whole log and so over earlier launches too. The
    // text must not be empty, as the search would then never advance.
    const auto count = [&] {
        const std::string log = Log();
        int found = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++found;
        return found;
    };
    for (auto waited = 0ms; waited < timeout; waited += PollTime)
    {
        if (count() >= occurrences)
            return true;
        std::this_thread::sleep_for(PollTime);
    }
    // One more look, for text that arrived during the last pause.
    return count() >= occurrences;
}

std::string RealWindow::Log() const
{
    // A log that does not exist yet reads as empty, so waiting for text can begin at once.
    return ReadFile((folder / "game.log").string()).value_or("");
}

std::string RealWindow::SettingsText() const
{
    return ReadFile((folder / "data/keepstone/settings.txt").string()).value_or("");
}

void RealWindow::Xdotool(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Waiting for the exit keeps the gestures in order. A program that could not be started ends
    // with 127 and so throws here as well.
    if (WaitFor(Spawn(command, Environment())) != 0)
        throw std::runtime_error("xdotool failed");
}

namespace
{

// X counts rows from the top, the game from the bottom. With 720 rows, y = 0 becomes 719 and y =
// 100 becomes 619.
std::vector<std::string> MoveTo(Vec2 point)
{
    return {"mousemove", std::to_string(RoundToInt(point.x)),
            std::to_string(RealWindow::Size.y - 1 - RoundToInt(point.y))};
}

} // namespace

void RealWindow::MovePointer(Vec2 point)
{
    Xdotool(MoveTo(point));
    std::this_thread::sleep_for(SettleTime);
}

void RealWindow::Click(Vec2 point)
{
    Xdotool(MoveTo(point));
    std::this_thread::sleep_for(ButtonHold);
    Xdotool({"mousedown", "1"});
    std::this_thread::sleep_for(ButtonHold);
    Xdotool({"mouseup", "1"});
    std::this_thread::sleep_for(SettleTime);
}

void RealWindow::Drag(Vec2 from, Vec2 to)
{
    Xdotool(MoveTo(from));
    std::this_thread::sleep_for(ButtonHold);
    Xdotool({"mousedown", "1"});
    // The pointer is already at the start, so steps run from 1 to 8 and the last lands exactly on
    // the target. A drag from x = 0 to 80 passes 10, 20 and so on.
    for (int step = 1; step <= DragSteps; ++step)
    {
        std::this_thread::sleep_for(DragStepTime);
        Xdotool(MoveTo(Lerp(from, to, static_cast<float>(step) / DragSteps)));
    }
    std::this_thread::sleep_for(ButtonHold);
    Xdotool({"mouseup", "1"});
    std::this_thread::sleep_for(SettleTime);
}

void RealWindow::PressKey(std::string_view keyName)
{
    Xdotool({"key", std::string(keyName)});
    std::this_thread::sleep_for(SettleTime);
}

ScreenPicture RealWindow::Capture(const Rect& area) const
{
    auto* x = static_cast<Display*>(connection);
    const int left = std::max(RoundToInt(area.x), 0);
    // The area's upper edge becomes the first row: y = 20 with height 100 has YMax 120, so the top
    // is 720 - 120 = 600.
    const int top = std::max(Size.y - RoundToInt(area.YMax()), 0);
    // XGetImage fails for a rectangle that reaches past the screen, so the right side is cut: left
    // 1200 with width 200 keeps 80 columns. The height is cut likewise.
    const int width = std::min(RoundToInt(area.width), Size.x - left);
    const int height = std::min(RoundToInt(area.height), Size.y - top);
    ScreenPicture picture{.width = width, .height = height};
    if (width <= 0 || height <= 0)
        return picture;

    XImage* image = XGetImage(x, DefaultRootWindow(x), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("cannot read the screen");
    picture.rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row)
    {
        for (int column = 0; column < width; ++column)
        {
            const unsigned long pixel = XGetPixel(image, column, row);
            for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask})
            {
                // Scales a channel of whatever width to 0 to 255. For a mask of 0xF800 the shift
                // is 11 and the largest value 31, so 16 becomes 16 * 255 / 31 = 131.
                const int shift = __builtin_ctzl(mask);
                picture.rgb.push_back(static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift)));
            }
        }
    }
    XDestroyImage(image);
    return picture;
}

} // namespace Keepstone
