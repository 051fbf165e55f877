/*
 * Keeps analytics events in a list in memory and appends each as a line of JSON to a log file in
 * the data folder. logAnalyticsEvent stores the event before it writes, so a failed write loses
 * nothing from the list. List, cap and warn-once flag share one static Reporter without a lock,
 * which is why callers must keep to one thread.
 */
#include "engine/platform/analytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/files/data_folder.h"
#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Reporter {
    std::vector<AnalyticsEvent> events;
    size_t cap = kAnalyticsLogCap;
    bool writeFailureLogged = false;
};

Reporter& reporter() {
    static Reporter r;
    return r;
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Appends one line, first moving a file that the line would take past the cap aside.
bool appendLine(const std::string& line) {
    const fs::path file = dataFolder() / kAnalyticsLogFile;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // A missing file sets ec and needs no move. An empty one is not moved either, so a line longer
    // than the cap still gets written. With a cap of 100 and 80 bytes in the file, a line of 20 is
    // appended, while one of 21 moves the file first.
    if (!ec && size > 0 && size + line.size() > reporter().cap) {
        fs::path older = file;
        older += ".1";
        fs::rename(file, older, ec);
        if (ec) return false;
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    return bool(out);
}

}  // namespace

void logAnalyticsEvent(std::string_view name, std::string_view param, int value) {
    Reporter& r = reporter();
    r.events.push_back({std::string(name), std::string(param), value});
    nlohmann::json j = nlohmann::json::object();
    j["time"] = utcNow();
    j["event"] = std::string(name);
    j[std::string(param)] = value;
    if (!appendLine(j.dump() + "\n") && !r.writeFailureLogged) {
        r.writeFailureLogged = true;
        Log::warning(std::string("analytics: cannot write \"") + kAnalyticsLogFile +
                     "\" in the data folder; events are kept in memory only");
    }
}

const std::vector<AnalyticsEvent>& analyticsEvents() {
    return reporter().events;
}

std::vector<AnalyticsEvent> analyticsEventsFrom(size_t from) {
    const auto& all = reporter().events;
    // Also covers a count taken before a clear, which may lie past the end of the list.
    if (from >= all.size()) return {};
    return {all.begin() + std::ptrdiff_t(from), all.end()};
}

void clearAnalyticsEvents() {
    reporter().events.clear();
    reporter().writeFailureLogged = false;
}

void setAnalyticsLogCap(size_t bytes) {
    reporter().cap = bytes == 0 ? kAnalyticsLogCap : bytes;
}

}  // namespace engine
