#pragma once
// How many values a table's row type takes between braces: one per field,
// one per element of an array field. The lists of a table's texts for the
// spelling and address checks hold it against the fields they name, so a
// field added to a row stops the build until the list has been looked at.

#include <cstddef>

namespace platform {

namespace field_count_detail {

// Stands for a value of any field's type; only ever named, never made (not
// constexpr, so that naming it for an enum field asks for no definition).
struct AnyField {
    template <class T>
    operator T&() const noexcept;
};

template <class T, class... Taken>
constexpr std::size_t Count()
{
    if constexpr (requires { T{Taken{}..., AnyField{}}; }) {
        return Count<T, Taken..., AnyField>();
    } else {
        return sizeof...(Taken);
    }
}

}  // namespace field_count_detail

template <class T>
inline constexpr std::size_t kFieldCount = field_count_detail::Count<T>();

}  // namespace platform
