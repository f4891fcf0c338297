// Linked into the sanitized programs that use SDL, to keep the system's libraries out of the leak report.

/// Graphics drivers hold their caches in globals, which would look leaked once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
