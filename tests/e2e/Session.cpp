#include "tests/e2e/Session.h"

#include <csignal>
#include <stdexcept>

namespace e2e {

Session::Session(const Launcher& launcher, DisplaySetup screen) : launcher_(launcher)
{
    display_ = std::make_unique<VirtualDisplay>(sandbox_.WorkDirectory(), screen);
    desktop_ = std::make_unique<Desktop>(display_->Name());
    const auto [shiftX, shiftY] = launcher_.FrameShift();
    desktop_->SetFrameShift(shiftX, shiftY);
    launcher_.Install(sandbox_.ProgramDirectory());
}

Session::~Session()
{
    program_.reset();
}

Environment Session::EnvironmentFor(const StartOptions& options) const
{
    Environment environment{
        {"PATH", EnvironmentValue("PATH", "/usr/bin:/bin")},
        {"HOME", sandbox_.Home().string()},
        {"XDG_RUNTIME_DIR", sandbox_.Runtime().string()},
        // A session bus that is not there: without an address, Qt's D-Bus library would autolaunch
        // one, and that daemon outlives the program when the test ends the program's process group.
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (sandbox_.Runtime() / "no-session-bus").string()},
        {"LANG", "C.UTF-8"},
        {"DISPLAY", display_->Name()},
        {"TZ", options.Time.Zone},
        {"FAKETIME", "@" + options.Time.DateTime},
        // Timers and event timestamps keep the real pace; only the calendar is moved.
        {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
        {"LD_PRELOAD", FakeTimeLibrary},
    };
    for (const auto& [name, value] : options.ExtraEnvironment)
        environment[name] = value;
    return environment;
}

void Session::Start(const StartOptions& options)
{
    if (program_)
        program_.reset();
    const Environment environment = EnvironmentFor(options);
    watch_ = std::make_unique<FileWatch>(sandbox_.ProgramDirectory());
    program_.emplace(launcher_.Start(
        {sandbox_.ProgramDirectory(), environment, options.CommandPrefix, sandbox_.WorkDirectory() / "program.log"}));
}

ChildProcess Session::StartBeside(const Launcher& launcher, const StartOptions& options, const std::string& log)
{
    return launcher.Start(
        {sandbox_.ProgramDirectory(), EnvironmentFor(options), options.CommandPrefix, sandbox_.WorkDirectory() / log});
}

std::optional<WindowId> Session::FindMainWindow()
{
    for (const WindowId window : desktop_->Windows())
        if (desktop_->Title(window) == Title && !desktop_->IsDialog(window))
            return window;
    return std::nullopt;
}

WindowId Session::WaitForMainWindow()
{
    const auto window = desktop_->WaitForWindow(
        [this](WindowId candidate) { return desktop_->Title(candidate) == Title && !desktop_->IsDialog(candidate); },
        Timeout);
    if (window)
        return *window;
    std::string seen;
    for (const WindowId other : desktop_->Windows())
        seen += " \"" + desktop_->Title(other) + "\"" + (desktop_->IsDialog(other) ? " (dialog)" : "");
    if (program_ && program_->HasExited())
        seen += "; the program has exited with status " + std::to_string(*program_->WaitForExit({}));
    // What the program and its window system said of the failed start: Wine's own errors among it.
    const std::string log = FileBytes(sandbox_.WorkDirectory() / "program.log");
    throw std::runtime_error("expected the main window \"" + std::string(Title) + "\" within 15 s; saw" +
                             (seen.empty() ? " no window" : seen) +
                             (log.empty() ? std::string() : "; the program's output:\n" + log));
}

WindowId Session::WaitForMessageBox()
{
    const auto box = desktop_->WaitForWindow(
        [this](WindowId candidate) { return desktop_->Title(candidate) == Title && desktop_->IsDialog(candidate); },
        Timeout);
    if (!box)
        throw std::runtime_error("expected a message box titled \"" + std::string(Title) +
                                 "\" within 15 s; none showed" +
                                 (program_ && program_->HasExited() ? " and the program has exited" : ""));
    return *box;
}

std::string Session::MessageBoxText(WindowId box)
{
    if (const auto text = launcher_.ReadMessageBox(Title, sandbox_.WorkDirectory()))
        return *text;
    if (!desktop_->Activate(box, Timeout))
        throw std::runtime_error("the message box did not become the active window within 15 s");
    desktop_->PressKey("c", true);
    if (!desktop_->WaitUntil([this] { return desktop_->ClipboardOwned(); }, Timeout))
        throw std::runtime_error("the message box put nothing on the clipboard at Ctrl+C within 15 s");
    const auto text = desktop_->ClipboardText(Timeout);
    if (!text)
        throw std::runtime_error("the clipboard gave no text within 15 s");
    return *text;
}

void Session::Dismiss(WindowId box)
{
    if (!desktop_->Activate(box, Timeout))
        throw std::runtime_error("the message box did not become the active window within 15 s");
    desktop_->PressKey("Return");
}

int Session::WaitForExit()
{
    if (!program_)
        throw std::logic_error("the program was not started");
    const auto status = program_->WaitForExit(Timeout);
    if (!status)
        throw std::runtime_error("expected the program to exit within 15 s; it still runs");
    return *status;
}

bool Session::ProgramRunning()
{
    return program_ && !program_->HasExited();
}

void Session::EndDisplay()
{
    // The test's own connection goes first: Xlib ends a process whose server goes away.
    desktop_.reset();
    display_->EndServer();
}

void Session::SendSignal(int signal)
{
    if (!program_)
        throw std::logic_error("the program was not started");
    if (::kill(program_->Pid(), signal) != 0)
        throw std::runtime_error("the program's process " + std::to_string(program_->Pid()) + " takes no signal");
}

void Session::KeepEvidence(const std::string& name)
{
    sandbox_.Keep();
    if (!desktop_)
        return;
    for (const WindowId window : desktop_->Windows())
        desktop_->Grab(window).SavePpm(sandbox_.WorkDirectory() / (name + "-" + std::to_string(window) + ".ppm"));
}

}  // namespace e2e
