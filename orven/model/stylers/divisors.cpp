#include "orven/model/stylers/divisors.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

using Number = std::uint64_t;

/// The primes that are divided out before the search for larger factors.
constexpr Number kSmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

/// The product of two numbers below 2^64, which needs twice their width.
__extension__ typedef unsigned __int128 Product;

/// (a + b) mod m, for a and b below m < 2^63, where the sum stays in range.
Number addMod(Number a, Number b, Number m) {
    const Number sum = a + b;
    return sum >= m ? sum - m : sum;
}

Number mulMod(Number a, Number b, Number m) { return static_cast<Number>(static_cast<Product>(a) * b % m); }

Number powMod(Number base, Number exponent, Number m) {
    Number power = 1;
    for (; exponent; exponent >>= 1) {
        if (exponent & 1) power = mulMod(power, base, m);
        base = mulMod(base, base, m);
    }
    return power;
}

/// Miller and Rabin's test, which these bases make exact for every 64-bit number. `n` has no small prime factor.
bool isPrime(Number n) {
    Number odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2) ++twos;
    for (const Number base : kSmallPrimes) {
        Number x = powMod(base, odd, n);
        if (x == 1 || x == n - 1) continue;
        bool isWitness = true;
        for (int i = 1; i < twos && isWitness; ++i) {
            x = mulMod(x, x, n);
            isWitness = x != n - 1;
        }
        if (isWitness) return false;
    }
    return true;
}

/// A factor of `n` other than 1 and `n`, found by Pollard's rho walk in Brent's form. `n` is composite and odd.
Number properFactorOf(Number n) {
    constexpr Number kBatch = 128;
    const auto distance = [](Number a, Number b) { return a > b ? a - b : b - a; };
    for (Number shift = 1;; ++shift) {
        const auto next = [&](Number v) { return addMod(mulMod(v, v, n), shift, n); };
        Number x = 2, y = 2, saved = 2, product = 1, factor = 1;
        for (Number length = 1; factor == 1; length *= 2) {
            x = y;
            for (Number i = 0; i < length; ++i) y = next(y);
            for (Number done = 0; done < length && factor == 1; done += kBatch) {
                saved = y;
                for (Number i = 0; i < std::min(kBatch, length - done); ++i) {
                    y = next(y);
                    product = mulMod(product, distance(x, y), n);
                }
                factor = std::gcd(product, n);
            }
        }
        // The batch overshot: walk it again one step at a time.
        if (factor == n) {
            do {
                saved = next(saved);
                factor = std::gcd(distance(x, saved), n);
            } while (factor == 1);
        }
        if (factor != n) return factor;
    }
}

void appendPrimeFactors(Number n, std::vector<Number>& primes) {
    if (n == 1) return;
    if (isPrime(n)) {
        primes.push_back(n);
        return;
    }
    const Number factor = properFactorOf(n);
    appendPrimeFactors(factor, primes);
    appendPrimeFactors(n / factor, primes);
}

}  // namespace

std::vector<long> orven::divisorsOf(long number) {
    auto rest = static_cast<Number>(number);
    std::vector<Number> primes;
    for (const Number prime : kSmallPrimes) {
        for (; rest % prime == 0; rest /= prime) primes.push_back(prime);
    }
    appendPrimeFactors(rest, primes);
    std::sort(primes.begin(), primes.end());

    std::vector<long> divisors = {1};
    for (size_t first = 0; first < primes.size();) {
        size_t end = first;
        while (end < primes.size() && primes[end] == primes[first]) ++end;
        // Each divisor so far, times each power of this prime.
        const size_t known = divisors.size();
        long power = 1;
        for (size_t i = first; i < end; ++i) {
            power *= static_cast<long>(primes[first]);
            for (size_t j = 0; j < known; ++j) divisors.push_back(divisors[j] * power);
        }
        first = end;
    }
    std::sort(divisors.begin(), divisors.end());
    return divisors;
}
