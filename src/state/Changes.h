#pragma once

#include "engine/core/Json.h"

#include <functional>

// The changes that a reply asks for, held back until all of it has been read. Reading may throw
// `JsonError`; applying cannot, so a bad reply leaves the models as they were.
class Changes {
public:
    template <class Field, class Value>
    void Set(Field& field, Value value)
    {
        Then([&field, value = std::move(value)] { field = value; });
    }

    // Sets `field` when `source` is present, which then must be of the field's kind.
    bool Take(int& field, const JsonView& source) { return TakeWith(field, source, &JsonView::Int); }
    bool Take(std::int64_t& field, const JsonView& source)
    {
        return TakeWith(field, source, &JsonView::Long);
    }
    bool Take(bool& field, const JsonView& source) { return TakeWith(field, source, &JsonView::Bool); }
    bool Take(std::string& field, const JsonView& source)
    {
        if (source) Set(field, source.TextOr());
        return bool(source);
    }

    void Then(std::function<void()> step) { steps.push_back(std::move(step)); }

    void Apply() const
    {
        for (const auto& step : steps) step();
    }

private:
    template <class Field>
    bool TakeWith(Field& field, const JsonView& source, Field (JsonView::*read)() const)
    {
        if (source) Set(field, (source.*read)());
        return bool(source);
    }

    std::vector<std::function<void()>> steps;
};
