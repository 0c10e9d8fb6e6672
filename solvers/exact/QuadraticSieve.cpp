// The self-initialising quadratic sieve. With a small multiplier k, the
// polynomials Q(x) = (A·x + B)² - k·n = A·q(x), q(x) = A·x² + 2B·x + C, are
// sieved over -M ≤ x < M for values whose prime factors lie in the factor base
// (the primes p for which k·n is a square mod p), one larger prime allowed; two
// values with the same larger prime make a relation together. Each A is a
// product of s base primes, with 2^(s-1) values of B (B² ≡ kn mod A), taken in
// Gray-code order so that the sieve's start points move by one addition per
// prime. Each relation says Y² ≡ A·q(x) (mod n); with more relations than
// primes, elimination over GF(2) finds subsets whose right sides multiply to a
// square Z², and X² ≡ Z² (mod n) gives the factor gcd(X - Z, n).

#include "solvers/exact/QuadraticSieve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Morvane {

namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Every prime here is below 2^16, so the product of two residues fits 32 bits.
u32 PowerMod(u32 base, u32 exponent, u32 p)
{
    u32 result = 1;
    base %= p;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * base % p;
        base = base * base % p;
    }
    return result;
}

bool IsSquareMod(u32 a, u32 p)
{
    return a % p == 0 || PowerMod(a, (p - 1) / 2, p) == 1;
}

// √a mod an odd prime p, a a square mod p (Tonelli–Shanks).
u32 SquareRootMod(u32 a, u32 p)
{
    a %= p;
    if (a == 0)
        return 0;
    if (p % 4 == 3)
        return PowerMod(a, (p + 1) / 4, p);
    u32 odd = p - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2)
        ++twos;
    u32 nonSquare = 2;
    while (IsSquareMod(nonSquare, p))
        ++nonSquare;
    u32 c = PowerMod(nonSquare, odd, p);
    u32 t = PowerMod(a, odd, p);
    u32 root = PowerMod(a, (odd + 1) / 2, p);
    int m = twos;
    while (t != 1) {
        int i = 0;
        for (u32 square = t; square != 1; square = square * square % p)
            ++i;
        u32 b = c;
        for (int j = 0; j + 1 < m - i; ++j)
            b = b * b % p;
        m = i;
        c = b * b % p;
        t = t * c % p;
        root = root * b % p;
    }
    return root;
}

// 1/a mod p, a not a multiple of p.
u32 InverseMod(u32 a, u32 p)
{
    std::int32_t t = 0, nextT = 1, r = std::int32_t(p), nextR = std::int32_t(a % p);
    while (nextR != 0) {
        const std::int32_t q = r / nextR;
        t = std::exchange(nextT, t - q * nextT);
        r = std::exchange(nextR, r - q * nextR);
    }
    return u32(t < 0 ? t + std::int32_t(p) : t);
}

// a mod p by multiplications with magic = 2^64 / p rounded up (Lemire's method,
// exact for 32-bit a and p), where a division would cost ten times as much: the
// roots of every polynomial are worked out for every base prime.
u32 FastMod(u32 a, u64 magic, u32 p)
{
    const u64 fraction = magic * a;
    return u32((static_cast<unsigned __int128>(fraction) * p) >> 64);
}

u32 Mod(const mpz_class &value, u32 p)
{
    return u32(mpz_fdiv_ui(value.get_mpz_t(), p));
}

// The odd primes below 2^16, enough for any factor base here.
const std::vector<u32> &OddPrimes()
{
    static const std::vector<u32> primes = [] {
        constexpr u32 Limit = 1u << 16;
        std::vector<bool> composite(Limit, false);
        std::vector<u32> found;
        for (u32 p = 3; p < Limit; p += 2) {
            if (composite[p])
                continue;
            found.push_back(p);
            for (u32 multiple = p * p; multiple < Limit; multiple += 2 * p)
                composite[multiple] = true;
        }
        return found;
    }();
    return primes;
}

// The odd square-free multiplier that makes the most small primes divide the
// values, by Knuth and Schroeppel's estimate of the smooth part.
unsigned long Multiplier(const mpz_class &n)
{
    static constexpr unsigned long Candidates[] = {1,  3,  5,  7,  11, 13, 15, 17, 19, 21,
                                                   23, 29, 31, 33, 35, 37, 39, 41, 43, 47};
    // The odd primes below 1000, with n mod p.
    std::vector<std::pair<u32, u32>> small;
    for (const u32 p : OddPrimes()) {
        if (p > 1000)
            break;
        small.emplace_back(p, Mod(n, p));
    }
    unsigned long best = 1;
    double bestScore = -1e300;
    for (const unsigned long k : Candidates) {
        const unsigned long residue8 = k * mpz_fdiv_ui(n.get_mpz_t(), 8) % 8;
        double score = -0.5 * std::log(double(k));
        score += std::log(2.0) * (residue8 == 1 ? 2.0 : residue8 == 5 ? 1.0 : 0.5);
        for (const auto &[p, residue] : small) {
            const double logP = std::log(double(p));
            if (k % p == 0)
                score += logP / p;
            else if (IsSquareMod(u32(k % p) * residue % p, p))
                score += 2 * logP / (p - 1);
        }
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// Factor-base size and half the sieve length by the size of k·n.
struct SieveSize {
    std::size_t bits;
    u32 primes;
    u32 halfLength;
};

// The sieve stays below 2^15 cells (see SievedPrimes).
constexpr SieveSize SieveSizes[] = {
    {70, 60, 4096},   {85, 100, 4096},  {100, 160, 4096},  {115, 240, 4096},
    {130, 360, 8192}, {145, 520, 8192}, {160, 720, 16384},
};

const SieveSize &SizeFor(std::size_t bits)
{
    for (const SieveSize &size : SieveSizes) {
        if (bits <= size.bits)
            return size;
    }
    return SieveSizes[std::size(SieveSizes) - 1];
}

// Y² ≡ ∏ base[f] · largePrime² (mod n) over `factors`: one value, or two that share a larger prime.
struct Relation {
    std::vector<mpz_class> ys;
    std::vector<u32> factors; // indices into the factor base, one per prime factor; 0 is -1
    u32 largePrime = 1;
};

// The base primes sieved with the current A (neither tiny, nor dividing k, nor
// in A), a field to an array so that the trial division tests sixteen at once:
// the arrays run on to a multiple of 16 with lanes that divide nothing. Every
// sieved prime and every cell is below 2^15, so 16 bits hold them.
struct SievedPrimes {
    static constexpr std::size_t Lanes = 16;

    std::size_t count = 0;
    std::vector<u16> p;
    std::vector<u16> start1, start2; // the cells (x + M) mod p where p divides q(x)
    std::vector<u16> inverse, limit; // 1/p mod 2^16 and (2^16 - 1)/p: p | d when d/p mod 2^16 ≤ limit
    std::vector<u8> log;
    std::vector<u32> index; // in the factor base

    void clear()
    {
        count = 0;
        for (auto *field : {&p, &start1, &start2, &inverse, &limit})
            field->clear();
        log.clear();
        index.clear();
    }
    void add(u32 prime, u16 primeInverse, u8 primeLog, u32 baseIndex)
    {
        ++count;
        p.push_back(u16(prime));
        start1.push_back(0);
        start2.push_back(0);
        inverse.push_back(primeInverse);
        limit.push_back(u16(0xFFFF / prime));
        log.push_back(primeLog);
        index.push_back(baseIndex);
    }
    // Lanes with p = 1 and limit 0 up to a multiple of Lanes: d·1 is never 0.
    void pad()
    {
        while (p.size() % Lanes != 0) {
            p.push_back(1);
            start1.push_back(0);
            start2.push_back(0);
            inverse.push_back(1);
            limit.push_back(0);
        }
    }
};

class Sieve {
public:
    explicit Sieve(const mpz_class &n) : m_n(n), m_multiplier(Multiplier(n)), m_kn(n * m_multiplier) {}

    std::optional<mpz_class> run();

private:
    bool buildBase();
    bool chooseA();
    void startPolynomials();
    void nextB(u32 polynomial);
    void sieve();
    void collect(u32 index);
    std::optional<mpz_class> combine() const;
    std::optional<mpz_class> factorFrom(const std::vector<std::size_t> &subset) const;

    const mpz_class m_n;
    const unsigned long m_multiplier;
    const mpz_class m_kn;
    std::optional<mpz_class> m_found; // a factor met on the way: a base prime or a larger prime

    // The factor base: base[0] stands for -1, base[1] is 2, then odd primes.
    std::vector<u32> m_base;
    std::vector<u32> m_root;    // √(kn) mod p, 0 for the primes that divide k
    std::vector<u64> m_magic;   // for FastMod
    std::vector<u16> m_inverse; // 1/p mod 2^16
    std::vector<u8> m_log;
    std::size_t m_firstSieved = 2; // the smallest primes are left out of the sieve
    u32 m_halfLength = 0;
    u32 m_largePrimeBound = 0;
    u8 m_start = 0; // a sieve cell reaches 128 when its value is likely smooth

    // The current polynomial.
    std::mt19937 m_random{7};
    std::set<std::vector<std::size_t>> m_usedA;
    std::vector<std::size_t> m_aIndices;
    mpz_class m_a, m_b, m_c;
    std::vector<mpz_class> m_bTerms; // B = Σ ±bTerms[l]
    std::vector<int> m_bSigns;
    SievedPrimes m_sieved;
    std::vector<u32> m_unsieved;            // the other base primes, by index: tested by division alone
    std::vector<std::vector<u32>> m_bSteps; // by term, then as m_sieved: 2·bTerms[l]/A mod p
    std::vector<u8> m_cells;

    mpz_class m_value;          // scratch: q(x) of the cell on trial
    std::vector<u32> m_factors; // scratch: its factors found so far

    std::vector<Relation> m_relations;
    std::vector<Relation> m_partials;
    std::unordered_map<u32, std::size_t> m_partialOf; // larger prime → its first partial
};

bool Sieve::buildBase()
{
    const SieveSize &size = SizeFor(mpz_sizeinbase(m_kn.get_mpz_t(), 2));
    m_halfLength = size.halfLength;
    m_base = {1, 2};
    m_root = {0, 0};
    m_magic = {0, 0};
    m_inverse = {0, 0};
    m_log = {0, 1};
    for (const u32 p : OddPrimes()) {
        if (m_base.size() == size.primes)
            break;
        if (mpz_divisible_ui_p(m_n.get_mpz_t(), p)) {
            m_found = mpz_class(p);
            return false;
        }
        const u32 residue = Mod(m_kn, p);
        if (m_multiplier % p != 0 && !IsSquareMod(residue, p))
            continue;
        m_base.push_back(p);
        m_root.push_back(SquareRootMod(residue, p));
        m_magic.push_back(~u64(0) / p + 1);
        u16 inverse = u16(p); // right to 3 bits; each step doubles them
        for (int step = 0; step < 3; ++step)
            inverse = u16(inverse * (2 - p * inverse));
        m_inverse.push_back(inverse);
        m_log.push_back(u8(std::lround(std::log2(double(p)))));
        if (p < 32)
            m_firstSieved = m_base.size();
    }
    const double largest = m_base.back();
    // A larger prime below the square of the largest base prime is a prime.
    m_largePrimeBound = u32(std::min(largest * 150, largest * largest));
    // |q(x)| is at most about M·√(kn/2); a value that sieves to within a larger
    // prime and some 2^8 (the small primes left out, the rounded logarithms) of
    // that is worth a trial division.
    const double bits = double(mpz_sizeinbase(m_kn.get_mpz_t(), 2));
    const double threshold =
        std::log2(double(m_halfLength)) + bits / 2 - 0.5 - std::log2(double(m_largePrimeBound)) - 8;
    m_start = u8(128 - std::clamp(std::lround(threshold), 10L, 100L));
    m_cells.assign(2 * std::size_t(m_halfLength), 0);
    return true;
}

// A = q1·…·qs ≈ √(2kn)/M from base primes of about equal size, a set not used before.
bool Sieve::chooseA()
{
    const mpz_class target = sqrt(2 * m_kn) / m_halfLength;
    const double logTarget = std::log(target.get_d());
    // As many primes as it takes of about 600, or of the middle of a small base.
    const double goal = std::min(600.0, double(m_base[m_base.size() / 2]));
    const int count = std::clamp(int(std::ceil(logTarget / std::log(goal))), 2, 16);
    const auto usable = [&](std::size_t index) { return index >= m_firstSieved && m_root[index] != 0; };
    const auto nearest = [&](double value, const std::vector<std::size_t> &taken) {
        std::size_t best = 0;
        double bestDistance = 1e300;
        for (std::size_t index = m_firstSieved; index < m_base.size(); ++index) {
            const double distance = std::fabs(std::log(m_base[index] / value));
            if (usable(index) && distance < bestDistance &&
                std::find(taken.begin(), taken.end(), index) == taken.end()) {
                best = index;
                bestDistance = distance;
            }
        }
        return best;
    };
    const std::size_t centre = nearest(std::exp(logTarget / count), {});
    std::vector<std::size_t> pool;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The primes near the centre, more of them the longer the search for a new A.
        const std::size_t width = 8 + 2 * std::size_t(count) + std::size_t(attempt) / 8;
        pool.clear();
        for (std::size_t index = centre > width ? centre - width : 0; index <= centre + width; ++index) {
            if (index < m_base.size() && usable(index))
                pool.push_back(index);
        }
        if (pool.size() < std::size_t(count))
            continue;
        std::vector<std::size_t> indices;
        mpz_class product = 1;
        for (std::size_t picked = 0; picked + 1 < std::size_t(count); ++picked) {
            std::swap(pool[picked], pool[picked + m_random() % (pool.size() - picked)]);
            indices.push_back(pool[picked]);
            product *= m_base[pool[picked]];
        }
        const mpz_class rest = target / product;
        const std::size_t last = nearest(std::max(1.0, rest.get_d()), indices);
        if (last == 0)
            continue;
        indices.push_back(last);
        std::sort(indices.begin(), indices.end());
        if (!m_usedA.insert(indices).second)
            continue;
        m_aIndices = indices;
        m_a = product * m_base[last];
        return true;
    }
    return false;
}

void Sieve::startPolynomials()
{
    const std::size_t count = m_aIndices.size();
    std::vector<u32> q(count), gamma(count);
    m_bTerms.clear();
    for (std::size_t l = 0; l < count; ++l) {
        q[l] = m_base[m_aIndices[l]];
        const mpz_class others = m_a / q[l];
        gamma[l] = m_root[m_aIndices[l]] * InverseMod(Mod(others, q[l]), q[l]) % q[l];
        if (gamma[l] > q[l] / 2)
            gamma[l] = q[l] - gamma[l];
        m_bTerms.push_back(others * gamma[l]);
    }
    m_bSigns.assign(count, 1);
    m_b = 0;
    for (const mpz_class &term : m_bTerms)
        m_b += term;
    m_c = (m_b * m_b - m_kn) / m_a;

    m_sieved.clear();
    m_unsieved.clear();
    for (u32 index = 1; index < m_base.size(); ++index) {
        const bool inA = std::find(m_aIndices.begin(), m_aIndices.end(), index) != m_aIndices.end();
        if (index < m_firstSieved || m_root[index] == 0 || inA)
            m_unsieved.push_back(index);
        else
            m_sieved.add(m_base[index], m_inverse[index], m_log[index], index);
    }
    m_sieved.pad();
    // Everything mod p from the primes of A, without a division of a long number:
    // bTerms[l] = (A/q[l])·gamma[l], and A/q[l] is the product of the other q.
    m_bSteps.assign(count, std::vector<u32>(m_sieved.count, 0));
    std::vector<u32> before(count + 1), after(count + 1);
    for (std::size_t j = 0; j < m_sieved.count; ++j) {
        const u32 p = m_sieved.p[j], index = m_sieved.index[j];
        const auto reduced = [&](u32 x) { return FastMod(x, m_magic[index], p); };
        const auto times = [&](u32 x, u32 y) { return reduced(x * y); };
        const auto plus = [p](u32 x, u32 y) { return x + y >= p ? x + y - p : x + y; };
        before[0] = after[count] = 1;
        for (std::size_t l = 0; l < count; ++l)
            before[l + 1] = times(before[l], reduced(q[l]));
        for (std::size_t l = count; l > 0; --l)
            after[l - 1] = times(after[l], reduced(q[l - 1]));
        const u32 inverse = InverseMod(before[count], p);
        u32 b = 0;
        for (std::size_t l = 0; l < count; ++l) {
            const u32 term = times(times(before[l], after[l + 1]), reduced(gamma[l]));
            b = plus(b, term);
            m_bSteps[l][j] = times(plus(term, term), inverse);
        }
        const u32 root = m_root[index], shift = reduced(m_halfLength);
        m_sieved.start1[j] = u16(plus(times(inverse, plus(root, p - b)), shift));
        m_sieved.start2[j] = u16(plus(times(inverse, plus(p - root, p - b)), shift));
    }
}

// The next B in Gray-code order: one term changes sign.
void Sieve::nextB(u32 polynomial)
{
    const std::size_t l = std::size_t(std::countr_zero(polynomial)) + 1;
    m_bSigns[l] = -m_bSigns[l];
    const bool added = m_bSigns[l] > 0;
    if (added)
        m_b += 2 * m_bTerms[l];
    else
        m_b -= 2 * m_bTerms[l];
    m_c = (m_b * m_b - m_kn) / m_a;
    // The roots move by -2·bTerm/A when B grows by 2·bTerm.
    const std::vector<u32> &steps = m_bSteps[l];
    for (std::size_t j = 0; j < m_sieved.count; ++j) {
        const u32 p = m_sieved.p[j], step = added ? p - steps[j] : steps[j];
        const auto moved = [&](u16 start) { return u16(start + step >= p ? start + step - p : start + step); };
        m_sieved.start1[j] = moved(m_sieved.start1[j]);
        m_sieved.start2[j] = moved(m_sieved.start2[j]);
    }
}

void Sieve::sieve()
{
    std::fill(m_cells.begin(), m_cells.end(), m_start);
    const u32 length = u32(m_cells.size());
    u8 *cells = m_cells.data();
    for (std::size_t j = 0; j < m_sieved.count; ++j) {
        // Both roots in one pass while the higher fits, then perhaps the lower once
        // more. The prime is copied first: a store to a byte might alias it.
        const u32 p = m_sieved.p[j], start1 = m_sieved.start1[j], start2 = m_sieved.start2[j];
        const u8 log = m_sieved.log[j];
        const u32 gap = start1 > start2 ? start1 - start2 : start2 - start1;
        u32 cell = std::min(start1, start2);
        for (; cell + gap < length; cell += p) {
            cells[cell] += log;
            cells[cell + gap] += log;
        }
        if (cell < length)
            cells[cell] += log;
    }
    // The length is a multiple of 32: four words at a time.
    for (u32 block = 0; block < length; block += 32) {
        u64 words[4];
        std::memcpy(words, cells + block, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) == 0)
            continue;
        for (u32 cell = block; cell < block + 32; ++cell) {
            if (cells[cell] & 0x80)
                collect(cell);
        }
    }
}

// Trial division of q(x) at one sieve cell; a relation when it splits over the base.
void Sieve::collect(u32 cell)
{
    // q(x) = (A·x + 2B)·x + C, in scratch space kept from one cell to the next.
    const long x = long(cell) - long(m_halfLength);
    const mpz_ptr value = m_value.get_mpz_t();
    mpz_mul_si(value, m_a.get_mpz_t(), x);
    mpz_addmul_ui(value, m_b.get_mpz_t(), 2);
    mpz_mul_si(value, value, x);
    mpz_add(value, value, m_c.get_mpz_t());
    if (mpz_sgn(value) == 0)
        return;
    std::vector<u32> &factors = m_factors;
    factors.assign(m_aIndices.begin(), m_aIndices.end());
    if (mpz_sgn(value) < 0) {
        factors.push_back(0);
        mpz_neg(value, value);
    }
    const auto divideOut = [&](u32 index) {
        while (mpz_divisible_ui_p(value, m_base[index])) {
            mpz_divexact_ui(value, value, m_base[index]);
            factors.push_back(index);
        }
    };
    for (const u32 index : m_unsieved)
        divideOut(index);
    // p divides q(x) when it divides cell - start, tested as d = cell + p - start
    // (below 2^16) times 1/p mod 2^16 being at most (2^16 - 1)/p, in sixteen lanes.
    const SievedPrimes &sieved = m_sieved;
    for (std::size_t block = 0; block < sieved.p.size(); block += SievedPrimes::Lanes) {
        u16 hits[SievedPrimes::Lanes];
        for (std::size_t lane = 0; lane < SievedPrimes::Lanes; ++lane) {
            const std::size_t j = block + lane;
            const u16 d1 = u16(cell + sieved.p[j] - sieved.start1[j]);
            const u16 d2 = u16(cell + sieved.p[j] - sieved.start2[j]);
            hits[lane] = u16(u16(u32(d1) * sieved.inverse[j]) <= sieved.limit[j]) |
                         u16(u16(u32(d2) * sieved.inverse[j]) <= sieved.limit[j]);
        }
        u64 words[SievedPrimes::Lanes / 4];
        std::memcpy(words, hits, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) == 0)
            continue;
        for (std::size_t lane = 0; lane < SievedPrimes::Lanes; ++lane) {
            if (hits[lane])
                divideOut(sieved.index[block + lane]);
        }
    }
    if (mpz_cmp_ui(value, m_largePrimeBound) > 0)
        return;
    Relation relation{{m_a * x + m_b}, factors};
    if (mpz_cmp_ui(value, 1) == 0) {
        m_relations.push_back(std::move(relation));
        return;
    }
    // Below the square of the largest base prime, with no base prime in it: a prime.
    const u32 largePrime = u32(mpz_get_ui(value));
    if (mpz_divisible_ui_p(m_n.get_mpz_t(), largePrime)) {
        m_found = mpz_class(largePrime);
        return;
    }
    const auto [partner, inserted] = m_partialOf.try_emplace(largePrime, m_partials.size());
    if (inserted) {
        m_partials.push_back(std::move(relation));
        return;
    }
    const Relation &pair = m_partials[partner->second];
    relation.ys.push_back(pair.ys.front());
    relation.factors.insert(relation.factors.end(), pair.factors.begin(), pair.factors.end());
    relation.largePrime = largePrime;
    m_relations.push_back(std::move(relation));
}

// The subsets of the relations whose right sides are squares: the null space
// over GF(2) of the matrix with a row per base prime and a bit per relation (the
// parity of the prime's exponent in it), read off its reduced row echelon
// form, one subset per column without a pivot; the first subset that splits n.
std::optional<mpz_class> Sieve::combine() const
{
    const std::size_t relations = m_relations.size();
    const std::size_t rows = m_base.size();
    const std::size_t words = (relations + 63) / 64;
    std::vector<u64> matrix(rows * words, 0);
    const auto row = [&](std::size_t r) { return matrix.data() + r * words; };
    const auto bitOf = [](const u64 *bits, std::size_t column) { return (bits[column / 64] >> (column % 64)) & 1; };
    for (std::size_t column = 0; column < relations; ++column) {
        for (const u32 factor : m_relations[column].factors)
            row(factor)[column / 64] ^= u64(1) << (column % 64);
    }
    std::vector<std::size_t> pivotColumn; // of each reduced row, in order
    std::vector<bool> isPivot(relations, false);
    for (std::size_t column = 0; column < relations && pivotColumn.size() < rows; ++column) {
        const std::size_t rank = pivotColumn.size();
        std::size_t found = rank;
        while (found < rows && !bitOf(row(found), column))
            ++found;
        if (found == rows)
            continue;
        std::swap_ranges(row(rank), row(rank) + words, row(found));
        for (std::size_t r = 0; r < rows; ++r) {
            if (r == rank || !bitOf(row(r), column))
                continue;
            u64 *target = row(r);
            const u64 *source = row(rank);
            for (std::size_t w = 0; w < words; ++w)
                target[w] ^= source[w];
        }
        pivotColumn.push_back(column);
        isPivot[column] = true;
    }
    for (std::size_t free = 0; free < relations; ++free) {
        if (isPivot[free])
            continue;
        std::vector<std::size_t> subset = {free};
        for (std::size_t r = 0; r < pivotColumn.size(); ++r) {
            if (bitOf(row(r), free))
                subset.push_back(pivotColumn[r]);
        }
        if (std::optional<mpz_class> factor = factorFrom(subset))
            return factor;
    }
    return std::nullopt;
}

// X = ∏ Y and Z = √(∏ right sides) over relations whose right sides multiply
// to a square; gcd(X - Z, n) when it is a proper factor.
std::optional<mpz_class> Sieve::factorFrom(const std::vector<std::size_t> &subset) const
{
    mpz_class x = 1, z = 1;
    std::vector<u32> exponents(m_base.size(), 0);
    for (const std::size_t member : subset) {
        const Relation &relation = m_relations[member];
        for (const mpz_class &y : relation.ys)
            x = x * y % m_n;
        for (const u32 factor : relation.factors)
            ++exponents[factor];
        z = z * static_cast<unsigned long>(relation.largePrime) % m_n;
    }
    // The square root's primes, multiplied in chunks below 2^32.
    unsigned long chunk = 1;
    for (std::size_t column = 1; column < m_base.size(); ++column) {
        const u32 p = m_base[column];
        for (u32 half = exponents[column] / 2; half > 0; --half) {
            if (chunk > 0xFFFFFFFFul / p) {
                z = z * chunk % m_n;
                chunk = 1;
            }
            chunk *= p;
        }
    }
    z = z * chunk % m_n;
    const mpz_class factor = gcd(mpz_class(x - z), m_n);
    if (factor == 1 || factor == m_n)
        return std::nullopt;
    return factor;
}

std::optional<mpz_class> Sieve::run()
{
    if (!buildBase())
        return m_found;
    std::size_t wanted = m_base.size() + 16;
    // Some ten times what the largest number needs.
    constexpr u32 MostPolynomials = 1u << 14;
    for (u32 polynomials = 0; polynomials < MostPolynomials;) {
        if (!chooseA())
            return std::nullopt;
        startPolynomials();
        const u32 perA = u32(1) << (m_bTerms.size() - 1);
        for (u32 polynomial = 0; polynomial < perA; ++polynomial, ++polynomials) {
            if (polynomial > 0)
                nextB(polynomial);
            sieve();
            if (m_found)
                return m_found;
            if (m_relations.size() >= wanted) {
                if (std::optional<mpz_class> factor = combine())
                    return factor;
                wanted += 16;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<mpz_class> QuadraticSieveFactor(const mpz_class &n)
{
    return Sieve(n).run();
}

} // namespace Morvane
