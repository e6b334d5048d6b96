// What screen readers learn of the progress bar: that it is one, and how far
// it has come. Without it the bar, a widget of our own, is a bare "Client".
#pragma once

namespace merovalquint::plattform {

// Installs the bar's accessible interface once; later calls do nothing.
void fortschritt_zugang_einrichten();

}  // namespace merovalquint::plattform
