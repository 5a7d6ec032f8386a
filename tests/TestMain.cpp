#include "TestMain.h"

#include <cstdio>
#include <map>
#include <string>

namespace
{
// Filled during static initialisation, so it must exist before the first use.
std::map<std::string, tTestRunner>& Registry()
{
    static std::map<std::string, tTestRunner> registry;
    return registry;
}
} // namespace

bool RegisterTestClass(const char* name, tTestRunner runner)
{
    if (!Registry().emplace(name, runner).second)
    {
        std::fprintf(stderr, "Test class %s is registered twice\n", name);
        std::abort();
    }
    return true;
}

int main(int argc, char** argv)
{
    const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
    if (found == Registry().end())
    {
        std::fprintf(stderr, "Usage: %s <test class> [Qt Test options]\nTest classes:\n", argv[0]);
        for (const auto& entry : Registry())
        {
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        }
        return 2;
    }
    // The class name stands in for the program's name, so the application's name
    // (and so its settings file) is the class's own, as if it had its own program.
    return found->second(argc - 1, argv + 1);
}
