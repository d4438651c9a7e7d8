// Preload library for the ThreadSanitizer run of the tests.  Debian's Qt implements QMutex,
// QSemaphore and QThread::wait with futexes of its own, which ThreadSanitizer cannot see, so every
// lock in our code would look like no lock at all.  This wraps the calls our code makes and tells
// the sanitizer what they synchronise.  scripts/test.sh builds it and sets LD_PRELOAD.
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <sanitizer/tsan_interface.h>

#include <cstring>
#include <map>
#include <mutex>

class QBasicMutex { public: void lockInternal() noexcept; bool lockInternal(int) noexcept; void unlockInternal() noexcept; };
class QMutex : public QBasicMutex { public: void lock() noexcept; bool tryLock(int) noexcept; void unlock() noexcept; };
class QSemaphore { public: void acquire(int); bool tryAcquire(int); bool tryAcquire(int, int); void release(int); };

template <typename F> static F real(const char *name) { return reinterpret_cast<F>(dlvsym(RTLD_NEXT, name, "Qt_5")); }

void QBasicMutex::lockInternal() noexcept
{ static auto f = real<void (*)(QBasicMutex *)>("_ZN11QBasicMutex12lockInternalEv"); f(this); __tsan_acquire(this); }
bool QBasicMutex::lockInternal(int t) noexcept
{ static auto f = real<bool (*)(QBasicMutex *, int)>("_ZN11QBasicMutex12lockInternalEi"); const bool ok = f(this, t); if (ok) __tsan_acquire(this); return ok; }
void QBasicMutex::unlockInternal() noexcept
{ static auto f = real<void (*)(QBasicMutex *)>("_ZN11QBasicMutex14unlockInternalEv"); __tsan_release(this); f(this); }
void QMutex::lock() noexcept
{ static auto f = real<void (*)(QMutex *)>("_ZN6QMutex4lockEv"); f(this); __tsan_acquire(this); }
bool QMutex::tryLock(int t) noexcept
{ static auto f = real<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi"); const bool ok = f(this, t); if (ok) __tsan_acquire(this); return ok; }
void QMutex::unlock() noexcept
{ static auto f = real<void (*)(QMutex *)>("_ZN6QMutex6unlockEv"); __tsan_release(this); f(this); }
void QSemaphore::acquire(int n)
{ static auto f = real<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi"); f(this, n); __tsan_acquire(this); }
bool QSemaphore::tryAcquire(int n)
{ static auto f = real<bool (*)(QSemaphore *, int)>("_ZN10QSemaphore10tryAcquireEi"); const bool ok = f(this, n); if (ok) __tsan_acquire(this); return ok; }
bool QSemaphore::tryAcquire(int n, int t)
{ static auto f = real<bool (*)(QSemaphore *, int, int)>("_ZN10QSemaphore10tryAcquireEii"); const bool ok = f(this, n, t); if (ok) __tsan_acquire(this); return ok; }
void QSemaphore::release(int n)
{ static auto f = real<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi"); __tsan_release(this); f(this, n); }

// A QThread's start routine receives the QThread itself.  Its end is noted under a mutex that the
// sanitizer sees, and wait() returns only once that note is there.
namespace {
std::mutex threadsMutex;
std::map<void *, bool> threadRunning;
struct Start { void *(*routine)(void *); void *arg; };
void *trampoline(void *p)
{
    const Start s = *static_cast<Start *>(p);
    delete static_cast<Start *>(p);
    void *result = s.routine(s.arg);
    std::lock_guard<std::mutex> lock(threadsMutex);
    threadRunning[s.arg] = false;
    return result;
}
void awaitEnd(void *thread)
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(threadsMutex);
            const auto it = threadRunning.find(thread);
            if (it == threadRunning.end() || !it->second)
                return;
        }
        sched_yield();
    }
}
} // namespace

extern "C" int pthread_create(pthread_t *id, const pthread_attr_t *attr, void *(*routine)(void *), void *arg)
{
    static auto f = reinterpret_cast<int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *)>(
        dlsym(RTLD_NEXT, "pthread_create"));
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(routine), &info) || !info.dli_fname || !strstr(info.dli_fname, "libQt5Core"))
        return f(id, attr, routine, arg);
    {
        std::lock_guard<std::mutex> lock(threadsMutex);
        threadRunning[arg] = true;
    }
    const int rc = f(id, attr, trampoline, new Start{routine, arg});
    if (rc != 0) {
        std::lock_guard<std::mutex> lock(threadsMutex);
        threadRunning.erase(arg);
    }
    return rc;
}

struct QDeadlineTimer { long long t1; unsigned t2; unsigned type; };
class QThread { public: bool wait(QDeadlineTimer); bool wait(unsigned long); };
bool QThread::wait(QDeadlineTimer deadline)
{ static auto f = real<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer"); const bool ok = f(this, deadline); if (ok) awaitEnd(this); return ok; }
bool QThread::wait(unsigned long ms)
{ static auto f = real<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm"); const bool ok = f(this, ms); if (ok) awaitEnd(this); return ok; }
