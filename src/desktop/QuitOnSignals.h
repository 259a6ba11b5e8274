#pragma once
// A logout (SIGHUP), a polite kill (SIGTERM) or Ctrl+C in the terminal (SIGINT) ends the program as
// "Exit" does: the event loops are left and every window ends in order, so that what the windows
// clean up at their end (the combination grid's temporary files) is cleaned up. A second signal of
// the same kind, while the first is still being handled, ends the program at once.

// Call once, after the application object exists and before its event loop runs.
void QuitOnTerminationSignals();

// Whether such a signal has asked the program to end: a question it left unanswered was not answered
// "No".
bool QuitRequestedBySignal();
