#pragma once

#include <atomic>
#include <mutex>

// Base of every process-wide object. T derives from CSingleton<T>; the instance is created on
// first use (double-checked under a mutex) and lives until DestroyInstance or program exit.
template <typename T>
class CSingleton {
public:
    virtual ~CSingleton() = default;

    static T* GetInstance()
    {
        Holder& holder = GetHolder();
        if (holder.created.load(std::memory_order_acquire))
            return holder.instance;
        std::lock_guard<std::mutex> lock(holder.mutex);
        if (!holder.created.load(std::memory_order_acquire)) {
            holder.instance = new T();
            holder.created.exchange(true, std::memory_order_acq_rel);
        }
        return holder.instance;
    }

    // Deletes the instance now; callers make sure no other thread still uses it.
    static void DestroyInstance()
    {
        Holder& holder = GetHolder();
        if (!holder.created.load(std::memory_order_acquire))
            return;
        std::lock_guard<std::mutex> lock(holder.mutex);
        if (holder.created.load(std::memory_order_acquire)) {
            T* const instance = holder.instance;
            holder.instance = nullptr;
            delete instance;
            holder.created.exchange(false, std::memory_order_acq_rel);
        }
    }

private:
    struct Holder {
        T* instance = nullptr;
        std::atomic<bool> created{false};
        std::mutex mutex;

        // At exit the holders end in the reverse order of their first use, so an instance
        // that another one destroys in its destructor may already be gone: clear first, so that
        // such a DestroyInstance finds nothing to delete.
        ~Holder()
        {
            T* const last = instance;
            instance = nullptr;
            created.store(false, std::memory_order_release);
            delete last;
        }
    };

    static Holder& GetHolder()
    {
        static Holder holder;
        return holder;
    }
};
