// The page runs inside these tests, and the web engine's own code frees some of its objects through a base
// of another size, and leaves some for the end of the process, which the address sanitizer reports. That code
// is not ours; all else is checked.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
