#include "concurrency/WorkerPool.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "host/SettingLog.h"

namespace {

constexpr int kMaxThreads = 256;
constexpr int64_t kPiecesPerThread = 4;

}  // namespace

WorkerPool::WorkerPool(int threads, int64_t minBytesPerPiece)
    : minBytesPerPiece_(minBytesPerPiece > 0 ? minBytesPerPiece : 1), stopping_(false) {
    const int wanted = threads < 1 ? 0 : (threads > kMaxThreads ? kMaxThreads : threads) - 1;
    try {
        workers_.reserve(static_cast<size_t>(wanted));
        for (int i = 0; i < wanted; ++i) {
            workers_.emplace_back([this] { Work(); });
        }
    } catch (const std::exception&) {
        // The system refused a thread (std::system_error) or there was no memory for one
        // (std::bad_alloc): the threads that did start share the work, and with none the
        // caller does it all.
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

bool WorkerPool::Take(Job** job, int64_t* index) {
    if (first_ == nullptr) {
        return false;
    }
    Job* front = first_;
    *job = front;
    *index = front->next++;
    if (front->next == front->count) {
        Unqueue(front);  // every piece handed out; its caller waits for the last to end
    }
    return true;
}

void WorkerPool::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || first_ != nullptr; });
        Job* job = nullptr;
        int64_t index = 0;
        if (!Take(&job, &index)) {
            return;  // stopping, and nothing left to do
        }
        lock.unlock();
        std::exception_ptr error;
        try {
            (*job->piece)(index);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error) {
            Fail(job, error);
        }
        if (++job->finished == job->count) {
            // The caller may destroy the job once it sees this, which it can only do after
            // this thread lets go of the lock.
            finished_.notify_all();
        }
    }
}

void WorkerPool::Unqueue(const Job* job) {
    Job* before = nullptr;
    for (Job* queued = first_; queued != nullptr; before = queued, queued = queued->behind) {
        if (queued == job) {
            (before != nullptr ? before->behind : first_) = job->behind;
            if (last_ == job) {
                last_ = before;
            }
            return;
        }
    }
}

void WorkerPool::Fail(Job* job, std::exception_ptr error) {
    if (!job->error) {
        job->error = std::move(error);
    }
    if (job->next < job->count) {
        Unqueue(job);
        job->count = job->next;  // the pieces handed out are all that will run
    }
}

void WorkerPool::Run(int64_t count, const std::function<void(int64_t)>& piece,
                     const std::function<void()>& meanwhile) {
    if (count <= 0) {
        if (meanwhile) {
            meanwhile();
        }
        return;
    }
    if (workers_.empty() || (count == 1 && !meanwhile)) {
        if (meanwhile) {
            meanwhile();
        }
        for (int64_t i = 0; i < count; ++i) {
            piece(i);
        }
        return;
    }
    Job job{&piece, count, 0, 0, nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        (last_ != nullptr ? last_->behind : first_) = &job;
        last_ = &job;
    }
    wake_.notify_all();
    std::exception_ptr failed;
    if (meanwhile) {
        try {
            meanwhile();
        } catch (...) {
            failed = std::current_exception();
        }
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (failed) {
        Fail(&job, failed);
    }
    // The caller takes pieces of its own job only: another caller's job may be far larger.
    while (job.next < job.count) {
        const int64_t index = job.next++;
        if (job.next == job.count) {
            Unqueue(&job);
        }
        lock.unlock();
        try {
            piece(index);
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        ++job.finished;
        if (failed) {
            Fail(&job, failed);
        }
    }
    // Off the queue now (every piece handed out, or the job failed): wait for the pieces
    // still running on workers, which touch the job until they count themselves finished.
    finished_.wait(lock, [&job] { return job.finished == job.count; });
    if (job.error) {
        lock.unlock();
        std::rethrow_exception(job.error);
    }
}

int64_t WorkerPool::PiecesFor(int64_t bytes) const {
    const int64_t threads = Threads();
    if (threads <= 1 || bytes / 2 < minBytesPerPiece_) {
        return 1;
    }
    const int64_t most = bytes / minBytesPerPiece_;
    const int64_t wanted = threads * kPiecesPerThread;
    return wanted < most ? wanted : most;
}

void RunRows(WorkerPool* pool, int64_t count, int64_t bytesPerRow,
             const std::function<void(int64_t, int64_t)>& rows) {
    if (count <= 0) {
        return;
    }
    int64_t pieces = 1;
    if (pool != nullptr && bytesPerRow > 0) {
        const int64_t bytes = count > std::numeric_limits<int64_t>::max() / bytesPerRow
                                  ? std::numeric_limits<int64_t>::max()
                                  : count * bytesPerRow;
        pieces = pool->PiecesFor(bytes);
    }
    pieces = pieces < count ? pieces : count;
    if (pieces <= 1) {
        rows(0, count);
        return;
    }
    pool->Run(pieces, [&](int64_t p) { rows(count * p / pieces, count * (p + 1) / pieces); });
}

namespace {

std::mutex g_moduleMutex;
std::shared_ptr<WorkerPool> g_module;
int g_moduleCount = 0;
int64_t g_moduleMinBytes = WorkerPool::kMinBytesPerPiece;

// Joins the pool's threads when the module is unloaded, should the host not have said goodbye
// first.
struct ModuleWorkersGuard {
    ~ModuleWorkersGuard() { StopModuleWorkers(); }
} g_guard;

}  // namespace

namespace {

// The whole number from 1 on that text holds (at most kMaxThreads), or 0.
int ThreadCountIn(const char* text) {
    if (text == nullptr || *text == '\0') {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < 1) {
        return 0;
    }
    return value > kMaxThreads ? kMaxThreads : static_cast<int>(value);
}

std::atomic<bool> g_loggedThreadSetting{false};

}  // namespace

int ThreadCountFrom(const char* text, unsigned machine) {
    const int set = ThreadCountIn(text);
    if (set > 0) {
        return set;
    }
    if (machine == 0) {
        return 1;
    }
    return machine > static_cast<unsigned>(kMaxThreads) ? kMaxThreads : static_cast<int>(machine);
}

int ModuleThreadCount() {
    const char* const text = std::getenv("KARVOS_THREADS");
    const int count = ThreadCountFrom(text, std::thread::hardware_concurrency());
    if (text != nullptr && *text != '\0' && ThreadCountIn(text) == 0) {
        LogIgnoredSettingOnce(&g_loggedThreadSetting, "KARVOS_THREADS", text,
                              "a whole number of threads from 1 on",
                              "the machine's " + std::to_string(count) + " used");
    }
    return count;
}

std::shared_ptr<WorkerPool> ModuleWorkers() {
    std::lock_guard<std::mutex> lock(g_moduleMutex);
    if (!g_module) {
        try {
            g_module = std::make_shared<WorkerPool>(
                g_moduleCount > 0 ? g_moduleCount : ModuleThreadCount(), g_moduleMinBytes);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return g_module;
}

std::shared_ptr<WorkerPool> ModuleWorkersFor(int64_t bytes) {
    int64_t least = 0;
    {
        std::lock_guard<std::mutex> lock(g_moduleMutex);
        least = g_moduleMinBytes;
    }
    return bytes / 2 >= least ? ModuleWorkers() : nullptr;
}

void StopModuleWorkers() {
    std::shared_ptr<WorkerPool> pool;
    {
        std::lock_guard<std::mutex> lock(g_moduleMutex);
        pool.swap(g_module);
    }
    // Joined here, outside the lock, when no call holds the pool any longer.
}

void SetModuleThreadCount(int count, int64_t minBytesPerPiece) {
    std::lock_guard<std::mutex> lock(g_moduleMutex);
    g_moduleCount = count > 0 ? count : 0;
    g_moduleMinBytes = count > 0 ? minBytesPerPiece : WorkerPool::kMinBytesPerPiece;
}
