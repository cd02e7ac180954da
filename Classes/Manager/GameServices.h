#pragma once
// One place that puts every game service back to its state at process start, so a test or a
// benchmark can start a fresh game in the same process.

/// Drops every game singleton (the next getInstance() builds it anew and reads its tables and
/// settings again), detaches the platform host, and puts the tutorial's step counter and the
/// views' class-wide values (the code locks' entries, the stone tree's strikes) back. Call it
/// between runs, never while a service is in use on the call stack.
void resetGameServices();
