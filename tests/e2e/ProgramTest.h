#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "tests/e2e/Session.h"

namespace e2e {

// A test of the real program: its own directory, X display and window manager, and the launcher
// that the environment names. A failing test keeps its directory and grabs of its windows, and
// says where.
class ProgramTest : public ::testing::Test {
protected:
    explicit ProgramTest(DisplaySetup screen = {});
    void TearDown() override;

    Session& Program() { return *session_; }
    Desktop& Screen() { return session_->Screen(); }
    Sandbox& Files() { return session_->Files(); }
    const Launcher& ProgramLauncher() const { return *launcher_; }

    // Writes a schedule of `entries` code strips and a position file, then starts the program.
    void StartWith(int entries, const LocalTime& time, int top = 1500, int left = 3000);
    // The main window once it shows and has painted, and a grab of its client area.
    WindowId MainWindow();
    Image Look(WindowId window);
    // Expects two grabs to be the same pixel for pixel, but for at most `tolerance` pixels; when
    // not, says where they differ and keeps both as images beside the test's logs.
    void ExpectSameLook(const Image& seen, const Image& expected, const std::string& what, int tolerance = 0);
    // Waits for the message box and expects its text to name the error and the file.
    WindowId ExpectMessageBoxNaming(const std::string& error, const std::string& file);
    // Closes the window and expects a clean exit.
    void CloseAndExpectExit(WindowId window);

private:
    std::unique_ptr<Launcher> launcher_;
    std::unique_ptr<Session> session_;
};

}  // namespace e2e
