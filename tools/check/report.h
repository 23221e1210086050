#pragma once

#include "engine/scene/templates.h"
#include "statics/data_base.h"

#include <fmt/core.h>

#include <string>

namespace Check {

using namespace Engine;
using namespace Halvora::Statics;

// What is asked of one row, object or file. Every demand that fails is an error line that begins with its name.
class Report {
public:
    explicit Report(std::string subject) : _subject(std::move(subject)) {}
    explicit Report(const Component& component) : _subject(component.GetGameObject().Path()) {}

    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds)
            Fail(fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    template <class Row>
    const Row* RequireRow(const auto& idOrKey) const {
        const Row* row = DataBase::Get<Row>(idOrKey);
        Require(row != nullptr, "there is no {} {}", Row::TABLE_NAME, idOrKey);
        return row;
    }

    template <class Row>
    void RequireRowUnlessEmpty(const std::string& key) const {
        if (!key.empty())
            RequireRow<Row>(key);
    }

    // The component of that type on the template's root.
    Component* RequireTemplate(const std::string& path, std::string_view componentType) const;
    void RequireSprite(const std::string& path) const;
    void RequireSound(const std::string& path) const;
    // A kind of resource that may be dropped, given or asked for: one that the account keeps.
    void RequireResource(int kind) const;

private:
    void Fail(std::string_view problem) const;

    std::string _subject;
};

template <class Row>
std::vector<const Row*> Rows() {
    return DataBase::GetValues<Row>(DataBase::GetCount<Row>() > 0 ? DataBase::TYPE_BY::ID : DataBase::TYPE_BY::KEY);
}

template <class Row>
Report ReportOn(const Row& row) {
    return Report(fmt::format("{} {}", Row::TABLE_NAME, row.key.empty() ? std::to_string(row.id) : row.key));
}

// Returns how many rows there were.
template <class Row>
int CheckEach(void (*check)(const Row&, const Report&)) {
    const std::vector<const Row*> rows = Rows<Row>();
    for (const Row* row : rows)
        check(*row, ReportOn(*row));
    return static_cast<int>(rows.size());
}

template <class Row>
bool AnyRow(const auto& matches) {
    return DataBase::FindFirst<Row>(matches) != nullptr;
}

} // namespace Check
