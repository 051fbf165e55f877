#include "engine/backends/headless/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/platform/executor.h"
#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/render/runtime_pictures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"

namespace engine {

std::vector<std::pair<std::string, DumpFields::Provider>>& DumpFields::fields() {
    static std::vector<std::pair<std::string, Provider>> f;
    return f;
}

void DumpFields::add(const std::string& name, Provider p) {
    for (auto& [n, prov] : fields())
        if (n == name) {
            prov = std::move(p);
            return;
        }
    fields().emplace_back(name, std::move(p));
}

nlohmann::json DumpFields::collect() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [n, p] : fields()) j[n] = p();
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
    addCommand("workers", [](const std::vector<std::string>& a, std::string& err) {
        double s = 10;
        if (a.size() > 1 || (a.size() == 1 && !toNumber(a[0], s)))
            return err = "usage: workers [SECONDS]", false;
        Executor& ex = world().service<Executor>();
        if (!ex.settle(std::chrono::milliseconds(long(s * 1000))))
            return err = "workers: " + std::to_string(ex.running()) + " still running after " +
                         std::to_string(s) + " s",
                   false;
        return true;
    });
    addCommand("picture", [](const std::vector<std::string>& a, std::string& err) {
        if (a.size() != 2) return err = "usage: picture FILE PATH", false;
        SceneObject* o = world().find(a[1]);
        if (!o) return err = "picture: no object " + a[1], false;
        auto* image = o->getComponent<Image>();
        auto* sprite = o->getComponent<SpriteRenderer>();
        if (!image && !sprite) return err = "picture: " + a[1] + " has no Image or SpriteRenderer", false;
        auto pixels = readPng(a[0]);
        if (!pixels) return err = "picture: cannot read " + a[0], false;
        SpriteRef made = runtimePictures().add(std::move(*pixels), "picture");
        if (made.empty()) return err = "picture: " + a[0] + " is no picture", false;
        if (image) image->setSprite(made);
        if (sprite) sprite->setSprite(made);
        Log::info("picture " + a[0] + " on " + a[1] + " as " + made.path);
        return true;
    });
    addCommand("dump", [this](const std::vector<std::string>&, std::string&) {
        if (out_) *out_ << DumpFields::collect().dump() << "\n" << std::flush;
        return true;
    });
}

bool ScriptRunner::runLine(const std::string& line, std::ostream& out, std::string& error) {
    out_ = &out;
    // From its first line on, a script sees a worker's result only when it says so ("workers"),
    // whatever the real timing. (A window without a script hands results over at once.)
    world().service<Executor>().setHoldResults(true);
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
