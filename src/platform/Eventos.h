#pragma once
// Letting pending events run from inside a long call (the turn loop, the waiting loops).

// Runs the window and socket events that are pending, once. When none was pending it
// sleeps a few milliseconds before it returns, so a loop that calls it while it waits for
// the user does not keep a core busy. Safe to call with no application (it does nothing).
void DejaCorrerEventos();
