// The 32-bit Mersenne Twister with the standard seeding from one value:
// the same outputs as std::mt19937, at a fraction of its set-up cost when
// only a few values are drawn.
//
// std::mt19937 computes all 624 seeding words and then renews all of them
// before its first output. Output k of the first block needs only the
// seeding words up to k + 397 and the renewed words before k, so this one
// computes both as far as the draws reach. A swap step of ten exchanges
// draws about twenty values: a quarter of the seeding is never computed and
// all but twenty renewals are skipped. From the second block on it renews a
// whole block at a time, as std::mt19937 does.
#pragma once

#include <array>
#include <cstdint>

namespace merovalquint {

class Mt19937 {
 public:
  using result_type = std::uint32_t;

  explicit Mt19937(std::uint32_t startwert) {
    wort_[0] = startwert;
    geseedet_bis_ = 1;
  }

  // Seeds four new generators side by side, as far as `ziehungen` draws
  // from each reach. Each chain of the seeding waits for its previous
  // word; four independent chains keep the processor busy while they
  // wait. A generator drawn from further seeds the rest itself.
  static void vier_seeden(std::array<Mt19937, 4>& g, std::uint32_t ziehungen) {
    const std::uint32_t ende = ziehungen < n - m ? ziehungen + m : n;
    std::uint32_t a = g[0].wort_[0], b = g[1].wort_[0], c = g[2].wort_[0], d = g[3].wort_[0];
    for (std::uint32_t i = 1; i < ende; ++i) {
      a = 1812433253u * (a ^ (a >> 30)) + i;
      b = 1812433253u * (b ^ (b >> 30)) + i;
      c = 1812433253u * (c ^ (c >> 30)) + i;
      d = 1812433253u * (d ^ (d >> 30)) + i;
      g[0].wort_[i] = a;
      g[1].wort_[i] = b;
      g[2].wort_[i] = c;
      g[3].wort_[i] = d;
    }
    for (Mt19937& einer : g) einer.geseedet_bis_ = ende > 1 ? ende : 1;
  }

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xffffffffu; }

  result_type operator()() {
    if (stelle_ == n) {
      ganzen_block_erneuern();
    } else if (erster_block_) {
      seeden_bis(stelle_ < n - m ? stelle_ + m + 1 : n);
      erneuern(stelle_);
    }
    return anlassen(wort_[stelle_++]);
  }

 private:
  static constexpr std::uint32_t n = 624;
  static constexpr std::uint32_t m = 397;

  // The standard seeding, words [geseedet_bis_, ende).
  void seeden_bis(std::uint32_t ende) {
    if (ende <= geseedet_bis_) return;
    std::uint32_t wort = wort_[geseedet_bis_ - 1];  // the chain stays in a register
    for (std::uint32_t i = geseedet_bis_; i < ende; ++i) {
      wort = 1812433253u * (wort ^ (wort >> 30)) + i;
      wort_[i] = wort;
    }
    geseedet_bis_ = ende;
  }

  // Renews word k in place. Renewing k = 0, 1, ... in order reads exactly
  // what the standard whole-block loop reads: the seeding words at k + 1
  // and k + m while they lie ahead, the renewed ones once they lie behind.
  void erneuern(std::uint32_t k) {
    const std::uint32_t y = (wort_[k] & 0x80000000u) | (wort_[(k + 1) % n] & 0x7fffffffu);
    wort_[k] = wort_[(k + m) % n] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
  }

  void ganzen_block_erneuern() {
    erster_block_ = false;
    for (std::uint32_t k = 0; k < n; ++k) erneuern(k);
    stelle_ = 0;
  }

  static result_type anlassen(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }

  std::array<std::uint32_t, n> wort_;
  std::uint32_t geseedet_bis_ = 0;
  std::uint32_t stelle_ = 0;
  bool erster_block_ = true;
};

}  // namespace merovalquint
