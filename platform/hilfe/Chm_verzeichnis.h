// The directory of a help file lists its files on pages that chain one to
// the next. chmlib follows that chain as the file says and never notices
// when it returns to a page already listed: it then lists the same pages
// for ever, and a chain of pages without files never even reaches the
// unpacking's own bounds. The chain is walked here first, reading nothing
// but each page's header, the way chmlib walks it.
#pragma once

#include <cstdio>

namespace merovalquint::plattform {

// False when the chain of directory pages of `datei` returns to a page it
// has passed, or when its pages are smaller than their own header. A file whose headers cannot be
// read counts as ending: chmlib refuses it itself.
bool verzeichnis_endet(std::FILE* datei);

}  // namespace merovalquint::plattform
