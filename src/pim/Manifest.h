#pragma once

#include "platform/EventLoop.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pim {

// Reads an asset manifest: a text list of asset ids such as "img/ui/medallion.png",
// one a line, lines cut at CR LF only, each trimmed of blanks, TABs, CR and LF,
// empty lines and lines starting with "#" skipped.
class Manifest : public std::enable_shared_from_this<Manifest> {
public:
    using Ids = std::vector<std::string>;
    // Called once: with the ids in file order, or none when the text could not be fetched.
    using Callback = std::function<void(std::optional<Ids>)>;

    // Starts fetching the text at an address relative to the application;
    // the answer comes on a later turn. Each read is a new Manifest, which
    // lives until it has answered.
    static std::shared_ptr<Manifest> read(const std::string& address, Callback callback);

    static Ids parse(const std::string& text);

    void readyToParseFile(const std::string& text);
    void error(const std::string& message);

    Callback onComplete;
    // The fetch still to answer.
    std::optional<platform::EventLoop::TimerId> loader;

private:
    explicit Manifest(Callback callback) : onComplete(std::move(callback)) {}
    void answer(std::optional<Ids> ids);
};

} // namespace pim
