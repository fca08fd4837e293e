// Read by the sanitisers when a program starts, and unused without them.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// The JVM raises and handles segmentation faults as part of its normal work. And GCC 12's leak
/// checker crashes on its own wrong guess at where a loaded library keeps its thread-local data.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// The JVM keeps pointers where the leak checker does not look, and is never shut down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}

// NOLINTEND(bugprone-reserved-identifier)

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Unloaded, all that its globals point to would count as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
