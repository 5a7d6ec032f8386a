// Linked into every program of the thread-sanitizer build, and only there;
// compiled without the sanitizer, because it runs inside its report path.
//
// Qt, glib and the C++ library are not built with the sanitizer. Their own
// memory accesses are seen only where they call an intercepted function
// (malloc, free, memcpy, memmove), and their locks not at all, so two threads
// appending to a thread's event queue inside Qt look like a race. A
// suppression cannot say "both accesses inside Qt": it matches any frame of
// any stack, our own frames below a Qt frame included. The runtime asks this
// program about every report before printing it; a report is dropped here
// only when every access in it was made by code of one of those libraries.
// A race where either access is made by this program's code stays reported.

#include <cstddef>
#include <dlfcn.h>

namespace __tsan
{
struct ReportDesc;
bool OnReport(const ReportDesc* report, bool suppressed);
} // namespace __tsan

extern "C" int __tsan_get_report_data(void* report, const char** description, int* count, int* stackCount,
                                      int* mopCount, int* locationCount, int* mutexCount, int* threadCount,
                                      int* uniqueThreadCount, void** sleepTrace, unsigned long traceSize);
extern "C" int __tsan_get_report_mop(void* report, unsigned long index, int* threadId, void** address, int* size,
                                     int* write, int* atomic, void** trace, unsigned long traceSize);

namespace
{
constexpr unsigned long TRACE_DEPTH = 64;

// The runtime's interceptors must not be entered from here: plain loops only.
bool Contains(const char* text, const char* part)
{
    for (; *text; ++text)
    {
        std::size_t i = 0;
        while (part[i] && text[i] == part[i])
        {
            ++i;
        }
        if (!part[i])
        {
            return true;
        }
    }
    return false;
}

const char* ModuleOf(void* pc)
{
    Dl_info info{};
    if (!dladdr(pc, &info) || !info.dli_fname)
    {
        return nullptr;
    }
    return info.dli_fname;
}

bool IsUninstrumentedLibrary(const char* module)
{
    return Contains(module, "/libQt5") || Contains(module, "/libglib-2.0.so") || Contains(module, "/libstdc++.so");
}

// The access is made by the first frame outside the sanitizer's runtime (its
// interceptors sit on top of the stack).
bool MadeInsideLibrary(void* const* trace)
{
    for (unsigned long i = 0; i < TRACE_DEPTH && trace[i]; ++i)
    {
        const char* module = ModuleOf(trace[i]);
        if (!module)
        {
            return false;
        }
        if (!Contains(module, "/libtsan.so"))
        {
            return IsUninstrumentedLibrary(module);
        }
    }
    return false;
}

bool EveryAccessInsideLibraries(void* report)
{
    const char* description = nullptr;
    int count = 0;
    int stackCount = 0;
    int mopCount = 0;
    int locationCount = 0;
    int mutexCount = 0;
    int threadCount = 0;
    int uniqueThreadCount = 0;
    void* sleepTrace[TRACE_DEPTH] = {};
    if (!__tsan_get_report_data(report, &description, &count, &stackCount, &mopCount, &locationCount, &mutexCount,
                                &threadCount, &uniqueThreadCount, sleepTrace, TRACE_DEPTH) ||
        !description || !Contains(description, "data-race") || mopCount < 2)
    {
        return false;
    }
    for (int index = 0; index < mopCount; ++index)
    {
        int threadId = 0;
        void* address = nullptr;
        int size = 0;
        int write = 0;
        int atomic = 0;
        void* trace[TRACE_DEPTH + 1] = {};
        if (!__tsan_get_report_mop(report, static_cast<unsigned long>(index), &threadId, &address, &size, &write,
                                   &atomic, trace, TRACE_DEPTH) ||
            !MadeInsideLibrary(trace))
        {
            return false;
        }
    }
    return true;
}
} // namespace

// The longest access history the sanitizer keeps: a report whose earlier
// access it can no longer place cannot be told to be Qt's own, and Qt's
// event queues are written long before they race.
extern "C" const char* __tsan_default_options()
{
    return "history_size=7";
}

bool __tsan::OnReport(const ReportDesc* report, bool suppressed)
{
    return suppressed || EveryAccessInsideLibraries(const_cast<ReportDesc*>(report));
}
