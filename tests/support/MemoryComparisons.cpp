#include "support/MemoryComparisons.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>

namespace {

thread_local bool counting = false;
thread_local long counted = 0;
thread_local bool finding = false;

using Compare = int (*)(const void*, const void*, std::size_t);

// Until the library's own is found, and while it is being found.
int compareBytes(const void* a, const void* b, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(a);
    const auto* q = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i])
            return p[i] < q[i] ? -1 : 1;
    return 0;
}

} // namespace

// Takes the place of the C library's for the whole test program and passes
// every call on to it (through the sanitizer's, when there is one).
extern "C" int memcmp(const void* a, const void* b, std::size_t n) noexcept
{
    static std::atomic<Compare> next = nullptr;
    if (counting)
        ++counted;
    Compare found = next.load(std::memory_order_relaxed);
    if (!found && !finding) {
        finding = true;
        found = reinterpret_cast<Compare>(::dlsym(RTLD_NEXT, "memcmp"));
        next.store(found, std::memory_order_relaxed);
        finding = false;
    }
    return found ? found(a, b, n) : compareBytes(a, b, n);
}

MemoryComparisons::MemoryComparisons()
{
    counted = 0;
    counting = true;
}

MemoryComparisons::~MemoryComparisons() { counting = false; }

long MemoryComparisons::count() const { return counted; }
