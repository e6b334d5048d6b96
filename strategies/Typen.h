// Shared data types of the placement strategies and everything that feeds
// them. All integers are signed 32-bit, as in the project's files.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace merovalquint {

// Person indexes of one open row of seats from left to right, followed by
// one more entry: the order's score.
using Sitzordnung = std::vector<std::int32_t>;

// Row i lists the other persons, nearest points value first.
using Startmatrix = std::vector<std::vector<std::int32_t>>;

// Marker list of one placement run, one entry per person.
using Besetzt = std::vector<std::int32_t>;
inline constexpr std::int32_t frei = -1;
inline constexpr std::int32_t sitzt = 1;

// The persons' numbers and points values, both in person order.
struct Personendaten {
  std::vector<std::int32_t> nummern;
  std::vector<std::int32_t> punkte;
};

// Raised by the strategies' entry points for input they cannot place: a
// start matrix that does not fit the persons, a start person outside the
// list, and the like. The message is German and meant for the user.
class Eingabe_fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace merovalquint
