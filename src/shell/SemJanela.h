#pragma once

#include <optional>

// What the program does without a window: "--help", "--version" and the
// jobs a clerk may schedule ("remessa"). Runs before any window system is
// touched, so it works on a machine with no display.
//
// The exit status when the arguments ask for one of these; nullopt when the
// program should open its main window.
std::optional<int> ExecutarSemJanela(int argc, char** argv);
