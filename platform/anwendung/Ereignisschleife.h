// One pass of the event loop in the middle of a long computation on the
// user-interface thread.
#pragma once

namespace merovalquint::plattform {

// Serves once everything that waits for the user-interface thread: posted
// events, due timers, the window system's input and the calls that other
// threads hand over. Returns at once when nothing waits; without an event
// loop it does nothing.
void ereignisse_einmal();

}  // namespace merovalquint::plattform
