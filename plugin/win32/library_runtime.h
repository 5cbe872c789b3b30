#pragma once

/// The library's own share of the C++ runtime, which gives back at the library's unload all that it took.
namespace library_runtime {

/// Frees what the calling thread holds of the library's thread_local variables. For the thread's end.
void end_thread();

} // namespace library_runtime
