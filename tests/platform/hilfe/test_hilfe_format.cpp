// The logic under the help viewer: the packet from the unpacking process,
// the help file's bookkeeping files, its table of contents, links between
// pages and the command line. Every reader is fed cut, bent and hostile
// input as well as what the help compiler writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Chm_archiv.h"
#include "Chm_auspacken.h"
#include "Chm_paket.h"
#include "Chm_system.h"
#include "Hilfe_argumente.h"
#include "Hilfe_datei.h"
#include "Hilfe_fehler.h"
#include "Hilfe_pfad.h"
#include "Inhaltsverzeichnis.h"
#include "Kontextkarte.h"

using namespace merovalquint::plattform;
using merovalquint::plattform::test::paare;
using merovalquint::plattform::test::zahl32;

namespace {

// Passing the size explicitly keeps embedded zero bytes; building from the bare char pointer would
// stop at the first zero.
QByteArray bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Writes the value low byte first, so 0x0102 becomes the two bytes 0x02, 0x01.
std::string zahl16(std::uint16_t wert) {
  return {static_cast<char>(wert & 0xFFu), static_cast<char>(wert >> 8)};
}

// One #SYSTEM field is a 16-bit code, a 16-bit data length and then the data, so code 3 with "ab"
// gives 03 00 02 00 'a' 'b'. A length over 65535 would be cut by the cast.
std::string system_eintrag(std::uint16_t code, const std::string& daten) {
  return zahl16(code) + zahl16(static_cast<std::uint16_t>(daten.size())) + daten;
}

// The packet is the identifier, one entry per file in the order given, and the closing block from
// paket::schluss.
QByteArray paket_aus(std::initializer_list<std::pair<std::string, std::string>> dateien) {
  std::string p(paket::kennung);
  for (const auto& [pfad, inhalt] : dateien) p += paket::eintrag(pfad, inhalt);
  return bytes(p + paket::schluss());
}

}  // namespace

// --- the unpacking --------------------------------------------------------

// The directory of the real help file, its chain of listing pages bent:
// chmlib would walk a chain that returns to a page for ever.
TEST(Hilfe_auspacken, KettenDerVerzeichnisseiten) {
  // Starts from the real help file named by MEROVALQUINT_HILFEDATEI, so every case differs from a
  // file the compiler wrote only in the patched values.
  QFile echt(QStringLiteral(MEROVALQUINT_HILFEDATEI));
  ASSERT_TRUE(echt.open(QIODevice::ReadOnly));
  const QByteArray original = echt.readAll();
  // Only the first "ITSP" and "PMGL" markers are used. The asserts require the ITSP marker to lie
  // after offset 0 and the PMGL marker to lie after it.
  const qsizetype itsp = original.indexOf("ITSP");
  const qsizetype pmgl = original.indexOf("PMGL");
  ASSERT_GT(itsp, 0);
  ASSERT_GT(pmgl, itsp);
  // Each patch overwrites four bytes at a fixed distance from one of the two markers. The variable
  // names say which field the test means to bend.
  const qsizetype seitengroesse = itsp + 0x10;
  const qsizetype freier_platz = pmgl + 0x04;
  const qsizetype naechste = pmgl + 0x10;
  // Each case lists (offset, value) patches applied to a fresh copy, together with the result
  // chm_auspacken must give. An empty list is the baseline, which must still unpack.
  const struct {
    const char* fall;
    std::vector<std::pair<qsizetype, std::uint32_t>> aenderungen;
    Auspacken_ergebnis erwartet;
  } faelle[] = {
      {"unverändert", {}, auspacken_fertig},
      {"Seite zeigt auf sich", {{naechste, 0}}, auspacken_verzeichnis_kreist},
      {"Seite ohne Einträge zeigt auf sich",
       {{freier_platz, 4096 - 0x14}, {naechste, 0}},
       auspacken_verzeichnis_kreist},
      {"Seiten kleiner als ihr Kopf", {{seitengroesse, 8}}, auspacken_verzeichnis_kreist},
      {"nächste Seite hinter dem Dateiende", {{naechste, 1000}}, auspacken_fertig},
      {"nächste Seite vor dem Dateianfang", {{naechste, 0xFFFFFFFEu}}, auspacken_fertig},
  };
  // One directory serves all cases. The file is reopened with Truncate each time, so nothing from
  // an earlier, longer write is left behind.
  QTemporaryDir ordner;
  for (const auto& fall : faelle) {
    // Copying from the original every time keeps patches from piling up across cases.
    QByteArray kaputt = original;
    for (const auto& [stelle, wert] : fall.aenderungen)
      kaputt.replace(stelle, 4, QByteArray::fromStdString(zahl32(wert)));
    QFile datei(ordner.filePath(QStringLiteral("h.chm")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(kaputt);
    datei.close();
    // The unpacked output goes to an anonymous temporary file. The unique_ptr deleter closes it at
    // the end of each iteration, even when an expectation fails.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> ziel(std::tmpfile(), &std::fclose);
    // encodeName turns the Qt path into the local 8-bit form that the char-pointer interface of
    // chm_auspacken takes.
    EXPECT_EQ(chm_auspacken(QFile::encodeName(datei.fileName()).constData(), ziel.get()),
              fall.erwartet)
        << fall.fall;
  }
}

// --- the packet -----------------------------------------------------------

TEST(Hilfe_paket, BringtJedeDateiMitIhremInhalt) {
  // Seven bytes with zeros and 0xff inside; the explicit length keeps them, so the packet must
  // carry content byte for byte and not as a C string.
  const std::string binaer("\0\xff\x01zwei\0", 7);
  const auto archiv =
      paket::lesen(paket_aus({{"/a.htm", "<p>A</p>"}, {"/leer", ""}, {"/bild.png", binaer}}));
  ASSERT_TRUE(archiv);
  EXPECT_EQ(archiv->anzahl(), 3);
  EXPECT_EQ(*archiv->inhalt(QStringLiteral("/a.htm")), QByteArray("<p>A</p>"));
  // An empty file is still a member: inhalt gives an empty array, which the test can dereference,
  // and not a missing result.
  EXPECT_TRUE(archiv->inhalt(QStringLiteral("/leer"))->isEmpty());
  EXPECT_EQ(*archiv->inhalt(QStringLiteral("/bild.png")), bytes(binaer));
}

TEST(Hilfe_paket, JedesAbgeschnitteneStueckIstKeinPaket) {
  const QByteArray ganz = paket_aus({{"/a.htm", "AAAA"}, {"/b.htm", "BB"}});
  // Every proper prefix, from the empty array up to one byte short, must be rejected, so only a
  // complete packet with its closing block is accepted.
  for (qsizetype laenge = 0; laenge < ganz.size(); ++laenge) {
    EXPECT_FALSE(paket::lesen(ganz.left(laenge))) << "Länge " << laenge;
  }
}

TEST(Hilfe_paket, VerbogeneKoepfeUndLaengen) {
  // The cases below imply the entry layout: a 32-bit path length, the path, a 32-bit content
  // length and the content.
  const std::string kopf(paket::kennung);
  const struct {
    const char* fall;
    std::string paket;
  } faelle[] = {
      {"falsche Kennung", "MEROVALQUINT-CHM 2\n" + paket::schluss()},
      {"Anhang nach dem Ende", kopf + paket::schluss() + "x"},
      {"Pfad der Länge 0", kopf + zahl32(0) + zahl32(0) + paket::schluss()},
      {"Pfad zu lang", kopf + zahl32(paket::laengster_pfad + 1) +
                           std::string(paket::laengster_pfad + 1, 'a') + zahl32(0) +
                           paket::schluss()},
      {"Inhalt größer als erlaubt", kopf + zahl32(2) + "/a" + zahl32(paket::groesste_datei + 1)},
      {"Inhaltslänge über das Ende",
       kopf + zahl32(2) + "/a" + zahl32(1000) + "kurz" + paket::schluss()},
  };
  // Each bent packet must be rejected as a whole. The oversized-content case has no closing block,
  // so the length alone has to be enough to refuse it.
  for (const auto& f : faelle) EXPECT_FALSE(paket::lesen(bytes(f.paket))) << f.fall;
}

TEST(Hilfe_paket, NimmtNichtMehrDateienAlsErlaubt) {
  // Names "/0", "/1", … are all different, so each entry adds to the count.
  std::string genug(paket::kennung);
  for (std::uint32_t i = 0; i < paket::meiste_dateien; ++i)
    genug += paket::eintrag("/" + std::to_string(i), "");
  // Exactly meiste_dateien files are accepted; the next one makes the whole packet fail.
  EXPECT_TRUE(paket::lesen(bytes(genug + paket::schluss())));
  EXPECT_FALSE(paket::lesen(bytes(genug + paket::eintrag("/zuviel", "") + paket::schluss())));
}

// --- the archive ----------------------------------------------------------

TEST(Hilfe_archiv, FindetOhneRuecksichtAufGrossschreibungUndTrenner) {
  Chm_archiv archiv;
  archiv.hinzufuegen(QStringLiteral("/Ordner/Seite.HTM"), "erste");
  // The second path differs only in case and separators. The count stays 1 and the content stays
  // "erste", so the first addition is kept and later duplicates are dropped.
  archiv.hinzufuegen(QStringLiteral("ordner\\seite.htm"), "zweite");  // same file again
  EXPECT_EQ(archiv.anzahl(), 1);
  EXPECT_EQ(*archiv.inhalt(QStringLiteral("ORDNER/seite.htm")), QByteArray("erste"));
  // Lookups by any spelling return the path as it was first stored, with its original case and
  // slashes.
  EXPECT_EQ(archiv.gespeicherter_pfad(QStringLiteral("\\ordner\\SEITE.htm")),
            QStringLiteral("/Ordner/Seite.HTM"));
  // A directory prefix of a stored file is not itself a member.
  EXPECT_FALSE(archiv.enthaelt(QStringLiteral("/ordner")));
}

// --- #SYSTEM, #IVB and #STRINGS --------------------------------------------

TEST(Hilfe_system, LiestTitelStandardthemaUndInhaltsdatei) {
  // The leading 32-bit value comes before the fields. Code 9 is not one of the three fields read
  // and must be skipped by its length. Each value carries a trailing zero that the expected
  // strings lack, so the terminator is stripped.
  const std::string system = zahl32(3) + system_eintrag(9, std::string("HHA Version\0", 12)) +
                             system_eintrag(2, std::string("start.htm\0", 10)) +
                             system_eintrag(3, std::string("Merovalquint Hilfe\0", 19)) +
                             system_eintrag(0, std::string("Inhalt.hhc\0", 11));
  const Chm_system gelesen = system_lesen(bytes(system));
  EXPECT_EQ(gelesen.titel, QStringLiteral("Merovalquint Hilfe"));
  EXPECT_EQ(gelesen.standardthema, QStringLiteral("start.htm"));
  EXPECT_EQ(gelesen.inhaltsdatei, QStringLiteral("Inhalt.hhc"));
}

TEST(Hilfe_system, NimmtWasVorEinemAbgeschnittenenEintragSteht) {
  // A title with no terminating zero is still taken whole.
  const std::string anfang = zahl32(3) + system_eintrag(3, "Titel ohne Null");
  // A field that claims more than is left, and one cut inside its head.
  for (const std::string& kaputt :
       {anfang + zahl16(2) + zahl16(500) + "start.htm", anfang + zahl16(2)}) {
    const Chm_system gelesen = system_lesen(bytes(kaputt));
    EXPECT_EQ(gelesen.titel, QStringLiteral("Titel ohne Null"));
    EXPECT_TRUE(gelesen.standardthema.isEmpty());
  }
  // Empty input gives an empty result and not an error.
  EXPECT_TRUE(system_lesen(QByteArray()).titel.isEmpty());
  // The literal is split so that the "e" is not read as another hex digit of \xdf. The title bytes
  // are not valid UTF-8 but must still come out as the expected text.
  EXPECT_EQ(system_lesen(bytes(zahl32(3) + system_eintrag(3,
                                                          "Gr\xf6\xdf"
                                                          "e")))
                .titel,
            QStringLiteral("Größe"));
}

TEST(Hilfe_kontexte, PaareAusNummerUndVersatz) {
  // Offset 0 is a bare zero. "/bau/eins.htm" starts at 1, "zwei.htm" at 15 (1 + 13 + 1) and "ohne
  // Ende" at 24 (15 + 8 + 1), with no zero after it; 33 bytes in all.
  const std::string strings = std::string("\0/bau/eins.htm\0zwei.htm\0ohne Ende", 33);
  // The expected map shows the rules. 0xFFFFFFFF is read as the signed number -1. For the repeated
  // 100 the first pair wins. The 7 with an offset beyond the strings is dropped, but the later 7
  // with a valid name still counts. The empty name at offset 0 is dropped. The unterminated name
  // runs to the end. The trailing half pair is ignored.
  const std::string ivb = zahl32(40) + zahl32(100) + zahl32(1) +  // "/bau/eins.htm"
                          zahl32(0xFFFFFFFFu) + zahl32(15) +      // -1: "zwei.htm"
                          zahl32(100) + zahl32(15) +              // the same number again
                          zahl32(7) + zahl32(9999) +              // offset beyond #STRINGS
                          zahl32(8) + zahl32(0) +                 // an empty name
                          zahl32(7) + zahl32(15) +                // 7 again, now with a name
                          zahl32(9) + zahl32(24) +                // a name without its zero
                          zahl32(111);                            // half a pair
  Chm_archiv archiv;
  for (const char* seite : {"/bau/eins.htm", "/zwei.htm", "/ohne Ende"})
    archiv.hinzufuegen(QString::fromLatin1(seite), "x");
  archiv.hinzufuegen(QStringLiteral("/#STRINGS"), bytes(strings));
  archiv.hinzufuegen(QStringLiteral("/#IVB"), bytes(ivb));
  // Names are resolved to pages of the archive, so "zwei.htm" comes back as the stored
  // "/zwei.htm".
  const auto kontexte = kontexte_lesen(archiv);
  const std::map<std::int32_t, QString> erwartet = {{-1, QStringLiteral("/zwei.htm")},
                                                    {7, QStringLiteral("/zwei.htm")},
                                                    {9, QStringLiteral("/ohne Ende")},
                                                    {100, QStringLiteral("/bau/eins.htm")}};
  EXPECT_EQ(kontexte, erwartet);

  Chm_archiv halb;
  // A map too short for one field gives an empty map and not an empty optional, and so does an
  // archive with no #IVB at all. Only the limits tested further down mark a map as damaged.
  halb.hinzufuegen(QStringLiteral("/#IVB"), QByteArray("\x01\x02", 2));
  EXPECT_EQ(kontexte_lesen(halb), (std::map<std::int32_t, QString>{}));
  EXPECT_EQ(kontexte_lesen(Chm_archiv()), (std::map<std::int32_t, QString>{}));
}

TEST(Hilfe_kontexte, ThemaAuchUnterDemPfadDesUebersetzers) {
  Chm_archiv archiv;
  for (const char* pfad : {"/seite.htm", "/sub/seite.htm", "/b.htm"})
    archiv.hinzufuegen(QString::fromLatin1(pfad), "x");
  const struct {
    const char* name;
    const char* seite;
  } faelle[] = {
      {"seite.htm", "/seite.htm"},
      {"/home/bau/help/quelle/seite.htm", "/seite.htm"},
      {"/home/bau/help/quelle/sub/seite.htm", "/sub/seite.htm"},  // the longest tail wins
      {"C:\\Hilfe\\sub\\seite.htm", "/sub/seite.htm"},
      {"/home/bau/fehlt.htm", ""},
      {"", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(thema_finden(archiv, QString::fromLatin1(f.name)), QString::fromLatin1(f.seite))
        << f.name;
  }
}

TEST(Hilfe_kontexte, LangeNamenMitVielenTrennern) {
  // Files nested a, a/a, a/a/a, ... and names of a quarter mebibyte that
  // are nothing but separators: the longest tail that is a file wins.
  Chm_archiv archiv;
  QString tief;
  // Builds 500 nested directories, each holding x.htm, so "tief" ends as "/a" repeated 500 times.
  for (int ebene = 0; ebene < 500; ++ebene) {
    tief += QStringLiteral("/a");
    archiv.hinzufuegen(tief + QStringLiteral("/x.htm"), "x");
  }
  // 128 Ki repetitions of "/a" make 256 Ki characters. The deepest file is the longest tail that
  // exists, so it must win over the 499 shallower ones.
  const QString trenner = QStringLiteral("/a").repeated(qsizetype{128} * 1024);
  EXPECT_EQ(thema_finden(archiv, trenner + QStringLiteral("/x.htm")),
            tief + QStringLiteral("/x.htm"));
  // Upper case and backslashes still reach the same deepest file.
  EXPECT_EQ(thema_finden(archiv, QStringLiteral("\\A").repeated(qsizetype{128} * 1024) + "\\X.HTM"),
            tief + QStringLiteral("/x.htm"));
  // A file name found nowhere, and a name ending in a directory, both give an empty result.
  EXPECT_TRUE(thema_finden(archiv, trenner + QStringLiteral("/y.htm")).isEmpty());
  EXPECT_TRUE(thema_finden(archiv, trenner).isEmpty());
}

namespace {

// An archive with the context map `ivb` over `strings` and the page
// "/seite.htm".
Chm_archiv kontextarchiv(const std::string& ivb, const std::string& strings) {
  Chm_archiv archiv;
  archiv.hinzufuegen(QStringLiteral("/seite.htm"), "x");
  archiv.hinzufuegen(QStringLiteral("/#IVB"), bytes(ivb));
  archiv.hinzufuegen(QStringLiteral("/#STRINGS"), bytes(strings));
  return archiv;
}

}  // namespace

TEST(Hilfe_kontexte, GrenzenGegenFeindlicheKarten) {
  // Returns exactly `laenge` characters ending in "/seite.htm" (10 characters), so the name still
  // resolves to the page. For example, 12 gives "pp/seite.htm". It needs laenge ≥ 10.
  const auto pfad_mit_laenge = [](std::size_t laenge) {
    return std::string(laenge - 10, 'p') + "/seite.htm";
  };
  // The leading zero in each strings block below puts the name at offset 1.
  const std::string voll = pfad_mit_laenge(laengster_themenname);
  const std::string zu_lang = pfad_mit_laenge(laengster_themenname + 1);
  const struct {
    const char* fall;
    std::string ivb;
    std::string strings;
    std::size_t seiten;  // numbers mapped to "/seite.htm"; 0: the map counts as damaged
  } faelle[] = {
      {"so viele Paare wie erlaubt", paare(meiste_kontexte, 1), '\0' + voll + '\0',
       meiste_kontexte},
      {"ein Paar zu viel", paare(meiste_kontexte + 1, 1), '\0' + voll + '\0', 0},
      {"längster Name am Ende ohne Null", paare(3, 1), '\0' + voll, 3},
      {"Name ein Byte zu lang", paare(3, 1), '\0' + zu_lang + '\0', 0},
      {"Name zu lang ohne Null", paare(1, 1), '\0' + zu_lang, 0},
      // 4000 names, each running through 16 MiB without a zero byte.
      {"viele Namen ohne Ende", paare(4000, 0, 4096), std::string(16 << 20, 'a'), 0},
  };
  // Zero expected pages means kontexte_lesen must return an empty optional. Otherwise the map must
  // be present, with the given number of entries, and its first entry must point at "/seite.htm".
  for (const auto& f : faelle) {
    const auto kontexte = kontexte_lesen(kontextarchiv(f.ivb, f.strings));
    if (f.seiten == 0) {
      EXPECT_FALSE(kontexte) << f.fall;
      continue;
    }
    ASSERT_TRUE(kontexte) << f.fall;
    EXPECT_EQ(kontexte->size(), f.seiten) << f.fall;
    EXPECT_EQ(kontexte->begin()->second, QStringLiteral("/seite.htm")) << f.fall;
  }
}

TEST(Hilfe_kontexte, ZuLangeKarteMachtDieDateiBeschaedigt) {
  // One pair over meiste_kontexte damages the map, and Hilfe_datei::aus_archiv turns that into the
  // "damaged" error for the path it was given.
  Chm_archiv archiv = kontextarchiv(paare(meiste_kontexte + 1, 0), "seite.htm");
  try {
    Hilfe_datei::aus_archiv(archiv, QStringLiteral("/pfad/h.chm"));
    // Reached only if no exception was thrown.
    ADD_FAILURE();
  } catch (const Hilfe_fehler& fehler) {
    EXPECT_EQ(fehler.meldung(), hilfedatei_beschaedigt(QStringLiteral("/pfad/h.chm")).meldung());
  }
}

// --- the table of contents -------------------------------------------------

TEST(Hilfe_inhalt, VerschachtelteListen) {
  // The sample mixes cases. A site-properties object is no entry. Tags and attribute names vary in
  // case, quotes are single or missing, one entry sits inside a comment, one has a Local but no
  // Name, and one name carries named, decimal and hex references.
  const QByteArray hhc = R"(<HTML><BODY>
<OBJECT type="text/site properties"><param name="Window Styles" value="0x800025"></OBJECT>
<UL>
 <LI><OBJECT type="text/sitemap"><param name="Name" value="Start"><param name="Local" value="start.htm"></OBJECT>
 <UL>
  <LI><object TYPE='text/sitemap'><PARAM NAME=name VALUE=Unten><param name="local" value="sub/unten.htm"></object>
 </UL>
 <LI><OBJECT type="text/sitemap"><param name="Name" value="Nur ein Kapitel"></OBJECT>
 <!-- <LI><OBJECT type="text/sitemap"><param name="Name" value="auskommentiert"></OBJECT> -->
 <LI><OBJECT type="text/sitemap"><param name="Local" value="ohne_name.htm"></OBJECT>
 <LI><OBJECT type="text/sitemap"><param name="Name" value="Gäste &amp; &quot;Punkte&quot; &#252;&#xFC;&auml;"></OBJECT>
</UL></BODY></HTML>)";
  const auto eintraege = inhaltsverzeichnis_lesen(hhc);
  // Five sitemap objects lie outside the comment, but the one without a Name is dropped, leaving
  // four.
  ASSERT_EQ(eintraege.size(), 4u);
  EXPECT_EQ(eintraege[0].name, QStringLiteral("Start"));
  EXPECT_EQ(eintraege[0].seite, QStringLiteral("start.htm"));
  // Depth counts the enclosing UL levels below the outer list, so the entry in the inner list has
  // depth 1.
  EXPECT_EQ(eintraege[0].tiefe, 0);
  EXPECT_EQ(eintraege[1].name, QStringLiteral("Unten"));
  EXPECT_EQ(eintraege[1].seite, QStringLiteral("sub/unten.htm"));
  EXPECT_EQ(eintraege[1].tiefe, 1);
  EXPECT_EQ(eintraege[2].name, QStringLiteral("Nur ein Kapitel"));
  EXPECT_TRUE(eintraege[2].seite.isEmpty());
  EXPECT_EQ(eintraege[2].tiefe, 0);
  EXPECT_EQ(eintraege[3].name, QStringLiteral("Gäste & \"Punkte\" üüä"));
}

TEST(Hilfe_inhalt, UngleicheListenUndAbgebrocheneTags) {
  // The stray closings must not take the depth below zero. The unfinished third entry, cut inside
  // a value, must produce nothing.
  const QByteArray hhc =
      "</UL></UL><UL><UL><UL><UL>"  // closings first, then a jump of four levels
      "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A\"></OBJECT>"
      "<UL><UL><UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"B\"></OBJECT>"
      "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"C ohne Ende";
  const auto eintraege = inhaltsverzeichnis_lesen(hhc);
  ASSERT_EQ(eintraege.size(), 2u);
  EXPECT_EQ(eintraege[0].tiefe, 0);  // never deeper than one below the entry before
  EXPECT_EQ(eintraege[1].tiefe, 1);
}

TEST(Hilfe_inhalt, GrenzenGegenRiesigeDateien) {
  QByteArray tief;
  QByteArray viele;
  // Each repetition opens one more list, so the hundredth entry would sit 99 levels down without a
  // limit.
  for (int i = 0; i < 100; ++i) {
    tief += "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"x\"></OBJECT>";
  }
  for (std::size_t i = 0; i < meiste_eintraege + 10; ++i) {
    viele += "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"x\"></OBJECT>";
  }
  const auto tiefe_eintraege = inhaltsverzeichnis_lesen(tief);
  // The deepest entry is held at tiefste_ebene.
  EXPECT_EQ(tiefe_eintraege.back().tiefe, tiefste_ebene);
  // The list stops at exactly meiste_eintraege entries even though ten more follow.
  EXPECT_EQ(inhaltsverzeichnis_lesen(viele).size(), meiste_eintraege);
  // A thousand '<' and no complete tag give an empty list.
  EXPECT_TRUE(inhaltsverzeichnis_lesen(QByteArray(1000, '<')).empty());
}

TEST(Hilfe_inhalt, UnbekannteZeichenreferenzenBleibenStehen) {
  // Unknown names, a surrogate code point, zero, a number out of range, a bare '&' and "&amp"
  // without ';' are all left exactly as written.
  EXPECT_EQ(html_text(QStringLiteral("&bogus; &#xD800; &#0; &#99999999; & &amp")),
            QStringLiteral("&bogus; &#xD800; &#0; &#99999999; & &amp"));
  // The nine-digit hex reference stays as written, while the zero-padded decimal one becomes "A".
  // In "&&amp;" only the second '&' starts a reference.
  EXPECT_EQ(html_text(QStringLiteral("&#x000000041; &#0000065; &&amp;")),
            QStringLiteral("&#x000000041; A &&"));
  // 256 Ki ampersands with a single ';' at the end must come back unchanged.
  const QString ohne_schluss(qsizetype{256} * 1024, QLatin1Char('&'));
  EXPECT_EQ(html_text(ohne_schluss + QStringLiteral(";")), ohne_schluss + QStringLiteral(";"));
}

// --- links ----------------------------------------------------------------

TEST(Hilfe_verweise, ZielInDerHilfedatei) {
  // A relative link resolves against the directory of the current page. "." and ".." are applied,
  // backslashes act as slashes, a leading '/' starts at the root and a bare "#" keeps the page.
  // Percent escapes are decoded as UTF-8.
  const struct {
    const char* seite;
    const char* verweis;
    const char* pfad;  // nullptr: leaves the help file
    const char* anker;
  } faelle[] = {
      {"/a.htm", "b.htm", "/b.htm", ""},
      {"/a.htm", "sub/c.htm#teil", "/sub/c.htm", "teil"},
      {"/sub/c.htm", "../a.htm", "/a.htm", ""},
      {"/sub/c.htm", "./d.htm", "/sub/d.htm", ""},
      {"/sub/c.htm", "sub2\\e.htm", "/sub/sub2/e.htm", ""},
      {"/sub/c.htm", "/a.htm", "/a.htm", ""},
      {"/a.htm", "#oben", "/a.htm", "oben"},
      {"/a.htm", "%C3%BCber.htm", "/über.htm", ""},
      {"/a.htm", "ms-its:Merovalquint_Hilfe.chm::/sub/c.htm", "/sub/c.htm", ""},
      {"/a.htm", "mk:@MSITStore:h.chm::/b.htm#x", "/b.htm", "x"},
      {"/a.htm", "hilfe:/sub/c.htm#unten", "/sub/c.htm", "unten"},
      {"", "start.htm", "/start.htm", ""},
      {"/sub/c.htm", "../../geheim", nullptr, ""},
      {"/a.htm", "/", nullptr, ""},
      {"/a.htm", "ms-its:ohne_trenner.chm", nullptr, ""},
      {"/a.htm", "http://example.org/", nullptr, ""},
      {"/a.htm", "file:///etc/passwd", nullptr, ""},
      {"/a.htm", "javascript:alert(1)", nullptr, ""},
  };
  for (const auto& f : faelle) {
    const auto ziel = verweis_aufloesen(QString::fromUtf8(f.seite), QString::fromUtf8(f.verweis));
    // A null pfad marks a case that must give an empty optional.
    if (!f.pfad) {
      EXPECT_FALSE(ziel) << f.verweis;
      continue;
    }
    ASSERT_TRUE(ziel) << f.verweis;
    EXPECT_EQ(ziel->pfad, QString::fromUtf8(f.pfad)) << f.verweis;
    EXPECT_EQ(ziel->anker, QString::fromUtf8(f.anker)) << f.verweis;
  }
}

TEST(Hilfe_verweise, NurWebUndMailGehenNachAussen) {
  // The scheme is compared without regard to case, as "HTTPS" shows. ftp counts as external like
  // http and mailto.
  for (const char* v :
       {"http://example.org", "HTTPS://example.org/x", "mailto:a@b.de", "ftp://x"}) {
    EXPECT_TRUE(verweis_ist_extern(QString::fromLatin1(v))) << v;
  }
  for (const char* v :
       {"b.htm", "file:///etc/passwd", "ms-its:x.chm::/a.htm", "c:\\x.htm", "javascript:x"}) {
    EXPECT_FALSE(verweis_ist_extern(QString::fromLatin1(v))) << v;
  }
}

// --- the help file as a whole ----------------------------------------------

namespace {

std::string strings_und_ivb(std::string& ivb,
                            std::initializer_list<std::pair<std::uint32_t, std::string>> karte) {
  // The strings start with one zero byte, so the first name sits at offset 1 and no name uses
  // offset 0. Each pair records the current length of the strings as its offset.
  std::string strings(1, '\0');
  // The leading value is 8 per pair. Each name then adds its length plus a zero, so
  // "/bau/quelle/start.htm" at offset 1 puts the next name at 23.
  ivb = zahl32(static_cast<std::uint32_t>(8 * karte.size()));
  for (const auto& [nummer, name] : karte) {
    ivb += zahl32(nummer) + zahl32(static_cast<std::uint32_t>(strings.size()));
    strings += name + '\0';
  }
  return strings;
}

Chm_archiv seiten(std::initializer_list<const char*> pfade) {
  Chm_archiv archiv;
  // Every page gets the same small HTML body; only the paths matter here.
  for (const char* pfad : pfade) archiv.hinzufuegen(QString::fromLatin1(pfad), "<p>x</p>");
  return archiv;
}

}  // namespace

TEST(Hilfe_datei, KontexteUndInhaltZeigenAufSeitenDerDatei) {
  Chm_archiv archiv = seiten({"/start.htm", "/sub/b.htm"});
  std::string ivb;
  // The names are compiler-side paths. They resolve by their tails to "/start.htm" and
  // "/sub/b.htm", while "fehlt.htm" matches no page.
  const std::string strings = strings_und_ivb(
      ivb, {{100, "/bau/quelle/start.htm"}, {101, "/bau/quelle/sub/b.htm"}, {102, "fehlt.htm"}});
  archiv.hinzufuegen(QStringLiteral("/#IVB"), bytes(ivb));
  archiv.hinzufuegen(QStringLiteral("/#STRINGS"), bytes(strings));
  // Code 0 names the contents file "sub/toc.hhc" and code 2 names the start page.
  archiv.hinzufuegen(QStringLiteral("/#SYSTEM"),
                     bytes(zahl32(3) + system_eintrag(0, std::string("sub/toc.hhc\0", 12)) +
                           system_eintrag(2, std::string("start.htm\0", 10))));
  archiv.hinzufuegen(QStringLiteral("/sub/toc.hhc"),
                     "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"B\">"
                     "<param name=\"Local\" value=\"B.HTM#teil\"></OBJECT>"
                     "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Weg\">"
                     "<param name=\"Local\" value=\"../../weg.htm\"></OBJECT></UL>");
  const Hilfe_datei datei = Hilfe_datei::aus_archiv(archiv, QStringLiteral("h.chm"));
  EXPECT_EQ(datei.thema(100), QStringLiteral("/start.htm"));
  EXPECT_EQ(datei.thema(101), QStringLiteral("/sub/b.htm"));
  // A name without a page gives no topic, just like a number that is absent from the map.
  EXPECT_FALSE(datei.thema(102));
  EXPECT_FALSE(datei.thema(0));
  EXPECT_EQ(datei.startseite(), QStringLiteral("/start.htm"));
  ASSERT_EQ(datei.inhalt().size(), 2u);
  // "B.HTM#teil" is resolved against the directory of the contents file and matched without regard
  // to case, so seite holds the stored spelling without the anchor.
  EXPECT_EQ(datei.inhalt()[0].seite,
            QStringLiteral("/sub/b.htm"));  // relative to the contents file
  // "../../weg.htm" leaves the file, so its seite is empty, but the entry itself stays in the
  // list.
  EXPECT_TRUE(datei.inhalt()[1].seite.isEmpty());
}

TEST(Hilfe_datei, StartseiteAusSystemInhaltOderErsterSeite) {
  const QByteArray toc =
      "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Z\">"
      "<param name=\"Local\" value=\"z.htm\"></OBJECT></UL>";
  Chm_archiv mit_inhalt = seiten({"/a.htm", "/z.htm"});
  mit_inhalt.hinzufuegen(QStringLiteral("/x.hhc"), toc);
  // With no #SYSTEM the .hhc file in the archive is used, and its first entry "z.htm" becomes the
  // start page ahead of "/a.htm".
  EXPECT_EQ(Hilfe_datei::aus_archiv(mit_inhalt, "h").startseite(), QStringLiteral("/z.htm"));
  // With neither #SYSTEM nor contents, ".HTML" counts as a page whatever its case, and the
  // stylesheet does not.
  EXPECT_EQ(Hilfe_datei::aus_archiv(seiten({"/b.HTML", "/a.css"}), "h").startseite(),
            QStringLiteral("/b.HTML"));
  try {
    // A stylesheet and a #SYSTEM entry are not pages, so loading fails with the "no pages" message
    // naming the given path.
    Hilfe_datei::aus_archiv(seiten({"/a.css", "/#SYSTEM"}), QStringLiteral("/pfad/h.chm"));
    ADD_FAILURE();
  } catch (const Hilfe_fehler& fehler) {
    EXPECT_EQ(fehler.meldung(),
              QStringLiteral("Die Hilfedatei „/pfad/h.chm“ enthält keine Seiten."));
  }
}

// --- the command line ------------------------------------------------------

TEST(Hilfe_aufruf, MapidNummerDatei) {
  const struct {
    QStringList argumente;
    std::int32_t kontext;
    const char* datei;
  } faelle[] = {
      {{"-mapid", "110", "./Merovalquint_Hilfe.chm"}, 110, "./Merovalquint_Hilfe.chm"},
      {{"-mapid", "-5", "Meine", "Hilfe.chm"}, -5, "Meine Hilfe.chm"},
      {{"-mapid", "2147483647", "h.chm"}, 2147483647, "h.chm"},
  };
  for (const auto& f : faelle) {
    const Hilfe_auftrag auftrag = auftrag_lesen(f.argumente);
    EXPECT_EQ(auftrag.kontext, f.kontext);
    EXPECT_EQ(auftrag.datei, QString::fromUtf8(f.datei));
  }
}

TEST(Hilfe_aufruf, FalscheAufrufeGebenEineDeutscheMeldung) {
  const struct {
    QStringList argumente;
    const char* meldung;
  } faelle[] = {
      {{}, "Die Hilfe wurde falsch aufgerufen. Erwartet wird: -mapid Hilfenummer Hilfedatei"},
      {{"-mapid", "110"},
       "Die Hilfe wurde falsch aufgerufen. Erwartet wird: -mapid Hilfenummer Hilfedatei"},
      {{"-map", "110", "h.chm"},
       "Die Hilfe wurde falsch aufgerufen. Erwartet wird: -mapid Hilfenummer Hilfedatei"},
      {{"-mapid", "hundert", "h.chm"}, "„hundert“ ist keine gültige Hilfenummer."},
      {{"-mapid", "2147483648", "h.chm"}, "„2147483648“ ist keine gültige Hilfenummer."},
  };
  for (const auto& f : faelle) {
    try {
      auftrag_lesen(f.argumente);
      ADD_FAILURE() << f.meldung;
    } catch (const Hilfe_fehler& fehler) {
      EXPECT_EQ(fehler.meldung(), QString::fromUtf8(f.meldung));
    }
  }
}

// Gives each test an empty working directory and an empty program directory, passed to
// hilfedatei_suchen by the `suchen` helper.
class Hilfe_dateisuche : public ::testing::Test {
 protected:
  // Stops the test if either temporary directory could not be created.
  void SetUp() override { ASSERT_TRUE(arbeit_.isValid() && programm_.isValid()); }
  // Opening for writing creates an empty file at the path.
  static void anlegen(const QString& pfad) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  }
  QString suchen(const QString& datei) const {
    return hilfedatei_suchen(datei, arbeit_.path(), programm_.path());
  }
  QTemporaryDir arbeit_;
  QTemporaryDir programm_;
};

TEST_F(Hilfe_dateisuche, ErstImArbeitsordnerDannBeimProgramm) {
  // A relative name missing from the working directory is looked up next to the program.
  anlegen(programm_.filePath("h.chm"));
  EXPECT_EQ(suchen(QStringLiteral("./h.chm")), programm_.filePath("h.chm"));
  // Once the file also exists in the working directory, that copy wins. An absolute path is
  // returned as it is.
  anlegen(arbeit_.filePath("h.chm"));
  EXPECT_EQ(suchen(QStringLiteral("./h.chm")), arbeit_.filePath("h.chm"));
  EXPECT_EQ(suchen(programm_.filePath("h.chm")), programm_.filePath("h.chm"));
}

TEST_F(Hilfe_dateisuche, OrdnerUndFehlendeDateienZaehlenNicht) {
  // A directory called h.chm in the working directory is passed over, so the program's file is
  // found.
  ASSERT_TRUE(QDir(arbeit_.path()).mkdir("h.chm"));
  anlegen(programm_.filePath("h.chm"));
  EXPECT_EQ(suchen(QStringLiteral("h.chm")), programm_.filePath("h.chm"));
  // Missing files, relative or absolute, and an empty name all give an empty string.
  EXPECT_TRUE(suchen(QStringLiteral("fehlt.chm")).isEmpty());
  EXPECT_TRUE(suchen(arbeit_.filePath("fehlt.chm")).isEmpty());
  EXPECT_TRUE(suchen(QString()).isEmpty());
}
