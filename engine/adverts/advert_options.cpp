/*
 * Reads the advert options from the command line into an AdvertOptions, then puts them onto the
 * current world in a separate step. The caller offers one index at a time: NotMine leaves the
 * index alone for another parser, while Taken or Bad may have moved it onto the option's value.
 * Parsing fills only the caller's struct, so nothing takes effect until applyAdvertOptions runs.
 */
#include "engine/adverts/advert_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// A plain decimal number ("0.25", "2"), finite, within [lo, hi].
bool readNumber(std::string_view text, double lo, double hi, double& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing text: "0.5x" reads as 0.5 but stops at the x. from_chars also
    // accepts "nan", which would slip through both range comparisons, hence isfinite. `out` keeps
    // its old value on failure.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) ||
        v < lo || v > hi)
        return false;
    out = v;
    return true;
}

}  // namespace

OptionParse parseAdvertOption(int argc, char** argv, int& i, AdvertOptions& out, std::string& error) {
    const std::string_view a = argv[i];
    if (a == "--no-ads") {
        out.settings.off = true;
        return OptionParse::Taken;
    }
    struct Number {
        std::string_view name;
        double lo, hi;
        double* target;
        const char* wants;
    };
    const Number numbers[] = {
        {"--ads-load-delay", 0, 3600, &out.settings.loadSeconds, "seconds from 0 to 3600"},
        {"--ads-fail-rate", 0, 1, &out.settings.failureRate, "a rate from 0 to 1"},
        {"--ads-show-fail-rate", 0, 1, &out.settings.showFailureRate, "a rate from 0 to 1"},
    };
    const bool isNetwork = a == "--network";
    const Number* number = nullptr;
    for (const Number& n : numbers)
        if (a == n.name) number = &n;
    if (!isNetwork && !number) return OptionParse::NotMine;
    if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return OptionParse::Bad;
    }
    // Leaves i on the value, so a caller's own ++i lands on the next option.
    const std::string_view v = argv[++i];
    if (isNetwork) {
        auto r = parseReachability(v);
        if (!r) {
            error = "--network wants none, carrier or lan, got " + std::string(v);
            return OptionParse::Bad;
        }
        out.network = *r;
        return OptionParse::Taken;
    }
    if (!readNumber(v, number->lo, number->hi, *number->target)) {
        error = std::string(a) + " wants " + number->wants + ", got " + std::string(v);
        return OptionParse::Bad;
    }
    return OptionParse::Taken;
}

void applyAdvertOptions(const AdvertOptions& o) {
    adverts().settings() = o.settings;
    setInternetReachability(o.network);
}

}  // namespace engine
