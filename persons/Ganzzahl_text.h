// Integer texts of the persons and matrix files, read with the class
// library's strict conversion.
#pragma once

#include <cstdint>
#include <string_view>

namespace merovalquint::personen::ganzzahl_text {

// str_to_int_streng with its message; a text too long to show whole is
// shortened in the message, which ends up in a message box.
std::int32_t lesen(std::string_view text);

}  // namespace merovalquint::personen::ganzzahl_text
