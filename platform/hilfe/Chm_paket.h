// How the unpacking process hands the files of a help file to the viewer:
// a marker line, then per file its path and its content, each preceded by
// its length in bytes (32 bits, little endian), then an end mark in place
// of a path length. Everything the reader cannot take as such a packet,
// cut short or too large, counts as no packet at all.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Chm_archiv.h"

namespace merovalquint::plattform::paket {

inline constexpr std::string_view kennung = "MEROVALQUINT-CHM 1\n";
inline constexpr std::uint32_t ende = 0xFFFFFFFFu;
// Help files are small; these bounds keep a hostile file from making the
// viewer hold more than it could ever show.
inline constexpr std::uint32_t groesste_datei = 16u * 1024u * 1024u;
inline constexpr std::uint64_t groesstes_paket = std::uint64_t{64} * 1024 * 1024;
inline constexpr std::uint32_t meiste_dateien = 20000;
inline constexpr std::uint32_t laengster_pfad = 1024;

// The bytes of one file's entry.
std::string eintrag(std::string_view pfad, std::string_view inhalt);
// The bytes that close a packet.
std::string schluss();

// The files of a packet; nothing when it is incomplete or malformed.
std::optional<Chm_archiv> lesen(const QByteArray& paket);

}  // namespace merovalquint::plattform::paket
