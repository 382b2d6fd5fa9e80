// Settings of the sanitizers, built into every program of the sanitizer
// build: every report fails, and leaks that only the system's GL and X
// libraries keep until the process ends are not reported.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Standard error is part of what some tests check.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGLdispatch.so\n"
           "leak:libGL.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libglut.so\n";
}
