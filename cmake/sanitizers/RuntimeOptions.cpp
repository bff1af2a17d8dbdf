// Run-time options of the sanitizer builds (cmake/Sanitizers.cmake). The sanitizer run-times call
// these hooks at start-up; environment variables (ASAN_OPTIONS, ...) still override them.
#define TESSARO_SUPPRESSIONS(file) "suppressions=" TESSARO_SANITIZER_SUPPRESSIONS_DIR "/" file

extern "C" {

const char* __asan_default_options()
{
    return "strict_init_order=1:detect_stack_use_after_return=1:check_initialization_order="
           "1:" TESSARO_SUPPRESSIONS("asan.supp");
}

const char* __lsan_default_options()
{
    return TESSARO_SUPPRESSIONS("lsan.supp");
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char* __tsan_default_options()
{
    return "second_deadlock_stack=1:" TESSARO_SUPPRESSIONS("tsan.supp");
}
}
