#include "engine/backends/headless/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/platform/dump_sections.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace engine {

nlohmann::json dumpLine() {
    nlohmann::json j = DumpSections::collect();
    nlohmann::json st = nlohmann::json::object();
    for (auto& [k, e] : store().entries()) {
        switch (e.type) {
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

Arg parseArg(const std::string& t) {
    if (t == "true") return Arg(true);
    if (t == "false") return Arg(false);
    int i = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
    if (ec == std::errc() && p == t.data() + t.size()) return Arg(i);
    char* end = nullptr;
    float f = std::strtof(t.c_str(), &end);
    if (!t.empty() && end == t.c_str() + t.size() && std::isfinite(f)) return Arg(f);
    return Arg(t);
}

std::vector<std::string> ScriptRunner::split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream ss(line);
    std::string w;
    while (ss >> w) {
        if (w[0] == '#') break;
        out.push_back(w);
    }
    return out;
}

namespace {
bool toNumber(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(v) && v >= 0;
}
}  // namespace

ScriptRunner::ScriptRunner() {
    addCommand("frames", [](const std::vector<std::string>& a, std::string& err) {
        double n;
        if (a.size() != 1 || !toNumber(a[0], n)) return err = "usage: frames N", false;
        world().frames(int(n));
        return true;
    });
    addCommand("wait", [](const std::vector<std::string>& a, std::string& err) {
        double s;
        if (a.size() != 1 || !toNumber(a[0], s)) return err = "usage: wait SECONDS", false;
        world().advance(s);
        return true;
    });
    addCommand("tap", [this](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 1) return err = "usage: tap PATH", false;
        SceneObject* o = world().find(a[0]);
        if (!o) return err = "tap: no object " + a[0], false;
        if (!tapObject) return err = "tap: no UI input", false;
        SceneObject* hit = tapObject(o);
        if (!hit) return err = "tap: nothing on screen at the centre of " + a[0], false;
        Log::info("tap " + a[0] + " hit " + hit->path());
        return true;
    });
    addCommand("send", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() < 2 || a.size() > 3) return err = "usage: send TAG MESSAGE [ARG]", false;
        Arg arg = a.size() == 3 ? parseArg(a[2]) : Arg();
        if (!world().findWithTag(a[0])) Log::warning("send: no active object tagged " + a[0]);
        world().sendToTag(a[0], a[1], arg);
        return true;
    });
    addCommand("set-store", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 3) return err = "usage: set-store KEY int|float|string VALUE", false;
        try {
            if (a[1] == "int")
                store().setInt(a[0], std::stoi(a[2]));
            else if (a[1] == "float")
                store().setFloat(a[0], std::stof(a[2]));
            else if (a[1] == "string")
                store().setString(a[0], a[2]);
            else
                return err = "set-store: type must be int, float or string", false;
        } catch (const std::exception&) {
            return err = "set-store: bad value " + a[2], false;
        }
        store().flush();
        return true;
    });
    addCommand("dump", [this](const std::vector<std::string>&, std::string&) {
        if (out_) *out_ << dumpLine().dump() << "\n" << std::flush;
        return true;
    });
}

bool ScriptRunner::runLine(const std::string& line, std::ostream& out, std::string& error) {
    out_ = &out;
    auto words = split(line);
    if (words.empty()) return true;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        error = "unknown command " + words[0];
        return false;
    }
    words.erase(words.begin());
    return it->second(words, error);
}

int ScriptRunner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    int failed = 0, n = 0;
    std::string line;
    while (std::getline(in, line)) {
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
