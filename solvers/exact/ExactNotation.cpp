/*
 * Writes an ExactValue as plain text or as LaTeX through one Notation class, whose flag picks the
 * markup. Write dispatches on the variant's alternative to the matching method. Every form builds
 * its pieces from magnitude and fraction and joins signed terms with Sum, so signs are placed in
 * one spot. ExactText adds NoRealRadicalsPrefix to the trigonometric form; ExactLatex does not.
 */
#include "solvers/exact/ExactNotation.h"

#include <utility>

namespace Morvane {

namespace {

// The few shapes that differ between the text and the LaTeX notation.
class Notation {
public:
    explicit Notation(bool latex) : m_latex(latex) {}

    std::string fraction(const std::string &numerator, const mpz_class &denominator) const
    {
        // A denominator of 1 leaves the numerator alone, so integers show no fraction.
        if (denominator == 1)
            return numerator;
        if (m_latex)
            return "\\frac{" + numerator + "}{" + denominator.get_str() + "}";
        return numerator + "/" + denominator.get_str();
    }
    std::string squareRoot(const mpz_class &radicand) const
    {
        return m_latex ? "\\sqrt{" + radicand.get_str() + "}" : "\u221A" + radicand.get_str();
    }
    std::string cubeRoot(const std::string &radicand) const
    {
        return m_latex ? "\\sqrt[3]{" + radicand + "}" : "\u221B(" + radicand + ")";
    }
    std::string parenthesized(const std::string &inner) const
    {
        return m_latex ? "\\left(" + inner + "\\right)" : "(" + inner + ")";
    }

    // |coefficient| written before a radical ("" for none): "3√5/2", "√5", "3/2".
    std::string magnitude(const mpq_class &coefficient, const std::string &radical = {}) const
    {
        const mpz_class numerator = abs(coefficient.get_num());
        // The sign is dropped here and callers pass it to Sum. A numerator of 1 is left out only
        // before a radical: 1/2 with √5 gives "√5/2", but 1/2 alone gives "1/2".
        const std::string factor = numerator == 1 && !radical.empty() ? "" : numerator.get_str();
        return fraction(factor + radical, coefficient.get_den());
    }

    // A magnitude times i: "i", "2i", "√3/2 i".
    static std::string timesI(const std::string &magnitude)
    {
        if (magnitude == "1")
            return "i";
        // An all-digit magnitude takes i directly, as in "2i"; any other, such as "√3/2", gets a
        // space: "√3/2 i".
        const bool integer = magnitude.find_first_not_of("0123456789") == std::string::npos;
        return magnitude + (integer ? "i" : " i");
    }

    std::string surd(const Surd &value) const
    {
        std::string root;
        if (!value.isRational()) {
            // A radicand of 1 leaves only the magnitude, so an imaginary 2 with radicand 1 reads
            // "2i". A rational part of sign 0 is then skipped by Sum.
            root = magnitude(value.coefficient, value.radicand > 1 ? squareRoot(value.radicand) : std::string());
            if (value.imaginary)
                root = timesI(root);
        }
        return Sum({{sgn(value.rational), magnitude(value.rational)}, {sgn(value.coefficient), root}});
    }

    std::string cardano(const CardanoRoot &root) const
    {
        std::vector<std::string> roots; // ∛(…) of S and U, without coefficient
        std::vector<std::pair<int, std::string>> terms;
        for (const CubeRootTerm &term : root.terms) {
            roots.push_back(cubeRoot(surd(term.radicand)));
            terms.emplace_back(sgn(term.coefficient), magnitude(term.coefficient, roots.back()));
        }
        const std::pair<int, std::string> shift{sgn(root.shift), magnitude(root.shift)};
        // Pair 0 is the real root S + U + shift; any nonzero pair gives one of the complex pair.
        if (root.pair == 0) {
            terms.push_back(shift);
            return Sum(terms);
        }
        std::pair<int, std::string> real;
        std::string imaginary;
        // With one cube-root term the real part is -(c/2)·∛(…) and the imaginary part is
        // |c/2|·√3∛(…). With two terms they are -(S + U)/2 and √3(S - U)/2, made by flipping the
        // sign of U's term.
        if (terms.size() == 1) {
            const mpq_class half = root.terms[0].coefficient / 2;
            real = {-sgn(half), magnitude(half, roots[0])};
            imaginary = magnitude(half, squareRoot(3) + roots[0]);
        } else {
            real = {-1, fraction(parenthesized(Sum(terms)), 2)};
            terms[1].first = -terms[1].first;
            imaginary = fraction(squareRoot(3) + parenthesized(Sum(terms)), 2);
        }
        return Sum({real, shift, {root.pair, timesI(imaginary)}});
    }

    std::string trigonometric(const TrigonometricRoot &root) const
    {
        const std::string amplitude = surd(root.amplitude);
        std::string angle =
            m_latex ? "\\frac{1}{3}\\arccos" + parenthesized(surd(root.cosine)) : "arccos(" + surd(root.cosine) + ")/3";
        const std::string turn = m_latex ? "\\frac{2\\pi}{3}" : "2\u03C0/3";
        // Turn 0 leaves only the arccos term, because Sum skips sign 0; turn ±1 adds or subtracts
        // 2π/3.
        angle = Sum({{1, angle}, {root.turn, turn}});
        const std::string cosine = (m_latex ? "\\cos" : "cos") + parenthesized(angle);
        // An amplitude written as "1" is left out before the cosine.
        const std::string wave = amplitude == "1" ? cosine : amplitude + (m_latex ? "" : " ") + cosine;
        return Sum({{1, wave}, {sgn(root.shift), magnitude(root.shift)}});
    }

    // shift ± √(inner), or shift ± √(-inner) i for a negative inner.
    std::string nested(const NestedRoot &root) const
    {
        Surd inner = root.inner;
        // A negative inner is negated, so the text reads √(-inner) followed by i.
        const bool imaginary = Sign(inner) < 0;
        if (imaginary) {
            inner.rational = -inner.rational;
            inner.coefficient = -inner.coefficient;
        }
        std::string radical = m_latex ? "\\sqrt{" + surd(inner) + "}" : "\u221A(" + surd(inner) + ")";
        if (imaginary)
            radical += m_latex ? "\\,i" : " i";
        return Sum({{sgn(root.shift), magnitude(root.shift)}, {root.sign, radical}});
    }

    std::string unshown() const
    {
        return m_latex ? "\\text{" + std::string(NoSquareRootFormText) + "}" : std::string(NoSquareRootFormText);
    }

    // Signed terms joined by " + " and " - "; terms of sign 0 are left out.
    static std::string Sum(const std::vector<std::pair<int, std::string>> &terms)
    {
        std::string text;
        for (const auto &[sign, term] : terms) {
            if (sign == 0)
                continue;
            // Only the first term carries its minus with no space ("-3"); later terms get " - " or
            // " + ". With no terms left the result is "0".
            if (text.empty())
                text = sign < 0 ? "-" + term : term;
            else
                text += (sign < 0 ? " - " : " + ") + term;
        }
        return text.empty() ? "0" : text;
    }

private:
    bool m_latex;
};

std::string Write(const ExactValue &value, const Notation &notation)
{
    if (const auto *nested = std::get_if<NestedRoot>(&value))
        return notation.nested(*nested);
    if (std::holds_alternative<UnshownRoot>(value))
        return notation.unshown();
    if (const auto *surd = std::get_if<Surd>(&value))
        return notation.surd(*surd);
    if (const auto *cardano = std::get_if<CardanoRoot>(&value))
        return notation.cardano(*cardano);
    return notation.trigonometric(std::get<TrigonometricRoot>(value));
}

} // namespace

std::string ExactText(const ExactValue &value)
{
    const std::string text = Write(value, Notation(false));
    // Only the plain text marks the trigonometric form with the prefix.
    return std::holds_alternative<TrigonometricRoot>(value) ? NoRealRadicalsPrefix + text : text;
}

std::string ExactLatex(const ExactValue &value)
{
    return Write(value, Notation(true));
}

} // namespace Morvane
