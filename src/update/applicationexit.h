#pragma once

#include <functional>

// How the application makes way for an installer. mayEnd() is asked before the installer starts;
// the window asks about an unsaved audit there, and false leaves everything as it was, with
// nothing started. Once the installer runs, close() closes the application's windows without
// asking again; the application quits only when it returns true. Left empty, the application may
// always end and closing means closing every window.
struct ApplicationExit
{
    std::function<bool()> mayEnd;
    std::function<bool()> close;
};
