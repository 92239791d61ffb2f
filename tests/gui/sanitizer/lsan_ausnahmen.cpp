// LeakSanitizer, in the sanitizer build of the GUI tests: the font library below Qt keeps memory
// for the life of the process and never frees it, which would be reported at every exit. Nothing
// of this project is excepted. The sanitizer's runtime looks these functions up in the program.
#define LASTMIX_SICHTBAR __attribute__((visibility("default"), used))

extern "C" LASTMIX_SICHTBAR const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" LASTMIX_SICHTBAR const char* __lsan_default_options() { return "print_suppressions=0"; }
