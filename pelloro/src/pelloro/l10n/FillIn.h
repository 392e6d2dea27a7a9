#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace pelloro {

/// `pattern` with each "{name}" replaced by its value; unknown places stay.
///   fillIn("{n} of {m}", {{"n", "1"}, {"m", "2"}}) == "1 of 2"
std::string fillIn(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

} // namespace pelloro
