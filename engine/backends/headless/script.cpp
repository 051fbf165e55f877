/*
 * Runs a text script against the current world, one command per line, and builds the JSON line
 * that shows the state of the world and store. A command has two halves: a parser checks the words
 * and returns an Action holding the converted values, and the Action does the work when called.
 * parseLine stops after the first half, so the arguments of the built-in commands can be checked
 * without touching the world; runLine does both. run reads a whole stream, goes on after a failed
 * line and returns how many failed.
 */
#include "engine/backends/headless/script.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/threads/executor.h"
#include "engine/platform/files/png.h"
#include "engine/platform/dump_sections.h"
#include "engine/platform/log.h"
#include "engine/render/runtime_pictures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/platform/utf8.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"

namespace engine {

nlohmann::json dumpLine() {
    // The store and log keys are written after the sections are collected, so they replace a
    // section of the same name. Collecting can use up data: the audio section empties the
    // service's list of new entries.
    nlohmann::json j = DumpSections::collect();
    nlohmann::json st = nlohmann::json::object();
    for (auto& [k, e] : store().entries()) {
        switch (e.type) {
            // Entries hold their numbers as text; converting them makes the JSON value a number,
            // not a string. stoll and stod throw on text without a number, so Int and Float
            // entries must hold one.
            case KeyValueStore::Type::Int: st[k] = std::stoll(e.text); break;
            case KeyValueStore::Type::Float: st[k] = std::stod(e.text); break;
            case KeyValueStore::Type::String: st[k] = e.text; break;
        }
    }
    j["store"] = st;
    nlohmann::json log = nlohmann::json::array();
    for (auto& l : Log::take()) log.push_back(l.text);
    j["log"] = log;
    return j;
}

std::string dumpLineText() {
    // An indent of -1 keeps the dump on one line. The replace handler swaps bytes that are not
    // UTF-8 for a replacement character, where the default would throw.
    return dumpLine().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// ---------------------------------------------------------------- numbers

namespace {

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// digits, or digits "." digits.
bool plainDecimal(std::string_view s) {
    // Both sides of the dot need digits: 5 and 0.25 pass, while .5, 1. and 1e3 do not. In 1.2.3
    // the second part still holds a dot and fails.
    const size_t dot = s.find('.');
    if (dot == std::string_view::npos) return allDigits(s);
    return allDigits(s.substr(0, dot)) && allDigits(s.substr(dot + 1));
}

std::optional<double> toDouble(std::string_view s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so 1.5x is refused. from_chars also reads inf and nan, which
    // the isfinite test keeps out.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> toInt(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Drops a single minus, so --5 still fails a digit test. Callers check the shape of the result but
// convert the full text, which keeps the sign.
std::string_view unsign(std::string_view s) {
    return !s.empty() && s[0] == '-' ? s.substr(1) : s;
}

}  // namespace

std::optional<long long> parseCount(std::string_view text, long long max) {
    // Numbers of up to 18 digits fit in a long long, so the conversion cannot overflow. Leading
    // zeros count towards the 18.
    if (!allDigits(text) || text.size() > 18) return std::nullopt;
    long long v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    if (v > max) return std::nullopt;
    return v;
}

std::optional<double> parseSeconds(std::string_view text, double max) {
    // No sign or exponent gets past this test, so the result lies between 0 and max.
    if (!plainDecimal(text)) return std::nullopt;
    auto v = toDouble(text);
    if (!v || *v > max) return std::nullopt;
    return v;
}

std::optional<int> parseStoreInt(std::string_view text) {
    // Checks the shape only; toInt checks the range. -2147483648 is accepted, while 2147483648 has
    // the right shape but does not fit.
    if (!allDigits(unsign(text))) return std::nullopt;
    return toInt(text);
}

// Checks the shape piece by piece, then converts the full text. For -2.5e-3 the sign is dropped,
// the exponent is checked as 3, and 2.5 splits into whole 2 and frac 5.
std::optional<float> parseStoreFloat(std::string_view text) {
    std::string_view mantissa = unsign(text);
    const size_t e = mantissa.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view exponent = mantissa.substr(e + 1);
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.remove_prefix(1);
        // An empty exponent fails too, so 1e and 1e- are refused.
        if (!allDigits(exponent)) return std::nullopt;
        mantissa = mantissa.substr(0, e);
    }
    // "1", "1.5", "1.", ".5"
    const size_t dot = mantissa.find('.');
    // Without a dot the position is npos, and substr then gives the whole mantissa.
    const std::string_view whole = mantissa.substr(0, dot);
    const std::string_view frac =
        dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
    // One side of the dot may be empty but not both, so a lone dot or a lone minus is refused.
    if ((!whole.empty() && !allDigits(whole)) || (!frac.empty() && !allDigits(frac)) ||
        (whole.empty() && frac.empty()))
        return std::nullopt;
    auto v = toDouble(text);
    // 1e39 is finite as a double but too large for a float, so it is stopped before the narrowing.
    if (!v || std::fabs(*v) > double(FLT_MAX)) return std::nullopt;
    return float(*v);
}

// Picks the type from the look of the word: 7 is an int, 7.0 a float, and 1e3 a string, as an
// exponent is not a plain decimal. A number that is too large is an error and does not fall
// through to a string.
std::optional<Arg> parseArg(const std::string& t, std::string& error) {
    if (t == "true") return Arg(true);
    if (t == "false") return Arg(false);
    const std::string_view digits = unsign(t);
    if (allDigits(digits)) {
        if (auto i = toInt(t)) return Arg(*i);
        error = "the number " + t + " is outside the int range";
        return std::nullopt;
    }
    // Text without a dot was settled above, so what matches here has one.
    if (plainDecimal(digits)) {
        auto d = toDouble(t);
        if (d && std::fabs(*d) <= double(FLT_MAX)) return Arg(float(*d));
        error = "the number " + t + " is outside the float range";
        return std::nullopt;
    }
    return Arg(t);
}

// ---------------------------------------------------------------- the runner

std::vector<std::string> ScriptRunner::split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream ss(line);
    std::string w;
    while (ss >> w) {
        // A # ends the line only at the start of a word: a#b stays one word. There is no quoting,
        // so an argument cannot contain a space.
        if (w[0] == '#') break;
        out.push_back(w);
    }
    return out;
}

void ScriptRunner::addCommand(const std::string& name, Command c) {
    // Parsing such a command succeeds whatever its arguments are; the command itself checks them
    // when the action runs. The words are copied into the action because parseLine's own list is
    // gone by then.
    addParsedCommand(name, [c = std::move(c)](const std::vector<std::string>& args, std::string&) {
        return std::optional<Action>([c, args](std::string& err) { return c(args, err); });
    });
}

namespace {

std::optional<ScriptRunner::Action> fail(std::string& err, std::string message) {
    err = std::move(message);
    return std::nullopt;
}

}  // namespace

ScriptRunner::ScriptRunner() {
    const std::string frameLimit = std::to_string(kMaxScriptFrames);
    const std::string secondLimit = std::to_string(int(kMaxScriptSeconds));
    addParsedCommand("frames", [frameLimit](const std::vector<std::string>& a, std::string& err) {
        auto n = a.size() == 1 ? parseCount(a[0], kMaxScriptFrames) : std::nullopt;
        if (!n) return fail(err, "usage: frames N (a whole number from 0 to " + frameLimit + ")");
        // The cast relies on kMaxScriptFrames fitting in an int.
        return std::optional<Action>([n = int(*n)](std::string&) {
            world().frames(n);
            return true;
        });
    });
    addParsedCommand("wait", [secondLimit](const std::vector<std::string>& a, std::string& err) {
        auto s = a.size() == 1 ? parseSeconds(a[0], kMaxScriptSeconds) : std::nullopt;
        if (!s) return fail(err, "usage: wait SECONDS (a decimal number from 0 to " + secondLimit + ")");
        return std::optional<Action>([s = *s](std::string&) {
            world().advance(s);
            return true;
        });
    });
    addParsedCommand("tap", [this](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 1) return fail(err, "usage: tap PATH");
        return std::optional<Action>([this, path = a[0]](std::string& e) {
            // Looked up when the action runs, not when the line is parsed, as earlier lines may
            // create or remove the object. In the returns below the comma operator sets the
            // message and then yields false.
            SceneObject* o = world().find(path);
            if (!o) return e = "tap: no object " + path, false;
            if (!tapObject) return e = "tap: no UI input", false;
            // The object hit can differ from the one named, for instance when something covers it,
            // so the log line gives both.
            SceneObject* hit = tapObject(o);
            if (!hit) return e = "tap: nothing on screen at the centre of " + path, false;
            Log::info("tap " + path + " hit " + hit->path());
            return true;
        });
    });
    addParsedCommand("send", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() < 2 || a.size() > 3) return fail(err, "usage: send TAG MESSAGE [ARG]");
        // Without a third word the message goes out with a default Arg.
        Arg arg;
        if (a.size() == 3) {
            std::string why;
            auto parsed = parseArg(a[2], why);
            if (!parsed) return fail(err, "send: " + why);
            arg = *parsed;
        }
        return std::optional<Action>([tag = a[0], message = a[1], arg](std::string&) {
            // Only a warning: the message is still sent and the line counts as done.
            if (!world().findWithTag(tag)) Log::warning("send: no active object tagged " + tag);
            world().sendToTag(tag, message, arg);
            return true;
        });
    });
    addParsedCommand("workers", [](const std::vector<std::string>& a, std::string& err) {
        // No argument means 10 seconds; two or more give nullopt and so the usage text.
        auto s = a.empty() ? std::optional<double>(10.0) : a.size() == 1 ? parseSeconds(a[0], 600.0) : std::nullopt;
        if (!s) return fail(err, "usage: workers [SECONDS] (a decimal number from 0 to 600)");
        return std::optional<Action>([s = *s](std::string& e) {
            Executor& ex = world().service<Executor>();
            // The wait is cut to whole milliseconds: workers 0.5 allows 500. Running out of time
            // fails the line.
            if (ex.settle(std::chrono::milliseconds(long(s * 1000)))) return true;
            e = "workers: " + std::to_string(ex.running()) + " still running after " + std::to_string(s) + " s";
            return false;
        });
    });
    addParsedCommand("picture", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 2) return fail(err, "usage: picture FILE PATH");
        return std::optional<Action>([file = a[0], path = a[1]](std::string& e) {
            SceneObject* o = world().find(path);
            if (!o) return e = "picture: no object " + path, false;
            auto* image = o->getComponent<Image>();
            auto* sprite = o->getComponent<SpriteRenderer>();
            if (!image && !sprite) return e = "picture: " + path + " has no Image or SpriteRenderer", false;
            auto pixels = readPng(file);
            if (!pixels) return e = "picture: cannot read " + file, false;
            // The pixels are moved out here and must not be used afterwards. One sprite reference
            // then serves both components if the object has both.
            SpriteRef made = runtimePictures().add(std::move(*pixels), "picture");
            if (made.empty()) return e = "picture: " + file + " is no picture", false;
            if (image) image->setSprite(made);
            if (sprite) sprite->setSprite(made);
            Log::info("picture " + file + " on " + path + " as " + made.path);
            return true;
        });
    });
    addParsedCommand("set-store", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 3) return fail(err, "usage: set-store KEY int|float|string VALUE");
        const std::string& key = a[0];
        const std::string& type = a[1];
        const std::string& text = a[2];
        // The store only holds UTF-8: the game shows and dumps what it holds.
        if (!isUtf8(key)) return fail(err, "set-store: the key is not UTF-8 text");
        // Holds the write with its value already converted, so a bad type or value fails at
        // parsing and the store stays untouched.
        std::function<void()> write;
        if (type == "int") {
            auto v = parseStoreInt(text);
            if (!v)
                return fail(err,
                            "set-store: " + text + " is not an int (decimal digits within the int range)");
            write = [key, v = *v] { store().setInt(key, v); };
        } else if (type == "float") {
            auto v = parseStoreFloat(text);
            if (!v) return fail(err, "set-store: " + text + " is not a finite float (like 0.5 or 1e-3)");
            write = [key, v = *v] { store().setFloat(key, v); };
        } else if (type == "string") {
            if (!isUtf8(text)) return fail(err, "set-store: the value is not UTF-8 text");
            write = [key, text] { store().setString(key, text); };
        } else {
            return fail(err, "set-store: type must be int, float or string");
        }
        return std::optional<Action>([write, key](std::string& e) {
            write();
            // Flushed at once so that a store that cannot write fails this very line, not a later
            // one.
            if (store().flush()) return true;
            e = "set-store: " + key + " is not saved: the store cannot write (see the log)";
            return false;
        });
    });
    addParsedCommand("dump", [this](const std::vector<std::string>& a, std::string& err) {
        if (!a.empty()) return fail(err, "usage: dump");
        return std::optional<Action>([this](std::string&) {
            // out_ is read when the action runs, so the text goes to the stream given to that
            // runLine call. With no stream the command prints nothing and still succeeds. The
            // flush lets a reader on a pipe see the line at once.
            if (out_) *out_ << dumpLineText() << "\n" << std::flush;
            return true;
        });
    });
    addParsedCommand("crash", [this](const std::vector<std::string>& a, std::string& err) {
        if (!a.empty()) return fail(err, "usage: crash");
        return std::optional<Action>([this](std::string&) -> bool {
            // As a killed game: the store is not flushed, nothing is closed. What was printed
            // still reaches the reader.
            if (out_) out_->flush();
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            // _Exit runs no destructors or exit handlers, which is why the streams are flushed by
            // hand above.
            std::_Exit(kCrashStatus);
        });
    });
}

std::optional<ScriptRunner::Action> ScriptRunner::parseLine(const std::string& line,
                                                            std::string& error) const {
    auto words = split(line);
    // A blank line, or one with only a comment, becomes an action that does nothing and succeeds.
    if (words.empty()) return Action([](std::string&) { return true; });
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return fail(error, "unknown command " + words[0]);
    // The name is removed so that a parser finds its first argument at index 0.
    words.erase(words.begin());
    return it->second(words, error);
}

bool ScriptRunner::runLine(const std::string& line, std::ostream& out, std::string& error) {
    // Kept in a member because an Action receives only the error string; dump and crash find their
    // stream here.
    out_ = &out;
    // From its first line on, a script sees a worker's result only when it says so ("workers"),
    // whatever the real timing. (A window without a script hands results over at once.)
    world().service<Executor>().setHoldResults(true);
    auto action = parseLine(line, error);
    // If parsing failed there is no action to call, and error already holds the parser's message.
    return action && (*action)(error);
}

int ScriptRunner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    int failed = 0, n = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number reported matches the line in the
        // script.
        ++n;
        std::string error;
        if (!runLine(line, out, error)) {
            ++failed;
            err << "script line " << n << ": " << error << "\n";
            Log::error("script line " + std::to_string(n) + ": " + error);
        }
    }
    return failed;
}

}  // namespace engine
