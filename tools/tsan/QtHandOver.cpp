// Linked into every program of the thread-sanitizer build, and only there.
//
// Qt is not built with the sanitizer, so the order that its mutexes, wait
// conditions and event queue give between threads is invisible to it: a
// QMutexLocker locks inside libQt5Core, a queued signal's arguments are
// written by one thread and read by another with only Qt's own locking
// between. The sanitizer then reports races that cannot happen.
//
// The functions below take the place of the exported Qt functions that this
// program calls (the executable's definitions win over the library's), tell
// the sanitizer about the hand-over and call Qt's own. Calls inside Qt to
// itself are bound within the library and pass by unseen; that is why event
// delivery is seen only in QObject::event of classes built here.
//
// Mutexes are precise: a lock acquires what the last unlock of the same
// mutex released. Events posted to an object are released on that object and
// acquired when it handles an event. A queued slot call does not name its
// receiver when it is posted, so emits and invokeMethod release one shared
// token that every queued call acquires: this orders an emit before every
// later queued call, a little more than Qt promises, and can hide a race only
// between code on both sides of such a call. Races between threads that do
// not talk through Qt stay reported.
//
// Qt allocates a queued call's event and copies its arguments inside the emit,
// so the token can only be released once the emit returns, and the receiving
// thread may already be handling the call by then. Before a queued call is
// handled, or an object with calls still queued for it is destroyed, we
// therefore wait, briefly and with a bound, until every other thread that was
// inside an emit has ended one (nested emits count: the call may come from one
// nested in a long emit).
//
// A thread's end is released on its QThread (at the end of every event its
// objects handle, the worker's deferred deletion being the last, and when it
// finishes) and acquired by wait() once the thread is finished; quit() and
// exit() release on the QThread what the caller did before, for the thread's
// remaining events.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

extern "C" void AnnotateIgnoreReadsBegin(const char* file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char* file, int line);

namespace
{
char gQueuedCallToken;

// One slot per live thread that has emitted. The depth is above 0 while the
// thread is inside an emit; the count grows after every release of the token
// that ends an emit, nested ones included. A thread beyond the slots is not
// waited for (a report may follow).
constexpr std::size_t MAX_EMITTING_THREADS = 512;
constexpr auto EMIT_WAIT_BOUND = std::chrono::seconds(2);
constexpr auto EMIT_FIRST_POLL = std::chrono::microseconds(20);
constexpr auto EMIT_LONGEST_POLL = std::chrono::milliseconds(1);
std::array<std::atomic<int>, MAX_EMITTING_THREADS> gEmitDepth;
std::array<std::atomic<std::uint64_t>, MAX_EMITTING_THREADS> gEmitReleases;
std::array<std::atomic<bool>, MAX_EMITTING_THREADS> gSlotTaken;
std::atomic<std::size_t> gSlotsInUse{0};

class cEmitSlot
{
public:
    cEmitSlot()
    {
        for (std::size_t i = 0; i < MAX_EMITTING_THREADS && !mTaken; ++i)
        {
            bool expected = false;
            if (gSlotTaken[i].compare_exchange_strong(expected, true))
            {
                mIndex = i;
                mTaken = true;
                std::size_t inUse = gSlotsInUse.load();
                while (inUse < i + 1 && !gSlotsInUse.compare_exchange_weak(inUse, i + 1))
                {
                }
            }
        }
    }
    ~cEmitSlot()
    {
        if (mTaken)
        {
            gEmitDepth[mIndex].store(0);
            gSlotTaken[mIndex].store(false);
        }
    }
    void Enter()
    {
        if (mTaken)
        {
            gEmitDepth[mIndex].fetch_add(1);
        }
    }
    // Every emit that ends releases, not only the outermost: the queued call
    // that another thread is waiting to handle may have been posted by an emit
    // nested in a long one.
    void Leave()
    {
        __tsan_release(&gQueuedCallToken);
        if (mTaken)
        {
            gEmitReleases[mIndex].fetch_add(1);
            gEmitDepth[mIndex].fetch_sub(1);
        }
    }
    bool IsMine(std::size_t index) const { return mTaken && index == mIndex; }

private:
    std::size_t mIndex = 0;
    bool mTaken = false;
};

thread_local cEmitSlot tEmitSlot;

// Brackets an emit or invokeMethod in this thread.
class cEmitScope
{
public:
    cEmitScope()
    {
        __tsan_release(&gQueuedCallToken);
        tEmitSlot.Enter();
    }
    ~cEmitScope() { tEmitSlot.Leave(); }
};

// A queued call or an event destroyed unhandled was posted before this thread
// got it; any release of the token that the posting thread makes after this
// point follows the post, so waiting for the next one of every thread inside
// an emit is enough.
void AwaitEmitsUnderWay()
{
    const std::size_t inUse = gSlotsInUse.load();
    std::array<std::uint64_t, MAX_EMITTING_THREADS> seen;
    std::array<bool, MAX_EMITTING_THREADS> emitting;
    for (std::size_t i = 0; i < inUse; ++i)
    {
        seen[i] = gEmitReleases[i].load();
        emitting[i] = gEmitDepth[i].load() > 0 && !tEmitSlot.IsMine(i);
    }
    const auto bound = std::chrono::steady_clock::now() + EMIT_WAIT_BOUND;
    for (std::size_t i = 0; i < inUse; ++i)
    {
        // Sleep rather than yield, longer each time: the heartbeat sender runs
        // at a real-time priority and would keep a lower-priority emitter on a
        // busy machine off its core.
        std::chrono::microseconds poll = EMIT_FIRST_POLL;
        while (emitting[i] && gEmitReleases[i].load() == seen[i] && std::chrono::steady_clock::now() < bound)
        {
            std::this_thread::sleep_for(poll);
            poll = std::min<std::chrono::microseconds>(poll * 2, EMIT_LONGEST_POLL);
        }
    }
    __tsan_acquire(&gQueuedCallToken);
}

// Qt allocated the event in the posting thread; its type is read before any
// hand-over is known, so the read is kept from the sanitizer.
QEvent::Type TypeOf(const QEvent* event)
{
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    const QEvent::Type type = event->type();
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    return type;
}

template <typename tFunction> tFunction QtOwn(const char* symbol)
{
    void* found = dlsym(RTLD_NEXT, symbol);
    if (!found)
    {
        std::fprintf(stderr, "tsan support: Qt has no %s\n", symbol);
        std::abort();
    }
    return reinterpret_cast<tFunction>(found);
}

// Each definition keeps its own pointer, looked up on first use (mutexes are
// locked during static initialisation, before main).
#define CZ_QT_OWN(type, symbol) static const auto own = QtOwn<type>(symbol)
} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    CZ_QT_OWN(void (*)(QMutex*), "_ZN6QMutex4lockEv");
    own(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    CZ_QT_OWN(bool (*)(QMutex*, int), "_ZN6QMutex7tryLockEi");
    const bool locked = own(this, timeout);
    if (locked)
    {
        __tsan_acquire(this);
    }
    return locked;
}

void QMutex::unlock() noexcept
{
    CZ_QT_OWN(void (*)(QMutex*), "_ZN6QMutex6unlockEv");
    __tsan_release(this);
    own(this);
}

// QBasicMutex locks and unlocks inline, with atomics the sanitizer sees on the
// mutex's address; only the contended paths run in Qt.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    CZ_QT_OWN(void (*)(QBasicMutex*), "_ZN11QBasicMutex12lockInternalEv");
    own(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    CZ_QT_OWN(bool (*)(QBasicMutex*, int), "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = own(this, timeout);
    if (locked)
    {
        __tsan_acquire(this);
    }
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    CZ_QT_OWN(void (*)(QBasicMutex*), "_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    own(this);
}

// A wait unlocks and relocks the mutex inside Qt.
bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline)
{
    CZ_QT_OWN(bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = own(this, mutex, deadline);
    __tsan_acquire(mutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long time)
{
    CZ_QT_OWN(bool (*)(QWaitCondition*, QMutex*, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = own(this, mutex, time);
    __tsan_acquire(mutex);
    return woken;
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    CZ_QT_OWN(void (*)(QObject*, QEvent*, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(receiver);
    own(receiver, event, priority);
}

void QObject::deleteLater()
{
    CZ_QT_OWN(void (*)(QObject*), "_ZN7QObject11deleteLaterEv");
    __tsan_release(this);
    own(this);
}

void QMetaObject::activate(QObject* sender, int signalIndex, void** arguments)
{
    CZ_QT_OWN(void (*)(QObject*, int, void**), "_ZN11QMetaObject8activateEP7QObjectiPPv");
    cEmitScope scope;
    own(sender, signalIndex, arguments);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* metaObject, int localSignalIndex, void** arguments)
{
    CZ_QT_OWN(void (*)(QObject*, const QMetaObject*, int, void**), "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    cEmitScope scope;
    own(sender, metaObject, localSignalIndex, arguments);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** arguments)
{
    CZ_QT_OWN(void (*)(QObject*, int, int, void**), "_ZN11QMetaObject8activateEP7QObjectiiPPv");
    cEmitScope scope;
    own(sender, signalOffset, localSignalIndex, arguments);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* result)
{
    CZ_QT_OWN(bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*),
              "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    cEmitScope scope;
    return own(object, slot, type, result);
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type,
                               QGenericReturnArgument result, QGenericArgument a0, QGenericArgument a1,
                               QGenericArgument a2, QGenericArgument a3, QGenericArgument a4, QGenericArgument a5,
                               QGenericArgument a6, QGenericArgument a7, QGenericArgument a8, QGenericArgument a9)
{
    CZ_QT_OWN(bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                       QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                       QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument),
              "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16"
              "QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    cEmitScope scope;
    return own(object, member, type, result, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

// What a thread does in its objects' events is released on the thread when
// each event ends, for whoever waits for the thread to finish: its worker is
// deleted in the last event it handles. Each event also acquires what was
// released on the thread by those who told it to quit.
bool QObject::event(QEvent* event)
{
    CZ_QT_OWN(bool (*)(QObject*, QEvent*), "_ZN7QObject5eventEP6QEvent");
    QThread* const thread = QThread::currentThread();
    __tsan_acquire(thread);
    __tsan_acquire(this);
    if (TypeOf(event) == QEvent::MetaCall)
    {
        AwaitEmitsUnderWay();
    }
    const bool handled = own(this, event);
    __tsan_release(thread);
    return handled;
}

// A thread that runs no events of ours (a run() of its own, QThread::create)
// releases what it did when it finishes, in the thread itself.
void QThread::start(Priority priority)
{
    CZ_QT_OWN(void (*)(QThread*, Priority), "_ZN7QThread5startENS_8PriorityE");
    connect(
        this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    own(this, priority);
}

void QThread::quit()
{
    CZ_QT_OWN(void (*)(QThread*), "_ZN7QThread4quitEv");
    __tsan_release(this);
    own(this);
}

void QThread::exit(int returnCode)
{
    CZ_QT_OWN(void (*)(QThread*, int), "_ZN7QThread4exitEi");
    __tsan_release(this);
    own(this, returnCode);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    CZ_QT_OWN(bool (*)(QThread*, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = own(this, deadline);
    if (finished)
    {
        __tsan_acquire(this);
    }
    return finished;
}

bool QThread::wait(unsigned long time)
{
    CZ_QT_OWN(bool (*)(QThread*, unsigned long), "_ZN7QThread4waitEm");
    const bool finished = own(this, time);
    if (finished)
    {
        __tsan_acquire(this);
    }
    return finished;
}

// Events still queued for an object are destroyed with it, unhandled: the
// destructor takes the same hand-over as handling them would. Defined under
// the symbols of QObject's destructors, which the destructors of this
// program's classes call; the compiler would not let a destructor body call
// Qt's own without destroying the members twice.
void DestroyQObjectBase(QObject* object) __asm__("_ZN7QObjectD2Ev");
void DestroyQObjectComplete(QObject* object) __asm__("_ZN7QObjectD1Ev");

namespace
{
void AcquireQueuedFor(QObject* object)
{
    __tsan_acquire(object);
    AwaitEmitsUnderWay();
}
} // namespace

void DestroyQObjectBase(QObject* object)
{
    CZ_QT_OWN(void (*)(QObject*), "_ZN7QObjectD2Ev");
    AcquireQueuedFor(object);
    own(object);
}

void DestroyQObjectComplete(QObject* object)
{
    CZ_QT_OWN(void (*)(QObject*), "_ZN7QObjectD1Ev");
    AcquireQueuedFor(object);
    own(object);
}
