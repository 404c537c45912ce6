/*
 * Implements exact money held as ten-thousandths of a real: reading text, rounding and formatting.
 * parse is a lenient reader that works out which of '.' and ',' is the decimal separator.
 * parseBrazilian and parseMachine are strict readers that return a Reading with a ReadError, and
 * both finish through compose; describe turns that error into a message for the user. Rounding to
 * centavos, ABNT rounding and the decimal formatters all go through divideHalfEven. mulDiv widens
 * to 128 bits before its single division.
 */
#include "Money.h"

#include <cstdlib>
#include <limits>

namespace boleto {

namespace {

// Largest raw count; integer parts are capped at kMaxRaw / kScale whole reais before they are
// scaled by kScale.
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();

// Strips only spaces and tabs from both ends; other whitespace such as a newline stays and later
// fails the digit checks.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Integer part with optional thousands groups: "1234" or "1.234.567".
bool readIntegerPart(std::string_view s, char groupSep, std::int64_t& out) {
    // An empty part is refused; parse substitutes "0" beforehand when the text starts with the
    // decimal separator, as in ",5".
    if (s.empty()) return false;
    // Grouping is checked only when the separator occurs at all, so "1234567" passes ungrouped.
    const bool grouped = s.find(groupSep) != std::string_view::npos;
    std::int64_t v = 0;
    int sinceSep = 0;
    bool firstGroup = true;
    for (char c : s) {
        if (grouped && c == groupSep) {
            // The first group takes 1 to 3 digits and every later group exactly 3: "1234.567" and
            // ".123" are refused here.
            if (firstGroup ? (sinceSep < 1 || sinceSep > 3) : sinceSep != 3) return false;
            firstGroup = false;
            sinceSep = 0;
            continue;
        }
        if (c < '0' || c > '9') return false;
        // Overflow guard that keeps v*10+digit at or below kMaxRaw / kScale, so whole * kScale
        // cannot exceed kMaxRaw.
        if (v > (kMaxRaw / Money::kScale - (c - '0')) / 10) return false;
        v = v * 10 + (c - '0');
        ++sinceSep;
    }
    // The last group must also have 3 digits, so "12.34" is refused here.
    if (grouped && sinceSep != 3) return false;
    out = v;
    return true;
}

}  // namespace

// C++ division truncates toward zero and the remainder takes the numerator's sign. Twice the
// remainder's magnitude is therefore compared with the divisor, and q moves one step away from
// zero when it is above half, or exactly half with an odd q. With divisor 10: 25 gives 2, 35 gives
// 4, -35 gives -4 and 26 gives 3.
std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor) {
    std::int64_t q = numerator / divisor;
    std::int64_t r = numerator % divisor;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > divisor || (twice == divisor && (q % 2 != 0))) q += (numerator < 0) ? -1 : 1;
    return q;
}

std::optional<Money> Money::parse(std::string_view text) {
    std::string_view s = trimmed(text);
    bool negative = false;
    // One sign, '+' or '-', may precede the digits; a sign alone leaves s empty and is refused
    // next.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;

    // The decimal separator is the last '.' or ',' when it is followed by
    // fewer than three digits or when the other separator appears before it.
    const auto lastComma = s.rfind(',');
    const auto lastDot = s.rfind('.');
    char decimalSep = 0;
    // With both separators present the later one is the decimal: "1.234,56" picks ',' and
    // "1,234.56" picks '.'.
    if (lastComma != std::string_view::npos && lastDot != std::string_view::npos) {
        decimalSep = lastComma > lastDot ? ',' : '.';
    } else if (lastComma != std::string_view::npos) {
        // A comma with no dot is taken as the decimal separator whatever follows it, so "1,234"
        // reads as 1,2340.
        decimalSep = ',';
    } else if (lastDot != std::string_view::npos) {
        // "1.234" alone is ambiguous; a single dot is read as the decimal point
        // unless several dots make it a grouping.
        decimalSep = s.find('.') == lastDot ? '.' : 0;
    }
    // The group separator is the other character; with no decimal separator (several dots) it is
    // '.', so "1.234.567" is read as one grouped integer.
    const char groupSep = decimalSep == ',' ? '.' : (decimalSep == '.' ? ',' : '.');

    std::string_view intPart = s, fracPart;
    if (decimalSep) {
        const auto at = s.rfind(decimalSep);
        intPart = s.substr(0, at);
        fracPart = s.substr(at + 1);
        // One to four fraction digits are accepted: "1," and "1,23456" give nullopt.
        if (fracPart.empty() || fracPart.size() > 4) return std::nullopt;
        // Covers ",5" and ".5", which read as 0,5.
        if (intPart.empty()) intPart = "0";
    }
    std::int64_t whole = 0;
    if (!readIntegerPart(intPart, groupSep, whole)) return std::nullopt;
    std::int64_t frac = 0;
    // Pads the fraction on the right to four digits and checks each one: "5" becomes 5000 (0,5)
    // and "25" becomes 2500.
    for (std::size_t i = 0; i < 4; ++i) {
        char c = i < fracPart.size() ? fracPart[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        frac = frac * 10 + (c - '0');
    }
    // The sign is applied after scaling: "-1.234,56" gives whole 1234 and frac 5600, so raw
    // -12345600.
    const std::int64_t raw = whole * kScale + frac;
    return Money(negative ? -raw : raw);
}

// Raw counts hold 100 per centavo, so 12345 gives 123, the tie 12350 gives 124 (123 is odd) and
// the tie 12250 gives 122.
std::int64_t Money::centsHalfEven() const {
    return divideHalfEven(value_, 100);
}

// Same rounding as centsHalfEven, scaled back to raw: 12350 becomes 12400.
Money Money::roundAbnt2() const {
    return Money(divideHalfEven(value_, 100) * 100);
}

// Integer division truncates toward zero: 12399 becomes 12300 and -12399 becomes -12300.
Money Money::truncate2() const {
    return Money(value_ / 100 * 100);
}

// Both operands carry kScale, so the product carries kScale squared, and dividing by divisor *
// kScale leaves a single kScale. For example, 10 reais (100000) times 0,02 (200) over 1 is
// 20000000 / 10000 = 2000, that is 0,20.
Money Money::mulDiv(Money factor, std::int64_t divisor, bool halfEven) const {
    // The compiler's 128-bit integer, so the product cannot overflow;
    // __extension__ tells -Wpedantic it is meant.
    __extension__ typedef __int128 Int128;
    const Int128 product = static_cast<Int128>(value_) * factor.value_;
    const Int128 d = static_cast<Int128>(divisor) * kScale;
    Int128 q = product / d;
    if (halfEven) {
        Int128 r = product % d;
        if (r < 0) r = -r;
        const Int128 ad = d < 0 ? -d : d;
        // Ties go to the even q. The step is away from zero in the quotient's direction, which is
        // negative when exactly one of product and d is negative, so the signs of both the factor
        // and the divisor are honoured.
        if (2 * r > ad || (2 * r == ad && (q % 2 != 0))) q += ((product < 0) != (d < 0)) ? -1 : 1;
    }
    return Money(static_cast<std::int64_t>(q));
}

// Rounds half-even first when fewer than four decimals are asked, then splits the magnitude into
// whole and fraction. For example, decimals 2 with raw 12350: div 100 gives 124 and scale 100, so
// the parts "1" and "24" make "1.24". Decimals above 4 print only four, and 0 prints no point.
std::string Money::toDecimalString(int decimals) const {
    std::int64_t v = value_;
    if (decimals < 4) {
        std::int64_t div = 1;
        for (int i = decimals; i < 4; ++i) div *= 10;
        v = divideHalfEven(v, div);
    }
    const bool negative = v < 0;
    // The magnitude is taken in unsigned arithmetic, so even the most negative int64 negates
    // without signed overflow.
    std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::uint64_t scale = 1;
    for (int i = 0; i < (decimals < 4 ? decimals : 4); ++i) scale *= 10;
    std::string out = std::to_string(mag / scale);
    if (decimals > 0) {
        std::string frac = std::to_string(mag % scale);
        const int digits = decimals < 4 ? decimals : 4;
        // Left-pads the fraction to its width: 5 with two decimals becomes "05".
        frac.insert(0, static_cast<std::size_t>(digits) - frac.size(), '0');
        out += '.' + frac;
    }
    return negative ? "-" + out : out;
}

std::string Money::formatBR() const {
    // Rounding comes before the sign test, so raw -40 rounds to 0 cents and is shown as "0,00"
    // without a minus.
    const std::int64_t cents = centsHalfEven();
    const bool negative = cents < 0;
    const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string whole = std::to_string(mag / 100);
    // Inserts a dot every three digits from the right: "1234567" gets dots at 4 and then at 1,
    // giving "1.234.567".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), 1, '.');
    const std::uint64_t c = mag % 100;
    // The two centavo digits are written by hand, always two of them: 5 cents gives ",05".
    std::string out = whole + ',' + static_cast<char>('0' + c / 10) + static_cast<char>('0' + c % 10);
    return negative ? "-" + out : out;
}

std::string Money::toPlainBR() const {
    // Starts from four decimals, drops trailing zeros and then a bare point, and only then turns
    // '.' into ',': "2.5000" gives "2,5" and "2.0000" gives "2".
    std::string s = toDecimalString(4);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace boleto

namespace boleto {

namespace {

// True for an empty view, so callers test emptiness separately where it matters.
bool allDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Whole part and fraction digits (already checked to be digits) into ten
// thousandths; the fraction may not carry more than `decimals` significant
// digits.
Money::Reading compose(bool negative, std::string_view whole, std::string_view fraction, int decimals) {
    using E = Money::ReadError;
    // Zeros beyond `decimals` are dropped from the right because they add nothing: with decimals
    // 2, "500" becomes "50", but "505" keeps three digits and is refused next.
    while (!fraction.empty() && fraction.back() == '0' && fraction.size() > static_cast<std::size_t>(decimals))
        fraction.remove_suffix(1);
    if (fraction.size() > static_cast<std::size_t>(decimals)) return {std::nullopt, E::TooManyDecimals};
    std::int64_t v = 0;
    for (char c : whole) {
        // Same cap as readIntegerPart: a whole part above kMaxRaw / kScale is OutOfRange.
        if (v > (kMaxRaw / Money::kScale - (c - '0')) / 10) return {std::nullopt, E::OutOfRange};
        v = v * 10 + (c - '0');
    }
    std::int64_t frac = 0;
    // Pads the fraction on the right to four digits, as in parse.
    for (std::size_t i = 0; i < 4; ++i) frac = frac * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    const std::int64_t raw = v * Money::kScale + frac;
    return {Money::fromRaw(negative ? -raw : raw), E::None};
}

// The text without blanks and its leading "-"; true when the sign was there.
bool withoutSign(std::string_view& s) {
    s = trimmed(s);
    // Only '-' is taken; a '+' stays in s and fails the callers' digit checks.
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    return negative;
}

}  // namespace

Money::Reading Money::parseBrazilian(std::string_view text, int decimals) {
    using E = ReadError;
    std::string_view s = text;
    // Blank-only text is Empty; a lone "-" passes here and becomes NotANumber below.
    if (trimmed(s).empty()) return {std::nullopt, E::Empty};
    const bool negative = withoutSign(s);
    if (s.empty()) return {std::nullopt, E::NotANumber};
    // Only digits, '.' and ',' may remain, so letters, a space after the sign, exponents and a
    // second sign are NotANumber.
    for (char c : s)
        if ((c < '0' || c > '9') && c != '.' && c != ',') return {std::nullopt, E::NotANumber};

    const auto comma = s.find(',');
    // A second comma means comma grouping: with a dot as well it is DecimalPoint ("1,234,567.89"),
    // without one it is NotANumber.
    if (comma != std::string_view::npos && s.find(',', comma + 1) != std::string_view::npos) {
        // "1,234,567" groups with commas: another convention.
        return {std::nullopt, s.find('.') == std::string_view::npos ? E::NotANumber : E::DecimalPoint};
    }
    // substr with npos keeps all of s as the whole part when there is no comma.
    std::string_view whole = s.substr(0, comma), fraction;
    if (comma != std::string_view::npos) {
        fraction = s.substr(comma + 1);
        // A dot after the comma, as in "1,234.56", is a point used for decimals.
        if (fraction.find('.') != std::string_view::npos) return {std::nullopt, E::DecimalPoint};
        // "1," fails here because its fraction is empty.
        if (fraction.empty() || !allDigits(fraction)) return {std::nullopt, E::NotANumber};
    }

    // Dots separate thousands: a first group of 1 to 3 digits, then groups of 3.
    std::string digits;
    if (whole.find('.') != std::string_view::npos) {
        std::size_t start = 0;
        bool first = true;
        while (true) {
            const auto dot = whole.find('.', start);
            const std::string_view group = whole.substr(start, dot == std::string_view::npos ? dot : dot - start);
            // An empty group, as in ".5" or "1..000", fails the same size rule.
            const bool ok = first ? (!group.empty() && group.size() <= 3) : group.size() == 3;
            if (!ok || !allDigits(group))
                // "150.00", "1.5": a point where a Brazilian writes a comma.
                return {std::nullopt, E::DecimalPoint};
            digits += group;
            first = false;
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        // whole now views `digits`, which lives until the function returns, so compose gets the
        // dot-free digits: "1.234.567" becomes "1234567".
        whole = digits;
    } else if (whole.empty()) {
        if (comma == std::string_view::npos) return {std::nullopt, E::NotANumber};
        whole = "0";  // ",50"
    }

    // "1,500" and "12,345" read as thousands elsewhere.
    if (fraction.size() == 3 && digits.empty() && whole.size() <= 3 && whole.front() != '0')
        return {std::nullopt, E::Ambiguous};
    // These pass the ambiguity test and reach compose: "0,500" (whole starts with 0), "1234,500"
    // (four-digit whole) and "1.234,500" (dot groups).
    return compose(negative, whole, fraction, decimals);
}

Money::Reading Money::parseMachine(std::string_view text, int decimals) {
    using E = ReadError;
    std::string_view s = text;
    if (trimmed(s).empty()) return {std::nullopt, E::Empty};
    const bool negative = withoutSign(s);
    // Only the first dot splits; a second dot lands in the fraction and fails allDigits.
    const auto point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : s.substr(point + 1);
    // A whole part is required and a point must be followed by digits: ".5", "5." and "1e3" are
    // NotANumber.
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return {std::nullopt, E::NotANumber};
    return compose(negative, whole, fraction, decimals);
}

std::string Money::describe(ReadError error, std::string_view text, int decimals) {
    const std::string t(text);
    switch (error) {
        case ReadError::None:
            return {};
        case ReadError::Empty:
            return "valor não informado";
        case ReadError::NotANumber:
            return "valor inválido \"" + t + "\" (escreva como 1.234,56)";
        case ReadError::DecimalPoint:
            return "valor \"" + t +
                   "\" usa ponto como separador decimal: escreva os centavos depois da vírgula (1.234,56)"
                   " ou use um número JSON (1234.56)";
        case ReadError::Ambiguous: {
            // Ambiguous is only produced when a comma is present, so the split is safe here, and
            // the whole part keeps any sign. For "1,500" the message offers 1,50 and 1.500,00.
            const std::string_view v = trimmed(text);
            const auto comma = v.find(',');
            const std::string whole(v.substr(0, comma)), fraction(v.substr(comma + 1));
            return "valor \"" + t + "\" pode ser lido como " + whole + "," + fraction.substr(0, 2) + " ou como " +
                   whole + "." + fraction + ",00: escreva um dos dois";
        }
        case ReadError::TooManyDecimals:
            // With 2 decimals the field takes only centavos and the message says so; otherwise it
            // names the count.
            return decimals == 2 ? "valor \"" + t + "\" tem fração de centavo; este campo aceita só centavos"
                                 : "valor \"" + t + "\" tem mais de " + std::to_string(decimals) + " casas decimais";
        case ReadError::OutOfRange:
            return "valor \"" + t + "\" grande demais";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

}  // namespace boleto
