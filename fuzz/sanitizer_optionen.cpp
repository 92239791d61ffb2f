// The AddressSanitizer defaults of every fuzz target, so that a target run by hand behaves as
// under ./dev fuzz. Freed memory is held back in a quarantine of 64 MB instead of 256 MB: a long
// run then stays well under 300 MB resident, and a use after free within one input (a few MB
// of allocations at most) is still caught. Allocation and free stacks keep their ten innermost
// frames, enough to name the caller, at a fraction of the cost of unwinding thirty on every
// allocation.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "quarantine_size_mb=64:malloc_context_size=10";
}
