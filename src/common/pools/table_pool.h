#pragma once

#include "common/pools/object_pool_manager.h"

namespace Tavrel::ObjectPool {

// What tells one TablePool from another: where its templates lie, and the beginnings of its error lines.
struct TablePoolTexts {
    std::string_view parentName;
    std::string_view templateFolder;
    std::string_view templateMissing;
    std::string_view notInitialized;
    std::string_view takeFailed;
};

// A registry with one pool to each row of a table, built once for the process. The pools of bullets, effects and
// enemies stand on it.
template <class T>
class TablePool : public ObjectPoolManager<T> {
public:
    static bool IsInitialized() { return _isInitialized; }

protected:
    // A row that `addRow` cannot make a pool of costs only that pool.
    static void Build(const TablePoolTexts& texts, auto allRows, auto addRow) {
        if (_isInitialized)
            return;
        GameObject& parent = GameObject::Create(std::string(texts.parentName));
        KeepAcrossScenes(parent);
        TablePool::InitPool(&parent.GetTransform());
        for (const auto* row : allRows())
            addRow(*row);
        _isInitialized = true;
    }

    static GameObject* LoadTemplate(const TablePoolTexts& texts, std::string_view name) {
        const std::string path = std::string(texts.templateFolder).append(name);
        GameObject* loaded = Templates::TryLoad(path);
        if (!loaded)
            Log::Error("{}{}", texts.templateMissing, path);
        return loaded;
    }

    static bool RequireInitialized(const TablePoolTexts& texts) {
        if (!_isInitialized)
            Log::Error("{}", texts.notInitialized);
        return _isInitialized;
    }

    static T* Take(const TablePoolTexts& texts, std::string_view key) {
        if (!RequireInitialized(texts))
            return nullptr;
        T* item = TablePool::Get(key);
        if (!item)
            Log::Error("{}{}", texts.takeFailed, key);
        return item;
    }

private:
    static inline bool _isInitialized = false;
};

} // namespace Tavrel::ObjectPool
