// The options file beside a project: six criteria, each a name and a
// weight, kept as free text under the root "optionen". Only the options
// window uses it; nothing computes with it.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace merovalquint::optionen {

// The criteria's texts in the order name 1, weight 1, name 2, weight 2,
// ...: entry 2i is the name and entry 2i + 1 the weight of row i.
using Optionstexte = std::array<QString, 12>;

// Six "kriterium" with "nummer" 0 to 5, each with "name" and "wert"
// holding the texts unchanged. An earlier file is replaced only when the
// new one is complete. Raises std::exception with a German message when a
// text cannot go into XML or the file cannot be written.
void optionsdatei_schreiben(const QString& datei, const Optionstexte& texte);

// std::nullopt when no plain file of that name exists. Otherwise the first
// two children of each of the root's first six children, by position
// alone: tags and "nummer" are not looked at, and whatever follows is
// ignored. A text of only blanks comes back empty. Raises std::exception
// with a German message when the file is no well-formed XML, has no root
// "optionen", has too few children, or a child that holds more than one
// text.
std::optional<Optionstexte> optionsdatei_lesen(const QString& datei);

}  // namespace merovalquint::optionen
