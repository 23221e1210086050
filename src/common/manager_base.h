#pragma once

#include "foundation/namespaces.h"

namespace Tavrel::Common {

// The start-up protocol of every manager. OnInit runs until it succeeds: after a failure, the next access tries again.
class ManagerCore {
public:
    ManagerCore(const ManagerCore&) = delete;
    ManagerCore& operator=(const ManagerCore&) = delete;
    virtual ~ManagerCore() = default;

    // Does nothing while OnInit is running, so OnInit may use its own manager's static operations.
    virtual void Init();
    virtual void Release();

protected:
    ManagerCore() = default;

    // Binds the save record and subscribes; false when the manager is not ready.
    virtual bool OnInit() = 0;
    // Drops the record and clears the manager's events.
    virtual void OnRelease() = 0;

private:
    bool _isInited = false;
    bool _isIniting = false;
};

template <class T, class Record>
class RecordManager;

// The base of manager T: a static facade over one instance, which is created on first use and never destroyed.
template <class T>
class ManagerBase : public ManagerCore {
public:
    static void TryInit() {
        if (!_instance) {
            _instance = new T();
        }
        static_cast<ManagerCore*>(_instance)->Init();
    }

    static void TryRelease() {
        if (_instance) {
            static_cast<ManagerCore*>(_instance)->Release();
        }
    }

protected:
    static T& _Instance() {
        TryInit();
        return *_instance;
    }

private:
    // Only T, directly or through its record's base, derives from this.
    ManagerBase() = default;
    friend T;
    template <class, class>
    friend class RecordManager;

    static inline T* _instance = nullptr;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::ManagerBase;
} // namespace Tavrel
