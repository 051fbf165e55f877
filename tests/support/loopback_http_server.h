/*
 * Serves canned replies over real sockets: one thread accepts connections and gives each its own
 * thread, which reads a request, looks its path up in the route table, then replies or stalls. The
 * table is shared with the test's thread under a mutex. The polling and stalling loops watch one
 * stop flag, which the destructor raises before it joins the threads.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 (a free port), for tests of downloads. Each route answers
// with a fixed reply; a route may also stall (send nothing until the server stops).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kissa_test {

class LoopbackHttpServer {
public:
    struct Reply {
        std::string head;  // status line and headers, without the blank line
        std::string body;
        bool stall = false;
    };

    static Reply ok(std::string contentType, std::string body, bool withLength = true) {
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nConnection: close";
        // Without a length, the client learns where the body ends only from the connection
        // closing.
        if (withLength) head += "\r\nContent-Length: " + std::to_string(body.size());
        return {head, std::move(body)};
    }
    // extraHeaders follows the length's digits directly, so each header in it needs a leading \r\n
    // and the last no trailing one.
    static Reply status(int code, std::string reason, std::string extraHeaders = "") {
        std::string body = "<html>" + reason + "</html>";
        return {"HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nContent-Type: text/html" +
                    "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + extraHeaders,
                body};
    }
    static Reply stalled() { return {"", "", true}; }

    LoopbackHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back the choice for
        // url().
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        // The accept thread is joined first because it adds to conns_: looping over the vector
        // while it still ran would be a race.
        thread_.join();
        for (auto& t : conns_) t.join();
        ::close(fd_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void route(const std::string& path, Reply r) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(r);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit brings an idle loop back to check stop_ instead of blocking in
            // accept.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c >= 0) conns_.emplace_back([this, c] { serve(c); });
        }
    }
    void serve(int c) {
        std::string request;
        char buf[2048];
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        const size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
        // For "GET /a.png?x=1 HTTP/1.1" the spaces are at 3 and 14, giving the 10 characters
        // "/a.png?x=1"; the next line cuts the query, leaving "/a.png" as the key.
        std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        path = path.substr(0, path.find('?'));
        Reply r;
        {
            std::lock_guard lock(mutex_);
            auto it = routes_.find(path);
            // Copied so that the lock is released before a long send or a stall, and route() stays
            // usable meanwhile.
            r = it != routes_.end() ? it->second : status(404, "Not Found");
        }
        if (r.stall) {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else {
            sendAll(c, r.head + "\r\n\r\n" + r.body);
        }
        ::close(c);
    }
    static void sendAll(int c, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // One send may take only part of the data, hence the loop; MSG_NOSIGNAL makes a closed
            // peer an error return, not a process-ending SIGPIPE.
            ssize_t n = ::send(c, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client hung up (a refused body)
            sent += size_t(n);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> conns_;  // touched by the accept thread only, then joined
    std::mutex mutex_;
    std::map<std::string, Reply> routes_;
};

}  // namespace kissa_test
