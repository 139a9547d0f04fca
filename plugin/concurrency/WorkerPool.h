// Threads that share out the pieces of one large piece of work: the lines of a texture being
// decoded, the rows of a frame being drawn. The calling thread works too and returns once every
// piece is done, so the pool holds no work between calls and several callers may run work on
// it at once (the host can draw two frames on two threads).
//
// The module keeps one pool, made on first need and sized by the machine (the environment
// variable KARVOS_THREADS sets another count; 1 keeps all work on the calling thread). Its
// threads end when the host says goodbye to the plug-in, and at the latest when the module is
// unloaded.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
  public:
    // threads counts the calling thread: threads - 1 workers are started (fewer when the
    // system refuses one or memory runs out, down to none: the work then shares fewer threads,
    // or stays on the caller).
    // A piece is worth a thread from minBytesPerPiece bytes of work on (PiecesFor).
    explicit WorkerPool(int threads, int64_t minBytesPerPiece = kMinBytesPerPiece);
    // Joins the workers. No Run may be under way.
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads work is shared by: the workers and the caller.
    int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Calls piece(i) once for every i in [0, count), on the workers and the calling thread,
    // and returns when all calls have returned. Pieces run in any order and at the same time,
    // so they must touch separate data.
    // meanwhile, when given, is called on the calling thread once the pieces are handed to the
    // workers, before the caller takes what is left of them: work that must stay on the
    // calling thread runs alongside the pieces (with one thread, before them).
    // When meanwhile or a piece throws, on whichever thread, no further piece starts, the ones
    // running finish, and the first exception is thrown again here; the job is off the queue
    // by then, so nothing of it outlives the call.
    void Run(int64_t count, const std::function<void(int64_t)>& piece,
             const std::function<void()>& meanwhile = nullptr);

    // How many pieces work on bytes bytes is best split into: 1 (stay on the caller) below
    // twice the pool's bytes per piece or with one thread, else a few pieces per thread so that
    // threads that finish early take over the rest.
    int64_t PiecesFor(int64_t bytes) const;
    int64_t MinBytesPerPiece() const { return minBytesPerPiece_; }

    // Below this a piece costs less than waking a thread for it.
    static constexpr int64_t kMinBytesPerPiece = 256 * 1024;

  private:
    struct Job {
        const std::function<void(int64_t)>* piece;
        int64_t count;  // lowered to the pieces handed out once the job fails
        int64_t next;
        int64_t finished;
        std::exception_ptr error;  // the first exception of meanwhile or a piece
        Job* behind;               // the next job in the queue
    };

    void Work();
    // Takes the next piece of the first job in the queue; the lock is held.
    bool Take(Job** job, int64_t* index);
    // Keeps error as the job's (unless it has one) and hands out no further piece of it; the
    // lock is held.
    void Fail(Job* job, std::exception_ptr error);
    // Takes the job off the queue if it is there; the lock is held.
    void Unqueue(const Job* job);

    int64_t minBytesPerPiece_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    // The jobs with pieces to hand out, oldest first, linked through the jobs themselves: a
    // job is queued and taken off without allocating, so nothing fails between the two.
    Job* first_ = nullptr;
    Job* last_ = nullptr;
    bool stopping_;
    std::vector<std::thread> workers_;
};

// Calls rows(from, to) for consecutive row ranges that together make [0, count), split across
// pool by the bytes a row costs (bytesPerRow); all on the calling thread, as one range, without
// a pool or below the pool's threshold.
void RunRows(WorkerPool* pool, int64_t count, int64_t bytesPerRow,
             const std::function<void(int64_t, int64_t)>& rows);

// The number of threads for a pool given the text of KARVOS_THREADS (null when unset): the
// text's whole number from 1 on (at most 256), else the machine's hardware threads (1 when
// unknown, at most 256).
int ThreadCountFrom(const char* text, unsigned machine);
// The number of threads the module's pool has when it is made, from the environment and the
// machine.
int ModuleThreadCount();

// The module's pool, made on first call. Holders keep it alive: a pool stopped while a call
// still uses it ends when that call lets go of it.
std::shared_ptr<WorkerPool> ModuleWorkers();

// The module's pool when work of bytes bytes is worth splitting on it (at least two pieces of
// the module's threshold), made then if need be; null, and no pool made, for less.
std::shared_ptr<WorkerPool> ModuleWorkersFor(int64_t bytes);

// Lets go of the module's pool and joins its threads once no call holds it; the next
// ModuleWorkers() makes a new one. The death hook and the module's unloading call it.
void StopModuleWorkers();

// Makes later pools (after StopModuleWorkers) have count threads and the given threshold; 0
// goes back to ModuleThreadCount(). For tests and measurements that compare thread counts in
// one process.
void SetModuleThreadCount(int count, int64_t minBytesPerPiece = WorkerPool::kMinBytesPerPiece);
