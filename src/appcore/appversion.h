#pragma once

// The application's own version: shown in the window title and the About dialog, and compared
// with the version the update server offers.
constexpr char kAppVersion[] = "1.3.0.1";
