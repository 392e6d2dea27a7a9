#pragma once

#include <string>
#include <string_view>

namespace harnox {

/// The host name of a web address: without the scheme, user information, port,
/// path, query or fragment; the host itself is kept as written.
///   webDomainOf("https://harnox.example/") == "harnox.example"
/// An address without a scheme is read as starting with the host; an empty
/// address gives an empty host.
std::string webDomainOf(std::string_view address);

} // namespace harnox
