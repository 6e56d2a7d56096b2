#pragma once
// Pieces shared by the administration records (network, firewall, servers, databases, disks,
// volumes and the desktop tools).
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/catalogue/helpers.h"

namespace quillo::catalogue::admin {

/// A describer that names what one word does, from a fixed table (French reference texts).
Describer wordTable(std::initializer_list<std::pair<std::string_view, std::string_view>> table);

/// A describer that tries the first one, then the second.
Describer either(Describer first, Describer second);

/// A port list or range as nmap, ufw or a firewall rule writes it: "22,80" ports 22, 80; "1-1000"
/// ports 1 to 1000; "-" every port.
std::optional<std::string> ports(const std::string& value);

/// A time with its unit as tc and ping write it: "100ms" 100 ms, "1s" 1 second.
std::optional<std::string> shortDuration(const std::string& value);

}  // namespace quillo::catalogue::admin
