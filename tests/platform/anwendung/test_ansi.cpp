// The narrow text of names and titles: the same bytes in every locale, so
// that a festivity's side files are found whatever LC_ALL says.
#include <gtest/gtest.h>

#include <string>

#include "Ansi.h"
#include "Locale_wechsel.h"

namespace merovalquint::plattform {
namespace {

using merovalquint::test::Locale;

TEST(Ansi, UnterLinuxUtf8InJederLocale) {
  const QString texte[] = {QStringLiteral("/home/anna/Feste/Gartenfest Müller.pro"),
                           QStringLiteral("Grüße & <b>"), QStringLiteral("Sommerfest"), QString()};
  for (const char* name : {"C", "C.UTF-8", "POSIX"}) {
    Locale locale(name);
    ASSERT_TRUE(locale.gesetzt()) << name;
    for (const QString& text : texte) {
      EXPECT_EQ(in_ansi(text), text.toUtf8()) << name << " " << text.toStdString();
      EXPECT_EQ(ueber_ansi(text), text) << name << " " << text.toStdString();
    }
  }
}

TEST(Ansi, UngueltigeBytesWerdenZumErsatzzeichen) {
  Locale locale("C");
  EXPECT_EQ(aus_ansi("M\xFCller"), QStringLiteral("M\uFFFDller"));
  EXPECT_EQ(aus_ansi("M\xC3\xBCller"), QStringLiteral("Müller"));
}

}  // namespace
}  // namespace merovalquint::plattform
